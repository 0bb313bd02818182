#pragma once
// The file of a drawn picture in the cache folder (gui/common/bildablage.h):
// a head that says which picture it is (the short hash of its SVG file, its
// size in device pixels, ratio and placement) with a checksum of the pixels,
// then the pixels (ARGB32 premultiplied, row by row, no padding).

#include <QByteArray>

#include <optional>

namespace tad {

struct Bildkopf {
    QByteArray inhalt; // 16 characters, the SVG file's short hash
    quint32 breite = 0, hoehe = 0;
    double dpr = 1;
    quint32 platz = 0;
    bool operator==(const Bildkopf &) const = default;
};

// No picture comes near this many device pixels; a head claiming more is
// refused.
inline constexpr qint64 kBildHoechstensPixel = 4096 * 4096;
// Where the pixels begin.
inline constexpr qsizetype kBildkopfLaenge = 56;

// The file of k with these pixels (breite * hoehe * 4 bytes); empty when k
// is beyond the bound.
QByteArray bilddateiSchreiben(const Bildkopf &k, const uchar *pixel);
// The head of a whole file, its pixels from kBildkopfLaenge on; nullopt when
// it is cut, longer, of another kind or its pixels are not the ones its
// checksum was taken of.
std::optional<Bildkopf> bilddateiLesen(const QByteArray &bytes);

} // namespace tad
