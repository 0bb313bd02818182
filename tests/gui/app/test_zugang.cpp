// Every window of the program as a screen reader meets it, through Qt's
// accessibility interfaces (zugangspruefung.h), and as a keyboard user
// walks it (zugriffstasten.h, tabrundgang.h): the main window with the
// overview, every window the menus open (found by walking the menus, so a
// window added to a menu is checked without more ado; message boxes, the
// print preview and help are the real ones), and the windows that open
// only during a transfer or a print. Each rule is first tried against a
// window that breaks it.

#include "fakedialoge.h"
#include "tabrundgang.h"
#include "testschrift.h"
#include "zugangspruefung.h"
#include "zugriffstasten.h"
#include "core/model/dateibefehle.h"
#include "core/model/programmzustand.h"
#include "gui/app/frmmditad.h"
#include "gui/app/frmstart.h"
#include "gui/app/programmstart.h"
#include "gui/common/echtedialoge.h"
#include "gui/editors/editorfenster.h"
#include "gui/link/frmhinweis1.h"
#include "gui/link/frmpin.h"
#include "gui/link/frmpruefung.h"
#include "gui/link/frmreceive.h"
#include "gui/link/frmsend.h"
#include "gui/overview/elementzugang.h"
#include "gui/overview/frmausgabe.h"
#include "gui/print/frmtextdruck.h"
#include "gui/remote/frmfernintro.h"
#include "gui/remote/frmfernsend.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace tad;
using namespace tad::test;
using namespace tad::ui;

namespace {

// The seam of the walk: message boxes, the print preview and help are the
// real windows, so they are checked too; file, printer and font choices
// are the toolkit's own and answered as cancelled.
// Without a watch (zeigen off) every answer is the fake's, without a window.
struct EchteFenster : FakeDialoge {
    EchteDialoge echt;
    bool zeigen = true;
    Antwort meldung(QWidget *eltern, const Meldung &m) override
    {
        const Antwort a = FakeDialoge::meldung(eltern, m);
        return zeigen ? echt.meldung(eltern, m) : a;
    }
    void druckvorschau(QWidget *eltern, QPrinter *drucker, const std::function<void(QPrinter *)> &zeichnen) override
    {
        if (zeigen)
            echt.druckvorschau(eltern, drucker, zeichnen);
    }
    void hilfeThema(int thema) override { zeigen ? echt.hilfeThema(thema) : FakeDialoge::hilfeThema(thema); }
    void hilfeInhalt() override { zeigen ? echt.hilfeInhalt() : FakeDialoge::hilfeInhalt(); }
    void hilfeSuche() override { zeigen ? echt.hilfeSuche() : FakeDialoge::hilfeSuche(); }
    void hilfeSchliessen() override { echt.hilfeSchliessen(); }
};

// Takes Tab into its own hands and, when told to, passes over its second
// button, as the page of a preview did that a policy had taken out of the round.
class Tabfolge : public QWidget {
public:
    bool ueberspringen = false;
    QList<QPushButton *> knoepfe;

protected:
    bool focusNextPrevChild(bool next) override
    {
        if (ueberspringen && next && knoepfe.first()->hasFocus()) {
            knoepfe.last()->setFocus(Qt::TabFocusReason);
            return true;
        }
        return QWidget::focusNextPrevChild(next);
    }
};

QString fensterName(const QWidget *w)
{
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return name + QStringLiteral(" \"") + w->windowTitle() + QLatin1Char('"');
}

// Every window that comes up while it watches is checked once it is on
// the screen, then closed: a modal one while its exec() waits, an editor
// inside the main window as the window of its own it is.
class Fensterwache : public QObject {
public:
    explicit Fensterwache(QWidget *haupt) : m_haupt(haupt)
    {
        qApp->installEventFilter(this);
        m_takt.setInterval(10);
        connect(&m_takt, &QTimer::timeout, this, &Fensterwache::abarbeiten);
        m_takt.start();
    }
    ~Fensterwache() override { qApp->removeEventFilter(this); }

    QStringList fehler;
    QStringList geprueft;   // the windows, by fensterName

