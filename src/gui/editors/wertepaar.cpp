/*
 * Joins a number box and a scroll bar into one editor for a field and presents the box to screen
 * readers as a spin button. m_wert is the accepted number. A move of the bar sets it and rewrites
 * the text at once, while typing changes only the text until a step key or BereichPruefen() takes
 * the number over. The bar also keeps the limits that typed text is tested against. The event
 * filter handles the step keys and starts the check when the user leaves the box.
 */
#include "wertepaar.h"
#include "editorfenster.h"
#include "editorhelfer.h"
#include "core/editors/zahleingabe.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "gui/common/dialoge.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace tad::ui {

namespace {
constexpr int kSchrittKlein = 1, kSchrittGross = 10;
const char *const kZugriff = "tadZugriff";   // the box's access key, as text

// Works only while the box is a direct child of its pair, and gives null otherwise. WertfeldZugang
// uses the result untested, relying on zugangFuer() having looked first.
Wertepaar *paarVon(const QWidget *txt) { return qobject_cast<Wertepaar *>(txt->parentWidget()); }

// The box as a spin button. Its text functions are the box's own, on the
// text as shown (blank included), so the caret and the changes a screen
// reader is told of match what it reads.
class WertfeldZugang : public QAccessibleWidget,
                       public QAccessibleValueInterface,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit WertfeldZugang(Wertfeld *w) : QAccessibleWidget(w, QAccessible::SpinBox) {}
    QLineEdit *feld() const { return static_cast<QLineEdit *>(widget()); }
    QScrollBar *leiste() const { return paarVon(widget())->hsb; }

    // Each base class has its own address within the object and the caller gets a bare void
    // pointer, so every case must cast to exactly the interface asked for.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        switch (t) {
        case QAccessible::ValueInterface: return static_cast<QAccessibleValueInterface *>(this);
        case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::EditableTextInterface: return static_cast<QAccessibleEditableTextInterface *>(this);
        default: return QAccessibleWidget::interface_cast(t);
        }
    }
    QString text(QAccessible::Text t) const override
    {
        // Only the value is trimmed. The text functions below keep the blank, as their positions
        // count it.
        return t == QAccessible::Value ? feld()->text().trimmed() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !feld()->isReadOnly();
        s.selectableText = true;
        return s;
    }
    QStringList keyBindingsForAction(const QString &aktion) const override
    {
        const QString taste = widget()->property(kZugriff).toString();
        return aktion == setFocusAction() && !taste.isEmpty() ? QStringList{taste} : QAccessibleWidget::keyBindingsForAction(aktion);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    // The value: the typed number while it passes the range check, else the pair's.
    QVariant currentValue() const override
    {
        // With a range of 1 to 99 and 20 accepted, a typed 35 is reported as 35 at once, but a
        // typed 500 as 20.
        const BereichsPruefung p = bereichsPruefung(feld()->text(), leiste()->minimum(), leiste()->maximum());
        return p.ok ? p.wert : paarVon(widget())->wert();
    }
    // Goes through the bar, which holds the number within the range and whose signal updates
    // m_wert and the text.
    void setCurrentValue(const QVariant &wert) override { leiste()->setValue(wert.toInt()); }
    QVariant maximumValue() const override { return leiste()->maximum(); }
    QVariant minimumValue() const override { return leiste()->minimum(); }
    QVariant minimumStepSize() const override { return kSchrittKlein; }

    void selection(int index, int *von, int *bis) const override
    {
        *von = *bis = 0;
        if (index == 0 && feld()->hasSelectedText()) {
            *von = feld()->selectionStart();
            *bis = *von + int(feld()->selectedText().size());
        }
    }
    int selectionCount() const override { return feld()->hasSelectedText() ? 1 : 0; }
    // Screen readers give a start and an end, QLineEdit wants a start and a length: 2 and 5 become
    // setSelection(2, 3).
    void addSelection(int von, int bis) override { feld()->setSelection(von, bis - von); }
    void removeSelection(int) override { feld()->deselect(); }
    void setSelection(int, int von, int bis) override { feld()->setSelection(von, bis - von); }
    int cursorPosition() const override { return feld()->cursorPosition(); }
    void setCursorPosition(int stelle) override { feld()->setCursorPosition(stelle); }
    QString text(int von, int bis) const override { return feld()->text().mid(von, bis - von); }
    int characterCount() const override { return int(feld()->text().size()); }
    QRect characterRect(int stelle) const override
    {
        // From the start of the text area: the numbers are short and never scroll.
        const QString t = feld()->text();
        const QFontMetrics fm(feld()->font());
        const QRect innen = feld()->contentsRect().marginsRemoved(feld()->textMargins());
        const int x = innen.left() + fm.horizontalAdvance(t.left(stelle));
        // Behind the last character there is nothing to measure, so the caret's place gets a width
        // of 1.
        const int breite = stelle < t.size() ? fm.horizontalAdvance(t.at(stelle)) : 1;
        const QRect r(x, innen.top() + (innen.height() - fm.height()) / 2, breite, fm.height());
        return QRect(feld()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint &punkt) const override { return feld()->cursorPositionAt(feld()->mapFromGlobal(punkt)); }
    void scrollToSubstring(int, int bis) override { feld()->setCursorPosition(bis); }
    QString attributes(int stelle, int *von, int *bis) const override
    {
        *von = *bis = stelle;
        return {};
    }
    void deleteText(int von, int bis) override
    {
        feld()->setSelection(von, bis - von);
        feld()->del();
    }
    void insertText(int stelle, const QString &text) override
    {
        feld()->setCursorPosition(stelle);
        feld()->insert(text);
    }
    void replaceText(int von, int bis, const QString &text) override
    {
        // insert() replaces what is selected: positions 1 to 3 of "1234" replaced by "7" give
        // "174".
        feld()->setSelection(von, bis - von);
        feld()->insert(text);
    }
};

QAccessibleInterface *zugangFuer(const QString &klasse, QObject *o)
{
    // Qt asks with a class name, and null leaves the object to other factories. A box outside a
    // pair is refused too, since the interface needs the pair's bar and value.
    if (klasse == QLatin1String(Wertfeld::staticMetaObject.className()) && o && paarVon(static_cast<QWidget *>(o)))
        return new WertfeldZugang(static_cast<Wertfeld *>(o));
    return nullptr;
}

QString einheit(const Feld &f)
{
    switch (f.zeigt) {
    case Darstellung::Sekunden: return LadeText(text::AnzeigeSekunden);
    case Darstellung::Minuten: return LadeText(text::AnzeigeMinuten);
    default: return {};
    }
}

EditorFenster *dialogVon(QWidget *w)
{
    // The search starts with w itself and accepts null, so the caller need not test first.
    for (; w; w = w->parentWidget())
        if (auto *e = qobject_cast<EditorFenster *>(w))
            return e;
    return nullptr;
}
} // namespace

