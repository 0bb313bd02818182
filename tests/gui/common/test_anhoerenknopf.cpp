// "Anhören" as a person uses it: it speaks what it is given and reads
// "Stopp" meanwhile; the same button or Escape stops it, and the window's
// own Escape works again afterwards; another button speaking ends this
// one; and when the voice cannot speak, a message says why while the
// window goes on.

#include "audioumgebung.h"
#include "core/model/stringtabelle.h"
#include "core/sprache/sprachbibliothek.h"
#include "core/sprache/sprecher.h"
#include "gui/common/anhoerenknopf.h"
#include "umgebung.h"

#include <QDialog>
#include <QShortcut>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace tad;
using namespace tad::test;
using namespace tad::ui;

namespace {
// Both buttons read the same word list through a lambda that captures the window, so a test can
// change `worte` after construction and the next read sees the new words. The window is the parent
// of both buttons and deletes them, so the raw pointers need no cleanup.
struct Fenster : QDialog {
    QStringList worte{"Gerät", "meldet", "Einbruch", "Pause", "Gerät", "meldet", "Feuer"};
    AnhoerenKnopf *eins = new AnhoerenKnopf([this] { return worte; }, this);
    AnhoerenKnopf *zwei = new AnhoerenKnopf([this] { return worte; }, this);
    Fenster()
    {
        auto *l = new QVBoxLayout(this);
        l->addWidget(eins);
        l->addWidget(zwei);
        eins->aktualisieren();
        zwei->aktualisieren();
    }
};
} // namespace

class TestAnhoerenKnopf : public QObject {
    Q_OBJECT
    std::unique_ptr<Umgebung> u;
    std::unique_ptr<Audioumgebung> audio;
    std::unique_ptr<Fenster> f;

private slots:
    void init()
    {
        u = std::make_unique<Umgebung>();
        audio = std::make_unique<Audioumgebung>();
        audio->insLeere();
        f = std::make_unique<Fenster>();
        f->show();
        f->activateWindow();
        // Shortcuts in Qt fire only in the active window, so the Escape tests depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
    }
    void cleanup()
    {
        // The speaker is shared by the whole program and not owned by the fixture. A test may end
        // with a button still speaking, as andererKnopfUebernimmt does, so the voice is stopped
        // before the window and the audio setup go.
        Sprecher::programm().stoppen();
        f.reset();
        audio.reset();
        u.reset();
    }

    void beschriftung()
    {
        QCOMPARE(f->eins->text(), LadeText(text::AnhoerenKnopf));
        QCOMPARE(f->eins->accessibleName(), QStringLiteral("Anhören"));
        QCOMPARE(f->eins->toolTip(), LadeText(text::AnhoerenSynthetisch));
        // Emptying the list does not reach the button by itself; aktualisieren() reads the words
        // again and disables it when there are none.
        f->worte.clear();
        f->eins->aktualisieren();
        QVERIFY(!f->eins->isEnabled());
    }

    void stoppen_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("derselbe Knopf") << false;
        QTest::newRow("Escape") << true;
    }
    void stoppen()
    {
        QFETCH(bool, escape);
        // QDialog emits rejected when Escape closes it, so the count tells whether a key press
        // reached the window or was used up by the voice.
        QSignalSpy abgelehnt(f.get(), &QDialog::rejected);
        QTest::mouseClick(f->eins, Qt::LeftButton);
        QVERIFY(f->eins->spricht());
        QCOMPARE(f->eins->text(), LadeText(text::AnhoerenStopp));
        QVERIFY(Sprecher::programm().spricht());
        // Escape goes to the other button, which shows that stopping does not depend on the
        // speaking button having the key press.
        if (escape)
            QTest::keyClick(f->zwei, Qt::Key_Escape);
        else
            QTest::mouseClick(f->eins, Qt::LeftButton);
        QVERIFY(!Sprecher::programm().spricht());
        QVERIFY(!f->eins->spricht());
        QCOMPARE(f->eins->text(), LadeText(text::AnhoerenKnopf));
        // Escape stopped the voice, not the window; now it is the window's again.
        QCOMPARE(abgelehnt.size(), 0);
        // A shortcut left behind would catch the next Escape, and the count below would stay at 0
        // instead of reaching 1.
        QVERIFY(f->findChildren<QShortcut *>().isEmpty());
        QVERIFY(u->dialoge.meldungen.isEmpty());
        QTest::keyClick(f->zwei, Qt::Key_Escape);
        QCOMPARE(abgelehnt.size(), 1);
    }

    void bisZumEnde()
    {
        // A single word keeps the wait short; nobody stops the voice here, so the button has to
        // return to its idle text by itself.
        f->worte = {"Feuer"};
        QTest::mouseClick(f->eins, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!f->eins->spricht(), 30000);
        QCOMPARE(f->eins->text(), LadeText(text::AnhoerenKnopf));
        QVERIFY(u->dialoge.meldungen.isEmpty());
    }

    void andererKnopfUebernimmt()
    {
        QTest::mouseClick(f->eins, Qt::LeftButton);
        QTest::mouseClick(f->zwei, Qt::LeftButton);
        QVERIFY(!f->eins->spricht());
        QVERIFY(f->zwei->spricht());
        QCOMPARE(f->eins->text(), LadeText(text::AnhoerenKnopf));
        QCOMPARE(f->zwei->text(), LadeText(text::AnhoerenStopp));
    }

    // Each reason the voice cannot speak, as a message; the button is ready again.
    void kannNichtSprechen_data()
    {
        QTest::addColumn<bool>("bibliothek");
        QTest::addColumn<int>("meldung");
        QTest::newRow("Bibliothek fehlt") << true << text::AnhoerenOhneBibliothek;
        QTest::newRow("kein Audiogerät") << false << text::AnhoerenOhneAudio;
    }
    void kannNichtSprechen()
    {
        QFETCH(bool, bibliothek);
        QFETCH(int, meldung);
        if (bibliothek) {
            Sprachbibliotheken namen;
            namen.synthesizer = QStringLiteral("libgibtsnicht-tad.so.9");
            sprachbibliothekenSetzen(namen);
        } else {
            audio->keinGeraet();
        }
        QTest::mouseClick(f->eins, Qt::LeftButton);
        // The failure may be reported only after the click has returned, so the message is waited
        // for.
        QTRY_VERIFY_WITH_TIMEOUT(!u->dialoge.meldungen.isEmpty(), 30000);
        // The default names return before the comparisons, because a failing QCOMPARE leaves the
        // function at once and later tests would inherit the wrong library name.
        sprachbibliothekenSetzen({});
        QCOMPARE(u->dialoge.meldungen.size(), 1);
        // Only the beginning is compared, so the message may carry further detail after the fixed
        // text.
        QVERIFY2(u->dialoge.meldungen.first().text.startsWith(LadeText(meldung)),
                 qPrintable(u->dialoge.meldungen.first().text));
        QCOMPARE(u->dialoge.meldungen.first().titel, LadeText(text::AnhoerenTitel));
        QVERIFY(!f->eins->spricht());
        QVERIFY(f->eins->isEnabled());
        QVERIFY(f->isVisible());
    }
};

QTEST_MAIN(TestAnhoerenKnopf)
#include "test_anhoerenknopf.moc"
