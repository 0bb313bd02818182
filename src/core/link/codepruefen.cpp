/*
 * Judges a code by its length alone; blanks and letters count.
 */
#include "codepruefen.h"

namespace tad {

namespace {
constexpr int kCodeLaenge = 4;
constexpr int kGenauVier = 8060;
} // namespace

int CodePruefen(const QString &text) { return text.size() == kCodeLaenge ? 0 : kGenauVier; }

} // namespace tad