Wertepaar::Wertepaar(const Feld &f, int index, const QString &txtName, const QString &hsbName, QWidget *eltern)
    : QWidget(eltern), Feldbindung(f, index)
{
    // The static's initialiser runs once, with the first pair built, and installs the factory for
    // all of them.
    static const bool zugang = (QAccessible::installFactory(zugangFuer), true);
    Q_UNUSED(zugang);
    txt = new Wertfeld(this);
    txt->setObjectName(txtName);
    txt->setAccessibleDescription(LadeText(text::ZugangBereich).arg(f.min).arg(f.max) + einheit(f));
    txt->setFixedWidth(60);
    auswahlBeiFokus(txt);
    hsb = new QScrollBar(Qt::Horizontal, this);
    hsb->setObjectName(hsbName);
    hsb->setRange(f.min, f.max);
    hsb->setSingleStep(kSchrittKlein);
    hsb->setPageStep(kSchrittGross);
    hsb->setInvertedControls(false);   // the right arrow key counts up
    hsb->setMinimumWidth(100);
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(txt);
    lay->addWidget(hsb, 1);
    // Connected only after setRange(): with a minimum above 0 the range moves the bar's initial
    // value, and the handler would put that number into the box before any record is shown.
    connect(hsb, &QScrollBar::valueChanged, this, [this](int v) {
        m_wert = v;
        txt->setText(zahlText(v));
    });
    txt->installEventFilter(this);
}

void Wertepaar::zeigen(int wert)
{
    m_wert = wert;
    // The bar cannot show a number outside its range, and its signal would replace the stored one.
    // With a maximum of 99 and 200 stored, the bar stands at 99, while m_wert and the text keep
    // 200.
    const QSignalBlocker still(hsb);
    hsb->setValue(m_wert);   // held at the end of the range when outside it
    txt->setText(zahlText(m_wert));
}

