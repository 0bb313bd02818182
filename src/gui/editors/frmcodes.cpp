/*
 * Fills two key lists and two code boxes from the global record Daten, adds an empty box for
 * repeating the new code, and writes the result into the record passed to schreiben(). After the
 * constructor, Daten serves as the reference that wiederholungAnpassen() compares the new code
 * with. The outcome is kept as the enabled state of the repetition box, which pruefen() reads to
 * decide whether the repetition counts. The current code instead relies on the modified flag of
 * its box, which pruefen() and schreiben() both consult.
 */
#include "frmcodes.h"
#include "editorhelfer.h"
#include "core/editors/codetasten.h"
#include "core/editors/eingaberegeln.h"
#include "core/link/codepruefen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "gui/common/dialoge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace tad::ui {

namespace {

constexpr int kHilfe = 280;

QPlainTextEdit *hinweis(const char *name, Textlauf text, QWidget *eltern)
{
    QPlainTextEdit *t = hinweisPanel(QString::fromLatin1(name), eltern);
    t->setPlainText(TexteVerbinden(text));
    return t;
}

QComboBox *tastenListe(const char *name, const QString &gespeichert, QGroupBox *eltern)
{
    auto *c = new QComboBox(eltern);
    c->setObjectName(QString::fromLatin1(name));
    beschriften(c, eltern->title());
    const QStringList eintraege = codeTastenEintraege();
    c->addItems(eintraege);
    // The stored key is looked up in the same list that filled the box, so the index fits its
    // entries.
    c->setCurrentIndex(codeTastenIndex(eintraege, gespeichert));
    return c;
}

QLineEdit *codeFeld(const char *name, const QString &code, QLabel *beschriftung, QWidget *eltern)
{
    auto *t = new QLineEdit(eltern);
    t->setObjectName(QString::fromLatin1(name));
    // Out of sight of bystanders unless "Codes anzeigen" is ticked.
    t->setEchoMode(QLineEdit::Password);
    // setText() also leaves the box marked as unmodified; for txtPinAlt this is how a later edit
    // by the user is told from the stored code.
    t->setText(code);
    // After the stored code is in: it is shown as it is.
    zeichenFiltern(t, codeZeichen);
    beschriften(t, beschriftung->text());
    beschriftung->setBuddy(t);
    return t;
}

} // namespace

frmCodes::frmCodes() : EditorFenster(QStringLiteral("frmCodes"), text::CodesTitel, kHilfe)
{
    Frame8 = rahmen(QStringLiteral("Frame8"), text::CodesAktivierungscode, this);
    cboAktivierungsCode = tastenListe("cboAktivierungsCode", Daten.Aktivierungscode.str(), Frame8);
    Text6 = hinweis("Text6", text::CodesHinweisAktivierung, Frame8);
    auto *a = new QVBoxLayout(Frame8);
    a->addWidget(cboAktivierungsCode);
    a->addWidget(Text6);

    Frame9 = rahmen(QStringLiteral("Frame9"), text::CodesBestaetigungscode, this);
    cboBestaetigungsCode = tastenListe("cboBestaetigungsCode", Daten.Bestaetigungscode.str(), Frame9);
    Text5 = hinweis("Text5", text::CodesHinweisBestaetigung, Frame9);
    auto *b = new QVBoxLayout(Frame9);
    b->addWidget(cboBestaetigungsCode);
    b->addWidget(Text5);

    Frame10 = rahmen(QStringLiteral("Frame10"), text::CodesCodenummer, this);
    Label1 = new QLabel(LadeText(text::CodesDerzeitGueltig), Frame10);
    Label2 = new QLabel(LadeText(text::CodesNeu), Frame10);
    // The record pads codes with blanks, so they are trimmed before they are shown;
    // wiederholungAnpassen() has to trim in the same way or an untouched code would look changed.
    txtPinAlt = codeFeld("txtPinAlt", Daten.CodeAlt.trimmed(), Label1, Frame10);
    txtPIN = codeFeld("txtPIN", Daten.CodeNeu.trimmed(), Label2, Frame10);
    Label3 = new QLabel(LadeText(text::CodesWiederholung), Frame10);
    txtPINWiederholung = codeFeld("txtPINWiederholung", QString(), Label3, Frame10);
    chkCodesZeigen = new QCheckBox(LadeText(text::CodesAnzeigen), Frame10);
    chkCodesZeigen->setObjectName(QStringLiteral("chkCodesZeigen"));
    beschriften(chkCodesZeigen, chkCodesZeigen->text());
    Text7 = hinweis("Text7", text::CodesHinweisCodenummer, Frame10);
    auto *p = new QGridLayout(Frame10);
    p->addWidget(Label1, 0, 0);
    p->addWidget(txtPinAlt, 0, 1);
    p->addWidget(Label2, 1, 0);
    p->addWidget(txtPIN, 1, 1);
    p->addWidget(chkCodesZeigen, 1, 2);
    p->addWidget(Label3, 2, 0);
    p->addWidget(txtPINWiederholung, 2, 1);
    p->addWidget(Text7, 3, 0, 1, 3);
    // Only the echo mode changes, so text, cursor rules and modified flags stay as they are when
    // the codes are shown or hidden.
    connect(chkCodesZeigen, &QCheckBox::toggled, this, [this](bool klar) {
        for (QLineEdit *t : {txtPinAlt, txtPIN, txtPINWiederholung})
            t->setEchoMode(klar ? QLineEdit::Normal : QLineEdit::Password);
    });
    connect(txtPIN, &QLineEdit::textChanged, this, &frmCodes::wiederholungAnpassen);
    // The stored code went in before the connection was made, so the first state has to be set by
    // hand: repetition empty and greyed.
    wiederholungAnpassen();

    auto *oben = new QHBoxLayout;
    oben->addWidget(Frame8);
    oben->addWidget(Frame9);
    // The keys' hints are the longer texts: they get the larger share.
    inhalt()->addLayout(oben, 3);
    inhalt()->addWidget(Frame10, 2);
    for (QLineEdit *t : {txtPinAlt, txtPIN, txtPINWiederholung})
        t->installEventFilter(this);
}

