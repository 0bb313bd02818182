#pragma once
// The entries of one folder as the register needs them: name, size and
// time, with one status call each (a link followed once more), so reading
// a folder of 10,000 files again costs little more than the folder itself.

#include <QList>
#include <QString>

namespace tad {

struct Ordnereintrag {
    QString name;
    qint64 groesse = 0;
    qint64 geaendert = 0;   // ms since 1970
    bool verweis = false;   // a symbolic link (size and time are its target's)
};

// Every entry that is no folder and not hidden (files, links, pipes,
// devices, links to nothing), sorted by name. False when the folder cannot
// be read.
bool ordnerLesen(const QString &ordner, QList<Ordnereintrag> &eintraege);

} // namespace tad
