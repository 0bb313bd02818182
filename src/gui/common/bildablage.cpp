#include "bildablage.h"
#include "core/model/dateieinlesen.h"
#include "core/model/dateischreiben.h"

#include <QCache>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QResource>
#include <QSet>
#include <QSvgRenderer>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <future>
#include <memory>
#include <unordered_map>

namespace tad::ui {

namespace {

// What memory keeps of drawn pictures, in KB (the overview at a ratio of 2
// needs some 8 MB); the least recently used go first.
constexpr int kSpeicherKb = 16 * 1024;
// No picture the windows show comes near this many device pixels; a file
// claiming more is not read.
constexpr qint64 kHoechstensPixelAufDisk = 4096 * 4096;

const QString kEndung = QStringLiteral(".bild");

// An SVG file: the short form of its content's hash, which names its
// pictures, and its renderer, made when it is first drawn.
struct Svg {
    QString pfad;
    QString inhalt;
    std::unique_ptr<QSvgRenderer> renderer;

    QSvgRenderer &zeichner()
    {
        if (!renderer)
            renderer = std::make_unique<QSvgRenderer>(pfad);
        return *renderer;
    }
};

// The short form of the hash of an SVG file's content; a compiled-in file
// as it is stored, without unpacking it.
QString inhaltVon(const QString &pfad)
{
    const QResource r(pfad);
    QByteArray bytes;
    if (r.isValid() && r.data())
        bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(r.data()), r.size());
    else if (QFile f(pfad); f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16));
}

