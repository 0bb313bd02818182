// The pictures drawn from SVG once per size, ratio and placement: what they
// show, the folder that keeps them from one start to the next, and a file of
// that folder that is damaged.

#include "gui/common/bildablage.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

using namespace tad::ui;

Q_DECLARE_METATYPE(tad::ui::Platzierung)

namespace {

const QString kSchloss = QStringLiteral(":/overview/schloss_zu.svg"); // square
const QString kTad = QStringLiteral(":/overview/tad.svg");            // wider than high
const QString kUhr = QStringLiteral(":/overview/scharfverzoegerung.svg");

// The picture as Qt draws the SVG file straight into an image: the whole box
// stretched, its proportions kept and centred, or kept from the left edge.
QImage direkt(const QString &pfad, const QSize &groesse, qreal dpr, Platzierung platz)
{
    QImage bild(groesse * dpr, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::transparent);
    QSvgRenderer r(pfad);
    QRectF ziel(QPointF(), groesse);
    if (platz == Platzierung::Links)
        ziel.setWidth(groesse.height() * r.defaultSize().width() / r.defaultSize().height());
    r.setAspectRatioMode(platz == Platzierung::Fuellen ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
    QPainter p(&bild);
    r.render(&p, ziel);
    return bild;
}

QStringList dateien(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::Files, QDir::Name);
}

QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreiben(const QString &pfad, const QByteArray &bytes)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// One start: the folder opened, the pictures asked for, the folder closed
// and written.
void start(const QString &ordner, const QList<QString> &bilder, QSize groesse = QSize(40, 40))
{
    bildablageOeffnen(ordner);
    for (const QString &b : bilder)
        QVERIFY(!svgBild(b, groesse, 1).isNull());
    bildablageSchliessen();
    bildablageAbwarten();
}

} // namespace

class TestBildablage : public QObject {
    Q_OBJECT
private slots:
    void wieGezeichnet_data();
    void wieGezeichnet();
    void ordnerHaeltLetztenStart();
    void beschaedigteDatei_data();
    void beschaedigteDatei();
    void keinBildAufDemDrucker();
};

void TestBildablage::wieGezeichnet_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<Platzierung>("platz");
    QTest::newRow("stretched") << kTad << QSize(60, 60) << 1.0 << Platzierung::Fuellen;
    QTest::newRow("stretched, ratio 2") << kTad << QSize(60, 60) << 2.0 << Platzierung::Fuellen;
    QTest::newRow("centred in a wide box") << kSchloss << QSize(90, 30) << 1.0 << Platzierung::Mitte;
    QTest::newRow("centred, ratio 1.5") << kTad << QSize(40, 40) << 1.5 << Platzierung::Mitte;
    QTest::newRow("from the left") << kUhr << QSize(72, 26) << 1.0 << Platzierung::Links;
    QTest::newRow("from the left, ratio 2") << kUhr << QSize(72, 26) << 2.0 << Platzierung::Links;
}

void TestBildablage::wieGezeichnet()
{
    QFETCH(QString, pfad);
    QFETCH(QSize, groesse);
    QFETCH(qreal, dpr);
    QFETCH(Platzierung, platz);
    const QImage erwartet = direkt(pfad, groesse, dpr, platz);
    QTemporaryDir ordner;
    // Drawn anew, from memory, and in a later start from the folder.
    for (int runde = 0; runde < 2; ++runde) {
        bildablageOeffnen(ordner.path());
        for (int mal = 0; mal < 2; ++mal) {
            const QImage bild = svgBild(pfad, groesse, dpr, platz);
            QCOMPARE(bild.devicePixelRatio(), dpr);
            QCOMPARE(bild.convertToFormat(erwartet.format()), erwartet);
        }
        bildablageSchliessen();
        bildablageAbwarten();
        QCOMPARE(dateien(ordner.path()).size(), 1);
    }
    QVERIFY(svgBild(QStringLiteral(":/overview/gibtsnicht.svg"), groesse, dpr, platz).isNull());
}

