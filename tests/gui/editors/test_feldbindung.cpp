// The controls bound to a field, in a dialog of their own on the editor
// frame: filled from the record, written back on OK, and a stored value the
// control cannot show (from a foreign file) kept unless the user changes
// the control, for every kind of bound control.

#include "editortest.h"
#include "gui/editors/feldsteuerelemente.h"
#include "gui/editors/wertepaar.h"

#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace tad;
using namespace tad::ui;
using namespace editortest;

namespace {

// Stores a value in one record field, opens a small dialog whose controls are each bound to a
// field, works a control and compares the whole record after OK or Cancel. An Art number ties the
// parts together: feldVonArt() finds the field in a record, waehlen() works the control and
// gezeigt() reads it back, so a table row needs just the number. The record has to be set before
// Probe opens, because that is when the controls take their values from it. A new kind needs a
// case in each of the three switches, whose default branch stands for Paar.
enum Art { Optionen, SchalterEins, SchalterNichtNull, Liste, BenannteListe, Paar };

// One control of each kind, each on a field of its own.
class Probe : public EditorFenster {
    Q_OBJECT
public:
    static constexpr bool kFirmwareAbfrage = false;
    // Has to match the number of words added to benannt, because waehlen() takes the index after
    // the last word for a foreign value.
    static constexpr int kWoerter = 3;

    Probe() : EditorFenster(QStringLiteral("Probe"), text::TelefonTitel, 210)
    {
        // Takes inhalt() directly, which is why it is absent from the addWidget() loop below.
        optionen = new Optionsfeld(feldVon(&TADDaten::Waehlart), 0, QStringLiteral("optProbe"), this, inhalt());
        schalterEins = new Schalterfeld(feldVon(&TADDaten::Wahlwiederholung), 0, QStringLiteral("chkEins"),
                                        QStringLiteral("&Eins"), this);
        schalterNichtNull = new Schalterfeld(feldVon(&TADDaten::ScharfMeldung), 0, QStringLiteral("chkNichtNull"),
                                             QStringLiteral("&Nicht null"), this, Schalterfeld::Ein::nichtNull);
        liste = new Auswahlfeld(feldVon(&TADDaten::RufannahmeRufe), 0, QStringLiteral("cboListe"), 0, this);
        // The labels run from 1 to 10, but the stored value is the position counted from 0: a
        // stored 5 shows "6".
        for (int k = 1; k <= 10; ++k)
            liste->addItem(QString::number(k));
        // Bound to element 2 of Schleifentext, as feldVonArt() expects. The first entry stands for
        // 1 here, so a stored 2 shows "zwei", which sits at index 1.
        benannt = new Auswahlfeld(feldVon(&TADDaten::Schleifentext), 2, QStringLiteral("cboBenannt"), 1, this);
        benannt->addItems({QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")});
        benannt->fremdBenennen([](int n) { return QStringLiteral("Nr. %1").arg(n); });
        paar = new Wertepaar(feldVon(&TADDaten::Alarmdauer), 0, QStringLiteral("txtPaar"), QStringLiteral("hsbPaar"),
                             this);
        for (QWidget *w : std::initializer_list<QWidget *>{schalterEins, schalterNichtNull, liste, benannt, paar})
            inhalt()->addWidget(w);
        // Comes last, when the controls and their list entries exist to show the stored values.
        laden();
    }

    Optionsfeld *optionen;
    Schalterfeld *schalterEins, *schalterNichtNull;
    Auswahlfeld *liste, *benannt;
    Wertepaar *paar;
};

// Returns a reference, so the same function puts the starting value into the record and the
// expected one into a copy. The fields must be those bound in Probe's constructor.
quint8 &feldVonArt(TADDaten &d, int art)
{
    switch (art) {
    case Optionen: return d.Waehlart;
    case SchalterEins: return d.Wahlwiederholung;
    case SchalterNichtNull: return d.ScharfMeldung;
    case Liste: return d.RufannahmeRufe;
    case BenannteListe: return d.Schleifentext(2);
    default: return d.Alarmdauer;
    }
}

// Shows value wert by the control's own means, as a person would choose it.
void waehlen(Probe *p, int art, int wert)
{
    switch (art) {
    case Optionen: klicken(p->optionen->button(wert)); break;
    case SchalterEins:
    case SchalterNichtNull: {
        // A click toggles the box, so it is sent only if the box is not yet in the wanted state.
        // The steps 1, 0 on a clear box make two clicks.
        QCheckBox *box = art == SchalterEins ? p->schalterEins : p->schalterNichtNull;
        if (box->isChecked() != (wert == 1))
            klicken(box);
        break;
    }
    case Liste: p->liste->setCurrentIndex(wert); break;
    case BenannteListe:
        // A number outside the words is its own entry after them.
        p->benannt->setCurrentIndex(wert >= 1 && wert <= Probe::kWoerter ? wert - 1 : Probe::kWoerter);
        break;
    // Moving the scroll bar is enough, as the text follows it: 99 then reads " 99".
    default: p->paar->hsb->setValue(wert);
    }
}

// What the control shows of the stored value, for a look at the filling.
QString gezeigt(Probe *p, int art)
{
    switch (art) {
    // checkedId() is -1 when no option is checked, which is how a foreign value such as 9 appears.
    case Optionen: return QString::number(p->optionen->checkedId());
    case SchalterEins: return p->schalterEins->isChecked() ? QStringLiteral("ein") : QStringLiteral("aus");
    case SchalterNichtNull: return p->schalterNichtNull->isChecked() ? QStringLiteral("ein") : QStringLiteral("aus");
    case Liste: return p->liste->currentIndex() < 0 ? QStringLiteral("-") : p->liste->currentText();
    case BenannteListe: return p->benannt->currentText();
    default: return p->paar->txt->text();   // a number with its leading blank
    }
}

} // namespace

class TestFeldbindung : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row, also when a failed check made
    // the function return early.
    void cleanup() { schliessen(); }

