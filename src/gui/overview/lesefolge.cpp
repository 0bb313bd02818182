/*
 * Holds the overview's reading order as one table and answers three questions from it: which
 * elements there are, what each is called and which entry a widget belongs to. The table is built
 * on first use and kept; it stores text numbers and value functions, not finished strings, so a
 * changed record or language shows the next time a name is asked for. The value functions turn a
 * field into words through the field table, with helpers for the values that combine several
 * fields. Lookup by widget goes through a name index built from the same table.
 */
#include "lesefolge.h"
#include "elemente.h"
#include "uebersichtstexte.h"
#include "zeichnung.h"
#include "core/model/feldanzeige.h"
#include "core/model/feldtabelle.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"

#include <QHash>
#include <QWidget>

namespace tad::ui {

namespace {

// Indexed by loop number minus one: loop 2 takes entry 1.
constexpr int kSchleife[] = {text::TexteSchleife1, text::TexteSchleife2, text::TexteSchleife3};

// The value of one field as text. The index counts from 0 and is added to the field's own first
// element number, so the default 0 means the first element whatever number the field starts at.
template <class T>
QString anzeige(const TADDaten &d, const Vokabular &v, T TADDaten::*m, int index = 0)
{
    const Feld &f = feldVon(m);
    return feldAnzeige(d, {&f, f.basis + index}, v);
}

// Like anzeige, but takes the element number as the field counts it, so loop i is passed as i with
// no offset.
template <class T>
QString anzeigeVon(const TADDaten &d, const Vokabular &v, T TADDaten::*m, int element)
{
    return feldAnzeige(d, {&feldVon(m), element}, v);
}

// Folds the parts pairwise through the two-place pattern: for a, b, c it joins a with b, then that
// result with c. One part comes back unchanged, none gives an empty string. Both parts go into a
// single arg() call, so a "%1" inside a text is not taken for a place to fill.
QString liste(const QStringList &teile)
{
    QString s = teile.value(0);
    for (qsizetype i = 1; i < teile.size(); ++i)
        s = LadeText(text::ZugangTeile).arg(s, teile.at(i));
    return s;
}

QString nummern(const TADDaten &d)
{
    QStringList gesetzt;
    // 0 comes last, as on a telephone keypad. Blank numbers are left out, so the list read aloud
    // can be shorter than ten.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0})
        if (!d.Rufnummer(n).trimmed().isEmpty())
            gesetzt << LadeText(text::ZugangElement).arg((LadeText(text::UebersichtNr) + zahlText(n)).simplified(), d.Rufnummer(n).trimmed());
    return gesetzt.isEmpty() ? LadeText(text::AnzeigeLeer) : liste(gesetzt);
}

QString schleifenTexte(const TADDaten &d, const Vokabular &v)
{
    // As the overview shows them: a word number without a word is no word.
    QStringList teile;
    for (int i = 1; i <= 3; ++i) {
        // Word numbers count from 1, the list from 0: word 3 is schleife.at(2). 0, or a number
        // above v.ns(), is read as the text for an empty value.
        const int wort = d.Schleifentext(i);
        const QString w = wort >= 1 && wort <= v.ns() ? v.schleife.at(wort - 1) : LadeText(text::AnzeigeLeer);
        teile << LadeText(text::ZugangElement).arg(LadeText(text::UebersichtText) + zahlText(i), w);
    }
    return liste(teile);
}

QString hauptText(const TADDaten &d, const Vokabular &v)
{
    const QString worte = hauptTextWorte(d, v.haupt).trimmed();
    return worte.isEmpty() ? LadeText(text::AnzeigeLeer) : worte;
}

// With Rufannahme 1 the number of rings is the value worth hearing; any other setting is told by
// the field's own text.
QString rufannahme(const TADDaten &d, const Vokabular &v)
{
    return d.Rufannahme == 1 ? anzeige(d, v, &TADDaten::RufannahmeRufe) : anzeige(d, v, &TADDaten::Rufannahme);
}

QString schleifenModus(const TADDaten &d, const Vokabular &v, int i)
{
    QString s = anzeigeVon(d, v, &TADDaten::Schleifenmodus, i);
    // The trigger is added only for 0 and 1, the same limit at which OverViewUpDate draws a
    // trigger picture; otherwise the mode stands alone.
    if (d.Ausloesung(i) <= 1)
        s = liste({s, anzeigeVon(d, v, &TADDaten::Ausloesung, i)});
    return s;
}

using Wert = std::function<QString(const TADDaten &, const Vokabular &)>;

// Binds only the member pointer; record and vocabulary come with each call, so the table never
// holds an old value.
template <class T>
Wert feld(T TADDaten::*m)
{
    return [m](const TADDaten &d, const Vokabular &v) { return anzeige(d, v, m); };
}

// The order of the entries is the order of Tab and the arrow keys, so a new element belongs where
// it should be reached. Names must match the drawing's elements, as the window looks each one up
// by name.
QList<LeseElement> aufbauen()
{
    QList<LeseElement> l = {
        {QStringLiteral("Image8"), text::TippWaehlart, 0, feld(&TADDaten::Waehlart), {}},
        {QStringLiteral("Image7"), text::TippWaehlverfahren, 0, feld(&TADDaten::Waehlverfahren), {}},
        {QStringLiteral("Image16"), text::TippRufannahme, 0, rufannahme, {}},
        {QStringLiteral("Image27"), text::TippWaehlpause, 0, feld(&TADDaten::Waehlpause), {QStringLiteral("lblWait")}},
        {QStringLiteral("lblTnummer"), text::TippTelefonnummern, 0, [](const TADDaten &d, const Vokabular &) { return nummern(d); },
         {QStringLiteral("lblTnummer")}},
        {QStringLiteral("txtScharf"), text::TippScharfschaltung, 0,
         [](const TADDaten &d, const Vokabular &) { return LadeText(d.Scharf != 0 ? text::UebersichtScharf : text::UebersichtUnscharf); },
         {QStringLiteral("txtScharf")}},
        {QStringLiteral("Image23"), text::TippScharfschaltverzoegerung, 0, feld(&TADDaten::Scharfschaltverz), {}},
        {QStringLiteral("Image24"), text::TippAlarmdauer, 0, feld(&TADDaten::Alarmdauer), {}},
        {QStringLiteral("Image25"), text::TippNetzausfall, 0, feld(&TADDaten::Netzausfallverz), {}},
        {QStringLiteral("Image18"), text::TippHaupttext, 0, hauptText, {QStringLiteral("txtHauptText")}},
        {QStringLiteral("cmdAnhoeren"), 0, 0, {}, {}},
        {QStringLiteral("lblTextS"), text::TippSchleifentexte, 0, schleifenTexte, {QStringLiteral("lblTextS")}},
        {QStringLiteral("lblScall"), text::TippNachricht, 0, feld(&TADDaten::Nachricht), {QStringLiteral("lblScall")},
         [](const TADDaten &d) { return funkrufNummerVorhanden(d) ? QString() : LadeText(text::ZugangOhneFunkruf); }},
        {QStringLiteral("lblAktivierungscode"), text::TippCodes, text::CodesAktivierungscode, feld(&TADDaten::Aktivierungscode),
         {QStringLiteral("lblAktivierungscode")}},
        {QStringLiteral("lblBestaetigungscode"), text::TippCodes, text::CodesBestaetigungscode, feld(&TADDaten::Bestaetigungscode),
         {QStringLiteral("lblBestaetigungscode")}},
    };
    for (int i = 1; i <= 3; ++i) {
        const int zusatz = kSchleife[i - 1];
        // The focusable pictures are numbered from 0, the parts whose findings they tell from 1:
        // loop 2 is Image13 number 1 with picSAlert number 2. The lambdas take i by value because
        // they outlive this loop.
        l << LeseElement{feldName("Image13", i - 1), text::TippSchleifenmodus, zusatz,
                         [i](const TADDaten &d, const Vokabular &v) { return schleifenModus(d, v, i); },
                         {feldName("picSAlert", i), feldName("imgSImp", i)}};
        l << LeseElement{feldName("Image9", i - 1), text::TippSchleifenverzoegerung, zusatz,
                         [i](const TADDaten &d, const Vokabular &v) { return anzeigeVon(d, v, &TADDaten::Ausloeseverz, i); },
                         {feldName("lblZeit", i)}};
    }
    l << LeseElement{feldName("Image3", 0), text::TippRelaismodus, text::Relais1, feld(&TADDaten::Relais1), {}};
    l << LeseElement{feldName("Image3", 1), text::TippRelaismodus, text::Relais2, feld(&TADDaten::Relais2), {}};
    l << LeseElement{QStringLiteral("Image11"), text::TippImpulsdauer, 0, feld(&TADDaten::ImpulsdauerR2), {QStringLiteral("lblImpuls")}};
    // Without a value function it is announced by its caption alone.
    l << LeseElement{QStringLiteral("Image19"), text::TippProgrammieren, 0, {}, {}};
    return l;
}

} // namespace

QString LeseElement::beschriftung() const
{
    // Text 0 marks a control that names itself; the window skips an element whose caption is
    // empty.
    if (text == 0)
        return {};
    const QString eigen = LadeText(text);
    return zusatz == 0 ? eigen : LadeText(text::ZugangTeile).arg(eigen, ohneKuerzel(LadeText(zusatz)));
}

QString LeseElement::zugangsName(const TADDaten &d, const Vokabular &v) const
{
    // Calling an empty std::function would throw, hence the test.
    return wert ? LadeText(text::ZugangElement).arg(beschriftung(), wert(d, v)) : beschriftung();
}

const QList<LeseElement> &lesefolge()
{
    // Built once and never changed, so the pointers that leseElementVon hands out stay valid.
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
    // The name alone is not enough: only a direct child of a drawing counts, so a widget elsewhere
    // with the same name gets nullptr, as does a null w.
    if (!w || !qobject_cast<const Zeichnung *>(w->parentWidget()))
        return nullptr;
    const auto i = index.constFind(w->objectName());
    return i == index.constEnd() ? nullptr : &lesefolge().at(*i);
}

} // namespace tad::ui
