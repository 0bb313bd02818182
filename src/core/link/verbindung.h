#pragma once
// The waits of one exchange with the unit on an open port: the wait window
// of the firmware query, paced sending and the silence wait of read-back.
// Each wait runs a local event loop that a timer tick, received data or the
// closing of the port quits; nothing spins and nothing sleeps.
//
// Received characters go to the connection's receive buffer while
// collecting is on (mEmpfang), otherwise the buffer is emptied.
//
// Every time given here is at the real pace; the waits run it at the
// factor of zeitmass.h (1 in the program, smaller in tests).

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class QIODevice;
class QEventLoop;

namespace tad {

class Verbindung : public QObject {
    Q_OBJECT
public:
    explicit Verbindung(QIODevice *port, QObject *eltern = nullptr);

    void empfangSetzen(bool an) { m_empfang = an; }
    // The receive buffer of this exchange (gPuffer). It keeps the first
    // kPufferHoechstens characters; a device that never stops sending
    // cannot make it grow without bound.
    QByteArray &puffer() { return m_puffer; }
    static constexpr qsizetype kPufferHoechstens = 4096;

    // The tick of the wait windows, 10 ms. The fuzz target of the query
    // runs its windows in 0 ms ticks, one per turn of the event loop, so an
    // exchange costs no real time.
    void tickSetzen(int ms) { m_tick = ms; }

    // Wait window of Zeit ms in 10 ms ticks (limit Zeit \ 10). Every receive
    // restarts the tick without resetting the count, so the window lasts
    // while characters keep coming faster than one tick, but no longer than
    // kDehnung times Zeit: a device that never stops sending cannot hang
    // the program. The ticks are counted by the clock: one the event loop
    // could not deliver in time (a busy machine) counts all the same.
    void WarteTimerIni(int zeit);
    // Runs while the window is open and weiter() holds (checked after each
    // tick and each receive). Returns at once when the port is closed.
    void warten(const std::function<bool()> &weiter = {});

    // Whether a received character ends the current interval of a paced
    // send early (local programming: the unit answers) or only the timer
    // paces (remote programming: the local unit just passes keys on).
    enum class Takt { AntwortEndetWarten, NurZeit };

    // Sends text one character per intervall ms (on a fixed schedule that
    // an early answer restarts). True when exactly "G" came after the last
    // character and nothing before it; the buffer is emptied. False at
    // once when stopped or the port closes. With AntwortEndetWarten the
    // unit answers the last character only: a character that arrives
    // before it is no answer but a fault of the line, which stops the send
    // there and sends "E" (stoerung() then holds). Whatever arrives, two
    // characters never go out closer than half an interval.
    bool SendString(int intervall, const QByteArray &text, Takt takt = Takt::AntwortEndetWarten);
    // The last SendString was stopped by a character that was no answer.
    bool stoerung() const { return m_stoerung; }

    // Read-back: waits until stille ms passed without a character, or
    // fertig() holds (checked after each receive); at most kDehnung times
    // stille.
    void stilleAbwarten(int stille, const std::function<bool()> &fertig);

    // Ends a running wait; a paced send then returns false (mStop).
    void stop();
    bool gestoppt() const { return m_stop; }
    // The user's cancel (Abbruch, Ctrl+C, a signal): stop(), and the
    // exchange remembers that it was cancelled, not failed.
    void abbrechen();
    bool abgebrochen() const { return m_abgebrochen; }

    // Writes one character (nothing when the port is closed).
    void senden(char c);

    // How far arriving characters may stretch a wait: 500 ms become at most
    // 10 s, several times what the longest answer (a data block) takes at
    // 1200 baud.
    static constexpr int kDehnung = 20;

signals:
    // After each character SendString has put out, before its interval.
    void zeichenGesendet(int index);

private:
    enum class Art { Keine, Fenster, Takt, NurZeit, Stille };
    void empfangen();
    void antwortImTakt();
    void tick();
    void pruefen();
    void verlaengern();
    int faelligeTicks();
    void schleifeLaufen(Art art, const std::function<bool()> &weiter);

    QIODevice *m_port;
    QTimer m_timer;
    Art m_art = Art::Keine;
    std::function<bool()> m_weiter;
    QEventLoop *m_schleife = nullptr;
    QByteArray m_puffer;
    bool m_empfang = false;
    bool m_warten = false;   // mWarten
    bool m_stop = false;     // mStop
    bool m_abgebrochen = false;
    bool m_stoerung = false;
    bool m_letztesZeichen = false; // a paced send waits after its last character
    int m_halbesIntervall = 0;
    QElapsedTimer m_seitZeichen;   // since the paced send's current character went out
    int m_tick = 10;
    int m_zaehler = 0;
    int m_grenze = 0;
    QElapsedTimer m_tickUhr; // since the tick (re)started
    qint64 m_getickt = 0;    // ticks counted since then
    QElapsedTimer m_seit;   // start of the current wait
    qint64 m_hoechstens = 0;
};

} // namespace tad
