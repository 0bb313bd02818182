#include "wertepaar.h"
#include "editorfenster.h"
#include "editorhelfer.h"
#include "core/editors/zahleingabe.h"
#include "core/model/stringtabelle.h"
#include "gui/common/dialoge.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace tad::ui {

namespace {
constexpr int kSchrittKlein = 1, kSchrittGross = 10;

EditorFenster *dialogVon(QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (auto *e = qobject_cast<EditorFenster *>(w))
            return e;
    return nullptr;
}
} // namespace

Wertepaar::Wertepaar(const Feld &f, int index, const QString &txtName, const QString &hsbName, QWidget *eltern)
    : QWidget(eltern), Feldbindung(f, index)
{
    txt = new QLineEdit(this);
    txt->setObjectName(txtName);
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
    connect(hsb, &QScrollBar::valueChanged, this, [this](int v) {
        m_wert = v;
        txt->setText(zahlText(v));
    });
    txt->installEventFilter(this);
}

void Wertepaar::zeigen(int wert)
{
    m_wert = wert;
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
        txt->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Only a change of the scroll bar rewrites the text; an equal value
    // leaves it as typed.
    m_wert = p.wert;
    hsb->setValue(p.wert);
    return true;
}

void Wertepaar::beschriften(const QString &beschriftung)
{
    txt->setAccessibleName(beschriftung);
    hsb->setAccessibleName(beschriftung);
}

bool Wertepaar::eventFilter(QObject *o, QEvent *e)
{
    if (o != txt || e->type() != QEvent::FocusOut)
        return QWidget::eventFilter(o, e);
    // Checked when the user moves on within the dialog; not when the
    // program moves the focus (the checks on OK), not when the window loses
    // it (a message, another program), and not for the common buttons (OK
    // checks by itself, Cancel and Help must stay reachable).
    const Qt::FocusReason grund = static_cast<QFocusEvent *>(e)->reason();
    QWidget *neu = QApplication::focusWidget();
    const bool vomBenutzer = grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason
                             || grund == Qt::MouseFocusReason || grund == Qt::ShortcutFocusReason;
    EditorFenster *dlg = dialogVon(this);
    if (vomBenutzer && neu && !neu->property("tadOhnePruefung").toBool() && dlg && dialogVon(neu) == dlg)
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                BereichPruefen();
        });
    return QWidget::eventFilter(o, e);
}

} // namespace tad::ui
