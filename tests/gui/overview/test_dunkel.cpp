// Under a dark desktop palette (as Adwaita-Dark or a dark colour scheme
// gives one) every text stays readable: the overview keeps its light
// drawing and its own text colours (the same as under a light palette),
// the loop colours of the phone-number dialog carry dark text, the help
// headings take a colour the palette makes readable on its page.

#include "dunklepalette.h"
#include "editortest.h"
#include "testdaten.h"
#include "core/model/programmzustand.h"
#include "gui/common/anhoerenknopf.h"
#include "gui/common/hilfefenster.h"
#include "gui/editors/frmrufnummern.h"
#include "gui/overview/frmausgabe.h"
#include "gui/overview/zeichnung.h"

#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

using namespace tad;
using namespace tad::ui;
using tad::test::dunklePalette;

namespace {

// Contrast ratio of two colours as for readable text (1 to 21).
double kontrast(const QColor &a, const QColor &b)
{
    const auto hell = [](const QColor &c) {
        const auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
    };
    const double x = hell(a), y = hell(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// Every shown text of the overview, by its element's name, with its colour.
QMap<QString, QColor> uebersichtFarben(const QPalette &palette)
{
    QApplication::setPalette(palette);
    frmAusgabe f;
    f.show();
    QMap<QString, QColor> farben;
    if (!QTest::qWaitForWindowExposed(&f))
        return farben;
    for (QLabel *l : f.findChildren<QLabel *>())
        if (l->isVisibleTo(&f) && !l->text().isEmpty())
            farben.insert(l->objectName(), l->palette().color(QPalette::Active, l->foregroundRole()));
    return farben;
}

} // namespace

class TestDunkel : public QObject {
    Q_OBJECT
    QPalette m_hell;

private slots:
    void initTestCase() { m_hell = QApplication::palette(); }
    void init()
    {
        ProgrammzustandStartwerte();
        zustand().firmwareSetzen(7);
        DatenStandard();
    }
    void cleanup()
    {
        editortest::schliessen();
        QApplication::setPalette(m_hell);
    }

    void uebersicht_data()
    {
        QTest::addColumn<QString>("aenderungen");
        QTest::newRow("fresh record") << "";
        QTest::newRow("every option on")
            << "Waehlverfahren=1; Waehlart=1; Wahlwiederholung=1; Nummernzuordnung=1; Scharf=1; ScharfMeldung=1; "
               "Nachricht=12 * 34; Rufnummer(1)=0711 12; Schleifenmodus=5,4,3; Ausloesung=1,1,1";
    }
    void uebersicht()
    {
        QFETCH(QString, aenderungen);
        test::Umgebung u;
        test::setzen(aenderungen);
        const QMap<QString, QColor> hell = uebersichtFarben(m_hell);
        const QMap<QString, QColor> dunkel = uebersichtFarben(dunklePalette());
        QVERIFY(hell.size() > 10);
        QCOMPARE(dunkel.keys(), hell.keys());
        for (auto it = dunkel.cbegin(); it != dunkel.cend(); ++it) {
            QVERIFY2(it.value() == hell.value(it.key()), qPrintable(it.key() + QLatin1Char(' ') + it.value().name()));
            // The plain texts are dark on the light drawing.
            if (it.value() == kZeichnungText)
                QVERIFY(kontrast(it.value(), QColor(0xe9, 0xee, 0xf3)) >= 4.5);
        }
        QVERIFY(std::count(dunkel.cbegin(), dunkel.cend(), kZeichnungText) > 10);
    }

    // The main-text box draws its own frame and ground; its words stay dark
    // on that white ground under a dark palette too (a light palette text on
    // it vanished). Read off the pixels: its darkest one must read on white.
    void haupttext()
    {
        test::Umgebung u;
        QApplication::setPalette(dunklePalette());
        frmAusgabe f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto *haupt = f.findChild<QPlainTextEdit *>(QStringLiteral("txtHauptText"));
        QVERIFY(haupt);
        QVERIFY(!haupt->toPlainText().trimmed().isEmpty());
        const QImage bild = haupt->viewport()->grab().toImage();
        QColor dunkelste = Qt::white;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (QColor c = bild.pixelColor(x, y); c.lightnessF() < dunkelste.lightnessF())
                    dunkelste = c;
        QVERIFY2(kontrast(dunkelste, Qt::white) >= 4.5, qPrintable(dunkelste.name()));
    }

    // A dark desktop's icon theme draws its play and stop pictures light,
    // for its dark buttons; on the drawing's white button of "Anhören"
    // such a picture vanished. The picture reads on its button whatever
    // the theme: its darkest pixel against the button's colour.
    void anhoerenSymbol()
    {
        test::Umgebung u;
        QTemporaryDir themen;
        QVERIFY(themen.isValid());
        const QDir thema(themen.filePath(QStringLiteral("hell")));
        QVERIFY(thema.mkpath(QStringLiteral("16x16")));
        QFile index(thema.filePath(QStringLiteral("index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=hell\nDirectories=16x16\n\n[16x16]\nSize=16\nType=Fixed\n");
        index.close();
        QImage hell(16, 16, QImage::Format_ARGB32);
        hell.fill(QColor(0xd0, 0xd0, 0xd0));
        for (const char *name : {"media-playback-start", "media-playback-stop"})
            QVERIFY(hell.save(thema.filePath(QStringLiteral("16x16/%1.png").arg(QLatin1String(name)))));
        const QStringList pfade = QIcon::themeSearchPaths();
        const QString altesThema = QIcon::themeName();
        QIcon::setThemeSearchPaths({themen.path()});
        QIcon::setThemeName(QStringLiteral("hell"));
        const auto zurueck = qScopeGuard([&] {
            QIcon::setThemeName(altesThema);
            QIcon::setThemeSearchPaths(pfade);
        });
        QVERIFY(QIcon::hasThemeIcon(QStringLiteral("media-playback-start")));
        QApplication::setPalette(dunklePalette());
        zustand().aendern([](TADDaten &d) { d.Haupttext(1) = 1; });
        frmAusgabe f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        AnhoerenKnopf *k = f.anhoeren();
        k->aktualisieren();
        QVERIFY(k->isEnabled());
        const QImage bild = k->icon().pixmap(k->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
        QColor dunkelste = Qt::white;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (QColor c = bild.pixelColor(x, y); c.alpha() > 128 && c.lightnessF() < dunkelste.lightnessF())
                    dunkelste = c;
        const QColor grund = k->palette().color(QPalette::Active, QPalette::Button);
        QVERIFY2(kontrast(dunkelste, grund) >= 3, qPrintable(dunkelste.name() + QLatin1Char('/') + grund.name()));
    }

    // The colour of each loop's numbers carries text that reads on it.
    void rufnummernFarben()
    {
        test::Umgebung u;
        QApplication::setPalette(dunklePalette());
        zustand().aendern([](TADDaten &d) {
            d.Nummernzuordnung = 1;
            d.Rufnummer(3) = QStringLiteral("0123");
        });
        auto *d = editortest::oeffnen<frmRufnummern>();
        QVERIFY(d);
        // Each control with what lies behind it: its own filling, or the
        // colour area of its row or group.
        QList<std::pair<QWidget *, QWidget *>> felder;
        for (int i = 0; i < frmRufnummern::kNummern; ++i)
            felder << std::pair{d->chkLST[i], d->chkLST[i]} << std::pair{d->txtNummer[i], d->txtNummer[i]}
                   << std::pair{d->lblNummer[i], d->chkLST[i]};
        for (QLabel *l : d->lblText)
            felder << std::pair{l, l};
        for (int k = 0; k < 4; ++k)
            felder << std::pair{d->Label1[k], d->Shape1[k]};
        for (auto [w, hinten] : felder) {
            const bool feld = qobject_cast<QLineEdit *>(w);
            const QColor grund = hinten->palette().color(QPalette::Active, feld ? QPalette::Base : hinten->backgroundRole());
            const QColor schrift = w->palette().color(QPalette::Active, feld ? QPalette::Text : w->foregroundRole());
            QVERIFY2(kontrast(grund, schrift) >= 4.5,
                     qPrintable(w->objectName() + QLatin1Char(' ') + grund.name() + QLatin1Char('/') + schrift.name()));
        }
    }

    void hilfeUeberschriften()
    {
        QApplication::setPalette(dunklePalette());
        HilfeFenster h;
        h.themaZeigen(410);
        const QColor grund = h.txtSeite->palette().color(QPalette::Base);
        int ueberschriften = 0;
        for (QTextBlock b = h.txtSeite->document()->begin(); b.isValid(); b = b.next()) {
            if (b.blockFormat().headingLevel() == 0)
                continue;
            ++ueberschriften;
            const QColor farbe = b.begin().fragment().charFormat().foreground().color();
            QVERIFY2(kontrast(farbe, grund) >= 4.5, qPrintable(b.text() + QLatin1Char(' ') + farbe.name()));
        }
        QVERIFY(ueberschriften >= 2);
    }
};

QTEST_MAIN(TestDunkel)
#include "test_dunkel.moc"
