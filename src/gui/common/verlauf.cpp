/*
 * Paints a window background as stacked bands of darkening blue, and whitens a label's text
 * through its palette.
 */
#include "verlauf.h"

#include <QLabel>
#include <QPainter>

namespace tad::ui {

void blauerVerlauf(QPainter &p, const QSize &innen)
{
    constexpr int kBand = 5;
    const int h = qMax(1, innen.height());
    double b = 255.0;
    // Negative, so blue falls band by band: height 310 gives -2.5, and the last of 62 bands gets
    // 102.
    const double schritt = (100.0 - 255.0) * kBand / h;
    for (int y = 0; y < h; y += kBand) {
        p.fillRect(QRect(-1, y - 1, innen.width() + 1, kBand + 1), QColor(0, 0, qBound(0, int(b), 255)));
        b += schritt;
    }
}

void weisseSchrift(QLabel *l)
{
    QPalette pal = l->palette();
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(gruppe, QPalette::WindowText, Qt::white);
    l->setPalette(pal);
}

} // namespace tad::ui
