#pragma once
// The text encoding of the record's text fields: the Windows ANSI code
// page of Western Europe (1252), one byte per character. It is Latin-1 but
// for 0x80..0x9F, which hold "€", "–", the typographic quotes and a few
// letters. Every byte reads as one character and writes back as the same
// byte, so foreign files keep what they hold.

#include <QByteArray>
#include <QChar>
#include <QString>

namespace tad {

// The characters of bytes.
QString ansiText(const char *bytes, qsizetype laenge);
inline QString ansiText(const QByteArray &bytes) { return ansiText(bytes.constData(), bytes.size()); }

// The bytes of a text; a character the code page has not becomes "?".
QByteArray ansiOrQuestionMark(const QString &text);

// Whether a person may enter c into a text field: a printable character
// of the code page (the five bytes it leaves unassigned and the other
// control characters are not typed).
bool ansiZeichen(QChar c);

} // namespace tad
