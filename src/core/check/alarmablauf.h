#pragma once
// What the unit does on an alarm of each loop, in words: the numbers it
// dials in order, who each reaches, what a person hears or a control
// centre or pager receives, after which delay. Built only from how the
// unit uses its settings (waehlfolge.h).

#include "core/model/taddaten.h"
#include "core/model/vokabular.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tad {

struct AblaufSchleife {
    int schleife;
    QString titel;        // "Schleife 1: Alarmschleife (nur wenn das Gerät scharf ist)"
    QStringList zeilen;   // empty for a loop that reports nothing
};

QList<AblaufSchleife> alarmAblauf(const TADDaten &d, const Vokabular &v, int stufe);

// The three loops as text: each title, then its lines indented.
QString alarmAblaufText(const QList<AblaufSchleife> &ablauf);

} // namespace tad
