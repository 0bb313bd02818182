// Every window of the program on a small screen: 1280 x 800 pixels at a
// desktop scale of 2 (and 1.5, as ctest runs it too) leave 640 x 400
// points. Each window, the main one with the overview and every editor,
// the dialogs and the toolkit's own ones, lies wholly on the screen's
// available area, and every control in it can be reached: on the window,
// or in a part of it that scrolls.

#include "hauptfenstertest.h"
#include "testbildschirm.h"
#include "core/model/programmzustand.h"
#include "core/model/vergleich.h"
#include "gui/app/frmmditad.h"
#include "gui/app/frmsicherungen.h"
#include "gui/app/frmstart.h"
#include "gui/app/frmueber.h"
#include "gui/app/frmvergleich.h"
#include "gui/app/programmstart.h"
#include "gui/check/frmeinstellungenpruefen.h"
#include "gui/common/echtedialoge.h"
#include "gui/common/hilfefenster.h"
#include "gui/editors/editorfenster.h"
#include "gui/link/frmhinweis1.h"
#include "gui/link/frmpin.h"
#include "gui/link/frmportwahl.h"
#include "gui/link/frmpruefung.h"
#include "gui/link/frmreceive.h"
#include "gui/link/frmsend.h"
#include "gui/print/frmtextdruck.h"
#include "gui/register/frmverlauf.h"
#include "gui/remote/frmfernintro.h"
#include "gui/remote/frmfernsend.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QMdiArea>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace tad;
using namespace tad::test;
using namespace tad::ui;

namespace {

QString rechteck(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Whether c can be seen whole inside oben, or scrolled into sight: every
// widget on the way clips it, except the viewport of an area that scrolls.
bool erreichbar(const QWidget *c, const QWidget *oben)
{
    QRect r = c->rect();
    for (const QWidget *p = c; p != oben; p = p->parentWidget()) {
        const QWidget *eltern = p->parentWidget();
        if (!eltern)
            return false;
        r.translate(p->pos());
        const auto *flaeche = qobject_cast<const QAbstractScrollArea *>(eltern->parentWidget());
        const bool rollt = flaeche && eltern == flaeche->viewport() && !qobject_cast<const QMdiArea *>(flaeche)
                           && (flaeche->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
                               || flaeche->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        if (rollt)
            r = eltern->rect();
        else if (!eltern->rect().contains(r))
            return false;
    }
    return oben->rect().contains(r);
}

// What does not fit in window w (its controls below teil only, when given):
// empty when all is well.
QStringList passtNicht(QWidget *w, QWidget *teil = nullptr)
{
    QStringList fehler;
    const QRect frei = w->screen()->availableGeometry();
    if (!frei.contains(w->frameGeometry()))
        fehler << QStringLiteral("%1: frame %2 outside %3 (needs at least %4x%5)")
                      .arg(w->objectName(), rechteck(w->frameGeometry()), rechteck(frei))
                      .arg(w->minimumSizeHint().width())
                      .arg(w->minimumSizeHint().height());
    QWidget *wurzel = teil ? teil : w;
    for (QWidget *c : wurzel->findChildren<QWidget *>()) {
        if (!c->isVisibleTo(w) || c->isWindow())
            continue;
        // The scroll bars of a scrolling area belong to its frame.
        if (c->parentWidget() && c->parentWidget()->objectName().startsWith(QLatin1String("qt_scrollarea_")))
            continue;
        const bool bedienbar = qobject_cast<QAbstractButton *>(c) || (c->focusPolicy() & Qt::TabFocus);
        if (bedienbar && !erreichbar(c, w))
            fehler << QStringLiteral("%1 %2 cannot be reached").arg(QString::fromLatin1(c->metaObject()->className()),
                                                                      c->objectName().isEmpty() ? c->property("text").toString()
                                                                                                 : c->objectName());
    }
    return fehler;
}

QList<VergleichsZeile> vieleUnterschiede()
{
    QList<VergleichsZeile> z;
    for (int i = 0; i < 40; ++i)
        z << VergleichsZeile{{}, QStringLiteral("Feld %1").arg(i), QStringLiteral("%1").arg(i), QStringLiteral("%1").arg(i + 1), false};
    return z;
}

} // namespace

class TestBildschirmplatz : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;
    Hauptfenstertest programm;
    std::unique_ptr<frmMDITAD> &haupt = programm.haupt;


    // Shows a window the way a modal one is shown, looks at it and closes it.
    template <class F>
    QStringList fensterPruefen(F &&bauen)
    {
        // Looked at as soon as it is shown: a transfer window's exchange
        // starts from the event loop, and without a port it would close.
        std::unique_ptr<QWidget> w(bauen());
        w->show();
        return passtNicht(w.get());
    }

    // Runs oeffnen, which shows a modal dialog, and looks at that dialog.
    QStringList modalPruefen(const std::function<void()> &oeffnen)
    {
        QStringList fehler{QStringLiteral("no dialog came")};
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QWidget *d = QApplication::activeModalWidget();
            fehler = QTest::qWaitForWindowExposed(d) ? passtNicht(d) : QStringList{QStringLiteral("not shown")};
            d->close();
        });
        oeffnen();
        return fehler;
    }