void TestBildablage::ordnerHaeltLetztenStart()
{
    QTemporaryDir ordner;
    const auto bilder = [&] { return dateien(ordner.path()).filter(QRegularExpression(QStringLiteral("\\.bild$"))); };
    schreiben(ordner.filePath(QStringLiteral("notiz.txt")), "nicht von uns");
    schreiben(ordner.filePath(QStringLiteral("0123456789abcdef-8x8-100-0.bild")), "kaputt");
    start(ordner.path(), {kSchloss, kTad});
    // The damaged file nobody asked for is gone too.
    const QStringList beide = bilder();
    QCOMPARE(beide.size(), 2);
    // A later start that shows one of them: the other's file goes, the shown
    // one stays, a file of another kind is left alone.
    start(ordner.path(), {kTad});
    const QStringList eines = bilder();
    QCOMPARE(eines.size(), 1);
    QVERIFY(beide.contains(eines.value(0)));
    QVERIFY(QFile::exists(ordner.filePath(QStringLiteral("notiz.txt"))));
    // The same picture at another size is another file.
    start(ordner.path(), {kTad}, QSize(41, 40));
    QCOMPARE(bilder().size(), 1);
    QVERIFY(bilder() != eines);
}

void TestBildablage::beschaedigteDatei_data()
{
    QTest::addColumn<QString>("schaden");
    QTest::newRow("cut short") << "halb";
    QTest::newRow("empty") << "leer";
    QTest::newRow("foreign bytes") << "fremd";
    QTest::newRow("one pixel changed") << "pixel";
    QTest::newRow("one byte more") << "laenger";
    QTest::newRow("another picture's file") << "anderes";
}

void TestBildablage::beschaedigteDatei()
{
    QFETCH(QString, schaden);
    QTemporaryDir ordner;
    start(ordner.path(), {kTad});
    const QString datei = ordner.filePath(dateien(ordner.path()).value(0));
    const QByteArray gut = lesen(datei);
    QVERIFY(gut.size() > 40 * 40 * 4);
    QByteArray kaputt = gut;
    if (schaden == QLatin1String("halb")) {
        kaputt.truncate(gut.size() / 2);
    } else if (schaden == QLatin1String("leer")) {
        kaputt.clear();
    } else if (schaden == QLatin1String("fremd")) {
        for (qsizetype i = 0; i < kaputt.size(); ++i)
            kaputt[i] = char(i * 37 + 11);
    } else if (schaden == QLatin1String("pixel")) {
        kaputt[kaputt.size() - 7] = char(kaputt.at(kaputt.size() - 7) ^ 0x5a);
    } else if (schaden == QLatin1String("laenger")) {
        kaputt.append('\0');
    } else {
        QTemporaryDir anderer;
        start(anderer.path(), {kSchloss});
        kaputt = lesen(anderer.filePath(dateien(anderer.path()).value(0)));
    }
    schreiben(datei, kaputt);

    // The picture shows as drawn from its SVG file, and its file is whole again.
    bildablageOeffnen(ordner.path());
    QCOMPARE(svgBild(kTad, QSize(40, 40), 1).convertToFormat(QImage::Format_ARGB32_Premultiplied),
             direkt(kTad, QSize(40, 40), 1, Platzierung::Fuellen));
    bildablageSchliessen();
    bildablageAbwarten();
    QCOMPARE(dateien(ordner.path()).size(), 1);
    QCOMPARE(lesen(datei), gut);
}

void TestBildablage::keinBildAufDemDrucker()
{
    // A painter that scales (a printer, a page preview) gets the SVG drawn
    // right there, as sharp as the scale allows, not an image of the
    // screen's size blown up; on whole pixels the image is the same. Both
    // clipped to the box, as a widget's painter is.
    const QRect box(5, 5, 30, 20);
    for (const qreal mass : {1.0, 3.0}) {
        QImage mit(200, 150, QImage::Format_ARGB32_Premultiplied), ohne = mit;
        mit.fill(Qt::white);
        ohne.fill(Qt::white);
        {
            QPainter p(&mit);
            p.scale(mass, mass);
            p.setClipRect(box);
            svgZeichnen(p, box, kTad, Platzierung::Mitte);
        }
        {
            QPainter p(&ohne);
            p.scale(mass, mass);
            p.setClipRect(box);
            QSvgRenderer r(kTad);
            r.setAspectRatioMode(Qt::KeepAspectRatio);
            r.render(&p, QRectF(box));
        }
        if (mass == 1.0) {
            // Through the image on a transparent ground: at the picture's
            // soft edges the overlapping shapes round a few steps apart.
            QCOMPARE(mit.size(), ohne.size());
            for (int y = 0; y < mit.height(); ++y)
                for (int x = 0; x < mit.width(); ++x) {
                    const QColor a = mit.pixelColor(x, y), b = ohne.pixelColor(x, y);
                    QVERIFY2(qAbs(a.red() - b.red()) <= 4 && qAbs(a.green() - b.green()) <= 4
                                 && qAbs(a.blue() - b.blue()) <= 4,
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                }
        } else {
            QCOMPARE(mit, ohne);
        }
    }
}

QTEST_MAIN(TestBildablage)
#include "test_bildablage.moc"