void frmCodes::wiederholungAnpassen()
{
    // The stored code needs no repetition; a changed one does, so that a
    // typing error cannot lock the installer out of the unit.
    const bool geaendert = txtPIN->text() != Daten.CodeNeu.trimmed();
    // With 1234 stored, typing 1235 opens the repetition; going back to 1234 empties and greys it
    // again, so no old repetition is left over for a later change.
    if (!geaendert)
        txtPINWiederholung->clear();
    txtPINWiederholung->setEnabled(geaendert);
    Label3->setEnabled(geaendert);
}

bool frmCodes::eventFilter(QObject *o, QEvent *e)
{
    auto *t = qobject_cast<QLineEdit *>(o);
    // On entry the cursor goes to the end with nothing selected, so typing adds to the code
    // instead of replacing it. The box is the timer's context object: if it is destroyed first,
    // the call is dropped.
    if (t && e->type() == QEvent::FocusIn) {
        // After the click that brought the focus, which would place the cursor.
        QTimer::singleShot(0, t, [t] {
            t->deselect();
            t->end(false);
        });
    } else if (t && e->type() == QEvent::FocusOut) {
        t->deselect();
        t->home(false);
    }
    // The event is passed on, not swallowed, so the box still does its own focus handling.
    return EditorFenster::eventFilter(o, e);
}

bool frmCodes::pruefen()
{
    // Returns false in every case, so a check can report the error, move the focus to the box at
    // fault and end pruefen() in one statement.
    const auto abweisen = [this](QLineEdit *feld, int text) {
        piep();
        meldung(this, {Symbol::Ausrufezeichen, LadeText(text::CodeFehlerTitel), LadeText(text)});
        feld->setFocus();
        return false;
    };
    // CodePruefen() gives 0 for an acceptable code, otherwise the number of the text to show. The
    // new code is checked even when it was not touched.
    if (const int fehler = CodePruefen(txtPIN->text()))
        return abweisen(txtPIN, fehler);
    // An enabled repetition box means the new code differs from the stored one; left empty, it
    // then fails here too.
    if (txtPINWiederholung->isEnabled() && txtPINWiederholung->text() != txtPIN->text())
        return abweisen(txtPINWiederholung, text::CodesWiederholungFalsch);
    // The current code may be unknown and left empty; one typed in must be
    // a code the unit can have. Left untouched, the stored one is kept.
    if (txtPinAlt->isModified() && !txtPinAlt->text().isEmpty())
        if (const int fehler = CodePruefen(txtPinAlt->text()))
            return abweisen(txtPinAlt, fehler);
    return true;
}

void frmCodes::schreiben(TADDaten &d) const
{
    // Only the first character of the chosen entry is stored as the key; with nothing selected the
    // text is empty.
    d.Aktivierungscode = cboAktivierungsCode->currentText().left(1);
    d.Bestaetigungscode = cboBestaetigungsCode->currentText().left(1);
    d.CodeNeu = txtPIN->text();
    // The condition matches the one in pruefen(), but without the test for empty: a code the user
    // deletes is written as empty, while an untouched one keeps its stored form.
    if (txtPinAlt->isModified())
        d.CodeAlt = txtPinAlt->text();   // empty: padded with blanks
}

QList<const Feld *> frmCodes::geschrieben() const
{
    // These are the four fields schreiben() assigns; a field added there belongs in this list as
    // well.
    return felderVon(&TADDaten::Aktivierungscode, &TADDaten::Bestaetigungscode, &TADDaten::CodeNeu, &TADDaten::CodeAlt);
}

} // namespace tad::ui
