#include "programmieren.h"
#include "anschluss.h"
#include "befehle.h"

#include "core/link/austausch.h"
#include "core/link/codepruefen.h"
#include "core/link/firmware.h"
#include "core/link/programmieren.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace tadtool {

using namespace tad;

namespace {
constexpr int kFortschritt = 9710;
constexpr int kProgrammiert = 9711;
// Without a terminal, a line every so many characters (and the last).
constexpr int kZeilenAbstand = 20;

// "n/total characters sent, remaining time": redrawn in place on a
// terminal, plain lines otherwise.
void fortschritt(QTextStream &err, const Taktauftrag &a, int n)
{
    static const bool terminal = isatty(STDERR_FILENO);
    const int gesamt = int(a.text.size());
    if (!terminal && n % kZeilenAbstand != 0 && n != gesamt)
        return;
    const QString zeile = LadeText(kFortschritt).arg(n).arg(gesamt).arg(zeitRestText(a.restzeit(n)));
    err << (terminal ? QStringLiteral("\r\033[K") + zeile : zeile + QLatin1Char('\n'));
    if (terminal && n == gesamt)
        err << '\n';
    err.flush();
}
int strgCMelder = -1;

// Ctrl+C while the unit is being programmed is the cancel of the send
// window: the unit gets its "E" instead of being left in programming mode.
// The handler only writes a byte; the event loop does the rest.
class AbbruchBeiStrgC {
public:
    explicit AbbruchBeiStrgC(Verbindung &v)
    {
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, m_paar) != 0)
            return;
        strgCMelder = m_paar[0];
        m_melder = std::make_unique<QSocketNotifier>(m_paar[1], QSocketNotifier::Read);
        QObject::connect(m_melder.get(), &QSocketNotifier::activated, m_melder.get(), [this, &v] {
            m_melder->setEnabled(false);
            taktAbbrechen(v);
        });
        struct sigaction sa {};
        sa.sa_handler = [](int) {
            const char c = 1;
            [[maybe_unused]] const auto n = write(strgCMelder, &c, 1);
        };
        sigemptyset(&sa.sa_mask);
        sigaction(SIGINT, &sa, &m_vorher);
    }
    ~AbbruchBeiStrgC()
    {
        if (!m_melder)
            return;
        sigaction(SIGINT, &m_vorher, nullptr);
        m_melder.reset();
        strgCMelder = -1;
        close(m_paar[0]);
        close(m_paar[1]);
    }
    AbbruchBeiStrgC(const AbbruchBeiStrgC &) = delete;
    AbbruchBeiStrgC &operator=(const AbbruchBeiStrgC &) = delete;

private:
    int m_paar[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_melder;
    struct sigaction m_vorher {};
};

} // namespace

int programmieren(const QStringList &args, QTextStream &out, QTextStream &err)
{
    Anschluss anschluss;
    QStringList dateien;
    if (const int ende = anschlussLesen(args, anschluss, dateien, err); ende != kErfolg)
        return ende;
    if (dateien.size() != 1)
        return falscherAufruf(err);
    if (!offlineStarten(dateien.at(0), err))
        return kEingabeFehler;

    const int stufe = uebertragungsStufe(anschluss, err);
    if (stufe == 0)
        return kEingabeFehler;
    zustand().aendern([&](TADDaten &d) { firmwareAbfrageNachbereiten(d, stufe, true); });
    if (stufe != gFirmware) {
        err << LadeText(kWarnungAnschluss) << '\n' << firmwareWarnungText(gFirmware, stufe, kWarnungSenden) << '\n';
        return kEingabeFehler;
    }

    const std::optional<QString> code = codeLesen(err);
    if (!code || CodePruefen(*code) != 0) {
        err << LadeText(kCodeFehlerTitel) << ": " << LadeText(8060) << '\n';
        return kEingabeFehler;
    }

    Austausch austausch([&](int textNr) { return leitungsfehler(err, textNr); });
    QString fehler;
    if (!austausch.oeffnen(anschluss.geraet, &fehler)) {
        err << oeffnungsfehler(anschluss, fehler, 1952) << '\n';
        return kEingabeFehler;
    }
    Verbindung &v = austausch.verbindung();
    const AbbruchBeiStrgC abbruch(v);
    const Taktauftrag tasten = lokalerTastenstring(Daten, gFirmware, gWortHaupt, gWortSchleife);
    const ProgrammierStatus s = programmieren(v, *code, tasten, {}, [&](const Taktauftrag &a) {
        return taktSenden(v, a, [&](int i) { fortschritt(err, a, i); });
    });
    if (s != ProgrammierStatus::Ok) {
        // After a progress line that was being redrawn in place.
        if (s == ProgrammierStatus::Uebertragungsfehler && isatty(STDERR_FILENO))
            err << '\n';
        err << LadeText(programmierTitel(s)) << ": " << programmierMeldung(s) << '\n';
        return kEingabeFehler;
    }
    out << LadeText(kProgrammiert) << '\n';
    return kErfolg;
}

} // namespace tadtool
