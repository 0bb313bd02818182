/*
 * Turns text, whole numbers and other JSON values into UTF-8 bytes at the end of the caller's
 * array. zeichenAnhaengen() holds the escaping rules of both string writers: jsonTextAnhaengen()
 * runs it on each call, jsonAnsiTextAnhaengen() copies from a table filled with it once.
 * jsonWertAnhaengen() picks the writer by the kind of value and leaves the rest to QJsonDocument,
 * whose output jsonSteuerzeichenMaskiert() brings to the same escapes.
 */
#include "jsonschreiber.h"
#include "ansitext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>

#include <array>
#include <cstring>

namespace tad {

namespace {

char hexZiffer(uint z)
{
    return char(z < 10 ? '0' + z : 'a' + z - 10);
}

void escapeAnhaengen(QByteArray &out, char16_t u, int ziffern)
{
    out += "\\u";
    for (int i = ziffern - 1; i >= 0; --i)
        out += hexZiffer((u >> (4 * i)) & 0xf);
}

// The text between the quotes.
void zeichenAnhaengen(QByteArray &out, QStringView s)
{
    const char16_t *p = s.utf16();
    const char16_t *const ende = p + s.size();
    while (p != ende) {
        const char16_t u = *p++;
        if (u < 0x80) {
            switch (u) {
            case u'"': out += "\\\""; break;
            case u'\\': out += "\\\\"; break;
            case u'\b': out += "\\b"; break;
            case u'\f': out += "\\f"; break;
            case u'\n': out += "\\n"; break;
            case u'\r': out += "\\r"; break;
            case u'\t': out += "\\t"; break;
            default:
                if (u < 0x20 || u == 0x7f)
                    escapeAnhaengen(out, u, 4);
                else
                    out += char(u);
            }
        } else if (u < 0xa0) {
            escapeAnhaengen(out, u, 4);
        } else if (u < 0x800) {
            // Five bits, then six: U+00E4 becomes C3 A4.
            out += char(0xc0 | (u >> 6));
            out += char(0x80 | (u & 0x3f));
        } else if (!QChar::isSurrogate(u)) {
            out += char(0xe0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3f));
            out += char(0x80 | (u & 0x3f));
        } else if (QChar::isHighSurrogate(u) && p != ende && QChar::isLowSurrogate(*p)) {
            // Takes the low half as well, so p moves on by two units: D83D DE00 is U+1F600,
            // written F0 9F 98 80.
            const char32_t c = QChar::surrogateToUcs4(u, *p++);
            out += char(0xf0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3f));
            out += char(0x80 | ((c >> 6) & 0x3f));
            out += char(0x80 | (c & 0x3f));
        } else {
            // Half a pair has no UTF-8 form; the escape keeps its value.
            escapeAnhaengen(out, u, 4);
        }
    }
}

} // namespace

void jsonTextAnhaengen(QByteArray &out, QStringView s)
{
    out += '"';
    zeichenAnhaengen(out, s);
    out += '"';
}

void jsonAnsiTextAnhaengen(QByteArray &out, const char *bytes, qsizetype laenge)
{
    // Each byte stands for one character of the code page, none a
    // surrogate: its JSON is the same wherever it stands, at most six
    // bytes ("\u001f"), copied as eight.
    struct Stueck {
        // Zeroed, since the copy loop reads all eight bytes, also those beyond n.
        char z[8] = {};
        qsizetype n = 0;
    };
    // Filled on the first call; the language lets only one thread do it while others wait.
    static const std::array<Stueck, 256> kJson = [] {
        std::array<Stueck, 256> t;
        for (int b = 0; b < 256; ++b) {
            const char c = char(b);
            QByteArray j;
            zeichenAnhaengen(j, ansiText(&c, 1));
            std::memcpy(t[b].z, j.constData(), size_t(j.size()));
            t[b].n = j.size();
        }
        return t;
    }();
    const qsizetype vorher = out.size();
    // The eight spare bytes take the surplus of the last copy: with laenge = 1 it ends at offset
    // 9, one past the longest string of 8.
    out.resize(vorher + 6 * laenge + 2 + 8);
    char *p = out.data() + vorher;
    *p++ = '"';
    for (qsizetype i = 0; i < laenge; ++i) {
        const Stueck &s = kJson[uchar(bytes[i])];
        // A fixed size whatever the length; p advances by n only, so the next piece or the closing
        // quote overwrites the surplus.
        std::memcpy(p, s.z, sizeof s.z);
        p += s.n;
    }
    *p++ = '"';
    out.truncate(p - out.constData());
}

void jsonZahlAnhaengen(QByteArray &out, qint64 zahl)
{
    // Enough for the longest case, 19 digits and a sign.
    char ziffern[24];
    char *p = ziffern + sizeof ziffern;
    // Negated as unsigned: the lowest qint64 has no positive counterpart.
    quint64 rest = zahl < 0 ? 0 - quint64(zahl) : quint64(zahl);
    // Filled from the right, and run at least once so that 0 gives "0".
    do
        *--p = char('0' + rest % 10);
    while ((rest /= 10) != 0);
    if (zahl < 0)
        *--p = '-';
    out.append(p, ziffern + sizeof ziffern - p);
}

void jsonWertAnhaengen(QByteArray &out, const QJsonValue &v)
{
    if (v.isString()) {
        jsonTextAnhaengen(out, v.toString());
    } else if (v.isBool()) {
        out += v.toBool() ? "true" : "false";
    } else if (v.isDouble() && v.toVariant().userType() == QMetaType::LongLong) {
        // Stored as a whole number (a double, even 3.0, has its own form).
        jsonZahlAnhaengen(out, v.toInteger());
    } else {
        // A document holds an array or object at its top, so the value travels in an array whose
        // brackets are then cut off: "[2.5]" leaves "2.5".
        const QByteArray a = jsonSteuerzeichenMaskiert(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
        out += QByteArrayView(a).sliced(1, a.size() - 2);
    }
}

QByteArray jsonSteuerzeichenMaskiert(const QByteArray &json)
{
    // In UTF-8 these characters are the byte 0x7F and 0xC2 before 0x80..0x9F.
    const auto steuerzeichen = [&](qsizetype i) {
        const uchar c = uchar(json.at(i));
        return c == 0x7f || (c == 0xc2 && i + 1 < json.size() && uchar(json.at(i + 1)) < 0xa0);
    };
    // Text without a hit is returned as it came, with no rebuilding.
    qsizetype i = 0;
    while (i < json.size() && !steuerzeichen(i))
        ++i;
    if (i == json.size())
        return json;
    QByteArray out = json.left(i);
    for (; i < json.size(); ++i) {
        if (!steuerzeichen(i)) {
            out += json.at(i);
            continue;
        }
        const uchar c = uchar(json.at(i)) == 0x7f ? 0x7f : uchar(json.at(++i));
        out += "\\u00" + QByteArray::number(c, 16);
    }
    return out;
}

} // namespace tad
