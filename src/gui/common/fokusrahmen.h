#pragma once
// A visible frame around a focusable widget whose children cover it
// entirely (a drawing), shown while the focus is on it or inside it,
// whatever the style makes of focus.

class QWidget;

namespace tad::ui {

// Puts the frame on w (w keeps ownership). Its object name is
// "fokusrahmen".
void fokusrahmenAnlegen(QWidget *w);

} // namespace tad::ui
