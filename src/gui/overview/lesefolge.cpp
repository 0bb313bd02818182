#include "lesefolge.h"
#include "elemente.h"
#include "uebersichtstexte.h"
#include "zeichnung.h"
#include "core/model/feldanzeige.h"
#include "core/model/feldtabelle.h"
#include "core/model/stringtabelle.h"

#include <QHash>
#include <QWidget>

namespace tad::ui {

namespace {

constexpr int kTxtName = 4800, kTxtTeile = 4801, kTxtOhneFunkruf = 4802;
constexpr int kTxtNr = 710, kTxtText = 750, kTxtScharf = 760, kTxtUnscharf = 770, kTxtLeer = 9873;
constexpr int kSchleife1 = 1520, kSchleifenAbstand = 10, kRelais1 = 1201, kRelais2 = 1210;

template <class T>
QString anzeige(const TADDaten &d, const Vokabular &v, T TADDaten::*m, int index = 0)
{
    const Feld &f = feldVon(m);
    return feldAnzeige(d, {&f, f.basis + index}, v);
}

template <class T>
QString anzeigeVon(const TADDaten &d, const Vokabular &v, T TADDaten::*m, int element)
{
    return feldAnzeige(d, {&feldVon(m), element}, v);
}

QString liste(const QStringList &teile)
{
    QString s = teile.value(0);
    for (qsizetype i = 1; i < teile.size(); ++i)
        s = LadeText(kTxtTeile).arg(s, teile.at(i));
    return s;
}

QString nummern(const TADDaten &d)
{
    QStringList gesetzt;
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0})
        if (!d.Rufnummer(n).trimmed().isEmpty())
            gesetzt << LadeText(kTxtName).arg((LadeText(kTxtNr) + zahlText(n)).simplified(), d.Rufnummer(n).trimmed());
    return gesetzt.isEmpty() ? LadeText(kTxtLeer) : liste(gesetzt);
}

QString schleifenTexte(const TADDaten &d, const Vokabular &v)
{
    QStringList teile;
    for (int i = 1; i <= 3; ++i)
        teile << LadeText(kTxtName).arg(LadeText(kTxtText) + zahlText(i), anzeigeVon(d, v, &TADDaten::Schleifentext, i));
    return liste(teile);
}

QString hauptText(const TADDaten &d, const Vokabular &v)
{
    const QString worte = hauptTextWorte(d, v.haupt).trimmed();
    return worte.isEmpty() ? LadeText(kTxtLeer) : worte;
}

QString rufannahme(const TADDaten &d, const Vokabular &v)
{
    return d.Rufannahme == 1 ? anzeige(d, v, &TADDaten::RufannahmeRufe) : anzeige(d, v, &TADDaten::Rufannahme);
}

QString schleifenModus(const TADDaten &d, const Vokabular &v, int i)
{
    QString s = anzeigeVon(d, v, &TADDaten::Schleifenmodus, i);
    if (d.Ausloesung(i) <= 1)
        s = liste({s, anzeigeVon(d, v, &TADDaten::Ausloesung, i)});
    return s;
}

using Wert = std::function<QString(const TADDaten &, const Vokabular &)>;

template <class T>
Wert feld(T TADDaten::*m)
{
    return [m](const TADDaten &d, const Vokabular &v) { return anzeige(d, v, m); };
}

