#include "fensterposition.h"
#include "core/model/profildatei.h"
#include "core/model/programmzustand.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tad::ui {

int twipsZuPixel(const QWidget *w, int twips) { return twips * w->logicalDpiX() / 1440; }
int pixelZuTwips(const QWidget *w, int pixel) { return pixel * 1440 / w->logicalDpiX(); }

namespace {
int twipsLesen(const QString &form, const QString &schluessel)
{
    bool ok = false;
    const int n = profilLesen(gIniPfad, form, schluessel, QStringLiteral("0")).trimmed().toInt(&ok);
    return ok ? n : 0;
}
} // namespace

void PositionLaden(QWidget *w, const QString &formName)
{
    QPoint p(twipsZuPixel(w, twipsLesen(formName, QStringLiteral("Left"))),
             twipsZuPixel(w, twipsLesen(formName, QStringLiteral("Top"))));
    if (!QGuiApplication::screenAt(p + QPoint(40, 10)))
        p = QPoint(0, 0);
    w->move(p);
}

void PositionSpeichern(const QWidget *w, const QString &formName)
{
    profilSchreiben(gIniPfad, formName, QStringLiteral("Left"), QString::number(pixelZuTwips(w, w->x())));
    profilSchreiben(gIniPfad, formName, QStringLiteral("Top"), QString::number(pixelZuTwips(w, w->y())));
}

} // namespace tad::ui