    void fremderWert_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("gespeichert");
        QTest::addColumn<QString>("anzeige");
        QTest::addColumn<QList<int>>("schritte");   // values chosen in order
        QTest::addColumn<int>("erwartet");

        // The art column is declared int, hence the cast of the enum value in each row.
        QTest::newRow("options: shown, untouched") << int(Optionen) << 1 << "1" << QList<int>{} << 1;
        QTest::newRow("options: shown, changed") << int(Optionen) << 1 << "1" << QList<int>{2} << 2;
        QTest::newRow("options: foreign, untouched") << int(Optionen) << 9 << "-1" << QList<int>{} << 9;
        QTest::newRow("options: foreign, chosen") << int(Optionen) << 9 << "-1" << QList<int>{0} << 0;

        QTest::newRow("box: set, cleared") << int(SchalterEins) << 1 << "ein" << QList<int>{0} << 0;
        QTest::newRow("box: foreign, untouched") << int(SchalterEins) << 4 << "aus" << QList<int>{} << 4;
        QTest::newRow("box: foreign, checked") << int(SchalterEins) << 4 << "aus" << QList<int>{1} << 1;
        // The box ends as it was filled, so this counts as unchanged and the 4 stays; a plain
        // clear state would have stored 0.
        QTest::newRow("box: foreign, checked and cleared again")
            << int(SchalterEins) << 4 << "aus" << QList<int>{1, 0} << 4;
        QTest::newRow("box on for not 0: foreign, untouched")
            << int(SchalterNichtNull) << 2 << "ein" << QList<int>{} << 2;
        // With nichtNull a stored 2 already shows as on, so clearing the box is a real change and
        // stores 0.
        QTest::newRow("box on for not 0: foreign, cleared")
            << int(SchalterNichtNull) << 2 << "ein" << QList<int>{0} << 0;
        QTest::newRow("box on for not 0: clear, checked") << int(SchalterNichtNull) << 0 << "aus" << QList<int>{1} << 1;

