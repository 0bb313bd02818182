#include "bildablage.h"
#include "core/model/bilddatei.h"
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
#include <cstring>
#include <future>
#include <memory>
#include <unordered_map>

namespace tad::ui {

namespace {

// What memory keeps of drawn pictures, in KB (the overview at a ratio of 2
// needs some 8 MB); the least recently used go first.
constexpr int kSpeicherKb = 16 * 1024;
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

Bildkopf kopfFuer(const Svg &s, const QSize &geraet, qreal dpr, Platzierung platz)
{
    return {s.inhalt.toLatin1(), quint32(geraet.width()), quint32(geraet.height()), dpr, quint32(platz)};
}

// A whole file of the folder, read and checked by the folder's thread, or
// a picture drawn anew that is still to be written.
struct Datei {
    Bildkopf kopf;
    QByteArray bytes;
    QImage bild;
};

// The picture of a file when it is the one that was asked for, else a null
// image. It shares the file's bytes.
QImage ausDatei(const Datei &d, const Bildkopf &erwartet)
{
    if (d.kopf != erwartet)
        return {};
    auto *halter = new QByteArray(d.bytes);
    QImage bild(
        reinterpret_cast<const uchar *>(halter->constData()) + kBildkopfLaenge, int(erwartet.breite),
        int(erwartet.hoehe), int(erwartet.breite) * 4, QImage::Format_ARGB32_Premultiplied,
        [](void *b) { delete static_cast<QByteArray *>(b); }, halter);
    bild.setDevicePixelRatio(erwartet.dpr);
    return bild;
}

// What the folder's thread reads: the folder's whole files by name, the
// names of those that are not, and the hashes of the compiled-in SVG files,
// which name their pictures.
struct Gelesen {
    QHash<QString, Datei> dateien;
    QStringList kaputt;
    QHash<QString, QString> inhalte;
};

// The folder while it is open, and the thread that writes it afterwards.
struct Ablage {
    QString ordner;
    bool offen = false;
    std::future<Gelesen> lesen;
    Gelesen vorrat;
    QSet<QString> benutzt;
    // Drawn anew for the folder; their files are made by the thread that
    // writes them.
    QHash<QString, Datei> neu;
    std::future<void> schreiben;

    const Gelesen &gelesen()
    {
        if (lesen.valid())
            vorrat = lesen.get();
        return vorrat;
    }

    // This start showed the picture: the folder keeps it, and gets it when it
    // does not hold it whole yet.
    void merken(const QString &name, const QImage &bild, const Bildkopf &kopf, bool ausDemOrdner)
    {
        if (benutzt.contains(name))
            return;
        benutzt.insert(name);
        if (ausDemOrdner)
            return;
        const auto datei = gelesen().dateien.constFind(name);
        if (datei == gelesen().dateien.constEnd() || ausDatei(*datei, kopf).isNull())
            neu.insert(name, {kopf, {}, bild});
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
    const qint64 hoechstens = kBildkopfLaenge + kBildHoechstensPixel * 4;
    for (const QString &name : dir.entryList({QLatin1Char('*') + kEndung}, QDir::Files)) {
        const Dateiinhalt d = dateiEinlesen(dir.filePath(name), hoechstens);
        if (const std::optional<Bildkopf> kopf = d.ok ? bilddateiLesen(d.bytes) : std::nullopt)
            g.dateien.insert(name, {*kopf, d.bytes, {}});
        else
            g.kaputt << name;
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
    const Bildkopf kopf = kopfFuer(s, geraet, dpr, platz);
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
    for (const QString &name : a.gelesen().dateien.keys() + a.gelesen().kaputt)
        if (!a.benutzt.contains(name))
            weg << name;
    a.schreiben = std::async(std::launch::async, [ordner = a.ordner, neu = std::move(a.neu), weg] {
        if (neu.isEmpty() && weg.isEmpty())
            return;
        const QDir dir(ordner);
        if (!neu.isEmpty() && !QDir().mkpath(ordner))
            return;
        for (auto it = neu.cbegin(); it != neu.cend(); ++it)
            if (const QByteArray bytes = bilddateiSchreiben(it->kopf, it->bild.constBits()); !bytes.isEmpty())
                bytesSicherSchreiben(dir.filePath(it.key()), bytes, nullptr);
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
