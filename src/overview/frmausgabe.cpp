#include "frmausgabe.h"
#include "uebersicht.h"
#include "model/vokabular.h"

namespace tad::ui {

// Placeholder: an empty window that keeps the record in line with the
// vocabularies until the drawing exists.
frmAusgabe::frmAusgabe(QWidget *parent) : QWidget(parent) { uebersichtSetzen(this); }
frmAusgabe::~frmAusgabe()
{
    if (uebersicht() == this)
        uebersichtSetzen(nullptr);
}

void frmAusgabe::Language_Update() { WortschatzLaden(); }
void frmAusgabe::OverViewUpDate() {}
void frmAusgabe::Update()
{
    Language_Update();
    OverViewUpDate();
}

} // namespace tad::ui
