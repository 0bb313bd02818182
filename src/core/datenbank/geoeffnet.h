#pragma once
// Who has which installation open, so that two technicians do not work on
// one unit's settings unawares: while a program has a settings file open,
// a row in the register's database names the file, who and where, since
// when, and a heartbeat renewed every minute. A program that ends says so;
// one that does not (switched off, no network) is forgotten once its
// heartbeat is older than kGeoeffnetAblaufMs; at once when it was a run of
// the same machine that no longer runs (laufBeendet: kill -9, a crash, an
// earlier boot). All times are the database's.

#include "datenbank.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QTimer>

namespace tad {

inline constexpr qint64 kGeoeffnetAblaufMs = 5 * 60 * 1000;
inline constexpr int kHerzschlagMs = 60 * 1000;

struct Oeffnung {
    QString datei;
    QString techniker;
    QString rechner;
    QString programm;
    QDateTime seit;
};

// The others that have datei open now (heartbeat within the expiry, and
// not a run that has ended), oldest first; never this run's own row. The
// rows of ended runs found are removed.
QList<Oeffnung> andereOeffnungen(Datenbank &db, const QString &datei, const QString &sitzung, bool *ok);
// This run has datei open (the row made, or its heartbeat renewed).
bool oeffnungMelden(Datenbank &db, const QString &datei, const QString &sitzung);
// This run's rows gone (the file closed, another loaded, the program ended).
bool oeffnungBeenden(Datenbank &db, const QString &sitzung);

// "Diese Anlage ist auch bei K. Weber (laptop-3, tad-remote) geöffnet, seit 12.03.2027 10:15."
QString oeffnungText(const Oeffnung &o);

// The open installation of this program run, kept in the register the
// settings choose: its row made when a file is opened, renewed every
// minute while it stays open, removed when another is opened or the
// program ends. Nothing here waits for a server that cannot be reached
// longer than a connection's short wait, and nothing fails the caller.
class Anwesenheit : public QObject {
    Q_OBJECT
public:
    Anwesenheit();
    ~Anwesenheit() override;
    // Opens datei (empty: none); returns who else has it open.
    QList<Oeffnung> oeffnen(const QString &datei);
    void schliessen();
    const QString &sitzung() const { return m_sitzung; }

private:
    void herzschlag();

    QString m_sitzung;
    QString m_datei;
    QTimer m_takt;
};

} // namespace tad
