#pragma once
// A WAV file read back for measuring, written from the format's layout
// (RIFF, "fmt " and "data" chunks), not from the code that writes it.

#include <QByteArray>
#include <QVector>

#include <cmath>

namespace tad::test {

struct Wav {
    bool gueltig = false;
    int format = 0, kanaele = 0, rate = 0, bits = 0;
    QVector<qint16> proben;
    double sekunden() const { return rate > 0 ? double(proben.size()) / rate : 0; }
    // Root mean square of the samples, 0..32768.
    double effektiv() const
    {
        double summe = 0;
        for (qint16 p : proben)
            summe += double(p) * p;
        return proben.isEmpty() ? 0 : std::sqrt(summe / proben.size());
    }
};

inline Wav wavLesen(const QByteArray &b)
{
    Wav w;
    // Byte by byte: GCC's bounds warning under the sanitizers takes an
    // unaligned read through constData() for one of the empty array.
    const auto byte = [&](qsizetype i) { return quint32(quint8(b.at(i))); };
    const auto u16 = [&](qsizetype i) { return quint16(byte(i) | byte(i + 1) << 8); };
    const auto u32 = [&](qsizetype i) { return u16(i) | quint32(u16(i + 2)) << 16; };
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE" || u32(4) != quint32(b.size() - 8))
        return w;
    bool format = false;
    for (qsizetype i = 12; i + 8 <= b.size();) {
        const QByteArray id = b.mid(i, 4);
        const qsizetype laenge = u32(i + 4);
        if (i + 8 + laenge > b.size())
            return w;
        if (id == "fmt " && laenge >= 16) {
            w.format = u16(i + 8);
            w.kanaele = u16(i + 10);
            w.rate = int(u32(i + 12));
            w.bits = u16(i + 22);
            format = true;
        } else if (id == "data" && format && w.bits == 16) {
            for (qsizetype k = 0; k + 1 < laenge; k += 2)
                w.proben << qint16(u16(i + 8 + k));
            w.gueltig = true;
        }
        i += 8 + laenge + (laenge % 2);
    }
    return w;
}

} // namespace tad::test
