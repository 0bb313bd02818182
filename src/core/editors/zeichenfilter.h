#pragma once
// Which characters a text box takes. One rule decides for a typed character
// and, character by character, for pasted or dropped text, so neither way
// lets through what the other refuses.

#include <QString>

#include <functional>

namespace tad {

// Whether character c may be added to a box that holds bisher. Backspace
// never reaches a rule.
using ZeichenRegel = std::function<bool(const QString &bisher, QChar c)>;

// The text left after an edit that turned vorher into nachher, with the
// rule applied to each inserted character in order: refused ones are left
// out. Deletions are kept as they are.
QString gefiltert(const QString &vorher, const QString &nachher, const ZeichenRegel &regel);

// A stored text as the boxes show it: blanks at both ends removed. Zero
// bytes count as blanks: files from elsewhere pad with them, and left in a
// box they would fill it so that nothing can be typed.
QString ohneRandLeer(const QString &text);

// Significant characters: blanks at both ends and inside do not count.
int signifikanteZeichen(const QString &text);

} // namespace tad
