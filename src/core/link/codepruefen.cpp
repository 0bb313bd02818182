/*
 * Maps the result of codeGueltig to 0 or a message number.
 */
#include "codepruefen.h"
#include "core/model/codenummer.h"
#include "core/model/texte.h"

namespace tad {

int CodePruefen(const QString &text)
{
    return codeGueltig(text) ? 0 : text::CodeGenauVier;
}

} // namespace tad
