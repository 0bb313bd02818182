#pragma once
// The per-user folders (the settings file when the program's folder is
// not the user's, the backups) lie in the home folder. Qt takes it from
// HOME and, without it, falls back to "/": a process started with an
// emptied environment (a service, a job of cron, env -i) would keep its
// settings and the backups with the personal codes there.

#include <QStandardPaths>
#include <QString>

namespace tad {

// With HOME unset or empty, sets it from the user database (the entry of
// the effective user; a home of "/" is none), so that every later look-up
// finds the same folder. Each program calls it first. True when a home is
// known then.
bool heimatordnerSetzen();

// QStandardPaths' writable location of this kind below the home folder;
// empty when no home is known (the caller says so with
// meldungKeinHeimatordner() and never uses "/" instead).
QString benutzerOrdner(QStandardPaths::StandardLocation art);

QString meldungKeinHeimatordner();

} // namespace tad
