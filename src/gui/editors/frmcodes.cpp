#include "frmcodes.h"
#include "eingabepruefer.h"
#include "core/link/codepruefen.h"
#include "core/model/codetasten.h"
#include "core/model/programmzustand.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace tad::ui {

namespace {

constexpr int kTitel = 1700;
constexpr int kHilfe = 280;
constexpr int kNameHinweis = 9677;

QString ohneMnemonic(QString t) { return t.remove(QLatin1Char('&')); }

QPlainTextEdit *hinweis(const char *name, int von, QWidget *eltern)
{
    auto *t = new QPlainTextEdit(TexteVerbinden(von, von + 3), eltern);
    t->setObjectName(QString::fromLatin1(name));
    t->setReadOnly(true);
    t->setAccessibleName(LadeText(kNameHinweis));
    return t;
}

QComboBox *tastenListe(const char *name, const QString &gespeichert, QGroupBox *rahmen)
{
    auto *c = new QComboBox(rahmen);
    c->setObjectName(QString::fromLatin1(name));
    c->setAccessibleName(ohneMnemonic(rahmen->title()));
    const QStringList eintraege = codeTastenEintraege();
    c->addItems(eintraege);
    c->setCurrentIndex(codeTastenIndex(eintraege, gespeichert));
    return c;
}

QLineEdit *codeFeld(const char *name, const QString &code, QLabel *beschriftung, QWidget *eltern)
{
    auto *t = new QLineEdit(eltern);
    t->setObjectName(QString::fromLatin1(name));
    // A personal code is never shown in clear.
    t->setEchoMode(QLineEdit::Password);
    t->setMaxLength(kCodeRegel.maxLaenge);
    t->setText(code);
    EingabePruefer::anbringen(t, kCodeRegel);
    t->setAccessibleName(beschriftung->text());
    beschriftung->setBuddy(t);
    return t;
}

} // namespace

frmCodes::frmCodes() : EditorBehelf("frmCodes", kTitel, kHilfe)
{
    Frame8 = new QGroupBox(LadeText(1710), this);
    Frame8->setObjectName(QStringLiteral("Frame8"));
    cboAktivierungsCode = tastenListe("cboAktivierungsCode", Daten.Aktivierungscode.str(), Frame8);
    Text6 = hinweis("Text6", 1711, Frame8);
    auto *a = new QVBoxLayout(Frame8);
    a->addWidget(cboAktivierungsCode);
    a->addWidget(Text6);

    Frame9 = new QGroupBox(LadeText(1720), this);
    Frame9->setObjectName(QStringLiteral("Frame9"));
    cboBestaetigungsCode = tastenListe("cboBestaetigungsCode", Daten.Bestaetigungscode.str(), Frame9);
    Text5 = hinweis("Text5", 1721, Frame9);
    auto *b = new QVBoxLayout(Frame9);
    b->addWidget(cboBestaetigungsCode);
    b->addWidget(Text5);

    Frame10 = new QGroupBox(LadeText(1730), this);
    Frame10->setObjectName(QStringLiteral("Frame10"));
    Label1 = new QLabel(LadeText(1736), Frame10);
    Label2 = new QLabel(LadeText(1737), Frame10);
    txtPinAlt = codeFeld("txtPinAlt", Daten.CodeAlt.trimmed(), Label1, Frame10);
    txtPIN = codeFeld("txtPIN", Daten.CodeNeu.trimmed(), Label2, Frame10);
    Text7 = hinweis("Text7", 1731, Frame10);
    auto *p = new QGridLayout(Frame10);
    p->addWidget(Label1, 0, 0);
    p->addWidget(txtPinAlt, 0, 1);
    p->addWidget(Label2, 1, 0);
    p->addWidget(txtPIN, 1, 1);
    p->addWidget(Text7, 2, 0, 1, 2);

    auto *oben = new QHBoxLayout;
    oben->addWidget(Frame8);
    oben->addWidget(Frame9);
    inhalt->addLayout(oben);
    inhalt->addWidget(Frame10);
    for (QLineEdit *t : {txtPinAlt, txtPIN})
        t->installEventFilter(this);
}

bool frmCodes::eventFilter(QObject *o, QEvent *e)
{
    auto *t = qobject_cast<QLineEdit *>(o);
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
    return EditorBehelf::eventFilter(o, e);
}

bool frmCodes::uebernehmen()
{
    if (const int fehler = CodePruefen(txtPIN->text())) {
        piep();
        meldung(this, {Symbol::Ausrufezeichen, LadeText(kCodeFehlerTitel), LadeText(fehler)});
        txtPIN->setFocus();
        return false;
    }
    zustand().aendern([this](TADDaten &d) {
        d.Aktivierungscode = cboAktivierungsCode->currentText().left(1);
        d.Bestaetigungscode = cboBestaetigungsCode->currentText().left(1);
        d.CodeNeu = txtPIN->text();
        d.CodeAlt = txtPinAlt->text();
    });
    return true;
}

} // namespace tad::ui
