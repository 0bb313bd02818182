#pragma once
// The register's cache in the database: for each file what was read from
// it, valid while the file's size and time and the check's stand are the
// same. It only spares reading: the files stay the truth, and a row that
// differs from its file is read again.

#include "anlage.h"

#include <QHash>

namespace tad {

struct Cachezeile {
    Anlage anlage;   // with its search forms
    QString stand;   // pruefstand() when it was read
};

// Every cached row by its file.
QHash<QString, Cachezeile> cacheLesen(Datenbank &db, bool *ok);
// Stores rows read anew (under stand), with their search forms
// (suchformenSetzen), and forgets the files gone, in one change.
bool cacheSchreiben(Datenbank &db, const QList<Anlage> &neu, const QString &stand, const QStringList &weg);

// The local copy of a server's register: the rows it listed (those that
// differ from the copy are stored), the newest entry of each file and the
// server's time of it.
bool kopieSchreiben(Datenbank &lokal, const Datenbankort &server, const QList<Anlage> &zeilen, const QString &stand,
                    const QHash<QString, Journaleintrag> &letzte, qint64 zeit);
// When the copy of server was last brought up to date; invalid when never.
QDateTime kopieVon(Datenbank &lokal, const Datenbankort &server);

} // namespace tad
