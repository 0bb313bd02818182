#include "editoren.h"

namespace tad::ui {

// Placeholder: the dialogs are not built yet.
void EditorZeigen(Editor) {}

} // namespace tad::ui
