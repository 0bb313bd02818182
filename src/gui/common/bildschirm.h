#pragma once
// Windows on small screens: every top-level window of the program lies
// wholly on the available area of its screen (panels and task bars left
// out), frame and title bar included, and is no larger than that area,
// whatever the screen's size and the desktop's scale. A window whose
// contents may need more room than that puts them in a Rollbereich
// (rollbereich.h), which scrolls, and keeps its buttons outside it.

#include <QRect>

class QApplication;
class QWidget;

namespace tad::ui {

// The room for the inside of fenster on its screen: the available area
// less the window's frame (before the window manager has framed it, the
// frame of a window it did frame, else a generous guess).
QRect freierPlatz(const QWidget &fenster);

// Makes the top-level window fenster no larger than that room (a fixed
// size too) and moves it onto it.
void aufDenBildschirm(QWidget &fenster);

// From now on every top-level window is made to fit so whenever it is
// shown or grows, the toolkit's own dialogs too (once per application).
void fensterStetsAufDemBildschirm(QApplication &app);

} // namespace tad::ui
