#pragma once
// Local time, read once per run. Without TZ, the C library looks at
// /etc/localtime anew for every conversion between a time and the local
// one (a status call each, under a lock all threads share); the register
// converts the time of every file's newest journal entry each time it
// opens. TZ naming that same file has the zone read at the first
// conversion and kept: a change of the machine's zone shows at the next
// start.

namespace tad {

// Where TZ is not set and /etc/localtime exists, sets TZ to it. Each
// program calls it first, before any thread runs.
void ortszeitEinmalLesen();

} // namespace tad