bool Wertepaar::passt() const { return bereichsPruefung(txt->text(), hsb->minimum(), hsb->maximum()).ok; }

bool Wertepaar::BereichPruefen()
{
    const BereichsPruefung p = bereichsPruefung(txt->text(), hsb->minimum(), hsb->maximum());
    if (!p.ok) {
        Meldung m;
        m.symbol = Symbol::Ausrufezeichen;
        m.titel = p.titel;
        m.text = p.text;
        meldung(window(), m);
        // This reason is not one the filter counts as the user's, so another pair that loses the
        // focus here does not start its own check and message.
        txt->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Only a change of the scroll bar rewrites the text; an equal value
    // leaves it as typed.
    m_wert = p.wert;
    // The bar is silent when it already stands at the number, so m_wert is set directly above:
    // with 200 stored and the bar held at 99, typing 99 changes m_wert but moves nothing.
    hsb->setValue(p.wert);
    return true;
}

void Wertepaar::beschriften(const QString &beschriftung, const QString &zugriff)
{
    txt->setAccessibleName(ohneKuerzel(beschriftung));
    hsb->setAccessibleName(ohneKuerzel(beschriftung));
    // Without a separate zugriff text the key comes from the caption. keyBindingsForAction() reads
    // the property back for screen readers.
    txt->setProperty(kZugriff, QKeySequence::mnemonic(zugriff.isEmpty() ? beschriftung : zugriff).toString());
}

bool Wertepaar::eventFilter(QObject *o, QEvent *e)
{
    if (o == txt && e->type() == QEvent::KeyPress) {
        // Stepped as the scroll bar steps, from the typed value while it passes.
        static const QHash<int, QAbstractSlider::SliderAction> schritte = {
            {Qt::Key_Up, QAbstractSlider::SliderSingleStepAdd}, {Qt::Key_Down, QAbstractSlider::SliderSingleStepSub},
            {Qt::Key_PageUp, QAbstractSlider::SliderPageStepAdd}, {Qt::Key_PageDown, QAbstractSlider::SliderPageStepSub}};
        auto *k = static_cast<QKeyEvent *>(e);
        const auto schritt = schritte.constFind(k->key());
        // Keys of the number pad carry a modifier of their own, which is ignored. With Shift, Ctrl
        // or Alt the key goes on to the box.
        if (schritt == schritte.constEnd() || (k->modifiers() & ~Qt::KeypadModifier))
            return QWidget::eventFilter(o, e);
        // The typed number moves the bar first, so the step starts there: with the bar at 20 and
        // 35 typed, Up gives 36. Text that fails the check is dropped and Up gives 21.
        if (const BereichsPruefung p = bereichsPruefung(txt->text(), hsb->minimum(), hsb->maximum()); p.ok)
            hsb->setValue(p.wert);
        hsb->triggerAction(*schritt);
        // With everything selected, the next digit typed replaces the number. Returning true keeps
        // the key from the box itself.
        txt->selectAll();
        return true;
    }
    if (o != txt || e->type() != QEvent::FocusOut)
        return QWidget::eventFilter(o, e);
    // Checked when the user moves on within the dialog; not when the
    // program moves the focus (the checks on OK), not when the window loses
    // it (a message, another program), and not for the common buttons (OK
    // checks by itself, Cancel and Help must stay reachable).
    const Qt::FocusReason grund = static_cast<QFocusEvent *>(e)->reason();
    // Qt has already set the new focus widget when it delivers FocusOut, so this is where the user
    // went, or null if no widget has the focus.
    QWidget *neu = QApplication::focusWidget();
    const bool vomBenutzer = grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason
                             || grund == Qt::MouseFocusReason || grund == Qt::ShortcutFocusReason;
    EditorFenster *dlg = dialogVon(this);
    if (vomBenutzer && neu && !neu->property("tadOhnePruefung").toBool() && dlg && dialogVon(neu) == dlg)
        QTimer::singleShot(0, this, [this] {
            // The check waits until the focus change is complete, as it may open a message and
            // take the focus back. By then the dialog may be closed, and a hidden pair must not
            // complain. If the pair is destroyed first, the call is dropped.
            if (isVisible())
                BereichPruefen();
        });
    return QWidget::eventFilter(o, e);
}

} // namespace tad::ui
