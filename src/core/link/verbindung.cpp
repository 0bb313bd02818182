#include "verbindung.h"
#include "zeitmass.h"

#include <QEventLoop>
#include <QIODevice>

namespace tad {

namespace {
// A window of Zeit ms counts Zeit \ 10 ticks.
constexpr int kTick = 10;
}

Verbindung::Verbindung(QIODevice *port, QObject *eltern) : QObject(eltern), m_port(port)
{
    // Pacing must hold to the millisecond over hundreds of characters.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Verbindung::tick);
    connect(port, &QIODevice::readyRead, this, &Verbindung::empfangen);
    connect(port, &QIODevice::aboutToClose, this, &Verbindung::stop);
}

void Verbindung::empfangen()
{
    const QByteArray neu = m_port->readAll();
    if (m_empfang)
        m_puffer += neu.left(kPufferHoechstens - m_puffer.size());
    else
        m_puffer.clear();
    switch (m_art) {
    case Art::Fenster:
    case Art::Stille:
        verlaengern();
        break;
    case Art::Takt:
        antwortImTakt();
        break;
    case Art::NurZeit:
    case Art::Keine:
        break;
    }
    pruefen();
}

// Only the last character is answered; the answer ends its wait, but not
// before half an interval has passed.
void Verbindung::antwortImTakt()
{
    if (!m_letztesZeichen) {
        m_stoerung = true;
        m_warten = false;
        return;
    }
    const qint64 rest = m_halbesIntervall - m_seitZeichen.elapsed();
    if (rest <= 0)
        m_warten = false;
    else
        m_timer.start(int(rest));
}

// Restart without resetting the count: the window stays open while
// characters arrive, up to its longest stretch.
void Verbindung::verlaengern()
{
    if (m_seit.hasExpired(m_hoechstens)) {
        m_warten = false;
    } else {
        m_tickUhr.start();
        m_getickt = 0;
        m_timer.start();
    }
}

// The ticks due since the tick last started, by the clock: a tick the
// event loop delivered late or dropped, because the machine was busy,
// counts all the same, and one delivered twice once, so a window lasts its
// time and not so many turns of a loop held up (a unit answering after it
// is no answer). Ticks of 0 ms (the fuzz target) count one per turn.
int Verbindung::faelligeTicks()
{
    const int tick = skaliert(m_tick);
    if (tick <= 0)
        return 1;
    const qint64 faellig = m_tickUhr.elapsed() / tick;
    const qint64 neu = qMax<qint64>(0, faellig - m_getickt);
    m_getickt += neu;
    return int(neu);
}

void Verbindung::tick()
{
    switch (m_art) {
    case Art::Fenster:
        m_zaehler += faelligeTicks();
        if (m_zaehler >= m_grenze)
            m_warten = false;
        break;
    case Art::Takt:
    case Art::NurZeit:
    case Art::Stille:
        m_warten = false;
        break;
    case Art::Keine:
        m_timer.stop();
        break;
    }
    pruefen();
}

void Verbindung::pruefen()
{
    if (m_schleife && (!m_warten || m_stop || (m_weiter && !m_weiter())))
        m_schleife->quit();
}

void Verbindung::schleifeLaufen(Art art, const std::function<bool()> &weiter)
{
    m_art = art;
    m_weiter = weiter;
    if (m_warten && !m_stop && (!weiter || weiter()) && m_port->isOpen()) {
        QEventLoop schleife;
        m_schleife = &schleife;
        schleife.exec();
        m_schleife = nullptr;
    }
    m_weiter = {};
}

void Verbindung::WarteTimerIni(int zeit)
{
    m_art = Art::Fenster;
    m_zaehler = 0;
    m_grenze = zeit / kTick;
    m_hoechstens = skaliert(zeit * kDehnung);
    m_seit.start();
    m_warten = true;
    m_timer.stop();
    m_tickUhr.start();
    m_getickt = 0;
    m_timer.start(skaliert(m_tick));
}

void Verbindung::warten(const std::function<bool()> &weiter)
{
    schleifeLaufen(Art::Fenster, weiter);
}

void Verbindung::senden(char c)
{
    if (m_port->isOpen())
        m_port->write(&c, 1);
}

bool Verbindung::SendString(int intervall, const QByteArray &text, Takt takt)
{
    const Art art = takt == Takt::AntwortEndetWarten ? Art::Takt : Art::NurZeit;
    intervall = skaliert(intervall);
    m_stop = false;
    m_stoerung = false;
    m_halbesIntervall = intervall / 2;
    // Each interval ends at its place in a fixed schedule, so the time the
    // event loop and a display take between two characters does not add
    // up over hundreds of them. A late interval is made up by at most half
    // of the next one; an answer that ends a wait early, or a wait held up
    // longer than an interval (an error box), starts the schedule anew. So
    // the unit never gets two characters closer than half an interval.
    QElapsedTimer uhr;
    uhr.start();
    qint64 ziel = 0;
    bool stillBisZumLetzten = true;
    for (int i = 0; i < text.size(); ++i) {
        if (!m_port->isOpen())
            return false;
        // The unit answers the last character; before it, it is silent. A
        // "G" that came earlier is not that answer: the unit may still
        // refuse the rest.
        m_letztesZeichen = i == text.size() - 1;
        if (m_letztesZeichen)
            stillBisZumLetzten = m_puffer.isEmpty();
        m_warten = true;
        m_art = art;
        ziel += intervall;
        senden(text.at(i));
        m_seitZeichen.start();
        // Started after the character went out, so that a hold-up between
        // the two cannot bring the next one closer than half an interval.
        // The unit has a whole interval to answer the last character:
        // making up a late schedule is for the characters still to go out.
        const bool antwortWarten = m_letztesZeichen && art == Art::Takt;
        m_timer.start(antwortWarten ? intervall : int(qMax<qint64>(m_halbesIntervall, ziel - uhr.elapsed())));
        emit zeichenGesendet(i);
        schleifeLaufen(art, {});
        m_timer.stop();
        if (m_stoerung) {
            m_art = Art::Keine;
            senden('E');
            m_puffer.clear();
            return false;
        }
        if (m_stop)
            return false;
        if (const qint64 jetzt = uhr.elapsed(); jetzt < ziel || jetzt > ziel + intervall)
            ziel = jetzt;
    }
    m_art = Art::Keine;
    const bool ok = stillBisZumLetzten && m_puffer == "G";
    m_puffer.clear();
    return ok;
}

void Verbindung::stilleAbwarten(int stille, const std::function<bool()> &fertig)
{
    m_warten = true;
    m_art = Art::Stille;
    m_hoechstens = skaliert(stille * kDehnung);
    m_seit.start();
    m_timer.start(skaliert(stille));
    schleifeLaufen(Art::Stille, [&] { return !fertig(); });
    m_timer.stop();
    m_art = Art::Keine;
}

void Verbindung::stop()
{
    m_stop = true;
    pruefen();
}

void Verbindung::abbrechen()
{
    m_abgebrochen = true;
    stop();
}

} // namespace tad
