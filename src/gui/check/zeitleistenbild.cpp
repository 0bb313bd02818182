/*
 * Draws the statements about an event as a line of waits and steps with a lane below for each
 * duration. setzen() stores the statements, derives the time points and has anordnen() turn them
 * into horizontal positions, which paintEvent() and xFuer() then merely read. A new width runs
 * anordnen() again. The lists refer to each other by index, pieces and lanes into m_punkte and
 * points into m_aussagen, so they must be replaced together.
 */
#include "zeitleistenbild.h"
#include "core/model/stringtabelle.h"
#include "gui/common/fokusrahmen.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tad::ui {

namespace {
// sizeHint() and paintEvent() build their rows from the same values; changing a row in one of them
// means changing it in the other.
constexpr double kRand = 12, kBalken = 14, kAbstand = 6;

// The length of a wait grows with its time, more slowly than it: 1 s, 20 s
// and 12 min all stay readable on one line.
double laengeFuer(int sekunden)
{
    // Before scaling, 1 s gives 30 + 26 * log2(2) = 56, 20 s about 144 and 720 s about 277. Zero
    // or less gives 30, so a wait keeps a visible length.
    return 30 + 26 * std::log2(1.0 + std::max(0, sekunden));
}
} // namespace

Zeitleistenbild::Zeitleistenbild(QWidget *eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("picZeitleiste"));
    setAccessibleName(LadeText(text::Zeitleiste));
    setToolTip(LadeText(text::ZeitleisteLegende));
    // Reached by Tab, so a screen reader reads the timeline in words.
    setFocusPolicy(Qt::TabFocus);
    // The height is fixed to sizeHint(), which depends on the number of lanes; only the width
    // follows the window.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fokusrahmenAnlegen(this);
}

void Zeitleistenbild::setzen(const QString &beginn, const QList<Aussage> &aussagen)
{
    m_beginn = beginn;
    m_aussagen = aussagen;
    m_punkte = zeitleiste(aussagen);
    setAccessibleDescription(zeitleisteAlsText(aussagen, m_punkte));
    anordnen();
    // Another number of lanes means another height, so the layout must ask again. If the size
    // stays the same no resize follows, hence the separate update().
    updateGeometry();
    update();
}

// A caption 50 wide gives 64, one 10 wide gives the minimum of 36, which leaves room around the
// marker of a step.
double Zeitleistenbild::schrittBreite(const QString &kurz) const
{
    return std::max(36.0, fontMetrics().horizontalAdvance(kurz) + 14.0);
}

void Zeitleistenbild::anordnen()
{
    m_abschnitte.clear();
    m_nebenher.clear();
    // Natural lengths first, then all of them scaled to the width.
    // The event's name stands left of where the line starts.
    const double start = fontMetrics().horizontalAdvance(m_beginn) + 10;
    // Grows in step with m_abschnitte, so that index k means the same piece in both when the
    // positions are set.
    QList<double> laengen;
    int ende = 0;
    for (int i = 0; i < m_punkte.size(); ++i) {
        const Zeitpunkt &p = m_punkte.at(i);
        if (p.nebenher) {
            m_nebenher << i;
            continue;
        }
        const bool wartet = m_aussagen.at(p.aussage).zeit.art == Zeitangabe::Art::Wartezeit;
        m_abschnitte << Abschnitt{i, 0, 0};
        // A short wait is still as long as its caption, which stands over it.
        const double beschriftet = schrittBreite(m_aussagen.at(p.aussage).kurz);
        // A wait of 1 s has a natural length of 56; under a caption 80 wide it gets 94 instead.
        laengen << (wartet ? std::max(laengeFuer(p.bisS - p.abS), beschriftet) : beschriftet);
        ende = std::max(ende, p.bisS);
    }
    double ueber = 0; // a duration ending after the main line goes on beside it
    // Only the longest overhang counts, because the lanes share one axis. If the main line ends at
    // 60 s and a duration at 180 s, laengeFuer(120) adds about 210.
    for (int i : m_nebenher)
        if (m_punkte.at(i).bisS > ende)
            ueber = std::max(ueber, laengeFuer(m_punkte.at(i).bisS - ende));
    double natuerlich = ueber;
    for (double l : laengen)
        natuerlich += l;
    const double platz = std::max(1.0, width() - 2 * kRand - start);
    // The upper limit keeps a few pieces from being pulled across a wide window: 600 of room for a
    // natural length of 300 would give 2, but 1.6 is used. The lower one keeps pieces visible in a
    // narrow one. The inner max avoids a division by zero when there are no points.
    const double mass = std::clamp(platz / std::max(1.0, natuerlich), 0.3, 1.6);
    double x = kRand + start;
    for (int k = 0; k < m_abschnitte.size(); ++k) {
        m_abschnitte[k].x0 = x;
        x += laengen.at(k) * mass;
        m_abschnitte[k].x1 = x;
    }
    // Without pieces this is the start of the line, which xFuer() and paintEvent() then use as
    // their origin.
    m_ende = x;
    m_mass = mass;
    m_endeS = ende;
}