    // Runs until every window that came has been checked and closed.
    bool leeren()
    {
        return QTest::qWaitFor([this] {
            abarbeiten();
            return m_offen.isEmpty();
        }, 20000);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(o);
        const Qt::WindowType art = w->windowType();
        const bool fenster = w->isWindow() && w != m_haupt && art != Qt::Popup && art != Qt::ToolTip;
        if ((fenster || qobject_cast<QMdiSubWindow *>(w)) && !m_offen.contains(w) && !qobject_cast<frmAusgabe *>(inhalt(w)))
            m_offen << w;
        return false;
    }

private:
    static QWidget *inhalt(QWidget *w)
    {
        auto *sub = qobject_cast<QMdiSubWindow *>(w);
        return sub ? sub->widget() : w;
    }

    void abarbeiten()
    {
        if (m_arbeitet)
            return;
        m_arbeitet = true;
        for (qsizetype i = 0; i < m_offen.size();) {
            QPointer<QWidget> w = m_offen.at(i);
            if (!w || !w->isVisible()) {
                m_offen.removeAt(i);
                continue;
            }
            // The topmost modal window first: the others wait below it.
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && w != modal && w->isWindow()) {
                ++i;
                continue;
            }
            if (w->isWindow() && !QTest::qWaitForWindowExposed(w)) {
                ++i;
                continue;
            }
            QTest::qWait(20);   // what the window does right after it is shown
            if (!w)
                continue;
            QWidget *pruefling = inhalt(w);
            geprueft << fensterName(pruefling);
            // Access keys work in the active window only.
            pruefling->window()->activateWindow();
            if (!QTest::qWaitForWindowActive(pruefling->window()))
                fehler << fensterName(pruefling) + QStringLiteral(": not active");
            const QStringList hier = zugangPruefen(pruefling) + zugriffstastenPruefen(pruefling) + tabRundgangPruefen(pruefling);
            for (const QString &f : hier)
                fehler << fensterName(pruefling) + QStringLiteral(": ") + f;
            // What the screen reader meets there, to find the fault by.
            if (!hier.isEmpty())
                qInfo().noquote() << zugangBaum(pruefling);
            m_offen.removeAt(i);
            schliessen(w);
            i = 0;
        }
        m_arbeitet = false;
    }

    static void schliessen(QWidget *w)
    {
        if (auto *e = qobject_cast<EditorFenster *>(inhalt(w)))
            e->schliessen();
        else if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
        else
            w->close();
    }

    QWidget *m_haupt;
    QList<QPointer<QWidget>> m_offen;
    QTimer m_takt;
    bool m_arbeitet = false;
};

// The menu items of the bar, with their path of captions: every item a
// person can choose, except the one that ends the program.
void eintraegeSammeln(QMenu *m, const QString &pfad, const QAction *ende, QList<QPair<QString, QAction *>> &aus)
{
    for (QAction *a : m->actions()) {
        if (a->isSeparator() || !a->isVisible() || a == ende)
            continue;
        const QString hier = pfad + QLatin1Char('/') + ohneKuerzel(a->text());
        if (a->menu())
            eintraegeSammeln(a->menu(), hier, ende, aus);
        else
            aus << qMakePair(hier, a);
    }
}

} // namespace

class TestZugang : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;
    EchteFenster seam;
    std::unique_ptr<frmMDITAD> haupt;

    void starten()
    {
        seam = EchteFenster();
        // The report's font is asked for before the first text print.
        seam.schriftAntwort = testSchrift();
        dialogeSetzen(&seam);
        haupt = programmStarten(QString(), QStringLiteral("tad-remote"));
        QVERIFY(QTest::qWaitForWindowExposed(haupt.get()));
    }

