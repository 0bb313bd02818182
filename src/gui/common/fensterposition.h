#pragma once
// The main window's position in the program settings file: section named
// after the window's form name, keys "Left" and "Top" in twips.

#include <QString>

class QWidget;

namespace tad::ui {

// Moves w's frame to the stored position (default 0, 0), kept on a screen
// so that its title bar can be grabbed (a monitor since removed, a value
// above the screen's edge). A window that was not moved stores back the
// very values it was placed from.
void PositionLaden(QWidget *w, const QString &formName);
void PositionSpeichern(const QWidget *w, const QString &formName);

// Twips and pixels at the window's logical resolution (1440 twips an inch).
int twipsZuPixel(const QWidget *w, int twips);
int pixelZuTwips(const QWidget *w, int pixel);

} // namespace tad::ui
