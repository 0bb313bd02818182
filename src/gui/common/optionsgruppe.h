#pragma once
// Option groups and their frames by keyboard, the same in every window:
// Tab (or the window opening) enters a group at its selected option, the
// arrow keys select the neighbouring one, and a frame's access key reaches
// its first control, for an option group its selected option.

#include <QString>

class QButtonGroup;
class QGroupBox;
class QWidget;

namespace tad::ui {

// Accessible name of w: the caption it is known by, access key removed.
void beschriften(QWidget *w, const QString &beschriftung);

// A frame with caption string textNr (its access key focuses the frame's
// first control, for an option group its selected option).
QGroupBox *rahmen(const QString &name, int textNr, QWidget *eltern);

// The keyboard of an option group for every option in g (call once its
// options are added; again after adding more).
void optionenTastatur(QButtonGroup *g);

// Where the focus goes for w: for an unselected option of a group with an
// enabled selected one, that one; otherwise w.
QWidget *fokusZiel(QWidget *w);

} // namespace tad::ui
