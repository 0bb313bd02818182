#include "dialoge.h"
#include "echtedialoge.h"
#include "core/model/ausgabeziel.h"
#include "core/model/stringtabelle.h"

#include <QAbstractButton>
#include <QPrinter>
#include <QShortcut>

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

QString programmTitel()
{
    return LadeText(text::ProgrammTitel);
}

Antwort meldung(QWidget *eltern, const Meldung &m) { return dialoge().meldung(eltern, m); }
void piep() { dialoge().piep(); }
void HilfeThema(int thema) { dialoge().hilfeThema(thema); }

bool druckerWahlGeprueft(QWidget *eltern, QPrinter *drucker, const QString &pdfDatei)
{
    for (;;) {
        if (!dialoge().druckerWahl(eltern, drucker, pdfDatei))
            return false;
        const QString datei = drucker->outputFileName();
        const Ausgabeziel z = datei.isEmpty() ? Ausgabeziel::Frei : fremdeAusgabePruefen(datei);
        if (z == Ausgabeziel::Frei)
            return true;
        Meldung m;
        m.symbol = Symbol::Ausrufezeichen;
        m.titel = programmTitel();
        m.text = meldungAusgabeziel(z, datei);
        meldung(eltern, m);
    }
}

void hilfeAnbinden(QWidget *fenster, int thema, QAbstractButton *knopf)
{
    // Bound to the window and its children, so it also holds in a settings
    // dialog inside the main window (whose own F1 is off while it is locked).
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), fenster);
    f1->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(f1, &QShortcut::activated, fenster, [thema] { HilfeThema(thema); });
    if (knopf)
        QObject::connect(knopf, &QAbstractButton::clicked, fenster, [thema] { HilfeThema(thema); });
}

} // namespace tad::ui
