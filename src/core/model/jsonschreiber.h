#pragma once
// JSON text as QJsonDocument writes it in its compact form, with DEL and
// the control characters U+0080..U+009F escaped as "\u00xx" too (Qt escapes
// only those below U+0020): the same JSON, but a terminal never gets them
// raw. The code page leaves five bytes of a text field unassigned; they read
// as these characters. Appended to a byte array without building a document
// for every value: the writer of tadtool show, which prints thousands of
// records a second.

#include <QByteArray>
#include <QJsonValue>
#include <QStringView>

namespace tad {

// s as a JSON string: in double quotes, with '"', '\\' and the control
// characters escaped (\b \f \n \r \t, the others below 0x20 and 0x7F..0x9F
// as \u00xx), every other character in UTF-8 and a surrogate without its
// partner as \uxxxx.
void jsonTextAnhaengen(QByteArray &out, QStringView s);
// Bytes of the settings file's code page as a JSON string (as
// jsonTextAnhaengen of their decoded text).
void jsonAnsiTextAnhaengen(QByteArray &out, const char *bytes, qsizetype laenge);
void jsonZahlAnhaengen(QByteArray &out, qint64 zahl);
// Any value; strings, booleans and whole numbers directly, the rest as
// QJsonDocument writes it, control characters escaped.
void jsonWertAnhaengen(QByteArray &out, const QJsonValue &v);

// JSON that QJsonDocument wrote, with DEL and U+0080..U+009F escaped as
// above.
QByteArray jsonSteuerzeichenMaskiert(const QByteArray &json);

} // namespace tad
