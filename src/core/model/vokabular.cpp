#include "vokabular.h"
#include "programmzustand.h"
#include "schleifenregeln.h"

namespace tad {

int hauptLauf(int firmware) { return firmware <= 3 ? 9000 : 9060; }
int schleifenLauf(int firmware) { return firmware <= 3 ? 9030 : 9100; }

namespace {
QStringList lauf(const Stringtabelle &tabelle, int basis)
{
    QStringList out;
    const int n = tabelle.text(basis).trimmed().toInt();
    for (int k = 1; k <= n; ++k)
        out.append(tabelle.text(basis + k));
    return out;
}
} // namespace

Vokabular vokabularFuer(int firmware, const Stringtabelle &tabelle, int sprache)
{
    return {lauf(tabelle, sprache + hauptLauf(firmware)), lauf(tabelle, sprache + schleifenLauf(firmware))};
}

void datenAngleichen(TADDaten &d, const Vokabular &v, int firmware)
{
    for (int i = 1; i <= 10; ++i)
        if (d.Haupttext(i) > v.nh() && d.Haupttext(i) < 200)
            d.Haupttext(i) = quint8(v.nh());
    for (int i = 1; i <= 3; ++i)
        if (d.Schleifentext(i) > v.ns() && d.Schleifentext(i) < 200)
            d.Schleifentext(i) = quint8(v.ns());
    schleifenmodiBegrenzen(d, stilleAlarmeWaehlbar(firmware) ? 5 : 3);
}

int wortNummer(const QStringList &woerter, const QString &wort)
{
    const int k = int(woerter.indexOf(wort));
    return k < 0 ? 0 : k + 1;
}

void WortschatzLaden()
{
    const Vokabular v = vokabularFuer(gFirmware, Stringtabelle::eingebaut(), gSprache);
    gWortHaupt = v.haupt;
    gWortSchleife = v.schleife;
    datenAngleichen(Daten, v, gFirmware);
}

} // namespace tad
