#pragma once
// What screen readers need from the common controls, written once.

#include <QAccessible>
#include <QString>

class QAction;
class QComboBox;
class QToolBar;
class QWidget;

namespace tad::ui {

// Names a combo box by what it is. On Linux the toolkit announces a combo
// box's current entry as its name and takes what it is from the label it is
// labelled by, so the name also goes into a label of its own beside the box
// (hidden where the window shows no label), and into the field of an
// editable box. Call it once the box has its place in the window.
void auswahlBenennen(QComboBox *c, const QString &name);

// A command of a tool bar that takes the focus: its button is a Tab stop,
// its quick-info and accessible description tell its key ("Drucken
// (Strg+P)", "Tastenkürzel: Strg+P"). A field placed on the bar is left alone.
void befehlZugaenglich(QAction *a, QToolBar *leiste);

// A plain widget that stands for a part a screen reader knows (a row of
// buttons drawn as a tool bar, the fields of a status bar) is announced as
// that part: role r, named name. Call it before the widget is first shown.
void bereichBenennen(QWidget *w, QAccessible::Role r, const QString &name);

} // namespace tad::ui
