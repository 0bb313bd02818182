#pragma once
// Quick-info tips: a control's short description shown when the mouse rests
// on it for one second. A control gets its text with quickInfoSetzen; the
// quick-info then follows the mouse over it by itself.

#include <QString>

class QWidget;

namespace tad::ui {

// Sets (or, with an empty text, removes) the quick-info text of a control.
void quickInfoSetzen(QWidget *control, const QString &text);
// Hides a visible or pending tip at once.
void TipAus();

} // namespace tad::ui
