// The overview at the keyboard: Tab and the arrow keys step through the
// elements in reading order (lesefolge.h), Enter and Space run what a left
// click runs, F1 and the context-menu key open the help topic a right
// click opens. Tab enters at the window itself (Space there arms nothing)
// and leaves after the last element for the main window's status bar.

#include "elementaktionen.h"
#include "frmausgabe.h"
#include "lesefolge.h"
#include "gui/common/anhoerenknopf.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace tad::ui {

namespace {
bool erreichbar(const QWidget *w, const QWidget *fenster)
{
    return w->isVisibleTo(fenster) && w->isEnabled();
}
} // namespace

QWidget *frmAusgabe::fokusNachbar(QWidget *von, bool vor, bool rundum) const
{
    QList<QWidget *> orte;
    if (!rundum) {
        orte << const_cast<frmAusgabe *>(this);
        if (m_txtStatus1)
            orte << m_txtStatus1;
    }
    for (const LeseElement &e : lesefolge())
        if (QWidget *w = element(e.name))
            orte << w;
    // A place that has just been hidden keeps its position in the order.
    const qsizetype hier = orte.indexOf(von);
    const qsizetype n = orte.size();
    for (qsizetype schritt = 1; schritt <= n; ++schritt) {
        qsizetype i = hier < 0 ? (vor ? schritt - 1 : n - schritt) : hier + (vor ? schritt : -schritt);
        if (rundum)
            i = (i % n + n) % n;
        else if (i < 0 || i >= n)
            return nullptr;
        if (orte.at(i) != von && erreichbar(orte.at(i), this))
            return orte.at(i);
    }
    return nullptr;
}

QWidget *frmAusgabe::fokusEnde(bool erstes) const { return fokusNachbar(nullptr, erstes, true); }

bool frmAusgabe::focusNextPrevChild(bool next)
{
    QWidget *f = QApplication::focusWidget();
    if (f && (f == this || isAncestorOf(f))) {
        if (QWidget *ziel = fokusNachbar(f, next, false)) {
            ziel->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // The sub-window would keep Tab inside; the main window's status bar
    // must stay reachable from the keyboard.
    for (QWidget *w = next ? nextInFocusChain() : previousInFocusChain(); w && w != this;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled())
            continue;
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void frmAusgabe::keyPressEvent(QKeyEvent *e)
{
    // From the window itself the arrows lead into the drawing.
    const int t = e->key();
    if (e->modifiers() == Qt::NoModifier
        && (t == Qt::Key_Right || t == Qt::Key_Down || t == Qt::Key_Left || t == Qt::Key_Up || t == Qt::Key_Home
            || t == Qt::Key_End)) {
        const bool vorn = t == Qt::Key_Right || t == Qt::Key_Down || t == Qt::Key_Home;
        if (QWidget *ziel = fokusEnde(vorn)) {
            ziel->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

bool frmAusgabe::elementTaste(QWidget *w, QEvent *e)
{
    // Anhören is a button of its own: Space and Enter press it.
    const bool element = w != m_anhoeren;
    switch (e->type()) {
    case QEvent::ShortcutOverride: {
        // F1 is the help of the element, not the contents of the main window.
        auto *k = static_cast<QKeyEvent *>(e);
        if (element && k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier) {
            e->accept();
            return true;
        }
        return false;
    }
    case QEvent::ContextMenu:
        if (element && static_cast<QContextMenuEvent *>(e)->reason() == QContextMenuEvent::Keyboard) {
            hilfeAusfuehren(w);
            return true;
        }
        return false;
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    auto *k = static_cast<QKeyEvent *>(e);
    if (k->modifiers() & ~Qt::KeypadModifier)
        return false;
    QWidget *ziel = nullptr;
    switch (k->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down: ziel = fokusNachbar(w, true, true); break;
    case Qt::Key_Left:
    case Qt::Key_Up: ziel = fokusNachbar(w, false, true); break;
    case Qt::Key_Home: ziel = fokusEnde(true); break;
    case Qt::Key_End: ziel = fokusEnde(false); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!element)
            return false;
        linksAusfuehren(w, w->mapToGlobal(w->rect().center()));
        return true;
    case Qt::Key_F1:
        if (!element)
            return false;
        hilfeAusfuehren(w);
        return true;
    default: return false;
    }
    if (ziel)
        ziel->setFocus(Qt::TabFocusReason);
    return true;
}

} // namespace tad::ui
