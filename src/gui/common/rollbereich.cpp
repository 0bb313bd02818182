#include "rollbereich.h"

#include <QApplication>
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
    return widget()->minimumSizeHint().expandedTo(widget()->minimumSize()).grownBy(m);
}

} // namespace tad::ui