// Where in a box of that size the picture goes.
QRectF zielIn(const QRect &box, QSvgRenderer &r, Platzierung platz)
{
    QRect ziel = box;
    const QSize eigen = r.defaultSize();
    if (platz == Platzierung::Links && !eigen.isEmpty())
        ziel.setWidth(qMin(box.width(), box.height() * eigen.width() / eigen.height()));
    r.setAspectRatioMode(platz == Platzierung::Fuellen ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
    return QRectF(ziel);
}

QImage zeichnen(Svg &s, const QSize &groesse, qreal dpr, Platzierung platz)
{
    QSvgRenderer &r = s.zeichner();
    if (!r.isValid() || groesse.isEmpty())
        return {};
    QImage bild(groesse * dpr, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    r.render(&p, zielIn(QRect(QPoint(), groesse), r, platz));
    return bild;
}

// A file of the folder: this head, then the pixels row by row
// (ARGB32, premultiplied, no padding).
struct Kopf {
    char marke[8];
    quint32 breite, hoehe; // device pixels
    double dpr;
    quint32 platz, frei;
    char inhalt[16];
    quint64 pruefsumme; // of the pixels
};
static_assert(sizeof(Kopf) == 56, "no padding: the head is compared byte for byte");
constexpr char kMarke[8] = {'T', 'A', 'D', 'B', 'I', 'L', 'D', '1'};

// Tells a damaged file from a whole one: four words at a time, so it costs
// little beside reading the file.
quint64 pruefsumme(const uchar *p, qsizetype n)
{
    constexpr quint64 kMal = 0x100000001b3ULL;
    quint64 a = 0x9e3779b97f4a7c15ULL, b = 0xc2b2ae3d27d4eb4fULL, c = 0x165667b19e3779f9ULL, d = 0x27d4eb2f165667c5ULL;
    qsizetype i = 0;
    for (; i + 32 <= n; i += 32) {
        quint64 w[4];
        std::memcpy(w, p + i, sizeof w);
        a = (a ^ w[0]) * kMal;
        b = (b ^ w[1]) * kMal;
        c = (c ^ w[2]) * kMal;
        d = (d ^ w[3]) * kMal;
    }
    for (; i < n; ++i)
        a = (a ^ p[i]) * kMal;
    return a ^ (b << 1 | b >> 63) ^ (c << 2 | c >> 62) ^ (d << 3 | d >> 61) ^ quint64(n);
}

Kopf kopfFuer(const Svg &s, const QSize &geraet, qreal dpr, Platzierung platz)
{
    Kopf k{};
    std::memcpy(k.marke, kMarke, sizeof k.marke);
    k.breite = quint32(geraet.width());
    k.hoehe = quint32(geraet.height());
    k.dpr = dpr;
    k.platz = quint32(platz);
    std::memcpy(k.inhalt, s.inhalt.toLatin1().constData(), sizeof k.inhalt);
    return k;
}

QByteArray alsDatei(const QImage &bild, Kopf k)
{
    const qsizetype laenge = qsizetype(k.breite) * k.hoehe * 4;
    k.pruefsumme = pruefsumme(bild.constBits(), laenge);
    QByteArray bytes(sizeof k + laenge, Qt::Uninitialized);
    std::memcpy(bytes.data(), &k, sizeof k);
    std::memcpy(bytes.data() + sizeof k, bild.constBits(), size_t(laenge));
    return bytes;
}

// The picture of a file when it is whole and the one that was asked for,
// else a null image. It shares the file's bytes.
QImage ausDatei(const QByteArray &bytes, const Kopf &erwartet)
{
    Kopf k;
    if (bytes.size() < qsizetype(sizeof k))
        return {};
    std::memcpy(&k, bytes.constData(), sizeof k);
    k.pruefsumme = 0;
    const qsizetype laenge = qsizetype(erwartet.breite) * erwartet.hoehe * 4;
    if (std::memcmp(&k, &erwartet, sizeof k) != 0 || bytes.size() != qsizetype(sizeof k) + laenge)
        return {};
    const auto *pixel = reinterpret_cast<const uchar *>(bytes.constData()) + sizeof k;
    quint64 summe;
    std::memcpy(&summe, bytes.constData() + offsetof(Kopf, pruefsumme), sizeof summe);
    if (pruefsumme(pixel, laenge) != summe)
        return {};
    auto *halter = new QByteArray(bytes);
    QImage bild(
        pixel, int(k.breite), int(k.hoehe), int(k.breite) * 4, QImage::Format_ARGB32_Premultiplied,
        [](void *b) { delete static_cast<QByteArray *>(b); }, halter);
    bild.setDevicePixelRatio(k.dpr);
    return bild;
}

// What the folder's thread reads: the folder's files by name, and the
// hashes of the compiled-in SVG files, which name their pictures.
struct Gelesen {
    QHash<QString, QByteArray> dateien;
    QHash<QString, QString> inhalte;
};

// The folder while it is open, and the thread that writes it afterwards.
struct Ablage {
    QString ordner;
    bool offen = false;
    std::future<Gelesen> lesen;
    Gelesen vorrat;
    QSet<QString> benutzt;
    QHash<QString, QByteArray> neu;
    std::future<void> schreiben;

    const Gelesen &gelesen()
    {
        if (lesen.valid())
            vorrat = lesen.get();
        return vorrat;
    }

    // This start showed the picture: the folder keeps it, and gets it when it
    // does not hold it whole yet.
    void merken(const QString &name, const QImage &bild, const Kopf &kopf, bool ausDemOrdner)
    {
        if (benutzt.contains(name))
            return;
        benutzt.insert(name);
        if (ausDemOrdner || qint64(kopf.breite) * kopf.hoehe > kHoechstensPixelAufDisk)
            return;
        const auto datei = gelesen().dateien.constFind(name);
        if (datei == gelesen().dateien.constEnd() || ausDatei(*datei, kopf).isNull())
            neu.insert(name, alsDatei(bild, kopf));
    }
};

Ablage &ablage()
{
    static Ablage a;
    return a;
}

QCache<QString, QImage> &speicher()
{
    static QCache<QString, QImage> c(kSpeicherKb);
    return c;
}

Gelesen ordnerLesen(const QString &ordner)
{
    Gelesen g;
    const QDir dir(ordner);
    const qint64 hoechstens = qint64(sizeof(Kopf)) + kHoechstensPixelAufDisk * 4;
    for (const QString &name : dir.entryList({QLatin1Char('*') + kEndung}, QDir::Files)) {
        Dateiinhalt d = dateiEinlesen(dir.filePath(name), hoechstens);
        if (d.ok)
            g.dateien.insert(name, d.bytes);
    }
    for (QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString pfad = it.next();
        g.inhalte.insert(pfad, inhaltVon(pfad));
    }
    return g;
}

Svg &svgDatei(const QString &pfad)
{
    static std::unordered_map<QString, Svg> dateien;
    Svg &s = dateien[pfad];
    if (s.pfad.isEmpty()) {
        s.pfad = pfad;
        Ablage &a = ablage();
        s.inhalt = a.offen ? a.gelesen().inhalte.value(pfad) : QString();
        if (s.inhalt.isEmpty())
            s.inhalt = inhaltVon(pfad);
    }
    return s;
}

} // namespace

QImage svgBild(const QString &pfad, const QSize &groesse, qreal dpr, Platzierung platz)
{
    Svg &s = svgDatei(pfad);
    const QSize geraet = groesse * dpr;
    const QString name = QStringLiteral("%1-%2x%3-%4-%5")
                             .arg(s.inhalt)
                             .arg(geraet.width())
                             .arg(geraet.height())
                             .arg(qRound(dpr * 100))
                             .arg(int(platz))
                         + kEndung;
    const Kopf kopf = kopfFuer(s, geraet, dpr, platz);
    Ablage &a = ablage();
    QImage bild;
    bool ausDemOrdner = false;
    if (const QImage *gemerkt = speicher().object(name)) {
        bild = *gemerkt;
    } else {
        if (a.offen) {
            const auto datei = a.gelesen().dateien.constFind(name);
            if (datei != a.gelesen().dateien.constEnd())
                bild = ausDatei(*datei, kopf);
            ausDemOrdner = !bild.isNull();
        }
        if (bild.isNull())
            bild = zeichnen(s, groesse, dpr, platz);
        if (bild.isNull())
            return bild;
        speicher().insert(name, new QImage(bild), int(qMax<qsizetype>(1, bild.sizeInBytes() / 1024)));
    }
    if (a.offen)
        a.merken(name, bild, kopf, ausDemOrdner);
    return bild;
}

void svgZeichnen(QPainter &p, const QRect &box, const QString &pfad, Platzierung platz)
{
    // The image lies on whole device pixels only where the painter maps the
    // box onto them at the device's own ratio.
    const QTransform t = p.deviceTransform();
    const qreal dpr = p.device()->devicePixelRatio();
    const QPointF ecke = t.map(QPointF(box.topLeft()));
    const auto ganz = [](qreal v) { return std::abs(v - std::round(v)) < 1e-6; };
    if (t.type() <= QTransform::TxScale && qFuzzyCompare(t.m11(), dpr) && qFuzzyCompare(t.m22(), dpr) && ganz(ecke.x())
        && ganz(ecke.y()) && ganz(box.width() * dpr) && ganz(box.height() * dpr)) {
        const QImage bild = svgBild(pfad, box.size(), dpr, platz);
        if (!bild.isNull())
            p.drawImage(box.topLeft(), bild);
        return;
    }
    QSvgRenderer &r = svgDatei(pfad).zeichner();
    if (!r.isValid())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    r.render(&p, zielIn(box, r, platz));
    p.restore();
}

void bildablageOeffnen(const QString &ordner)
{
    bildablageAbwarten();
    // What is drawn from now on comes from the folder or is new to it.
    speicher().clear();
    Ablage &a = ablage();
    a = Ablage();
    a.ordner = ordner;
    a.offen = true;
    a.lesen = std::async(std::launch::async, [ordner] { return ordnerLesen(ordner); });
}

void bildablageSchliessen()
{
    Ablage &a = ablage();
    if (!a.offen)
        return;
    a.offen = false;
    QStringList weg;
    for (auto it = a.gelesen().dateien.cbegin(); it != a.gelesen().dateien.cend(); ++it)
        if (!a.benutzt.contains(it.key()))
            weg << it.key();
    a.schreiben = std::async(std::launch::async, [ordner = a.ordner, neu = std::move(a.neu), weg] {
        if (neu.isEmpty() && weg.isEmpty())
            return;
        const QDir dir(ordner);
        if (!neu.isEmpty() && !QDir().mkpath(ordner))
            return;
        for (auto it = neu.cbegin(); it != neu.cend(); ++it)
            bytesSicherSchreiben(dir.filePath(it.key()), it.value(), nullptr);
        for (const QString &name : weg)
            QFile::remove(dir.filePath(name));
    });
    a.vorrat = {};
    a.benutzt.clear();
}

void bildablageAbwarten()
{
    Ablage &a = ablage();
    if (a.lesen.valid())
        a.lesen.wait();
    if (a.schreiben.valid())
        a.schreiben.get();
}

} // namespace tad::ui
