#include "wavdatei.h"

#include <QtEndian>

namespace tad {

namespace {
void le32(QByteArray &b, quint32 v)
{
    char t[4];
    qToLittleEndian(v, t);
    b.append(t, 4);
}
void le16(QByteArray &b, quint16 v)
{
    char t[2];
    qToLittleEndian(v, t);
    b.append(t, 2);
}
} // namespace

QByteArray wavBytes(const Aufnahme &aus)
{
    const quint32 daten = quint32(aus.proben.size()) * 2;
    QByteArray b;
    b.reserve(int(44 + daten));
    b.append("RIFF");
    le32(b, 36 + daten);
    b.append("WAVEfmt ");
    le32(b, 16); // the format chunk's length
    le16(b, 1);  // PCM
    le16(b, 1);  // mono
    le32(b, quint32(aus.rate));
    le32(b, quint32(aus.rate) * 2); // bytes per second
    le16(b, 2);                     // bytes per sample frame
    le16(b, 16);                    // bits per sample
    b.append("data");
    le32(b, daten);
    for (qint16 p : aus.proben)
        le16(b, quint16(p));
    return b;
}

} // namespace tad
