#include "zeilenlabel.h"
#include "gui/common/quickinfo.h"

#include <QPainter>
#include <cmath>

namespace tad::ui {

namespace {
// Below this share of the drawing's font a number gets hard to read.
constexpr double kKleinsteSchrift = 0.8;
} // namespace

int ZeilenLabel::zeilenabstand() const
{
    // As a plain label spaces its lines, whatever size one line is drawn in.
    return int(std::ceil(QFontMetricsF(font()).lineSpacing()));
}

int ZeilenLabel::kleinstePixel() const
{
    return qMax(1, int(std::lround(font().pixelSize() * kKleinsteSchrift)));
}

QList<ZeilenLabel::Zeile> ZeilenLabel::zeilen() const
{
    const int breite = contentsRect().width();
    if (m_gemessen && m_gemessen->breite == breite && m_gemessen->text == text() && m_gemessen->schrift == font())
        return m_gemessen->zeilen;
    const int kleinste = kleinstePixel();
    const QFontMetrics eigen = fontMetrics();
    QList<Zeile> ergebnis;
    for (const QString &zeile : text().split(QLatin1Char('\n'))) {
        // Most lines fit in the label's own font.
        if (eigen.horizontalAdvance(zeile) <= breite) {
            ergebnis.append({zeile, font().pixelSize(), false});
            continue;
        }
        QFont f = font();
        int pixel = f.pixelSize();
        for (; pixel > kleinste; --pixel) {
            f.setPixelSize(pixel);
            if (QFontMetrics(f).horizontalAdvance(zeile) <= breite)
                break;
        }
        f.setPixelSize(pixel);
        const QFontMetrics m(f);
        const bool zuLang = m.horizontalAdvance(zeile) > breite;
        ergebnis.append({zuLang ? m.elidedText(zeile, Qt::ElideRight, breite) : zeile, pixel, zuLang});
    }
    m_gemessen = Gemessen{text(), font(), breite, ergebnis};
    return ergebnis;
}

void ZeilenLabel::zeilenSetzen(const QString &text)
{
    setText(text);
    tippAnwenden();
}

void ZeilenLabel::tippSetzen(const QString &basis)
{
    m_tipp = basis;
    tippAnwenden();
}

void ZeilenLabel::tippAnwenden()
{
    if (m_tipp.isEmpty())
        return;
    QString tipp = m_tipp;
    const QStringList voll = text().split(QLatin1Char('\n'));
    const QList<Zeile> gezeigt = zeilen();
    for (int i = 0; i < gezeigt.size(); ++i)
        if (gezeigt.at(i).gekuerzt)
            tipp += QLatin1Char('\n') + voll.at(i).simplified();
    if (tipp != quickInfoText(this))
        quickInfoSetzen(this, tipp);
}

void ZeilenLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    // Every line on the spacing of the drawing's font, so the list keeps
    // its shape when one line is drawn smaller.
    const QFontMetricsF basis(font());
    const QRect raum = contentsRect();
    qreal oben = raum.top();
    for (const Zeile &z : zeilen()) {
        QFont f = font();
        f.setPixelSize(z.pixel);
        p.setFont(f);
        p.drawText(QPointF(raum.left(), oben + basis.ascent()), z.gezeigt);
        oben += zeilenabstand();
    }
}

void ZeilenLabel::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    tippAnwenden();
}

} // namespace tad::ui