QList<LeseElement> aufbauen()
{
    QList<LeseElement> l = {
        {QStringLiteral("Image8"), 810, 0, feld(&TADDaten::Waehlart), {}},
        {QStringLiteral("Image7"), 940, 0, feld(&TADDaten::Waehlverfahren), {}},
        {QStringLiteral("Image16"), 930, 0, rufannahme, {}},
        {QStringLiteral("Image27"), 960, 0, feld(&TADDaten::Waehlpause), {QStringLiteral("lblWait")}},
        {QStringLiteral("lblTnummer"), 800, 0, [](const TADDaten &d, const Vokabular &) { return nummern(d); },
         {QStringLiteral("lblTnummer")}},
        {QStringLiteral("txtScharf"), 850, 0,
         [](const TADDaten &d, const Vokabular &) { return LadeText(d.Scharf != 0 ? kTxtScharf : kTxtUnscharf); },
         {QStringLiteral("txtScharf")}},
        {QStringLiteral("Image23"), 840, 0, feld(&TADDaten::Scharfschaltverz), {}},
        {QStringLiteral("Image24"), 860, 0, feld(&TADDaten::Alarmdauer), {}},
        {QStringLiteral("Image25"), 900, 0, feld(&TADDaten::Netzausfallverz), {}},
        {QStringLiteral("Image18"), 910, 0, hauptText, {QStringLiteral("txtHauptText")}},
        {QStringLiteral("cmdAnhoeren"), 0, 0, {}, {}},
        {QStringLiteral("lblTextS"), 920, 0, schleifenTexte, {QStringLiteral("lblTextS")}},
        {QStringLiteral("lblScall"), 820, 0, feld(&TADDaten::Nachricht), {QStringLiteral("lblScall")},
         [](const TADDaten &d) { return funkrufNummerVorhanden(d) ? QString() : LadeText(kTxtOhneFunkruf); }},
        {QStringLiteral("lblAktivierungscode"), 830, 1710, feld(&TADDaten::Aktivierungscode),
         {QStringLiteral("lblAktivierungscode")}},
        {QStringLiteral("lblBestaetigungscode"), 830, 1720, feld(&TADDaten::Bestaetigungscode),
         {QStringLiteral("lblBestaetigungscode")}},
    };
    for (int i = 1; i <= 3; ++i) {
        const int zusatz = kSchleife1 + (i - 1) * kSchleifenAbstand;
        l << LeseElement{feldName("Image13", i - 1), 890, zusatz,
                         [i](const TADDaten &d, const Vokabular &v) { return schleifenModus(d, v, i); },
                         {feldName("picSAlert", i), feldName("imgSImp", i)}};
        l << LeseElement{feldName("Image9", i - 1), 880, zusatz,
                         [i](const TADDaten &d, const Vokabular &v) { return anzeigeVon(d, v, &TADDaten::Ausloeseverz, i); },
                         {feldName("lblZeit", i)}};
    }
    l << LeseElement{feldName("Image3", 0), 870, kRelais1, feld(&TADDaten::Relais1), {}};
    l << LeseElement{feldName("Image3", 1), 870, kRelais2, feld(&TADDaten::Relais2), {}};
    l << LeseElement{QStringLiteral("Image11"), 865, 0, feld(&TADDaten::ImpulsdauerR2), {QStringLiteral("lblImpuls")}};
    l << LeseElement{QStringLiteral("Image19"), 950, 0, {}, {}};
    return l;
}

} // namespace

QString LeseElement::beschriftung() const
{
    if (text == 0)
        return {};
    const QString eigen = LadeText(text);
    return zusatz == 0 ? eigen : LadeText(kTxtTeile).arg(eigen, ohneKuerzel(LadeText(zusatz)));
}

QString LeseElement::zugangsName(const TADDaten &d, const Vokabular &v) const
{
    return wert ? LadeText(kTxtName).arg(beschriftung(), wert(d, v)) : beschriftung();
}

const QList<LeseElement> &lesefolge()
{
    static const QList<LeseElement> l = aufbauen();
    return l;
}

const LeseElement *leseElementVon(const QWidget *w)
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        for (int i = 0; i < lesefolge().size(); ++i)
            h.insert(lesefolge().at(i).name, i);
        return h;
    }();
    if (!w || !qobject_cast<const Zeichnung *>(w->parentWidget()))
        return nullptr;
    const auto i = index.constFind(w->objectName());
    return i == index.constEnd() ? nullptr : &lesefolge().at(*i);
}

} // namespace tad::ui