double Zeitleistenbild::xFuer(int sekunden) const
{
    for (const Abschnitt &a : m_abschnitte) {
        const Zeitpunkt &p = m_punkte.at(a.punkt);
        // Steps take up width but no time, so only waits can place a second. On the border of two
        // waits the earlier one wins: with 0 to 20 s and 20 to 30 s, second 20 lies at the right
        // end of the first.
        if (m_aussagen.at(p.aussage).zeit.art != Zeitangabe::Art::Wartezeit || sekunden < p.abS || sekunden > p.bisS)
            continue;
        // A wait without length would divide by zero below.
        if (p.bisS == p.abS)
            return a.x1;
        // Within one wait time runs evenly: drawn from 100 to 200 for 0 to 20 s, second 5 lies at
        // 125.
        return a.x0 + (a.x1 - a.x0) * (sekunden - p.abS) / double(p.bisS - p.abS);
    }
    // Uses the same length and scale as the overhang in anordnen(), so the end falls into the room
    // reserved there.
    if (sekunden > m_endeS)
        return m_ende + (laengeFuer(sekunden - m_endeS)) * m_mass;
    // Before any wait (the steps right at the event): where the line starts.
    return m_abschnitte.isEmpty() ? m_ende : m_abschnitte.first().x0;
}

QSize Zeitleistenbild::sizeHint() const
{
    // With a line height of 16 the rows add up to 76 without lanes, and each lane adds 22.
    const int zeile = fontMetrics().height();
    const int hoehe =
        int(zeile + kAbstand + kBalken + kAbstand + zeile + kAbstand + m_nebenher.size() * (zeile + kAbstand) + kRand);
    return {640, hoehe};
}

QSize Zeitleistenbild::minimumSizeHint() const
{
    return {240, sizeHint().height()};
}

void Zeitleistenbild::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    anordnen();
}

