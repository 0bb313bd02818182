#pragma once
// How assistive technology meets the overview (lesefolge.h): the drawing
// offers as its children the elements of the reading order, in that order,
// and the one named picture; decoration is left out. Each element is a
// button (the armed state a check box, the data menu a menu button) named
// "caption: value", described by the findings at it, and pressed by the
// screen reader as by a click.

#include <QLabel>

namespace tad::ui {

// A label of the drawing that is an element of its own (the armed state,
// the loop texts, the pager message, the codes): a class of its own, so it
// is announced as the element it is rather than as static text.
class ElementLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// Installs the interfaces (once for the program).
void uebersichtZugangAnmelden();

// What element w is announced as, and the findings it tells of; a change is
// announced to the screen reader. (Its quick-info keeps the caption alone.)
void elementBenennen(QWidget *w, const QString &name, const QString &beschreibung);
QString elementName(const QWidget *w);

} // namespace tad::ui
