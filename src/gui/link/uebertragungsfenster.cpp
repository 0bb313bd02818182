#include "uebertragungsfenster.h"
#include "gui/common/fensterposition.h"
#include "gui/common/hauptfenster.h"

#include <QTimer>

namespace tad::ui {

void Uebertragungsfenster::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Show events can come again, for instance after minimising, but the exchange must run once
    // per window.
    if (m_gestartet)
        return;
    m_gestartet = true;
    // After the show has been handled, so the window is on screen first.
    QTimer::singleShot(0, this, [this] { ablauf(); });
}

void Uebertragungsfenster::groesseFestlegen(int breite, int hoehe)
{
    setFixedSize(qMax(twipsZuPixel(this, breite), sizeHint().width()),
                 qMax(twipsZuPixel(this, hoehe), sizeHint().height()));
}

void Uebertragungsfenster::modalZeigen(QDialog &w)
{
    // Held until exec() has returned, so the main window is released only after w has closed.
    const Hauptsperre sperre;
    ueberHauptfensterMitte(w);
    w.exec();
}

} // namespace tad::ui