void Zeitleistenbild::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette &farben = palette();
    const QFontMetrics fm = fontMetrics();
    const int zeile = fm.height();
    const double oben = zeile + kAbstand, achse = oben + kBalken + kAbstand;
    const QColor text = farben.color(QPalette::WindowText);
    const QColor warten = farben.color(QPalette::Highlight);
    const QColor dauer = farben.color(QPalette::Mid);
    p.setPen(text);

    // The event's moment: a tick and its name.
    const double x0 = m_abschnitte.isEmpty() ? m_ende : m_abschnitte.first().x0;
    // The box is two lines high around the middle of the bar, so the name is centred on it, and it
    // ends 6 before the tick.
    p.drawText(QRectF(kRand, oben + kBalken / 2 - zeile, x0 - kRand - 6, 2 * zeile), Qt::AlignRight | Qt::AlignVCenter,
               m_beginn);
    p.drawLine(QPointF(x0, oben - 2), QPointF(x0, achse + 4));
    double achsenEnde = m_ende;
    for (int i : m_nebenher)
        achsenEnde = std::max(achsenEnde, xFuer(m_punkte.at(i).bisS));
    p.drawLine(QPointF(x0, achse), QPointF(achsenEnde, achse));

    const auto zeitMarke = [&](double x, int sekunden) {
        p.setPen(text);
        p.drawLine(QPointF(x, achse - 3), QPointF(x, achse + 3));
        const QString t = dauerText(sekunden);
        const double b = fm.horizontalAdvance(t);
        // Keeps the time inside the widget: a text 30 wide at x = 5 starts at 0 instead of -10.
        p.drawText(QRectF(std::clamp(x - b / 2, 0.0, width() - b), achse + 3, b, zeile), Qt::AlignCenter, t);
    };
    zeitMarke(x0, 0);
    for (const Abschnitt &a : m_abschnitte) {
        const Zeitpunkt &z = m_punkte.at(a.punkt);
        const Aussage &s = m_aussagen.at(z.aussage);
        const QRectF ueber(a.x0, oben - zeile - 2, a.x1 - a.x0, zeile);
        p.setPen(text);
        // Scaled below 1, a piece can be narrower than its caption, which is then shortened so as
        // not to run into its neighbour.
        p.drawText(ueber, Qt::AlignHCenter | Qt::AlignBottom,
                   fm.elidedText(s.kurz, Qt::ElideRight, int(a.x1 - a.x0) - 2));
        if (s.zeit.art == Zeitangabe::Art::Wartezeit) {
            QColor fuellung = warten;
            fuellung.setAlpha(90);
            p.setPen(warten);
            p.setBrush(fuellung);
            p.drawRect(QRectF(a.x0 + 1, oben, a.x1 - a.x0 - 2, kBalken));
            p.setBrush(Qt::NoBrush);
            zeitMarke(a.x1, z.bisS);
        } else {
            const QPointF m((a.x0 + a.x1) / 2, oben + kBalken / 2);
            QPainterPath raute;
            raute.moveTo(m.x(), m.y() - 6);
            raute.lineTo(m.x() + 6, m.y());
            raute.lineTo(m.x(), m.y() + 6);
            raute.lineTo(m.x() - 6, m.y());
            raute.closeSubpath();
            p.fillPath(raute, text);
        }
    }

    // A duration that ends after the main line marks its end on the axis.
    for (int i : m_nebenher)
        if (m_punkte.at(i).bisS > m_endeS)
            zeitMarke(xFuer(m_punkte.at(i).bisS), m_punkte.at(i).bisS);

    // The durations, a lane each, on the same axis.
    double y = achse + 3 + zeile + kAbstand;
    for (int i : m_nebenher) {
        const Zeitpunkt &z = m_punkte.at(i);
        const Aussage &s = m_aussagen.at(z.aussage);
        // At least 3 wide, so that a duration whose ends fall on the same spot can still be seen.
        const double von = xFuer(z.abS), bis = std::max(von + 3, xFuer(z.bisS));
        QColor rand = text;
        rand.setAlpha(140);
        p.setPen(rand);
        p.setBrush(dauer);
        p.drawRect(QRectF(von, y, bis - von, zeile));
        p.setBrush(Qt::NoBrush);
        p.setPen(text);
        // Gives the statement's own length of time, while the mark on the axis gives the second at
        // which it ends.
        const QString t = s.kurz + QStringLiteral(" · ") + dauerText(s.zeit.sekunden);
        const double b = fm.horizontalAdvance(t) + 8;
        // The label goes inside the bar if it fits, otherwise to its right: one needing 100 stands
        // inside a bar of 120 but beside one of 60.
        const QRectF feld = b <= bis - von ? QRectF(von + 4, y, bis - von - 4, zeile) : QRectF(bis + 4, y, b, zeile);
        p.drawText(feld, Qt::AlignLeft | Qt::AlignVCenter, t);
        y += zeile + kAbstand;
    }
}

} // namespace tad::ui
