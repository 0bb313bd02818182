#include "codepruefen.h"
#include "core/model/codenummer.h"

namespace tad {

namespace {
constexpr int kGenauVier = 8060;
} // namespace

int CodePruefen(const QString &text) { return codeGueltig(text) ? 0 : kGenauVier; }

} // namespace tad