        QTest::newRow("list: shown, changed") << int(Liste) << 5 << "6" << QList<int>{7} << 7;
        // The ten entries cover the values 0 to 9, so 12 leaves the list without a selection and
        // gezeigt() answers "-".
        QTest::newRow("list: foreign, untouched") << int(Liste) << 12 << "-" << QList<int>{} << 12;
        QTest::newRow("list: foreign, chosen") << int(Liste) << 12 << "-" << QList<int>{3} << 3;
        QTest::newRow("named list: shown, untouched") << int(BenannteListe) << 2 << "zwei" << QList<int>{} << 2;
        QTest::newRow("named list: foreign, untouched")
            << int(BenannteListe) << 230 << "Nr. 230" << QList<int>{} << 230;
        QTest::newRow("named list: foreign, word chosen") << int(BenannteListe) << 0 << "Nr. 0" << QList<int>{3} << 3;
        // Going to "eins" and back to the entry after the words must bring back 230 itself, not a
        // number derived from the index.
        QTest::newRow("named list: foreign, word and its own entry again")
            << int(BenannteListe) << 230 << "Nr. 230" << QList<int>{1, 230} << 230;

        QTest::newRow("pair: shown, changed") << int(Paar) << 20 << " 20" << QList<int>{30} << 30;
        QTest::newRow("pair: beyond the range, untouched") << int(Paar) << 250 << " 250" << QList<int>{} << 250;
        QTest::newRow("pair: beyond the range, scrolled") << int(Paar) << 250 << " 250" << QList<int>{100} << 100;
    }
    void fremderWert()
    {
        QFETCH(int, art);
        QFETCH(int, gespeichert);
        QFETCH(QString, anzeige);
        QFETCH(QList<int>, schritte);
        QFETCH(int, erwartet);
        test::Umgebung u;
        zustand().aendern([&](TADDaten &d) { feldVonArt(d, art) = quint8(gespeichert); });
        // Copied after the starting value is in, so the two records differ in the tested field
        // alone, and only if the row expects a change.
        TADDaten nachher = Daten;
        feldVonArt(nachher, art) = quint8(erwartet);
        Probe *p = oeffnen<Probe>();
        QVERIFY(p);
        QCOMPARE(gezeigt(p, art), anzeige);
        for (int wert : schritte)
            waehlen(p, art, wert);
        QTest::mouseClick(p->cmdOk, Qt::LeftButton);
        QTRY_VERIFY(!EditorFenster::offen());
        // That field as expected, every other one (the other controls') as stored.
        QCOMPARE(geaendert(nachher, Daten), QStringList{});
    }

    // Cancel writes nothing, whatever was chosen.
    void abbrechen()
    {
        test::Umgebung u;
        const TADDaten vorher = Daten;
        Probe *p = oeffnen<Probe>();
        QVERIFY(p);
        // One choice for each kind, so that Cancel has something to discard in all six controls.
        const std::pair<int, int> wahl[] = {{Optionen, 2}, {SchalterEins, 1}, {SchalterNichtNull, 1},
                                            {Liste, 3},    {BenannteListe, 1}, {Paar, 99}};
        for (const auto &[art, wert] : wahl)
            waehlen(p, art, wert);
        // Proves that the choice reached the control; otherwise the comparison after Cancel could
        // pass because nothing had been changed.
        QCOMPARE(gezeigt(p, Paar), QStringLiteral(" 99"));
        QTest::mouseClick(p->cmdCancel, Qt::LeftButton);
        QTRY_VERIFY(!EditorFenster::offen());
        QCOMPARE(geaendert(vorher, Daten), QStringList{});
    }
};

// The moc output included below serves both Probe and TestFeldbindung, since both have Q_OBJECT in
// this source file.
QTEST_MAIN(TestFeldbindung)
#include "test_feldbindung.moc"
