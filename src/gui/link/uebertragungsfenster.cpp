#include "uebertragungsfenster.h"
#include "gui/common/hauptfenster.h"

#include <QTimer>

namespace tad::ui {

void Uebertragungsfenster::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (m_gestartet)
        return;
    m_gestartet = true;
    // After the show has been handled, so the window is on screen first.
    QTimer::singleShot(0, this, [this] { ablauf(); });
}

void Uebertragungsfenster::modalZeigen(QDialog &w)
{
    DisableMain();
    ueberHauptfensterMitte(w);
    w.exec();
    EnableMain();
}

} // namespace tad::ui
