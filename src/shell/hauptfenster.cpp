/*
 * Keeps a pointer to the current main window and passes locking calls on to it, or ignores them
 * without one.
 */
#include "hauptfenster.h"

namespace tad::ui {

namespace {
HauptfensterAnzeige *aktuell = nullptr;
}

void hauptfensterSetzen(HauptfensterAnzeige *h) { aktuell = h; }
HauptfensterAnzeige *hauptfenster() { return aktuell; }

void DisableMain()
{
    if (aktuell)
        aktuell->DisableMain();
}

void EnableMain()
{
    if (aktuell)
        aktuell->EnableMain();
}

} // namespace tad::ui
