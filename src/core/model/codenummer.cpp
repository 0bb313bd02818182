#include "codenummer.h"
#include "taddaten.h"

#include <algorithm>

namespace tad {

// The record holds a code in its own width.
static_assert(sizeof(TADDaten::CodeNeu) == kCodeLaenge && sizeof(TADDaten::CodeAlt) == kCodeLaenge);

bool codeZiffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool codeGueltig(const QString &code)
{
    return code.size() == kCodeLaenge && std::all_of(code.begin(), code.end(), codeZiffer);
}

} // namespace tad
