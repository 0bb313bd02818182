#pragma once
// The settings dialogs and how they are opened: one table with a row per
// dialog. The menus of the main window, its status-bar pictures and the
// overview's elements all open a dialog through EditorZeigen.
//
// Adding a dialog: write its class in this folder on the editor frame
// (editorfenster.h) and put editorOeffnen<frmXxx> into its row in
// editoren.cpp.

#include <QList>
#include <QStringList>

#include <optional>

namespace tad::ui {

enum class Editor {
    Telefonanschluss, Rufnummern, Relais, Zeiten, Alarmschleifen, Texte, Scall, Codes, Kundendaten
};

struct EditorEintrag {
    Editor art;
    void (*zeigen)();     // opens the dialog
    QStringList felder;   // the record's fields it edits (names of the field table)
};

const QList<EditorEintrag> &editorTabelle();

// Shows the dialog modeless over the overview (it locks the main window
// itself). Nothing while a dialog has no row function yet.
void EditorZeigen(Editor e);

// The dialog that edits the field of that name (the armed state has none:
// the status bar switches it).
std::optional<Editor> editorFuer(const char *feld);

} // namespace tad::ui
