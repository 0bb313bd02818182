#include "anlagenbytes.h"

#include <limits>

namespace tad {

namespace {

// The form of the bytes; another one is not read. A change of what is
// written is a new form. (A change of what a reading or the search forms
// make of a file comes with a new version of the program, which is part
// of the check's stand: every file is read again.)
constexpr char kForm = 1;

// Numbers as 7 bits a byte, the lowest first, the high bit set on all but
// the last; texts as their length in UTF-8 bytes and those bytes.
class Schreiber {
public:
    explicit Schreiber(QByteArray &b) : m_b(b) {}
    void zahl(quint64 z)
    {
        do {
            const char teil = char(z & 0x7f);
            z >>= 7;
            m_b.append(z ? char(teil | 0x80) : teil);
        } while (z);
    }
    void text(const QString &t)
    {
        const QByteArray u = t.toUtf8();
        zahl(quint64(u.size()));
        m_b.append(u);
    }

private:
    QByteArray &m_b;
};

class Leser {
public:
    explicit Leser(QByteArrayView b) : m_p(b.data()), m_ende(b.data() + b.size()) {}
    bool zahl(quint64 &z)
    {
        z = 0;
        for (int stelle = 0; stelle < 64; stelle += 7) {
            if (m_p == m_ende)
                return false;
            const auto teil = quint8(*m_p++);
            z |= quint64(teil & 0x7f) << stelle;
            if (!(teil & 0x80))
                return true;
        }
        return false;
    }
    bool zahl(int &z)
    {
        quint64 g = 0;
        if (!zahl(g) || g > quint64(std::numeric_limits<int>::max()))
            return false;
        z = int(g);
        return true;
    }
    bool text(QString &t)
    {
        quint64 n = 0;
        if (!zahl(n) || n > quint64(rest()))
            return false;
        t = QString::fromUtf8(m_p, qsizetype(n));
        m_p += n;
        return true;
    }
    bool byte(char &c)
    {
        if (m_p == m_ende)
            return false;
        c = *m_p++;
        return true;
    }
    qsizetype rest() const { return m_ende - m_p; }

private:
    const char *m_p;
    const char *m_ende;
};

} // namespace

QByteArray anlageAlsBytes(const Anlage &a)
{
    QByteArray b;
    b.reserve(1024);
    b.append(kForm);
    Schreiber s(b);
    s.zahl(quint64(a.art));
    s.text(a.grund);
    s.text(a.version);
    s.zahl(quint64(qMax(a.stufe, 0)));
    for (const QString &k : a.kunde)
        s.text(k);
    s.zahl(quint64(a.rufnummern.size()));
    for (const QString &n : a.rufnummern)
        s.text(n);
    for (const int z : {a.fehler, a.warnungen, a.hinweise})
        s.zahl(quint64(qMax(z, 0)));
    for (const QString &f : a.suchformen)
        s.text(f);
    s.text(a.suchtext);
    return b;
}

bool anlageAusBytes(QByteArrayView bytes, Anlage &a)
{
    Leser l(bytes);
    char form = 0;
    int art = 0, anzahl = 0;
    if (!l.byte(form) || form != kForm || !l.zahl(art) || !l.text(a.grund) || !l.text(a.version) || !l.zahl(a.stufe))
        return false;
    a.art = Dateiart(art);
    for (QString &k : a.kunde)
        if (!l.text(k))
            return false;
    // Each number takes a byte at least: a count beyond what is left is no row.
    if (!l.zahl(anzahl) || anzahl > l.rest())
        return false;
    a.rufnummern.clear();
    a.rufnummern.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i) {
        QString n;
        if (!l.text(n))
            return false;
        a.rufnummern << n;
    }
    if (!l.zahl(a.fehler) || !l.zahl(a.warnungen) || !l.zahl(a.hinweise))
        return false;
    for (QString &f : a.suchformen)
        if (!l.text(f))
            return false;
    return l.text(a.suchtext) && l.rest() == 0;
}

} // namespace tad
