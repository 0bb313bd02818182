#pragma once
// A recording played on the default audio output (a sound server, else the
// sound card), in short pieces a little ahead of what is heard: a stop
// takes effect at once, and each word is announced about when it sounds.

#include "synthese.h"

#include <atomic>
#include <functional>

namespace tad {

// Blocks until played, or until abbrechen is set (Abgebrochen); call it
// off the UI thread. wortBeginnt(i) is called as word i goes out.
SprachErgebnis abspielen(const Aufnahme &aus, const std::atomic<bool> *abbrechen,
                         const std::function<void(int)> &wortBeginnt = {});

} // namespace tad
