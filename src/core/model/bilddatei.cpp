/*
 * Packs a picture's head and pixels into one byte array and takes the head out of such an array
 * again after checking the whole. Both directions share the memory layout of Kopf, the bound on
 * pixels and the checksum, so a change to any of these makes files already written unreadable.
 */
#include "bilddatei.h"

#include <cstring>

namespace tad {

namespace {

// 8 + 2*4 + 8 + 2*4 + 16 + 8 = 56 bytes, each number at a multiple of its own size. The reader
// demands 0 in frei.
struct Kopf {
    char marke[8];
    quint32 breite, hoehe;
    double dpr;
    quint32 platz, frei;
    char inhalt[16];
    quint64 pruefsumme;
};
static_assert(sizeof(Kopf) == kBildkopfLaenge, "no padding: the head is written as it lies in memory");
constexpr char kMarke[8] = {'T', 'A', 'D', 'B', 'I', 'L', 'D', '1'};

// Tells a damaged file from a whole one, four words at a time so that it
// costs little beside reading the file; a changed byte always changes it.
quint64 pruefsumme(const uchar *p, qsizetype n)
{
    constexpr quint64 kMal = 0x100000001b3ULL;
    quint64 a = 0x9e3779b97f4a7c15ULL, b = 0xc2b2ae3d27d4eb4fULL, c = 0x165667b19e3779f9ULL, d = 0x27d4eb2f165667c5ULL;
    qsizetype i = 0;
    for (; i + 32 <= n; i += 32) {
        quint64 w[4];
        std::memcpy(w, p + i, sizeof w);
        // XOR and multiplying by an odd number can both be undone modulo 2^64, so two different
        // states stay different through equal words that follow.
        a = (a ^ w[0]) * kMal;
        b = (b ^ w[1]) * kMal;
        c = (c ^ w[2]) * kMal;
        d = (d ^ w[3]) * kMal;
    }
    for (; i < n; ++i)
        a = (a ^ p[i]) * kMal;
    return a ^ (b << 1 | b >> 63) ^ (c << 2 | c >> 62) ^ (d << 3 | d >> 61) ^ quint64(n);
}

// Pixels of a head within the bound, else -1.
qint64 pixelZahl(quint32 breite, quint32 hoehe)
{
    // Limiting the sides first keeps the signed product from overflowing: 4096 x 4096 = 16777216
    // passes, 4097 x 4096 gives -1.
    if (breite > 0xffff || hoehe > 0xffff)
        return -1;
    const qint64 n = qint64(breite) * hoehe;
    return n <= kBildHoechstensPixel ? n : -1;
}

} // namespace

QByteArray bilddateiSchreiben(const Bildkopf &k, const uchar *pixel)
{
    const qint64 n = pixelZahl(k.breite, k.hoehe);
    if (n < 0 || k.inhalt.size() != 16)
        return {};
    Kopf kopf{};
    std::memcpy(kopf.marke, kMarke, sizeof kMarke);
    kopf.breite = k.breite;
    kopf.hoehe = k.hoehe;
    kopf.dpr = k.dpr;
    kopf.platz = k.platz;
    std::memcpy(kopf.inhalt, k.inhalt.constData(), sizeof kopf.inhalt);
    kopf.pruefsumme = pruefsumme(pixel, n * 4);
    QByteArray bytes(kBildkopfLaenge + n * 4, Qt::Uninitialized);
    std::memcpy(bytes.data(), &kopf, sizeof kopf);
    if (n > 0)
        std::memcpy(bytes.data() + kBildkopfLaenge, pixel, size_t(n * 4));
    return bytes;
}

std::optional<Bildkopf> bilddateiLesen(const QByteArray &bytes)
{
    Kopf kopf;
    if (bytes.size() < kBildkopfLaenge)
        return std::nullopt;
    std::memcpy(&kopf, bytes.constData(), sizeof kopf);
    const qint64 n = pixelZahl(kopf.breite, kopf.hoehe);
    // The order matters: n is known to be valid before it gives the expected length, and the
    // length matches before the checksum reads n * 4 bytes.
    if (std::memcmp(kopf.marke, kMarke, sizeof kMarke) != 0 || kopf.frei != 0 || n < 0
        || bytes.size() != kBildkopfLaenge + n * 4
        || pruefsumme(reinterpret_cast<const uchar *>(bytes.constData()) + kBildkopfLaenge, n * 4) != kopf.pruefsumme)
        return std::nullopt;
    return Bildkopf{QByteArray(kopf.inhalt, sizeof kopf.inhalt), kopf.breite, kopf.hoehe, kopf.dpr, kopf.platz};
}

} // namespace tad
