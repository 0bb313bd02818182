#pragma once
// The files one call writes, checked before anything is written: none may
// be one of the call's inputs (the same file after resolving links, a hard
// link included) and none may be written twice.

#include <QStringList>

#include <optional>

namespace tadtool {

// The message for the first output that breaks the rule, or nothing.
std::optional<QString> zieleKonflikt(const QStringList &eingaben, const QStringList &ausgaben);

} // namespace tadtool
