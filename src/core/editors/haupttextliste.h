#pragma once
// The main text as the texts dialog edits it: the list of words in speaking
// order, its selection, and which of the list's buttons can be used.

#include "core/model/feldtabelle.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tad {

inline constexpr int kHaupttextWoerter = 10;

class HaupttextListe {
public:
    // The words of d up to the first unused position. Numbers the vocabulary
    // does not hold (0, 200..254 from a foreign file) are kept as they are.
    static HaupttextListe ausDaten(const TADDaten &d);

    const QList<int> &nummern() const { return m_nummern; }
    int auswahl() const { return m_auswahl; }   // 0-based, -1 = none
    void waehlen(int index);

    bool addAktiv() const { return m_addAktiv; }
    bool removeAktiv() const { return m_removeAktiv; }
    bool upAktiv() const;
    bool downAktiv() const;

    // Each returns false when it refuses (the dialog beeps).
    bool hinzufuegen(int nummer);   // at the end, selected
    bool entfernen();               // the selected word; the last one is selected then
    void hoch();
    void runter();
    void leeren();

private:
    QList<int> m_nummern;
    int m_auswahl = -1;
    // As the dialog opens: adding possible, removing only after a word was added.
    bool m_addAktiv = true;
    bool m_removeAktiv = false;
};

// The word shown for a number: its vocabulary entry, or "unbekanntes Wort
// Nr. n" for one the vocabulary does not hold.
QString wortText(int nummer, const QStringList &woerter);

// Preview of the main text: every word followed by one blank.
QString haupttextVorschau(const QList<int> &nummern, const QStringList &woerter);

// The ten positions to store: each word by the first entry of the vocabulary
// with its text (so a second "-" is stored as the first), an unknown number
// unchanged, then unused positions.
VbArray<quint8, 10, 1> haupttextSpeichern(const QList<int> &nummern, const QStringList &woerter);

} // namespace tad
