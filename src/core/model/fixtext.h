#pragma once
// Fixed-width text and 1-based arrays as the record stores them.

#include "ansitext.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstring>

namespace tad {

// Blanks (0x20 only, not tabs or line ends) removed at both ends.
inline QString ohneRandBlanks(const QString &text)
{
    qsizetype a = 0, e = text.size();
    while (a < e && text.at(a) == QLatin1Char(' '))
        ++a;
    while (e > a && text.at(e - 1) == QLatin1Char(' '))
        --e;
    return text.mid(a, e - a);
}

// String*N: exactly N characters of the ANSI code page (ansitext.h), padded
// with blanks, cut at N.
template <int N>
struct FixText {
    char c[N];

    void set(const QString &text) { setBytes(ansiOrQuestionMark(text)); }
    void setBytes(const QByteArray &bytes)
    {
        const int n = qMin<int>(N, bytes.size());
        std::memcpy(c, bytes.constData(), n);
        std::memset(c + n, ' ', N - n);
    }
    FixText &operator=(const QString &text) { set(text); return *this; }

    // The stored characters exactly, padding included.
    QString str() const { return ansiText(c, N); }
    QByteArray bytes() const { return QByteArray(c, N); }
    // Stored text with blanks at both ends removed, as the windows show it.
    QString trimmed() const { return ohneRandBlanks(str()); }

    bool operator==(const FixText &o) const { return std::memcmp(c, o.c, N) == 0; }
};

// An array whose first index is Base, so code reads like the field names:
// Rufnummer(0..9), Haupttext(1..10).
template <typename T, int N, int Base>
struct VbArray {
    std::array<T, N> v;

    T &operator()(int i) { return v.at(i - Base); }
    const T &operator()(int i) const { return v.at(i - Base); }
    static constexpr int first() { return Base; }
    static constexpr int last() { return Base + N - 1; }
    bool operator==(const VbArray &o) const { return v == o.v; }
};

} // namespace tad
