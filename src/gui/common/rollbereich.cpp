#include "rollbereich.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>

namespace tad::ui {

Rollbereich::Rollbereich(QWidget *eltern) : QScrollArea(eltern)
{
    setFrameShape(QFrame::NoFrame);
    // Not a stop of its own for Tab: its controls are.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(new QWidget);
    // The window's own ground shows through, as if the controls sat on it.
    viewport()->setAutoFillBackground(false);
    widget()->setAutoFillBackground(false);
    // What the contents need changes with their texts (a button's caption set later).
    widget()->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *jetzt) {
        if (jetzt && widget()->isAncestorOf(jetzt))
            ensureWidgetVisible(jetzt, 8, 8);
    });
}

QSize Rollbereich::sizeHint() const
{
    const QMargins m = contentsMargins();
    return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()).grownBy(m);
}

QSize Rollbereich::bedarf() const
{
    const QMargins m = contentsMargins();
    QSize s = widget()->minimumSizeHint().expandedTo(widget()->minimumSize());
    // A text that wraps is taller at the narrowest width than its minimum says.
    if (widget()->hasHeightForWidth())
        s.setHeight(qMax(s.height(), widget()->heightForWidth(s.width())));
    return s.grownBy(m);
}

bool Rollbereich::eventFilter(QObject *o, QEvent *e)
{
    if (o == widget() && e->type() == QEvent::LayoutRequest)
        emit bedarfGeaendert();
    return QScrollArea::eventFilter(o, e);
}

} // namespace tad::ui
