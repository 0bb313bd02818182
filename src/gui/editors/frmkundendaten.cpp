#include "frmkundendaten.h"
#include "editorhelfer.h"
#include "core/editors/zeichenfilter.h"
#include "core/model/ansitext.h"
#include "core/model/feldtabelle.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tad::ui {

namespace {

constexpr int kHilfeThema = 60;

// Row i edits the i-th customer field of the table, from KdBezeichnung on.
const Feld &kundenfeld(int i) { return (&feldVon(&TADDaten::KdBezeichnung))[i]; }

} // namespace

frmKundenDaten::frmKundenDaten() : EditorFenster(QStringLiteral("frmKundenDaten"), text::KundendatenTitel, kHilfeThema)
{
    auto *raster = new QGridLayout;
    raster->setHorizontalSpacing(12);
    for (int i = 0; i < kFelder; ++i) {
        const Feld &f = kundenfeld(i);
        Label1[i] = new QLabel(LadeText(f.text), this);
        txtkunden[i] = new QLineEdit(this);
        txtkunden[i]->setObjectName(QStringLiteral("txtkunden_%1").arg(i));
        txtkunden[i]->setMaxLength(f.breite);
        // The file keeps one byte of the ANSI code page per character;
        // anything else would be saved as "?", so it is refused (with the
        // beep) as typed, pasted or dropped.
        zeichenFiltern(txtkunden[i], [](const QString &, QChar c) { return ansiZeichen(c); });
        auswahlBeiFokus(txtkunden[i]);
        Label1[i]->setBuddy(txtkunden[i]);
        beschriften(txtkunden[i], Label1[i]->text());
        raster->addWidget(Label1[i], i, 0);
        raster->addWidget(txtkunden[i], i, 1);
        textSetzen(txtkunden[i], ohneRandLeer(feldText(Daten, f, 0)));
    }
    inhalt()->addLayout(raster);
    inhalt()->addStretch();
}

void frmKundenDaten::schreiben(TADDaten &d) const
{
    for (int i = 0; i < kFelder; ++i)
        feldTextSetzen(d, kundenfeld(i), 0, ohneRandLeer(txtkunden[i]->text()));
}

QList<const Feld *> frmKundenDaten::geschrieben() const
{
    QList<const Feld *> alle;
    for (int i = 0; i < kFelder; ++i)
        alle << &kundenfeld(i);
    return alle;
}

} // namespace tad::ui
