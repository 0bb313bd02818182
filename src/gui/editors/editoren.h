#pragma once
// Opening the settings dialogs, as the menus and the overview do.

namespace tad::ui {

enum class Editor {
    Telefonanschluss, Rufnummern, Relais, Zeiten, Alarmschleifen, Texte, Scall, Codes, Kundendaten
};

// Shows the dialog modeless over the overview (it locks the main window
// itself).
void EditorZeigen(Editor e);

} // namespace tad::ui
