#pragma once
// The blue background of the splash and information windows: bands 5 units
// high, from RGB(0, 0, 255) at the top to RGB(0, 0, 100) at the bottom.

class QPainter;
class QSize;

namespace tad::ui {

void blauerVerlauf(QPainter &p, const QSize &innen);

} // namespace tad::ui
