#pragma once
// Small builders for the controls of the settings dialogs, so every dialog
// names, labels and filters its controls the same way.

#include "core/editors/zeichenfilter.h"
#include "core/model/stringtabelle.h"
#include "gui/common/optionsgruppe.h"

#include <QList>
#include <QString>

class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace tad::ui {

// Option buttons name_0, name_1, ... with the caption strings texte, added to
// gruppe and lay; the group's ids are the indices. None is selected yet. Tab
// enters the group at its selected option; the arrow keys select the
// neighbouring one. (A dialog's option group is an Optionsfeld.)
void optionenFuellen(QButtonGroup *gruppe, const QString &name, const QList<int> &texte, QWidget *eltern,
                     QBoxLayout *lay);
// The options of g say with each of them which frame they belong to (the
// same options in several frames: "für Alarmanlage" of which relay).
void optionenBeschreiben(QButtonGroup *g, const QGroupBox *rahmen);

// The read-only multi-line hint panel; its text is never read back.
QPlainTextEdit *hinweisPanel(const QString &name, QWidget *eltern);

// Entering box selects its whole text; leaving it removes the selection
// (cursor to the start), as every text box of the dialogs does.
void auswahlBeiFokus(QLineEdit *box);

// Lets into box only what regel takes, whether typed, pasted or dropped; a
// refused character beeps. Backspace and deleting always work.
void zeichenFiltern(QLineEdit *box, ZeichenRegel regel);
// Puts a text into a box as the program has it (a stored value, a mark
// added), past its filter: what is stored is shown as it is.
void textSetzen(QLineEdit *box, const QString &text);

} // namespace tad::ui
