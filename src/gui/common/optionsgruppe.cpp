#include "optionsgruppe.h"
#include "core/model/stringtabelle.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>

namespace tad::ui {

namespace {

// The option an arrow key leads to: the nearest in its direction as the
// options are laid out; past the last one in that direction the next (or,
// up and left, the previous) in the group's order, round the end.
QAbstractButton *optionNachPfeil(QButtonGroup *g, QAbstractButton *von, int taste)
{
    QList<QAbstractButton *> erreichbar;
    for (QAbstractButton *b : g->buttons())
        if (b == von || (b->isEnabled() && b->isVisible()))
            erreichbar << b;
    const QPoint ziel = von->mapToGlobal(von->rect().center());
    QAbstractButton *bester = nullptr;
    qint64 besterAbstand = 0;
    for (QAbstractButton *b : erreichbar) {
        const QPoint p = b->mapToGlobal(b->rect().center());
        const bool richtung = (taste == Qt::Key_Up && p.y() < ziel.y()) || (taste == Qt::Key_Down && p.y() > ziel.y())
                              || (taste == Qt::Key_Left && p.x() < ziel.x()) || (taste == Qt::Key_Right && p.x() > ziel.x());
        const qint64 dx = p.x() - ziel.x(), dy = p.y() - ziel.y(), abstand = dx * dx + dy * dy;
        if (b != von && richtung && (!bester || abstand < besterAbstand)) {
            bester = b;
            besterAbstand = abstand;
        }
    }
    if (bester || erreichbar.size() < 2)
        return bester;
    const qsizetype i = erreichbar.indexOf(von);
    const qsizetype schritt = taste == Qt::Key_Up || taste == Qt::Key_Left ? -1 : 1;
    return erreichbar.at((i + schritt + erreichbar.size()) % erreichbar.size());
}

// Keyboard in an option group as on every desktop: entering the group by
// Tab (or when the dialog opens) reaches its selected option, the arrow
// keys select the next option and move the focus with it.
class Optionsgruppe : public QObject {
public:
    explicit Optionsgruppe(QButtonGroup *g) : QObject(g), m_gruppe(g) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::FocusIn && e->type() != QEvent::KeyPress)
            return false;
        // Not while an option is being destroyed: it is no button then.
        auto *b = qobject_cast<QAbstractButton *>(o);
        if (!b)
            return false;
        if (e->type() == QEvent::FocusIn) {
            const Qt::FocusReason grund = static_cast<QFocusEvent *>(e)->reason();
            QWidget *ziel = fokusZiel(b);
            if (ziel != b && (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason || grund == Qt::OtherFocusReason))
                ziel->setFocus(grund);
        } else if (e->type() == QEvent::KeyPress) {
            const int taste = static_cast<QKeyEvent *>(e)->key();
            if (taste != Qt::Key_Up && taste != Qt::Key_Down && taste != Qt::Key_Left && taste != Qt::Key_Right)
                return false;
            // Selected first: the focus then finds it the group's choice.
            if (QAbstractButton *neu = optionNachPfeil(m_gruppe, b, taste)) {
                if (!neu->isChecked())
                    neu->click();
                neu->setFocus(taste == Qt::Key_Up || taste == Qt::Key_Left ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            }
            return true;
        }
        return false;
    }

private:
    QButtonGroup *m_gruppe;
};

// A frame's access key reaches its first control; an option there stands
// for its group, which is entered at the selected option (the frame would
// otherwise return to whichever control of it had the focus last).
class Rahmenkuerzel : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Shortcut)
            return false;
        auto *rahmen = static_cast<QWidget *>(o);
        for (QWidget *w = rahmen->nextInFocusChain(); w && w != rahmen; w = w->nextInFocusChain()) {
            if (rahmen->isAncestorOf(w) && w->isVisibleTo(rahmen) && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
                fokusZiel(w)->setFocus(Qt::ShortcutFocusReason);
                return true;
            }
        }
        return false;
    }
};

} // namespace

QWidget *fokusZiel(QWidget *w)
{
    auto *b = qobject_cast<QAbstractButton *>(w);
    QButtonGroup *g = b ? b->group() : nullptr;
    QAbstractButton *gewaehlt = g ? g->checkedButton() : nullptr;
    return gewaehlt && gewaehlt != b && gewaehlt->isEnabled() && gewaehlt->isVisibleTo(w->window()) ? gewaehlt : w;
}

void beschriften(QWidget *w, const QString &beschriftung) { w->setAccessibleName(ohneKuerzel(beschriftung)); }

QGroupBox *rahmen(const QString &name, int textNr, QWidget *eltern)
{
    auto *r = new QGroupBox(LadeText(textNr), eltern);
    r->setObjectName(name);
    beschriften(r, r->title());
    r->installEventFilter(new Rahmenkuerzel(r));
    return r;
}

void optionenTastatur(QButtonGroup *g)
{
    // One filter per group; installed again on a button it only moves to the front.
    const QString name = QStringLiteral("tadOptionsgruppe");
    QObject *tastatur = g->findChild<QObject *>(name, Qt::FindDirectChildrenOnly);
    if (!tastatur) {
        tastatur = new Optionsgruppe(g);
        tastatur->setObjectName(name);
    }
    for (QAbstractButton *b : g->buttons())
        b->installEventFilter(tastatur);
}

} // namespace tad::ui
