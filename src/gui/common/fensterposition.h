#pragma once
// The main window's position in the program settings file: section named
// after the window's form name, keys "Left" and "Top" in twips.

#include <QString>

class QWidget;

namespace tad::ui {

// Moves w to the stored position (default 0, 0). A position off every
// screen (a monitor since removed) is not used, so the window stays
// reachable.
void PositionLaden(QWidget *w, const QString &formName);
void PositionSpeichern(const QWidget *w, const QString &formName);

// Twips and pixels at the window's logical resolution (1440 twips an inch).
int twipsZuPixel(const QWidget *w, int twips);
int pixelZuTwips(const QWidget *w, int pixel);

} // namespace tad::ui
