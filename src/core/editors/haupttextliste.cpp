/*
 * Keeps the main text's word numbers in order while they are edited, and converts them from and to
 * the stored positions. ausDaten fills the list, the editing methods change it together with the
 * selection and button states, and haupttextSpeichern writes the numbers back. Word numbers count
 * from 1, whereas the selection and the list count from 0.
 */
#include "haupttextliste.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"

namespace tad {

namespace {
bool bekannt(int nummer, const QStringList &woerter) { return nummer >= 1 && nummer <= woerter.size(); }
} // namespace

HaupttextListe HaupttextListe::ausDaten(const TADDaten &d)
{
    HaupttextListe l;
    // Stops at the first free position, so words stored behind a gap are not taken over.
    for (int i = 1; i <= kHaupttextWoerter && d.Haupttext(i) != kWortFrei; ++i)
        l.m_nummern.append(d.Haupttext(i));
    return l;
}

void HaupttextListe::waehlen(int index)
{
    m_auswahl = index >= 0 && index < m_nummern.size() ? index : -1;
}

bool HaupttextListe::upAktiv() const
{
    // The position counted from 1 is 0 without a selection, so this is false then and for the
    // first word.
    return m_nummern.size() > 1 && m_auswahl + 1 > 1;
}

bool HaupttextListe::downAktiv() const
{
    // Also without a selection (position 0): it then moves nothing.
    return m_nummern.size() > 1 && m_auswahl + 1 < m_nummern.size();
}

bool HaupttextListe::hinzufuegen(int nummer)
{
    const bool frei = m_nummern.size() < kHaupttextWoerter;
    if (frei) {
        m_nummern.append(nummer);
        m_auswahl = int(m_nummern.size()) - 1;
    }
    if (m_nummern.size() == kHaupttextWoerter)
        m_addAktiv = false;
    // Set even when the word was refused, as a full list has something to remove.
    m_removeAktiv = true;
    return frei;
}

bool HaupttextListe::entfernen()
{
    const bool gewaehlt = m_auswahl >= 0;
    if (gewaehlt) {
        m_nummern.removeAt(m_auswahl);
        // Removing the only word gives 0 - 1 = -1, which is again no selection.
        m_auswahl = int(m_nummern.size()) - 1;
    }
    if (m_nummern.size() < kHaupttextWoerter)
        m_addAktiv = true;
    if (m_nummern.isEmpty())
        m_removeAktiv = false;
    return gewaehlt;
}

void HaupttextListe::hoch()
{
    if (m_auswahl >= 1) {
        m_nummern.swapItemsAt(m_auswahl, m_auswahl - 1);
        --m_auswahl;
    }
}

void HaupttextListe::runter()
{
    if (m_auswahl >= 0 && m_auswahl + 1 < m_nummern.size()) {
        m_nummern.swapItemsAt(m_auswahl, m_auswahl + 1);
        ++m_auswahl;
    }
}

void HaupttextListe::leeren()
{
    m_nummern.clear();
    m_auswahl = -1;
    m_removeAktiv = false;
    m_addAktiv = true;
}

QString wortText(int nummer, const QStringList &woerter)
{
    return bekannt(nummer, woerter) ? woerter.at(nummer - 1) : LadeText(text::UnbekanntesWort) + zahlText(nummer);
}

QString haupttextVorschau(const QList<int> &nummern, const QStringList &woerter)
{
    QString s;
    for (int n : nummern)
        s += wortText(n, woerter) + QLatin1Char(' ');
    return s;
}

VbArray<quint8, 10, 1> haupttextSpeichern(const QList<int> &nummern, const QStringList &woerter)
{
    VbArray<quint8, 10, 1> t;
    // Filled first, so positions behind the last word are stored as free.
    t.v.fill(kWortFrei);
    for (int j = 0; j < nummern.size() && j < kHaupttextWoerter; ++j) {
        const int n = nummern.at(j);
        // Going through the text merges duplicates: if entries 3 and 7 are both "-", 7 is stored
        // as 3.
        t(j + 1) = quint8(bekannt(n, woerter) ? wortNummer(woerter, woerter.at(n - 1)) : n);
    }
    return t;
}

} // namespace tad
