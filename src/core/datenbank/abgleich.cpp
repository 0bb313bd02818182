#include "abgleich.h"
#include "journal.h"
#include "registerort.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"

#include <QCoreApplication>

namespace tad {

namespace {

constexpr int kBatch = 500;
constexpr int kWiederholenMs = 30000;

} // namespace

Sendeergebnis warteschlangeSenden(const Datenbankort &server)
{
    Sendeergebnis e;
    Datenbank lokal(lokaleDatenbank());
    bool ok = lokal.bereit();
    QList<Journaleintrag> batch = ok ? wartendeEintraege(lokal, kBatch, &ok) : QList<Journaleintrag>();
    if (!ok) {
        e.status = lokal.status();
        e.meldung = lokal.meldung();
        return e;
    }
    // Also with nothing to send: whether the server answers is what the
    // status bar shows.
    // The one trying is the one that waits for a server found away before.
    Datenbank ziel(server, Anlauf::Erneut);
    if (!ziel.bereit()) {
        e.status = ziel.status();
        e.meldung = ziel.meldung();
        e.wartend = int(batch.size()) < kBatch ? int(batch.size()) : anzahlWartend(lokal, &ok);
        return e;
    }
    while (ok && !batch.isEmpty()) {
        ok = ziel.bereit() && ziel.beginnen();
        for (const Journaleintrag &j : batch)
            ok = ok && eintragSpeichern(ziel, j);
        ok = ok && ziel.abschliessen();
        if (!ok) {
            ziel.verwerfen();
            e.status = ziel.status();
            e.meldung = ziel.meldung();
            break;
        }
        // Removed here only after the server has them; a program that ends
        // in between sends them again, and the server keeps each once.
        if (!alsGesendetVermerken(lokal, batch)) {
            e.status = lokal.status();
            e.meldung = lokal.meldung();
            break;
        }
        e.gesendet += int(batch.size());
        batch = wartendeEintraege(lokal, kBatch, &ok);
    }
    bool gezaehlt = false;
    e.wartend = anzahlWartend(lokal, &gezaehlt);
    return e;
}

Abgleich::Abgleich()
{
    m_wiederholen.setInterval(kWiederholenMs);
    connect(&m_wiederholen, &QTimer::timeout, this, [this] { anstossen(); });
}

Abgleich::~Abgleich() { beenden(); }

void Abgleich::anstossen() { anstossen(registerOrt()); }

void Abgleich::anstossen(const Datenbankort &ort)
{
    m_stand.server = ort.istServer();
    if (!ort.istServer())
        return;
    if (m_arbeiter) {
        m_nochmal = true;
        return;
    }
    if (!m_hintergrund || !QCoreApplication::instance()) {
        fertig(ort, warteschlangeSenden(ort));
        return;
    }
    m_arbeiter = std::make_unique<std::thread>([this, ort] {
        const Sendeergebnis e = warteschlangeSenden(ort);
        QMetaObject::invokeMethod(this, [this, ort, e] { fertig(ort, e); }, Qt::QueuedConnection);
    });
}

void Abgleich::beenden()
{
    if (m_arbeiter && m_arbeiter->joinable())
        m_arbeiter->join();
    m_arbeiter.reset();
    m_wiederholen.stop();
}

void Abgleich::fertig(const Datenbankort &ort, const Sendeergebnis &e)
{
    if (m_arbeiter && m_arbeiter->joinable())
        m_arbeiter->join();
    m_arbeiter.reset();
    m_stand.status = e.status;
    m_stand.meldung = e.meldung;
    m_stand.wartend = e.wartend;
    m_stand.erreichbar = e.status == DatenbankStatus::Ok;
    // Tried again while entries wait or the server is away, so the bar
    // says when it is back.
    if (m_hintergrund) {
        if ((e.wartend > 0 || !m_stand.erreichbar) && !m_wiederholen.isActive())
            m_wiederholen.start();
        else if (e.wartend == 0 && m_stand.erreichbar)
            m_wiederholen.stop();
    }
    emit geaendert();
    if (m_nochmal) {
        m_nochmal = false;
        anstossen(ort);
    }
}

QString abgleichText(const Abgleich::Stand &s)
{
    if (!s.server || s.erreichbar)
        return QString();
    if (s.wartend == 0)
        return LadeText(text::RegisterNichtErreichbar);
    return s.wartend == 1 ? LadeText(text::RegisterWartetEiner) : LadeText(text::RegisterWartenN).arg(s.wartend);
}

Abgleich &abgleich()
{
    static Abgleich a;
    return a;
}

} // namespace tad
