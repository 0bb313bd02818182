#pragma once
// Which program run a row of the register belongs to, so that a run that
// ended without saying so (kill -9, a crash, the machine switched off) is
// told apart from one that still runs, where that can be known: on the
// same machine, since its boot, in the same process ids. A run elsewhere
// is only known by its heartbeat.

#include <QString>

namespace tad {

// This run: "machine/boot/pid-space/pid/start" (the machine's id, this
// boot's id, the id of the space its process ids are counted in, the
// process id, the process's start in ticks since the boot). Empty where
// the system tells none of it. Read once a process.
QString laufKennung();

// The program a row names: its file's name without the ending ("tad-remote", "tadtool").
QString programmName();

// Whether the run named by kennung has certainly ended: a run of this
// machine that is not running now (it was started before this boot, or
// its process is gone, or the process with its id started at another
// time). False for a run of another machine, a run in another space of
// process ids (that cannot be seen from here), an empty or malformed
// kennung, or whenever it cannot be told.
bool laufBeendet(const QString &kennung);

} // namespace tad
