#include "fensterposition.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tad::ui {

int twipsZuPixel(const QWidget *w, int twips) { return twips * w->logicalDpiX() / 1440; }
int pixelZuTwips(const QWidget *w, int pixel) { return pixel * 1440 / w->logicalDpiX(); }

namespace {

// The point placed at start and the twips it came from: a window that was
// not moved writes back exactly what was read, whatever the rounding.
const char *kGeladenPixel = "tadPositionPixel";
const char *kGeladenTwips = "tadPositionTwips";
const QString kLinks = QStringLiteral("Left"), kOben = QStringLiteral("Top");
// So much of the window stays on the screen that it can be grabbed.
constexpr int kSichtbarBreite = 120;
constexpr int kSichtbarHoehe = 40;
const QSize kRahmen(8, 40);

// The frame's top-left moved so that the whole window of this size lies on
// a screen (the one under the point, else the primary one) where it fits
// there (a position saved on a larger screen), else at least its title bar.
QPoint aufDemBildschirm(QPoint p, const QSize &groesse)
{
    QScreen *s = QGuiApplication::screenAt(p);
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (!s)
        return p;
    const QRect frei = s->availableGeometry();
    const int breit = groesse.width() <= frei.width() ? groesse.width() : kSichtbarBreite;
    const int hoch = groesse.height() <= frei.height() ? groesse.height() : kSichtbarHoehe;
    p.setX(qBound(frei.left(), p.x(), qMax(frei.left(), frei.right() + 1 - breit)));
    p.setY(qBound(frei.top(), p.y(), qMax(frei.top(), frei.bottom() + 1 - hoch)));
    return p;
}

} // namespace

void PositionLaden(QWidget *w, const QString &formName)
{
    const QStringList zeilen = profilDateiZeilen(gIniPfad);
    const QPoint twips(einstellung::position(formName, kLinks).aus(zeilen),
                       einstellung::position(formName, kOben).aus(zeilen));
    const QPoint gelesen(twipsZuPixel(w, twips.x()), twipsZuPixel(w, twips.y()));
    // The frame is not known before the window is shown: its size and room
    // for a window manager's title bar and borders.
    const QPoint p = aufDemBildschirm(gelesen, w->size() + kRahmen);
    w->setProperty(kGeladenPixel, p);
    w->setProperty(kGeladenTwips, p == gelesen ? twips : QPoint(pixelZuTwips(w, p.x()), pixelZuTwips(w, p.y())));
    w->move(p);
}

void PositionSpeichern(const QWidget *w, const QString &formName)
{
    const QPoint p = w->frameGeometry().topLeft();
    QPoint twips(pixelZuTwips(w, p.x()), pixelZuTwips(w, p.y()));
    if (p == w->property(kGeladenPixel).toPoint() && w->property(kGeladenTwips).isValid())
        twips = w->property(kGeladenTwips).toPoint();
    profilSchreiben(gIniPfad, {einstellung::position(formName, kLinks).eintrag(twips.x()),
                               einstellung::position(formName, kOben).eintrag(twips.y())});
}

} // namespace tad::ui
