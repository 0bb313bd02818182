#pragma once
// Quick-info tips: a control's short description shown when the mouse rests
// on it for one second. A control gets its text with quickInfoSetzen; the
// quick-info then follows the mouse over it by itself.

#include <QString>

class QWidget;

namespace tad::ui {

// Sets (or, with an empty text, removes) the quick-info text of a control,
// which is also its accessible name.
void quickInfoSetzen(QWidget *control, const QString &text);
// The quick-info text a control was given (empty when none).
QString quickInfoText(const QWidget *control);
// Hides a visible or pending tip at once.
void TipAus();

// How long the mouse rests before the tip shows.
inline constexpr int kQuickInfoVerzoegerungMs = 1000;
// For tests: another rest from now on, also for a tip already pending, so
// they prove before and after it without depending on the machine's speed.
void quickInfoVerzoegerungSetzen(int ms);

// Mouse movement over w hides the tip (backgrounds, bars, plain fields).
void quickInfoAusBeiBewegung(QWidget *w);
// The tip window (created on first use), for the windows that show it.
QWidget *quickInfoFenster();
// Unloads the tip window (the main window closes).
void quickInfoEntladen();
// Keeps a window on screen (moved left / up where it would stick out) and
// shows it on top without activating it.
void BubbleMove(QWidget *fenster);

} // namespace tad::ui
