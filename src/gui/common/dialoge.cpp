#include "dialoge.h"
#include "echtedialoge.h"
#include "core/model/stringtabelle.h"

namespace tad::ui {

namespace {
Dialoge *installiert = nullptr;
}

Dialoge &dialoge()
{
    static EchteDialoge echte;
    return installiert ? *installiert : echte;
}

void dialogeSetzen(Dialoge *d) { installiert = d; }

QString programmTitel() { return LadeText(9500); }

Antwort meldung(QWidget *eltern, const Meldung &m) { return dialoge().meldung(eltern, m); }
void piep() { dialoge().piep(); }
void HilfeThema(int thema) { dialoge().hilfeThema(thema); }

} // namespace tad::ui
