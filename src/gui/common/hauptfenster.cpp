/*
 * Keeps one pointer to the current main window and answers the free functions from it, with
 * nullptr or the primary screen when there is none. The lock is a counter in the window: only the
 * steps from 0 to 1 and back reach sperreZeigen(), so nested Hauptsperre objects act as one lock.
 */
#include "hauptfenster.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include "dialoge.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"

namespace tad::ui {

namespace {
HauptfensterAnzeige *aktuell = nullptr;
}

void hauptfensterSetzen(HauptfensterAnzeige *h) { aktuell = h; }
HauptfensterAnzeige *hauptfenster() { return aktuell; }
QWidget *dialogEltern() { return aktuell ? aktuell->fenster() : nullptr; }

void ueberHauptfensterMitte(QWidget &w)
{
    QRect bezug;
    if (aktuell && aktuell->fenster())
        bezug = aktuell->fenster()->frameGeometry();
    else if (QGuiApplication::primaryScreen())
        bezug = QGuiApplication::primaryScreen()->geometry();
    QPoint ziel = bezug.center() - w.rect().center();
    // A dialog larger than the main window must not start off the screen.
    if (const QScreen *s = w.screen()) {
        const QRect frei = s->availableGeometry();
        // The left edge wins when the dialog is too wide: 1200 pixels on a screen from 0 to 999
        // give min(x, -200), then max(0, -200) = 0.
        ziel.setX(std::max(frei.left(), std::min(ziel.x(), frei.right() + 1 - w.width())));
        ziel.setY(std::max(frei.top(), std::min(ziel.y(), frei.bottom() + 1 - w.height())));
    }
    w.move(ziel);
}

void HauptfensterAnzeige::DisableMain()
{
    if (m_sperren++ == 0)
        sperreZeigen(true);
}

void HauptfensterAnzeige::EnableMain()
{
    // A surplus call is ignored, so the count cannot fall below 0.
    if (m_sperren == 0)
        return;
    if (--m_sperren == 0)
        sperreZeigen(false);
}

Hauptsperre::Hauptsperre(HauptfensterAnzeige *haupt) : m_haupt(haupt)
{
    if (m_haupt)
        m_haupt->DisableMain();
}

Hauptsperre::~Hauptsperre()
{
    // The pointers are compared before m_haupt is used, as that window may have been replaced or
    // deregistered meanwhile.
    if (m_haupt && m_haupt == aktuell)
        m_haupt->EnableMain();
}

} // namespace tad::ui
