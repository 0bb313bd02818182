#include "codepruefen.h"

namespace tad {

int CodePruefen(const QString &text)
{
    // Digits too, not only the length: a code from a file is not typed
    // through the key filter, and the unit takes nothing else.
    const bool vierZiffern = text.size() == 4
        && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    return vierZiffern ? 0 : kCodeFehlerText;
}

} // namespace tad