private slots:
    void initTestCase()
    {
        qputenv("TAD_PROGRAMMORDNER", ordner.path().toLocal8Bit());
        deutschLaden();
    }
    void init() { starten(); }
    void cleanup()
    {
        if (EditorFenster *d = EditorFenster::offen())
            d->schliessen();
        QTest::qWait(0);
        seam.antwort = Antwort::Nein;
        zustand().experteSetzen(false);
        haupt.reset();
        dialogeSetzen(nullptr);
    }

    // Each rule against a window that breaks it, and the same window mended.
    void regeln_data()
    {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<bool>("gebrochen");
        for (const char *r : {"unbenannt", "nurWert", "doppelt", "uebersicht", "zugriff", "tab"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 broken").arg(QLatin1String(r)))) << QString::fromLatin1(r) << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 mended").arg(QLatin1String(r)))) << QString::fromLatin1(r) << false;
        }
    }
    void regeln()
    {
        QFETCH(QString, regel);
        QFETCH(bool, gebrochen);
        Tabfolge fenster;
        fenster.setObjectName(QStringLiteral("Probe"));
        auto *lay = new QVBoxLayout(&fenster);
        QWidget *pruefling = &fenster;
        if (regel == "unbenannt") {
            auto *k = new QToolButton;
            k->setIcon(fenster.style()->standardIcon(QStyle::SP_MediaPlay));
            k->setFocusPolicy(Qt::StrongFocus);
            if (!gebrochen)
                k->setAccessibleName(QStringLiteral("Abspielen"));
            lay->addWidget(k);
        } else if (regel == "nurWert") {
            // Linux names a combo box by its entry, whatever its own name.
            auto *c = new QComboBox;
            c->addItems({QStringLiteral("8"), QStringLiteral("9")});
            c->setAccessibleName(QStringLiteral("Rufe"));
            if (!gebrochen) {
                auto *l = new QLabel(QStringLiteral("&Rufe"));
                l->setBuddy(c);
                lay->addWidget(l);
            }
            lay->addWidget(c);
        } else if (regel == "doppelt") {
            for (int i = 1; i <= 2; ++i) {
                QWidget *gruppe = gebrochen ? new QWidget : new QGroupBox(QStringLiteral("Schleife &%1").arg(i));
                auto *o = new QRadioButton(QStringLiteral("Impulsauslösung"), gruppe);
                (new QVBoxLayout(gruppe))->addWidget(o);
                lay->addWidget(gruppe);
            }
        } else if (regel == "zugriff") {
            // A key the button shares with a field: the field first, or the
            // press lands on the button.
            // The toolkit tries a shared key's owners in the order their keys were made.
            auto *k = gebrochen ? new QPushButton(QStringLiteral("&Abbruch")) : nullptr;
            auto *feld = new QLineEdit;
            auto *l = new QLabel(QStringLiteral("&Alarmdauer"));
            l->setBuddy(feld);
            if (!k)
                k = new QPushButton(QStringLiteral("&Abbruch"));
            lay->addWidget(l);
            lay->addWidget(feld);
            lay->addWidget(k);
        } else if (regel == "tab") {
            fenster.ueberspringen = gebrochen;
            for (const char *name : {"Eins", "Zwei", "Drei"}) {
                fenster.knoepfe << new QPushButton(QString::fromLatin1(name));
                lay->addWidget(fenster.knoepfe.last());
            }
        } else {
            haupt->show();
            pruefling = haupt.get();
            QWidget *alarmdauer = haupt->findChild<frmAusgabe *>()->findChild<QWidget *>(QStringLiteral("Image24"));
            QVERIFY(alarmdauer);
            if (gebrochen)
                elementBenennen(alarmdauer, QStringLiteral("Alarmdauer"), QString());
        }
        if (pruefling == &fenster) {
            fenster.show();
            QVERIFY(QTest::qWaitForWindowActive(&fenster));
        }
        if (regel == "tab")
            fenster.knoepfe.first()->setFocus();
        const QStringList fehler = regel == "zugriff" ? zugriffstastenPruefen(pruefling)
                                   : regel == "tab"   ? tabRundgangPruefen(pruefling)
                                                      : zugangPruefen(pruefling);
        if (!gebrochen) {
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join('\n')));
            return;
        }
        QCOMPARE(fehler.size(), 1);
        QVERIFY2(fehler.first().startsWith(regel + QStringLiteral(": ")), qPrintable(fehler.first()));
    }

    // The main window with the overview: a fresh record, every element
    // shown, and the expert display.
    void hauptfenster_data()
    {
        QTest::addColumn<QString>("einstellung");
        QTest::newRow("fresh") << "";
        QTest::newRow("every element") << "alle";
        QTest::newRow("expert") << "experte";
    }
    void hauptfenster()
    {
        QFETCH(QString, einstellung);
        if (einstellung == "alle")
            zustand().aendern([](TADDaten &d) {
                d.Wahlwiederholung = 1;
                d.ScharfMeldung = 1;
                d.Scharf = 1;
            });
        if (einstellung == "experte") {
            haupt.reset();
            zustand().experteSetzen(true);
            starten();
        }
        QTest::qWait(0);
        QStringList fehler = zugangPruefen(haupt.get());
        // The menus' keys (the window is unlocked, so the bar takes them).
        haupt->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(haupt.get()));
        fehler << menueTastenPruefen(haupt->menuBar()) << tabRundgangPruefen(haupt.get());
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join('\n')));
    }

    // Every item of the menus, and every window it opens.
    void menues()
    {
        // A record with a file of its own, so its history can be shown.
        const QString datei = ordner.filePath(QStringLiteral("anlage.dat"));
        QVERIFY(DateiSpeichern(datei, nullptr));
        QVERIFY(haupt->dateiLaden(datei));
        QList<QPair<QString, QAction *>> eintraege;
        for (QAction *a : haupt->menuBar()->actions())
            if (a->menu() && a->isVisible())
                eintraegeSammeln(a->menu(), ohneKuerzel(a->text()), haupt->mnuEnd, eintraege);
        QVERIFY(eintraege.size() > 20);
        Fensterwache wache(haupt.get());
        for (const auto &[pfad, a] : eintraege) {
            const qsizetype vorher = wache.geprueft.size();
            // A window closed a moment ago (an editor) has let go of the
            // main window only when it is gone.
            QTRY_VERIFY2(!EditorFenster::offen() && haupt->mnuDatei->isEnabled(), qPrintable(pfad));
            a->trigger();
            QVERIFY2(wache.leeren(), qPrintable(pfad));
            if (EditorFenster *d = EditorFenster::offen())
                d->schliessen();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            for (qsizetype i = vorher; i < wache.geprueft.size(); ++i)
                wache.geprueft[i].prepend(pfad + QStringLiteral(" -> "));
        }
        qInfo().noquote() << wache.geprueft.join('\n');
        // The walk reached the windows it is there for.
        for (const char *name : {"frmZeiten", "frmKundenDaten", "frmPortWahl", "frmueber", "HilfeFenster",
                                 "Druckvorschau", "QMessageBox", "frmAnlagen", "frmVerlauf"}) {
            const QString n = QString::fromLatin1(name);
            QVERIFY2(std::any_of(wache.geprueft.cbegin(), wache.geprueft.cend(),
                                 [&n](const QString &g) { return g.contains(QStringLiteral("-> ") + n); }),
                     name);
        }
        for (const QString &f : std::as_const(wache.fehler))
            qWarning().noquote() << f;
        QVERIFY2(wache.fehler.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(wache.fehler.size())));
    }

    // The windows of a transfer and of printing, which no menu opens
    // without a unit or a printer.
    void fenster_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *n : {"frmStart", "frmHinweis1", "frmPin", "frmSend", "frmReceive", "frmPruefung",
                              "frmFernIntro", "frmFernSend", "frmTextDruck"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void fenster()
    {
        QFETCH(QString, name);
        seam.zeigen = false;
        QWidget *h = haupt.get();
        std::unique_ptr<QWidget> w;
        if (name == "frmStart")
            w = std::make_unique<frmStart>();
        else if (name == "frmHinweis1")
            w = std::make_unique<frmHinweis1>(h);
        else if (name == "frmPin")
            w = std::make_unique<frmPin>(h);
        else if (name == "frmSend")
            w = std::make_unique<frmSend>(QStringLiteral("1234"), h);
        else if (name == "frmReceive")
            w = std::make_unique<frmReceive>(h);
        else if (name == "frmPruefung")
            w = std::make_unique<frmPruefung>(Daten, 7, QList<VergleichsZeile>{{{}, QStringLiteral("Alarmdauer"),
                                                                               QStringLiteral("20 s"), QStringLiteral("30 s"), false}},
                                              QDateTime::currentDateTime(), h);
        else if (name == "frmFernIntro")
            w = std::make_unique<frmFernIntro>(h);
        else if (name == "frmFernSend")
            w = std::make_unique<frmFernSend>(h);
        else
            w = std::make_unique<frmTextDruck>(h);
        // Looked at as soon as it is shown: a transfer window's exchange
        // starts from the event loop, and without a port it would close.
        w->show();
        const QStringList fehler = zugangPruefen(w.get());
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join('\n')));
    }
};

QTEST_MAIN(TestZugang)
#include "test_zugang.moc"
