/*
 * Shows the instructions first and builds the transfer window only after OK, because its
 * constructor already opens the port.
 */
#include "fernprogrammierung.h"
#include "frmfernintro.h"
#include "frmfernsend.h"
#include "gui/common/hauptfenster.h"

namespace tad::ui {

void FernProgrammieren()
{
    QWidget *eltern = dialogEltern();
    frmFernIntro intro(eltern);
    if (intro.exec() != QDialog::Accepted)
        return;
    frmFernSend senden(eltern);
    Uebertragungsfenster::modalZeigen(senden);
}

} // namespace tad::ui
