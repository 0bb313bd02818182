#pragma once
// Records and journal entries for the tests of the register, the journal
// and the history.

#include "testdaten.h"
#include "core/datenbank/journal.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"

namespace tad::test {

// A fresh record of level 7 (designation "Kunde", the delivered factory
// code) with the changes in the notation of setzen().
inline TADDaten anlagenDaten(const QString &aenderungen = QString())
{
    const Vokabular v = vokabularFuer(7, Stringtabelle::eingebaut(), 0);
    TADDaten d = standardDaten(v.nh(), v.ns(), QStringLiteral("Kunde"), QStringLiteral("4729"));
    d.FirmwareDatei = 7;
    setzen(d, aenderungen);
    return d;
}

// The journal's entries of an installation (journalDerAnlage), in the
// database of the running program; a database that cannot be read ends
// the test.
inline QList<Journaleintrag> journalDer(const QString &datei, const QString &bezeichnung)
{
    Datenbank db;
    bool ok = false;
    QList<Journaleintrag> l = journalDerAnlage(db, datei, bezeichnung, &ok);
    if (!ok)
        qFatal("%s", qPrintable(db.meldung()));
    return l;
}

} // namespace tad::test
