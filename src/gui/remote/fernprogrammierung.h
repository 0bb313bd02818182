#pragma once
// "Programmieren &fern" inside the main window's frame (quick-info off,
// main window locked, refused when Offline): the instructions, then,
// unless the user cancelled them, the transfer window. Cancelling the
// instructions leaves the port untouched.

namespace tad::ui {

void FernProgrammieren();

} // namespace tad::ui
