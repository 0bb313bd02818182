#pragma once
// The settings dialogs and how they are opened: one table with a row per
// dialog. The menus of the main window, its status-bar pictures and the
// overview's elements all open a dialog through EditorZeigen.
//
// Adding a dialog: write its class in this folder on the editor frame
// (editorfenster.h) and give it its row in editoren.cpp; the fields it
// edits come from its bound controls.

#include "core/model/feldtabelle.h"

#include <QList>

#include <optional>

namespace tad::ui {

enum class Editor {
    Telefonanschluss, Rufnummern, Relais, Zeiten, Alarmschleifen, Texte, Scall, Codes, Kundendaten
};

class EditorFenster;

struct EditorEintrag {
    Editor art;
    void (*zeigen)();          // opens the dialog
    EditorFenster *(*bauen)(); // builds it, not shown
};

const QList<EditorEintrag> &editorTabelle();

// Shows the dialog modeless over the overview (it locks the main window
// itself). Nothing while a dialog has no row function yet.
void EditorZeigen(Editor e);

// The record's fields the dialog edits (EditorFenster::felder), learnt once
// from the dialog built and not shown.
QList<const Feld *> editorFelder(Editor e);

// The dialog that edits the field (the armed state has none: the status
// bar switches it).
std::optional<Editor> editorFuer(const Feld &f);

} // namespace tad::ui
