/*
 * Draws the transfer picture: the PC on the left, the unit on the right, a line between them and a
 * bubble that marks the progress. The constructor places the parts at fixed coordinates, and
 * BubbleMove() derives the bubble's place from the line's geometry, so the line must be laid out
 * before the first call.
 */
#include "uebertragungsbild.h"
#include "core/model/stringtabelle.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace tad::ui {

namespace {

constexpr int kBreite = 400, kHoehe = 60;
constexpr int kLinieY = 30;

QLabel *bild(const QString &name, const QString &datei, QSize groesse, int text, QWidget *eltern)
{
    auto *l = new QLabel(eltern);
    l->setObjectName(name);
    l->setAccessibleName(LadeText(text));
    const qreal dpr = eltern->devicePixelRatioF();
    // The pixmap is made in device pixels and then given the ratio, so drawing stays in logical
    // units and sharp: 16 x 16 at a ratio of 1.5 has 24 x 24 pixels.
    QPixmap p(groesse * dpr);
    p.setDevicePixelRatio(dpr);
    p.fill(Qt::transparent);
    QPainter maler(&p);
    QSvgRenderer(QStringLiteral(":/pictures/link/") + datei + QStringLiteral(".svg")).render(&maler, QRectF(QPointF(), groesse));
    // The painter must let go of the pixmap before the label takes it.
    maler.end();
    l->setPixmap(p);
    l->setFixedSize(groesse);
    return l;
}

} // namespace

Uebertragungsbild::Uebertragungsbild(QWidget *eltern) : QWidget(eltern)
{
    setFixedSize(kBreite, kHoehe);
    m_pc = bild(QStringLiteral("imgPC"), QStringLiteral("pc"), QSize(56, 50), text::BildPC, this);
    m_pc->move(0, kLinieY - 25);
    m_tad = bild(QStringLiteral("imgTad"), QStringLiteral("tad"), QSize(72, 50), text::BildTad, this);
    m_tad->move(kBreite - 72, kLinieY - 25);
    m_linie = new QFrame(this);
    m_linie->setObjectName(QStringLiteral("Line1"));
    m_linie->setFrameShape(QFrame::HLine);
    m_linie->setFrameShadow(QFrame::Plain);
    m_linie->setLineWidth(2);
    m_linie->setAccessibleName(LadeText(text::BildFortschritt));
    // right() of a 56 wide picture at 0 is 55, so the line starts at 59, is 265 wide and ends at
    // 324, just before the unit at 328.
    m_linie->setGeometry(m_pc->geometry().right() + 4, kLinieY - 1, m_tad->x() - m_pc->geometry().right() - 8, 3);
    m_bubble = bild(QStringLiteral("imgBubble"), QStringLiteral("blase"), QSize(16, 16), text::BildFortschritt, this);
    m_lampe = bild(QStringLiteral("imgTADProgOn"), QStringLiteral("lampe"), QSize(12, 12), text::BildProgrammieranzeige,
                   this);
    // On the unit's front, left of its keys.
    m_lampe->move(m_tad->x() + 42, m_tad->y() + 6);
    m_lampe->raise();
    BubbleMove(0, 1);
}

int Uebertragungsbild::linieAnfang() const { return m_linie->x(); }
int Uebertragungsbild::linieEnde() const { return m_linie->x() + m_linie->width(); }
int Uebertragungsbild::bubbleMitte() const { return m_bubble->x() + m_bubble->width() / 2; }

// Maps i of anzahl onto the line and centres the bubble there: 51 of 255 gives 53 of 265 pixels,
// centre 112, left edge 104. The product is formed in 64 bits against overflow, and an anzahl of 0
// puts the bubble at the start. i is not clamped, so callers keep it between 0 and anzahl.
void Uebertragungsbild::BubbleMove(int i, int anzahl)
{
    const int strecke = linieEnde() - linieAnfang();
    const int x = linieAnfang() + (anzahl > 0 ? int(qint64(i) * strecke / anzahl) : 0);
    m_bubble->move(x - m_bubble->width() / 2, kLinieY - m_bubble->height() / 2);
}

void Uebertragungsbild::lampeZeigen(bool an) { m_lampe->setVisible(an); }
// isHidden() is the lamp's own state; isVisible() would also be false while the window is not
// shown, and the toggle would then go wrong.
void Uebertragungsbild::lampeUmschalten() { m_lampe->setVisible(m_lampe->isHidden()); }
bool Uebertragungsbild::lampeAn() const { return !m_lampe->isHidden(); }

} // namespace tad::ui