private slots:
    void initTestCase()
    {
        qputenv("TAD_PROGRAMMORDNER", ordner.path().toLocal8Bit());
        deutschLaden();
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        // The screen as the desktop scale leaves it to the program.
        QVERIFY2(frei.width() <= 860 && frei.height() <= 540, qPrintable(rechteck(frei)));
    }
    void init()
    {
        programm.starten();
        QVERIFY(QTest::qWaitForWindowExposed(haupt.get()));
    }
    void cleanup() { programm.beenden(); }

    void hauptfenster()
    {
        QStringList fehler = passtNicht(haupt.get());
        // The bars, not the drawing behind an editor: the overview scales.
        fehler.erase(std::remove_if(fehler.begin(), fehler.end(),
                                    [](const QString &f) { return f.contains(QLatin1String("cannot")); }),
                     fehler.end());
        for (QWidget *leiste : {static_cast<QWidget *>(haupt->picMenu), static_cast<QWidget *>(haupt->Picture1)})
            if (!erreichbar(leiste, haupt.get()))
                fehler << leiste->objectName() + QStringLiteral(" cut");
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join('\n')));
    }

    void editor_data()
    {
        QTest::addColumn<QString>("menue");
        for (const QString &n : Hauptfenstertest::editorMenueNamen())
            QTest::newRow(qPrintable(n)) << n;
    }
    // Inside the main window, every control of the editor and its buttons.
    void editor()
    {
        QFETCH(QString, menue);
        programm.editorMenues().value(menue)->trigger();
        EditorFenster *d = EditorFenster::offen();
        QVERIFY(d);
        QTest::qWait(0);
        const QStringList fehler = passtNicht(haupt.get(), d);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join('\n')));
        for (QWidget *k : {static_cast<QWidget *>(d->cmdOk), static_cast<QWidget *>(d->cmdCancel),
                           static_cast<QWidget *>(d->cmdHelp)})
            QVERIFY2(haupt->rect().contains(QRect(k->mapTo(haupt.get(), QPoint()), k->size())), qPrintable(k->objectName()));
    }

    void fenster_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *n : {"Prüfen", "Schnittstelle", "Codenummer", "Info", "Vergleich", "Sicherungen", "Hilfe",
                              "Senden", "Senden Experte", "Rücklesen", "Rücklesen Experte", "Fern Anleitung", "Fern Senden",
                              "Fern Senden Experte", "Prüfung nach dem Programmieren", "Textdruck", "Hinweis", "Start",
                              "Datei speichern", "Schriftart", "Drucker", "Anlagen", "Verlauf"})
            QTest::newRow(n) << QString::fromUtf8(n);
    }
    void fenster()
    {
        QFETCH(QString, name);
        QWidget *h = haupt.get();
        QStringList fehler;
        const bool experte = name.endsWith(QStringLiteral("Experte"));
        zustand().experteSetzen(experte);
        if (name == "Prüfen") {
            haupt->mnuPruefen->trigger();
            auto *f = haupt->findChild<frmEinstellungenPruefen *>();
            QVERIFY(f && QTest::qWaitForWindowExposed(f));
            fehler = passtNicht(f);
            f->close();
        } else if (name == "Schnittstelle") {
            fehler = modalPruefen([&] { haupt->mnuPort->trigger(); });
        } else if (name == "Codenummer") {
            fehler = modalPruefen([] { frmPin::abfragen(); });
        } else if (name == "Info") {
            fehler = modalPruefen([&] { haupt->mnuUeber->trigger(); });
        } else if (name == "Vergleich") {
            fehler = modalPruefen([&] { haupt->mnuVergleichen->trigger(); });
        } else if (name == "Sicherungen") {
            fehler = modalPruefen([&] { haupt->mnuSicherungen->trigger(); });
        } else if (name == "Anlagen") {
            fehler = modalPruefen([&] { haupt->mnuAnlagen->trigger(); });
        } else if (name == "Verlauf") {
            fehler = fensterPruefen([&] { return new frmVerlauf(h, ordner.filePath(QStringLiteral("a.dat")), {}); });
        } else if (name == "Hilfe") {
            EchteDialoge().hilfeThema(60);
            HilfeFenster *f = offenesHilfeFenster();
            QVERIFY(f && QTest::qWaitForWindowExposed(f));
            fehler = passtNicht(f);
            EchteDialoge().hilfeSchliessen();
        } else if (name.startsWith(QStringLiteral("Senden"))) {
            fehler = fensterPruefen([&] { return new frmSend(QStringLiteral("1234"), h); });
        } else if (name.startsWith(QStringLiteral("Rücklesen"))) {
            fehler = fensterPruefen([&] { return new frmReceive(h); });
        } else if (name == "Fern Anleitung") {
            fehler = fensterPruefen([&] { return new frmFernIntro(h); });
        } else if (name.startsWith(QStringLiteral("Fern Senden"))) {
            fehler = fensterPruefen([&] { return new frmFernSend(h); });
        } else if (name == "Prüfung nach dem Programmieren") {
            fehler = fensterPruefen([&] { return new frmPruefung(Daten, 7, vieleUnterschiede(), QDateTime::currentDateTime(), h); });
        } else if (name == "Textdruck") {
            fehler = fensterPruefen([&] { return new frmTextDruck(h); });
        } else if (name == "Hinweis") {
            fehler = fensterPruefen([&] { return new frmHinweis1(h); });
        } else if (name == "Start") {
            fehler = fensterPruefen([] { return new frmStart; });
        } else if (name == "Datei speichern") {
            DateiDialog d;
            d.titel = QStringLiteral("Speichern");
            d.filter = QStringLiteral("TAD-Daten (*.dat)|*.dat");
            d.ordner = ordner.path();
            fehler = modalPruefen([&] { EchteDialoge().dateiSpeichern(h, d); });
        } else if (name == "Schriftart") {
            fehler = modalPruefen([&] { EchteDialoge().schriftWahl(h, QStringLiteral("Sans")); });
        } else if (name == "Drucker") {
            QPrinter drucker;
            fehler = modalPruefen([&] { EchteDialoge().druckerWahl(h, &drucker, QString()); });
        } else
            QFAIL("no such window");
        zustand().experteSetzen(false);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join('\n')));
    }
};

// A 1280 x 800 screen; the desktop scale from QT_SCALE_FACTOR, 2 unless set.
int main(int argc, char **argv)
{
    QTemporaryDir konfig;
    testBildschirm(konfig, 1280, 800);
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestBildschirmplatz t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_bildschirmplatz.moc"
