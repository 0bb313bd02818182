#pragma once
// The queue of this machine's entries for a firm's server, sent: each
// entry of a transfer is stored in the local database first and goes to
// the server from there, at once when it can be reached, otherwise when it
// can again. The server keeps an entry once however often it is sent (its
// id), and the local database keeps it, once sent, as part of its copy.
//
// In a program with an event loop the sending runs in a worker thread and
// is tried again every half minute while entries wait, so no window waits
// for a server; elsewhere (tadtool) it runs at once, in the caller.

#include "datenbank.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <thread>

namespace tad {

struct Sendeergebnis {
    int gesendet = 0;
    int wartend = 0;   // left in the queue
    DatenbankStatus status = DatenbankStatus::Ok;   // the server's, or the local database's
    QString meldung;
};

// Sends the whole queue to server, in batches, each one change on the
// server and one in the local database.
Sendeergebnis warteschlangeSenden(const Datenbankort &server);

class Abgleich : public QObject {
    Q_OBJECT
public:
    // What the status bar shows.
    struct Stand {
        bool server = false;       // the program settings choose a server
        bool erreichbar = true;    // the last attempt reached it (or none was made)
        int wartend = 0;
        DatenbankStatus status = DatenbankStatus::Ok;
        QString meldung;           // why the last attempt failed
    };
    ~Abgleich() override;
    const Stand &stand() const { return m_stand; }
    void imHintergrund(bool an) { m_hintergrund = an; }
    // Sends the queue to ort (the program settings' when none is given).
    void anstossen();
    void anstossen(const Datenbankort &ort);
    // Waits for a sending under way (at the end of the program).
    void beenden();

signals:
    void geaendert();

private:
    friend Abgleich &abgleich();
    Abgleich();
    void fertig(const Datenbankort &ort, const Sendeergebnis &e);

    Stand m_stand;
    bool m_hintergrund = false;
    bool m_nochmal = false;
    std::unique_ptr<std::thread> m_arbeiter;
    QTimer m_wiederholen;
};

// The one of this process, in the thread that first asks for it.
Abgleich &abgleich();

// "Register nicht erreichbar — 3 Einträge warten" (the status bar; empty
// while the register is reached or kept locally).
QString abgleichText(const Abgleich::Stand &s);

} // namespace tad
