#include "ansitext.h"

#include <QList>

namespace tad {

namespace {

// Characters of 0x80..0x9F; 0 where the code page assigns none (the byte
// then reads as the control character of the same number).
constexpr char16_t kObereSteuerzeichen[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
constexpr uchar kErstes = 0x80;

QChar zeichenVon(uchar b)
{
    if (b < kErstes || b >= kErstes + 32 || kObereSteuerzeichen[b - kErstes] == 0)
        return QChar(char16_t(b));
    return QChar(kObereSteuerzeichen[b - kErstes]);
}

// The byte of a character, or -1 when the code page has none.
int byteVon(char32_t ch)
{
    if (ch < kErstes || (ch >= 0xA0 && ch <= 0xFF))
        return int(ch);
    for (int i = 0; i < 32; ++i)
        if (kObereSteuerzeichen[i] != 0 ? ch == kObereSteuerzeichen[i] : ch == char32_t(kErstes + i))
            return kErstes + i;
    return -1;
}

} // namespace

QString ansiText(const char *bytes, qsizetype laenge)
{
    QString out(laenge, Qt::Uninitialized);
    for (qsizetype i = 0; i < laenge; ++i)
        out[i] = zeichenVon(uchar(bytes[i]));
    return out;
}

QByteArray ansiOrQuestionMark(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (char32_t ch : text.toUcs4()) {
        const int b = byteVon(ch);
        out.append(b < 0 ? '?' : char(b));
    }
    return out;
}

bool ansiZeichen(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x20 || u == 0x7F || (u >= kErstes && u < 0xA0))
        return false;
    return byteVon(u) >= 0;
}

} // namespace tad
