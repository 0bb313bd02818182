// The reader of a drawn picture's file in the cache folder, on any bytes and
// on files it wrote with one byte changed: it never reads past the bytes, a
// file it takes is written again byte for byte from what it read, a file it
// wrote reads back to the same head, and a changed byte is refused or reads
// as another head (a changed pixel is always refused).
//
// Input: a first byte; odd, the rest is the file. Even: width and height
// (each 0..16), the ratio (1 + n / 8), the placement, 16 bytes of the SVG's
// hash, two bytes of the position of the byte to change and its new value,
// then the pixels (repeated to fill the picture).

#include "fuzzhilfe.h"

#include "core/model/bilddatei.h"

using namespace tad;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Eingabe e(data, size);
    if (e.byte() % 2 == 1) {
        const QByteArray datei = e.rest();
        if (const std::optional<Bildkopf> k = bilddateiLesen(datei)) {
            TAD_PRUEFEN(datei.size() == kBildkopfLaenge + qsizetype(k->breite) * k->hoehe * 4);
            TAD_PRUEFEN(bilddateiSchreiben(*k, reinterpret_cast<const uchar *>(datei.constData()) + kBildkopfLaenge)
                        == datei);
        }
        return 0;
    }
    Bildkopf k;
    k.breite = quint32(e.byte() % 17);
    k.hoehe = quint32(e.byte() % 17);
    k.dpr = 1 + e.byte() / 8.0;
    k.platz = quint32(e.byte());
    k.inhalt = e.stueck(16).leftJustified(16, 'x');
    const int stelle = e.byte() << 8 | e.byte();
    const int wert = e.byte();
    QByteArray pixel = e.rest();
    const qsizetype laenge = qsizetype(k.breite) * k.hoehe * 4;
    if (pixel.isEmpty())
        pixel = QByteArray(1, '\0');
    while (pixel.size() < laenge)
        pixel += pixel;
    const QByteArray datei = bilddateiSchreiben(k, reinterpret_cast<const uchar *>(pixel.constData()));
    TAD_PRUEFEN(datei.size() == kBildkopfLaenge + laenge);
    TAD_PRUEFEN(bilddateiLesen(datei) == k);
    QByteArray anders = datei;
    const qsizetype i = stelle % anders.size();
    if (char(wert) == anders.at(i))
        return 0;
    anders[i] = char(wert);
    const std::optional<Bildkopf> gelesen = bilddateiLesen(anders);
    TAD_PRUEFEN(gelesen != k);
    TAD_PRUEFEN(i < kBildkopfLaenge || !gelesen);
    TAD_PRUEFEN(!bilddateiLesen(datei.left(datei.size() - 1)) && !bilddateiLesen(datei + '\0'));
    return 0;
}
