/*
 * Lays a child widget over its target and shows it while the focus is on the target or a
 * descendant. Focus changes, resizes and added children all lead to anpassen, which works out
 * geometry, visibility and stacking afresh.
 */
#include "fokusrahmen.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace tad::ui {

namespace {

constexpr int kBreite = 2;

class Fokusrahmen : public QWidget {
public:
    explicit Fokusrahmen(QWidget *ziel) : QWidget(ziel), m_ziel(ziel)
    {
        setObjectName(QStringLiteral("fokusrahmen"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        ziel->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this] { anpassen(); });
        anpassen();
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::ChildAdded)
            anpassen();
        // The event is only observed; false lets the target still handle it.
        return false;
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QPen stift(palette().color(QPalette::Highlight), kBreite);
        stift.setJoinStyle(Qt::MiterJoin);
        p.setPen(stift);
        // A pen straddles its path: at width 2 the rectangle moves in by 1 on each side, or the
        // outer half would be clipped.
        p.drawRect(QRectF(rect()).adjusted(kBreite / 2.0, kBreite / 2.0, -kBreite / 2.0, -kBreite / 2.0));
    }

private:
    void anpassen()
    {
        QWidget *f = QApplication::focusWidget();
        const bool an = f && (f == m_ziel || m_ziel->isAncestorOf(f));
        setGeometry(m_ziel->rect());
        setVisible(an);
        // Children added later stack above the frame and would hide it.
        if (an)
            raise();
    }

    QWidget *m_ziel;
};

} // namespace

void fokusrahmenAnlegen(QWidget *w) { new Fokusrahmen(w); }

} // namespace tad::ui
