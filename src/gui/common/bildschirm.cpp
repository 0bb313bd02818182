/*
 * Fits top-level windows onto their screen, first by size, then by position. An application-wide
 * event filter calls aufDenBildschirm, which gets the room from freierPlatz, and that takes the
 * frame's margins off the available area. Rectangles are compared by the window's inside, without
 * its frame; only the final move converts to the frame's corner.
 */
#include "bildschirm.h"
#include "hauptfenster.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace tad::ui {

namespace {

QMargins rahmenVon(const QWidget &w)
{
    const QRect innen = w.geometry(), aussen = w.frameGeometry();
    return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
            aussen.bottom() - innen.bottom()};
}

// A frame is known once the window manager has put one round the window.
bool gerahmt(const QWidget &w) { return w.isVisible() && w.frameGeometry() != w.geometry(); }

QMargins rahmen(const QWidget &fenster)
{
    // Tried in order: the window's own frame, the main window's, any other framed window's, and
    // last a guess from the style's title bar height plus 8 on each side.
    if (gerahmt(fenster))
        return rahmenVon(fenster);
    HauptfensterAnzeige *h = hauptfenster();
    if (const QWidget *haupt = h ? h->fenster() : nullptr; haupt && gerahmt(*haupt))
        return rahmenVon(*haupt);
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (gerahmt(*w))
            return rahmenVon(*w);
    const int rand = 8;
    return {rand, fenster.style()->pixelMetric(QStyle::PM_TitleBarHeight) + rand, rand, rand};
}

class Einpassen : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Shown, and grown while it is open (a dialog that unfolds more of itself).
        const bool anlass = e->type() == QEvent::Show || e->type() == QEvent::Resize;
        // The filter sees the events of every object in the application, so the type is checked
        // before the cast.
        if (anlass && o->isWidgetType()) {
            auto *w = static_cast<QWidget *>(o);
            const Qt::WindowType art = w->windowType();
            // Menus, tool tips and other popups have different window types and keep their place.
            if (w->isWindow() && w->isVisible() && (art == Qt::Window || art == Qt::Dialog || art == Qt::SplashScreen))
                aufDenBildschirm(*w);
        }
        return false;
    }
};

} // namespace

QRect freierPlatz(const QWidget &fenster)
{
    const QScreen *s = fenster.screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (!s)
        return {};
    return s->availableGeometry().marginsRemoved(rahmen(fenster));
}

void aufDenBildschirm(QWidget &fenster)
{
    const QRect innen = freierPlatz(fenster);
    if (innen.isEmpty())
        return;
    const QSize passend = fenster.size().boundedTo(innen.size());
    // Equal bounds mean a fixed size, which resize() could not change; setFixedSize moves both
    // bounds along.
    if (fenster.minimumSize() == fenster.maximumSize())
        fenster.setFixedSize(passend.expandedTo(QSize(1, 1)));
    else if (passend != fenster.size())
        fenster.resize(passend);
    const QMargins r = rahmen(fenster);
    QRect g = fenster.geometry();
    // Left and top come last so that they win when a minimum size keeps the window too large. With
    // room from 0 to 999 and a window 1200 wide, the right edge at 999 puts the left at -200, then
    // the left goes to 0.
    g.moveRight(qMin(g.right(), innen.right()));
    g.moveBottom(qMin(g.bottom(), innen.bottom()));
    g.moveLeft(qMax(g.left(), innen.left()));
    g.moveTop(qMax(g.top(), innen.top()));
    if (g.topLeft() != fenster.geometry().topLeft())
        fenster.move(g.topLeft() - QPoint(r.left(), r.top()));
}

void fensterStetsAufDemBildschirm(QApplication &app)
{
    const QString name = QStringLiteral("tadEinpassen");
    // The named child of the application marks the filter as installed, so a second call changes
    // nothing.
    if (app.findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *filter = new Einpassen(&app);
    filter->setObjectName(name);
    app.installEventFilter(filter);
}

} // namespace tad::ui
