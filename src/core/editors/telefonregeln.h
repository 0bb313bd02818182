#pragma once
// Rules of the telephone line dialog that need no window.

#include <QString>

namespace tad {

// Caption of the answering option for the stored ring count k (0 = after
// one ring): "Rufannahme nach  1 Ruf", "Rufannahme nach  8 Rufen". A count
// beyond the list (from a foreign file) is named as it is.
QString rufannahmeText(int k);

// The repetition hint, line by line: the short text when endless repetition
// is off, the warning of endless dialling when it is on.
QString wiederholungsHinweis(bool endlos);

} // namespace tad
