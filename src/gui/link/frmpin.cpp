/*
 * Asks for the unit's personal code in a modal dialog and hands it back only once it passes the
 * length check. Two guards keep the text to digits: the event filter swallows wrong keys with a
 * beep, and the validator covers pasted or dropped text. Neither demands a full code; that is
 * tested on OK, when cmdOk_Click lets codeMelden decide whether the dialog may close. The box
 * starts with the code from the program data, but the dialog does not write back to it; the result
 * goes to the caller of abfragen.
 */
#include "frmpin.h"
#include "core/link/codepruefen.h"
#include "core/model/codenummer.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "gui/common/dialoge.h"
#include "gui/common/fensterposition.h"
#include "gui/common/hauptfenster.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QValidator>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tad::ui {

namespace {

constexpr int kHilfeThema = 9320;

// Every character of the code shows as "*", whatever the platform's
// password character is.
class SternStil : public QProxyStyle {
public:
    int styleHint(StyleHint h, const QStyleOption *o, const QWidget *w, QStyleHintReturn *r) const override
    {
        if (h == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(h, o, w, r);
    }
};

// Pasted or dropped text obeys the rule of typed keys.
class CodeValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &text, int &) const override
    {
        const bool ziffern = std::all_of(text.cbegin(), text.cend(), codeZiffer);
        // Short and empty texts are Acceptable as well; whether the code is complete is asked only
        // on OK.
        return ziffern && text.size() <= kCodeLaenge ? Acceptable : Invalid;
    }
};

} // namespace

bool codeMelden(QLineEdit *feld)
{
    // 0 means the code passes; any other result is the number of the text to show and goes
    // straight to LadeText.
    const int text = CodePruefen(feld->text());
    if (text == 0)
        return true;
    piep();
    Meldung m;
    m.symbol = Symbol::Ausrufezeichen;
    m.titel = LadeText(text::CodeFehlerTitel);
    m.text = LadeText(text);
    meldung(feld->window(), m);
    feld->setFocus();
    return false;
}

frmPin::frmPin(QWidget *eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("frmPin"));
    setWindowTitle(LadeText(text::PinTitel));
    Label1 = new QLabel(LadeText(text::PinBitte), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtPin = new QLineEdit(this);
    txtPin->setObjectName(QStringLiteral("txtPin"));
    auto *stil = new SternStil;
    // setStyle does not take ownership, so the style becomes a child of the box and is deleted
    // with it.
    stil->setParent(txtPin);
    txtPin->setStyle(stil);
    txtPin->setEchoMode(QLineEdit::Password);
    txtPin->setMaxLength(kCodeLaenge);
    txtPin->setValidator(new CodeValidator(txtPin));
    txtPin->setAccessibleName(Label1->text());
    txtPin->setText(Daten.CodeAlt.str());
    txtPin->installEventFilter(this);
    Label1->setBuddy(txtPin);

    cmdOk = new QPushButton(LadeText(text::Fertig), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(LadeText(text::Abbruch), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOk, &QPushButton::clicked, this, &frmPin::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(cmdOk);
    knoepfe->addWidget(cmdCancel);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(Label1);
    lay->addWidget(txtPin);
    lay->addLayout(knoepfe);
    hilfeAnbinden(this, kHilfeThema);
    // The width is fixed, but the height grows when the layout needs more, as with a large font.
    // At 15 twips per pixel the design size is 396 x 141.
    setFixedSize(twipsZuPixel(this, 5940), qMax(twipsZuPixel(this, 2115), sizeHint().height()));
    txtPin->setFocus();
}

QString frmPin::code() const { return txtPin->text(); }

bool frmPin::eventFilter(QObject *o, QEvent *e)
{
    if (o == txtPin) {
        if (e->type() == QEvent::KeyPress) {
            // Only digits and backspace; other characters beep. Keys without
            // a character (Tab, arrows, Enter, Esc) and shortcuts keep their
            // job.
            const auto *k = static_cast<QKeyEvent *>(e);
            const QString t = k->text();
            const bool kuerzel = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            // Backspace carries a control character as its text, which is not printable, so it
            // passes. An "a" is printable but no code digit: it beeps, and returning true keeps it
            // from the box. Ctrl+V counts as a shortcut and meets the validator instead.
            const bool zeichen = !kuerzel && !t.isEmpty() && t.at(0).isPrint();
            if (zeichen && !(t.size() == 1 && codeZiffer(t.at(0)))) {
                piep();
                return true;
            }
        } else if (e->type() == QEvent::FocusIn) {
            // After the focus event itself, which would place the cursor.
            QTimer::singleShot(0, txtPin, [this] { txtPin->selectAll(); });
        } else if (e->type() == QEvent::FocusOut) {
            // Takes back the selection made on entry. The event is not consumed, so the box still
            // handles its own loss of focus.
            txtPin->deselect();
            txtPin->setCursorPosition(0);
        }
    }
    return QDialog::eventFilter(o, e);
}

void frmPin::cmdOk_Click()
{
    if (codeMelden(txtPin))
        accept();
}

std::optional<QString> frmPin::abfragen()
{
    frmPin dlg(dialogEltern());
    ueberHauptfensterMitte(dlg);
    // Held until the function returns, so the lock covers the whole exec(). Declared after dlg, it
    // is released before the dialog is destroyed.
    const Hauptsperre sperre;
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.code();
}

} // namespace tad::ui
