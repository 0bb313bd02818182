/*
 * Shows widgets on a drawing of fixed nominal size and scales them with the window. platzieren
 * records each place in drawing units, and resizeEvent sets one scale and a centring offset before
 * applying all places again. Because the originals are kept, rounding does not build up over many
 * resizes.
 */
#include "zeichnung.h"

#include <QResizeEvent>
#include <cmath>

namespace tad::ui {

Zeichnung::Zeichnung(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picOverView"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xe9, 0xee, 0xf3));   // the background drawing's own colour
    setPalette(pal);
    setMouseTracking(true);
}

void Zeichnung::platzieren(QWidget *w, const QRect &ort, int schriftPixel)
{
    w->setParent(this);
    m_plaetze.append({w, ort, schriftPixel});
    m_namen.insert(w->objectName(), w);
    anwenden(m_plaetze.last());
}

// Rounds both edges rather than the width, so neighbours stay flush: at scale 1.5, places 1 to 2
// and 2 to 3 meet at pixel 3.
QRect Zeichnung::abgebildet(const QRect &ort) const
{
    const auto x = [this](int v) { return int(std::lround(v * m_massstab)); };
    const QPoint links(m_versatz.x() + x(ort.left()), m_versatz.y() + x(ort.top()));
    const QPoint rechts(m_versatz.x() + x(ort.left() + ort.width()), m_versatz.y() + x(ort.top() + ort.height()));
    return QRect(links, rechts - QPoint(1, 1));
}

void Zeichnung::anwenden(const Platz &p)
{
    p.w->setGeometry(abgebildet(p.ort));
    if (p.schriftPixel > 0) {
        QFont f = p.w->font();
        // Qt rejects pixel sizes below 1.
        f.setPixelSize(qMax(1, int(std::lround(p.schriftPixel * m_massstab))));
        p.w->setFont(f);
    }
}

void Zeichnung::resizeEvent(QResizeEvent *e)
{
    const QSize s = e->size();
    m_massstab = qMin(double(s.width()) / kZeichnungBreite, double(s.height()) / kZeichnungHoehe);
    m_versatz = QPoint(int((s.width() - kZeichnungBreite * m_massstab) / 2),
                       int((s.height() - kZeichnungHoehe * m_massstab) / 2));
    for (const Platz &p : std::as_const(m_plaetze))
        anwenden(p);
}

} // namespace tad::ui
