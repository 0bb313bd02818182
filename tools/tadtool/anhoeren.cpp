/*
 * Turns a loaded record into the list of words a caller hears, then either speaks them or writes
 * them as a WAV file. Both ways start from the same word list, and word numbers coming back from
 * the voice or the synthesis are positions in it. Failures leave as a Fehler exception, while a
 * stopped playback returns an exit code.
 */
#include "anhoeren.h"
#include "anzeige.h"
#include "befehle.h"
#include "dateiarbeit.h"
#include "fehler.h"
#include "standardkanaele.h"
#include "unterbrechung.h"

#include "core/check/waehlfolge.h"
#include "core/model/dateischreiben.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/sprache/sprecher.h"
#include "core/sprache/synthese.h"
#include "core/sprache/wavdatei.h"

#include <QEventLoop>

namespace tadtool {

using namespace tad;

namespace {
// The value was checked with every option's value before the command ran.
std::optional<int> schleifeLesen(const Aufruf &a)
{
    const auto wert = a.werte.constFind(QStringLiteral("--schleife"));
    if (wert == a.werte.constEnd())
        return std::nullopt;
    return wert->toInt();
}

void sprachfehler(const SprachErgebnis &e)
{
    if (!e.ok())
        throw Fehler(kEingabeFehler, sprachMeldung(e));
}

QString wortZeile(const Aufnahme &aus, const QStringList &worte, const Wortmarke &m)
{
    // Converts a sample position to milliseconds: sample 12000 at a rate of 8000 gives 12000 *
    // 1000 / 8000 = 1500. A rate of 0 counts as 1, so the division cannot fail.
    return LadeText(text::AnhoerenWortZeile).arg(m.probe * 1000 / std::max(1, aus.rate)).arg(worte.at(m.wort));
}

// Played on a worker while the event loop here waits for the end or for
// Ctrl+C, which stops the voice.
int abspielen(const QStringList &worte, QTextStream &out)
{
    Unterbrechung strgC;
    Sprecher sprecher;
    QEventLoop warten;
    SprachErgebnis ende;
    // Flushed after each word, so the text keeps pace with the voice instead of appearing in one
    // block at the end.
    QObject::connect(&sprecher, &Sprecher::wortBeginnt, &sprecher, [&](int wort) {
        out << worte.at(wort) << '\n';
        out.flush();
    });
    QObject::connect(&sprecher, &Sprecher::beendet, &warten, [&](const SprachErgebnis &e) {
        ende = e;
        warten.quit();
    });
    QObject::connect(&strgC, &Unterbrechung::unterbrochen, &sprecher, &Sprecher::stoppen);
    // Speaking starts only once all three connections stand; a signal sent earlier would find no
    // receiver, and the loop below ends only through beendet.
    sprecher.sprechen(worte);
    warten.exec();
    // Tested before sprachfehler so that a stop by the user ends with the exit code alone, without
    // a message.
    if (ende.status == SprachStatus::Abgebrochen)
        return kEingabeFehler;
    sprachfehler(ende);
    return kErfolg;
}
} // namespace

int anhoeren(const Lauf &l)
{
    const std::optional<int> schleife = schleifeLesen(l.a);
    laden(l.a.dateien.at(0), l.a.firmware, l.err);
    const QStringList worte = anhoerWorte(Daten, zustand().vokabular(), schleife);
    const auto wav = l.a.werte.constFind(QStringLiteral("--wav"));
    if (wav == l.a.werte.constEnd())
        return abspielen(worte, l.out);
    // The target is checked together with the input file before any synthesis or writing.
    zielePruefen(l.a.dateien, {*wav});
    Aufnahme aus;
    sprachfehler(synthetisieren(worte, aus));
    QString fehler;
    if (!bytesSicherSchreiben(schreibPfad(*wav), wavBytes(aus), &fehler))
        throw Fehler(kEingabeFehler, meldungSchreibfehler(steuerzeichenMaskiert(*wav), fehler));
    // The WAV itself may be standard output: then the words stay off it.
    if (*wav != QLatin1String("-"))
        for (const Wortmarke &m : aus.woerter)
            l.out << wortZeile(aus, worte, m) << '\n';
    return kErfolg;
}

} // namespace tadtool
