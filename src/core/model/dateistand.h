#pragma once
// What a settings file on disk was when the record was loaded from it or
// saved to it, and what another program has changed in it since: a save
// over such a file would throw that change away, so it is asked first.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace tad {

struct Dateistand {
    QString pfad;          // canonical; empty: the record has no file
    qint64 groesse = 0;
    QDateTime zeit;        // last modification
    QByteArray inhalt;     // the bytes read or written
};

struct Fremdaenderung {
    bool groesse = false, zeit = false, inhalt = false;
    qint64 groesseVorher = 0, groesseJetzt = 0;
    QDateTime zeitVorher, zeitJetzt;

    bool geaendert() const { return groesse || zeit || inhalt; }
};

// The file pfad as it is now, holding inhalt (just read or written).
Dateistand dateistandVon(const QString &pfad, const QByteArray &inhalt);

// What differs in the file pfad from the state gemerkt. Nothing when pfad
// is another file than gemerkt's, or is gone (then nothing of it can be
// lost); content that cannot be read now is not counted as changed.
Fremdaenderung fremdeAenderung(const Dateistand &gemerkt, const QString &pfad);

// The question before overwriting, naming each change (name = full path).
QString meldungFremdGeaendert(const QString &name, const Fremdaenderung &a);

} // namespace tad
