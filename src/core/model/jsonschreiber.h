#pragma once
// JSON text exactly as QJsonDocument writes it in its compact form, appended
// to a byte array without building a document for every value: the writer
// of tadtool show, which prints thousands of records a second.

#include <QByteArray>
#include <QJsonValue>
#include <QStringView>

namespace tad {

// s as a JSON string: in double quotes, with '"', '\\' and the control
// characters below 0x20 escaped (\b \f \n \r \t, the others \u00xx), every
// other character in UTF-8 and a surrogate without its partner as \uxxxx.
void jsonTextAnhaengen(QByteArray &out, QStringView s);
// Bytes of the settings file's code page as a JSON string (as
// jsonTextAnhaengen of their decoded text).
void jsonAnsiTextAnhaengen(QByteArray &out, const char *bytes, qsizetype laenge);
void jsonZahlAnhaengen(QByteArray &out, qint64 zahl);
// Any value; strings, booleans and whole numbers directly, the rest as
// QJsonDocument writes it.
void jsonWertAnhaengen(QByteArray &out, const QJsonValue &v);

} // namespace tad
