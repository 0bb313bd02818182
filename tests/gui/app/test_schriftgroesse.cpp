// Texts are never cut, in any style and at a larger desktop font: on a
// 1280 x 800 screen at 11 and 14 pt, under the Fusion and the Windows
// style, every option, check box, button and label of each editor is as
// wide as its text, the editor needs no scrolling (the main window makes
// room for it), and the status bar shows the whole designation. Laid out
// in the font shipped with the tests.

#include "hauptfenstertest.h"
#include "testbildschirm.h"
#include "testschrift.h"
#include "core/model/programmzustand.h"
#include "gui/app/frmmditad.h"
#include "gui/app/programmstart.h"
#include "gui/common/rollbereich.h"
#include "gui/editors/editorfenster.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>

using namespace tad;
using namespace tad::test;
using namespace tad::ui;

namespace {

// The room a line edit gives its text: its frame and its own inner margin.
int textRaum(const QLineEdit *f)
{
    const QMargins m = f->textMargins() + f->contentsMargins();
    const int rahmen = f->hasFrame() ? 2 * f->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, f) : 0;
    return f->width() - m.left() - m.right() - rahmen - 4;
}

// The controls below wurzel whose text does not fit them.
QStringList abgeschnitten(QWidget *wurzel)
{
    QStringList out;
    QWidget *fenster = wurzel->window();
    for (QWidget *c : wurzel->findChildren<QWidget *>()) {
        if (!c->isVisibleTo(fenster))
            continue;
        QString text;
        bool zuSchmal = false;
        if (auto *b = qobject_cast<QAbstractButton *>(c)) {
            text = b->text();
            zuSchmal = !text.trimmed().isEmpty() && b->width() < b->sizeHint().width();
        } else if (auto *l = qobject_cast<QLabel *>(c)) {
            text = l->text();
            zuSchmal = !l->wordWrap() && !text.isEmpty() && l->pixmap().isNull() && l->width() < l->sizeHint().width();
        } else if (auto *f = qobject_cast<QLineEdit *>(c)) {
            // A box that shows a text of the program's (not one typed).
            text = f->text();
            zuSchmal = f->isReadOnly() && !text.isEmpty() && textRaum(f) < f->fontMetrics().horizontalAdvance(text);
        }
        if (zuSchmal)
            out << QStringLiteral("%1 \"%2\" %3 wide").arg(c->objectName(), text).arg(c->width());
    }
    return out;
}

} // namespace

class TestSchriftgroesse : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;
    Hauptfenstertest programm;
    std::unique_ptr<frmMDITAD> &haupt = programm.haupt;
    QString m_stil;


    void starten(const QString &stil, int punkte)
    {
        QApplication::setStyle(QStyleFactory::create(stil));
        QApplication::setFont(QFont(testSchrift(), punkte));
        programm.starten();
        QVERIFY(QTest::qWaitForWindowExposed(haupt.get()));
    }

private slots:
    void initTestCase()
    {
        qputenv("TAD_PROGRAMMORDNER", ordner.path().toLocal8Bit());
        deutschLaden();
        QVERIFY(!testSchrift().isEmpty());
        m_stil = QApplication::style()->name();
    }
    void cleanup()
    {
        programm.beenden();
        QApplication::setStyle(QStyleFactory::create(m_stil));
    }

    void editor_data()
    {
        QTest::addColumn<QString>("stil");
        QTest::addColumn<int>("punkte");
        QTest::addColumn<QString>("menue");
        for (const char *stil : {"Fusion", "Windows"})
            for (const int punkte : {11, 14})
                for (const QString &n : Hauptfenstertest::editorMenueNamen())
                    QTest::addRow("%s %d pt %s", stil, punkte, qPrintable(n)) << QString::fromLatin1(stil) << punkte << n;
    }
    void editor()
    {
        QFETCH(QString, stil);
        QFETCH(int, punkte);
        QFETCH(QString, menue);
        starten(stil, punkte);
        // Every number in use: the dialog's texts for all loops show.
        zustand().aendern([](TADDaten &d) { d.Nummernzuordnung = 1; });
        programm.editorMenues().value(menue)->trigger();
        EditorFenster *d = EditorFenster::offen();
        QVERIFY(d);
        QTest::qWait(0);
        const QStringList fehler = abgeschnitten(d);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join('\n')));
        // The main window made room: nothing to scroll.
        auto *rolle = d->findChild<Rollbereich *>();
        QVERIFY(rolle);
        QVERIFY2(!rolle->verticalScrollBar()->isVisible() && !rolle->horizontalScrollBar()->isVisible(),
                 qPrintable(QStringLiteral("%1x%2 for %3x%4").arg(rolle->viewport()->width()).arg(rolle->viewport()->height())
                                .arg(rolle->bedarf().width()).arg(rolle->bedarf().height())));
        // Closed, the window has its usual size again.
        d->schliessen();
        QTRY_VERIFY(!EditorFenster::offen());
    }

    void statusleiste_data()
    {
        QTest::addColumn<QString>("stil");
        QTest::addColumn<int>("punkte");
        for (const char *stil : {"Fusion", "Windows"})
            for (const int punkte : {11, 14})
                QTest::addRow("%s %d pt", stil, punkte) << QString::fromLatin1(stil) << punkte;
    }
    // The bars of the main window: the designation as typed, the fields
    // of the status bar.
    void statusleiste()
    {
        QFETCH(QString, stil);
        QFETCH(int, punkte);
        starten(stil, punkte);
        zustand().aendern([](TADDaten &d) { d.KdBezeichnung = QStringLiteral("Filiale Süd"); });
        haupt->txtBezeichnung->setReadOnly(true);   // looked at as a shown text
        QStringList fehler = abgeschnitten(haupt->picMenu);
        fehler << abgeschnitten(haupt->Picture1);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join('\n')));
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir konfig;
    testBildschirm(konfig, 1280, 800);
    QApplication app(argc, argv);
    TestSchriftgroesse t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_schriftgroesse.moc"
