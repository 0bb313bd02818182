#pragma once
// A row of the register as the cache keeps it: what the reading of a file
// gave (kind, reason, version, level, customer, numbers, findings) and the
// row's search forms, in one value of bytes, so that the cache loads ten
// thousand rows as ten thousand values, each decoded in one pass, and no
// search form is made again. The file's name, size and time and the
// check's stand are the cache's columns beside it.

#include "anlage.h"

#include <QByteArray>
#include <QByteArrayView>

namespace tad {

QByteArray anlageAlsBytes(const Anlage &a);

// The bytes back into a (every field anlageAlsBytes writes; the others are
// left as they are). False for bytes of another form, cut short or with
// more after them: the cache then reads the file again.
bool anlageAusBytes(QByteArrayView bytes, Anlage &a);

} // namespace tad
