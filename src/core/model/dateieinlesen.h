#pragma once
// Reading a small file that comes from outside (settings files, the program
// settings, a saved data block): only a regular file is read, opened without
// blocking and checked on the open handle, so a pipe, a device or a file
// swapped for one after a check by name can neither hang nor flood the
// program; never more than a cap, so a huge or growing file is refused
// without being read.

#include <QByteArray>
#include <QString>

namespace tad {

struct Dateiinhalt {
    bool ok = false;
    bool zuGross = false;   // larger than the cap (then not read)
    QByteArray bytes;       // ok: the whole file
    QString fehler;         // not ok and not zuGross: the reason, from the string table or the system
    int fehlerNummer = 0;   // errno of the failed call (ENOENT for a missing file)
};

Dateiinhalt dateiEinlesen(const QString &pfad, qint64 hoechstens);

} // namespace tad
