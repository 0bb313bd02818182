#pragma once
// Whether the user running the program may use a serial device, and what
// to tell when not: the device, the missing right and how to get it.

#include <QString>

namespace tad {

enum class Portzugriff { Fehlt, Erlaubt, Verboten };

// Read and write for the effective user, as an open would be checked.
Portzugriff portZugriff(const QString &geraet);

// The group that owns the device node (through links), "dialout" when it
// cannot be read: membership in it gives the right to use the device.
QString geraeteGruppe(const QString &geraet);

// The sentence for a device the user may not open: names the device, the
// owning group and the command that adds the user to it.
QString meldungKeinZugriff(const QString &geraet);

} // namespace tad
