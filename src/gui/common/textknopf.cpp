/*
 * Makes a captioned dialog button.
 */
#include "textknopf.h"
#include "core/model/stringtabelle.h"

#include <QPushButton>

namespace tad::ui {

QPushButton *textKnopf(const QString &name, int text, QWidget *eltern)
{
    auto *k = new QPushButton(LadeText(text), eltern);
    k->setObjectName(name);
    k->setAccessibleName(ohneKuerzel(k->text()));
    // In a QDialog push buttons are auto-default, so Enter could otherwise press this one.
    k->setAutoDefault(false);
    return k;
}

} // namespace tad::ui
