#pragma once
// The overview for the keyboard and for screen readers: the elements a
// person steps through with Tab or the arrow keys, in reading order (the
// line column top down, the unit, the loops and relays, the PC), each
// announced by its caption and the value it shows ("Alarmdauer: 20 s").
// Enter runs what a left click runs, F1 or the context-menu key opens the
// help topic a right click opens (elementaktionen.h).
//
// An element that repeats (loops, relays, codes) adds which one it is to
// its caption: "Schleifenverzögerung, Schleife 2". Its description carries
// the findings of the check shown at the parts of the drawing it stands for.
// Pictures that only decorate the drawing are left out; the one picture with
// a meaning of its own and no element over it (the arm report by telephone)
// is named.

#include "core/model/taddaten.h"
#include "core/model/vokabular.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace tad::ui {

struct LeseElement {
    QString name;         // objectName of the element that takes the focus
    int text = 0;         // its caption: the quick-info text
    int zusatz = 0;       // which one: "Schleife &2", "Relais &1", "&Aktivierungscode"
    // The value it shows; empty for a command (the data menu) and for the
    // controls that name themselves (cmdAnhoeren).
    std::function<QString(const TADDaten &, const Vokabular &)> wert;
    QStringList zeigt;    // the parts of the drawing whose findings it announces
    // What its look tells beyond the value (the pager message greyed), or "".
    std::function<QString(const TADDaten &)> hinweis = {};

    // "Alarmdauer", "Alarmschleifenmodus, Schleife 1"; empty for a control
    // that names itself.
    QString beschriftung() const;
    // What it is announced as: "Alarmdauer: 20 s".
    QString zugangsName(const TADDaten &d, const Vokabular &v) const;
};

// The elements in reading order, cmdAnhoeren among them at its place.
const QList<LeseElement> &lesefolge();

// The reading-order element w is, when w is one in an overview.
const LeseElement *leseElementVon(const QWidget *w);

// The one picture that is named although no element lies over it.
inline constexpr auto kBenanntesBild = "imgPhone";

} // namespace tad::ui
