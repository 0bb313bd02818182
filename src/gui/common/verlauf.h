#pragma once
// The blue background of the splash and information windows: bands 5 units
// high, from RGB(0, 0, 255) at the top to RGB(0, 0, 100) at the bottom.

class QLabel;
class QPainter;
class QSize;

namespace tad::ui {

void blauerVerlauf(QPainter &p, const QSize &innen);
// A label's text white on that background. By its palette, not a style
// sheet: the splash is the first window, and a style sheet would build the
// style-sheet machinery before it could be drawn.
void weisseSchrift(QLabel *l);

} // namespace tad::ui
