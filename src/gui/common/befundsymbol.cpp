/*
 * Paints a severity sign as plain shapes measured from the frame's width, and can turn it into an
 * icon. The icon function only prepares a transparent pixmap and its painter; the painting
 * function does the drawing and hands the painter back as it got it.
 */
#include "befundsymbol.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tad::ui {

void befundSymbolZeichnen(QPainter &p, const QRectF &rahmen, Schwere s)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Half a unit in on each side, because the outline is 1 wide and straddles the path: without
    // this its outer half would be cut off.
    const QRectF r = rahmen.adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal w = r.width();
    QColor grund, zeichen = Qt::white;
    QPainterPath umriss;
    if (s == Schwere::Warnung) {
        grund = QColor(0xf0, 0xb0, 0x00);
        zeichen = Qt::black;
        umriss.moveTo(r.center().x(), r.top());
        umriss.lineTo(r.bottomRight());
        umriss.lineTo(r.bottomLeft());
        umriss.closeSubpath();
    } else {
        grund = s == Schwere::Fehler ? QColor(0xd0, 0x20, 0x20) : QColor(0x2a, 0x62, 0xb8);
        umriss.addEllipse(r);
    }
    p.setPen(QPen(grund.darker(140), 1));
    p.setBrush(grund);
    p.drawPath(umriss);
    // "!" for Fehler and Warnung, "i" for a Hinweis: a bar and a dot.
    p.setPen(Qt::NoPen);
    p.setBrush(zeichen);
    const qreal x = r.center().x(), b = w * 0.14;
    const bool hinweis = s == Schwere::Hinweis;
    // At w = 15 a Hinweis gets its bar from 6.75 to 12 with the dot above at 4.2, the others a bar
    // from 4.5 to 9.6 with the dot below at 11.7.
    const qreal oben = r.top() + w * (hinweis ? 0.45 : 0.3), unten = r.top() + w * (hinweis ? 0.8 : 0.64);
    p.drawRect(QRectF(x - b / 2, oben, b, unten - oben));
    const qreal punkt = hinweis ? r.top() + w * 0.28 : r.top() + w * 0.78;
    p.drawEllipse(QPointF(x, punkt), b * 0.6, b * 0.6);
    p.restore();
}

QIcon befundSymbol(Schwere s, int groesse, qreal dpr)
{
    // Sized in device pixels: 16 at a ratio of 1.5 gives 24, while the painter still counts 16
    // units across.
    QPixmap pm(QSize(groesse, groesse) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    befundSymbolZeichnen(p, QRectF(0, 0, groesse, groesse), s);
    p.end();
    return QIcon(pm);
}

} // namespace tad::ui
