#pragma once
// The check of the whole record before it goes to a unit: what can never
// work, or works otherwise than an installer would expect, judged by how
// the unit uses its settings (waehlfolge.h). One table of rules; every rule
// is a pure function of the record and the level, so the check window, the
// step before sending, tadtool and the report give the same findings.

#include "core/model/feldtabelle.h"
#include "core/model/vokabular.h"

#include <QList>
#include <QString>

#include <optional>
#include <span>

namespace tad {

enum class Schwere { Fehler, Warnung, Hinweis };

struct Befund {
    Schwere schwere;
    QString text;
    FeldElement feld;   // the setting that mends it (its editor fixes it)
    bool operator==(const Befund &) const = default;
};

// What a check looks at. The record's word numbers count in v, the
// vocabularies of level stufe. geraet: the level of the unit it is meant
// for, when that differs from stufe the settings it does not carry are
// named. werkscode: the factory personal code (empty: not compared).
struct Pruefgegenstand {
    const TADDaten &d;
    const Vokabular &v;
    int stufe;
    QString werkscode;
    std::optional<int> geraet = {};
};

// A rule's finding; its severity is the rule's.
struct Fund {
    QString text;
    FeldElement feld;
};

// One row of the rules: its severity, the fields it reads, and the
// function that finds its findings.
struct PruefRegel {
    Schwere schwere;
    QList<const Feld *> liest;
    QList<Fund> (*finden)(const Pruefgegenstand &);
};

// Every rule, each with the basis it stands on written beside it.
std::span<const PruefRegel> pruefRegeln();

// The findings of every rule, Fehler first, then Warnung, then Hinweis.
QList<Befund> einstellungenPruefen(const Pruefgegenstand &g);

// Over Daten, gFirmware, its vocabularies and the factory code.
QList<Befund> EinstellungenPruefen();

bool hatFehler(const QList<Befund> &befunde);
// True when a finding should stop a send until it is confirmed.
bool vorDemSendenZeigen(const QList<Befund> &befunde);

// "Fehler", "Warnung", "Hinweis".
QString schwereText(Schwere s);

// The finding's text for the element it names: every finding that names e.
QList<Befund> befundeZu(const QList<Befund> &befunde, const FeldElement &e);

} // namespace tad
