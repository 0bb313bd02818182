#pragma once
// What every fuzz target shares: the Qt application the core needs, the
// check of an invariant (a failed one aborts, so libFuzzer keeps the input
// and the replay test fails), and reading the input in pieces.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define TAD_PRUEFEN(bedingung)                                                                                 \
    do {                                                                                                       \
        if (!(bedingung)) {                                                                                    \
            std::fprintf(stderr, "invariant failed: %s (%s:%d)\n", #bedingung, __FILE__, __LINE__);           \
            std::abort();                                                                                      \
        }                                                                                                      \
    } while (0)

namespace fuzz {

// One application for the whole run (event loops, timers, the string table).
inline void qtStarten()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    (void)app;
}

// The input taken piece by piece; past its end every piece is empty or 0.
class Eingabe {
public:
    Eingabe(const uint8_t *data, size_t size) : m_b(reinterpret_cast<const char *>(data), qsizetype(size)) {}
    int byte()
    {
        return m_p < m_b.size() ? quint8(m_b.at(m_p++)) : 0;
    }
    QByteArray stueck(qsizetype n)
    {
        const QByteArray s = m_b.mid(m_p, n);
        m_p += s.size();
        return s;
    }
    // Up to the next NUL (which is taken) or the end.
    QByteArray bisNull()
    {
        qsizetype e = m_b.indexOf('\0', m_p);
        if (e < 0)
            e = m_b.size();
        const QByteArray s = m_b.mid(m_p, e - m_p);
        m_p = qMin(e + 1, m_b.size());
        return s;
    }
    QByteArray rest() { return stueck(m_b.size()); }
    bool leer() const { return m_p >= m_b.size(); }

private:
    QByteArray m_b;
    qsizetype m_p = 0;
};

} // namespace fuzz
