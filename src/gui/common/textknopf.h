#pragma once
// A push button of a dialog: named as the system names it, its caption from
// the string table, known to assistive tools by that caption without the
// access-key mark. Not a default button unless made one.

#include <QString>

class QPushButton;
class QWidget;

namespace tad::ui {

QPushButton *textKnopf(const QString &name, int text, QWidget *eltern);

} // namespace tad::ui
