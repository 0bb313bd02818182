#include "anschluss.h"
#include "anzeige.h"
#include "befehle.h"
#include "fehler.h"
#include "unterbrechung.h"

#include "core/link/codepruefen.h"
#include "core/link/datenblock.h"
#include "core/link/firmwareabfrage.h"
#include "core/link/leitungsereignis.h"
#include "core/link/taktsenden.h"
#include "core/link/schnittstelle.h"
#include "core/model/dateibefehle.h"
#include "core/model/firmware.h"
#include "core/model/profildatei.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "core/model/werkscode.h"
#include "core/uebertragung/bedienung.h"

#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace tadtool {

using namespace tad;

namespace {
// Without a terminal, a line every so many characters (and the last).
constexpr int kZeilenAbstand = 20;
// Looked up once at program start, and on standard error because the progress goes there; the code
// prompt asks about standard input separately.
const bool kTerminal = isatty(STDERR_FILENO);
bool zeileOffen = false;   // a progress line waits for its end on the terminal
} // namespace

int falscherAufruf(QTextStream &err)
{
    err << LadeText(text::FalscherAufruf) << '\n';
    return kAufrufFehler;
}

int anschlussLesen(const QStringList &args, Anschluss &a, QStringList &rest, QTextStream &err)
{
    QString ini, com;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        const bool option = arg == QLatin1String("--port") || arg == QLatin1String("--com") || arg == QLatin1String("--ini");
        if (!option) {
            rest << arg;
            continue;
        }
        if (i + 1 >= args.size())
            return falscherAufruf(err);
        const QString wert = args.at(++i);
        if (arg == QLatin1String("--port"))
            a.geraet = wert;
        else if (arg == QLatin1String("--com"))
            com = wert;
        else
            ini = wert;
    }
    if (a.geraet.isEmpty() == com.isEmpty())
        return falscherAufruf(err);
    if (com.isEmpty())
        return kErfolg;
    // Checked with every option's value before the command ran.
    a.com = com.toInt();
    if (ini.isEmpty()) {
        // The program's own settings file, found as the program finds it.
        ProgrammPfadeFuerWerkzeug();
        ini = gIniPfad;
    }
    // Both messages name the file; neither holds a line break of its own.
    for (const QString &fehler : {meldungEinstellungsdateiFehlt(ini), meldungPortGeraetFehlerhaft(ini, a.com)}) {
        if (!fehler.isEmpty()) {
            err << steuerzeichenMaskiert(fehler) << '\n';
            return kEingabeFehler;
        }
    }
    a.geraet = portGeraet(ini, a.com);
    return kErfolg;
}

QString oeffnungsfehler(const Anschluss &a, const QString &systemFehler, Textlauf texte)
{
    // The device as it was named, escaped as file names are, also where
    // the reason names it.
    const QString geraet = steuerzeichenMaskiert(a.geraet);
    const QString grund = a.geraet.isEmpty() ? systemFehler : QString(systemFehler).replace(a.geraet, geraet);
    return a.com > 0 ? meldungOeffnungsfehler(a.com, grund, texte)
                     : geraet + QStringLiteral(": \"") + grund + QLatin1Char('"');
}

bool leitungsfehler(QTextStream &err, int textNr)
{
    // The window's "OK or Cancel" question has no place here: nobody answers it.
    err << LadeText(text::Leitungsfehler).arg(LadeText(textNr)) << '\n';
    return true;
}

QString keineGueltigenDaten()
{
    return LadeText(text::KeineGueltigenDatenTitel) + QStringLiteral(": ") + meldungKeineGueltigenDaten();
}

void mitteilungSchreiben(QTextStream &err, const Mitteilung &m)
{
    // A message after a send that stopped short starts on a line of its own.
    fortschrittAbschliessen(err);
    if (m.titel.isEmpty())
        err << m.text;
    else if (m.art == Mitteilung::Art::Warnung)
        err << m.titel << '\n' << m.text;
    else
        err << m.titel << ": " << m.text;
    err << '\n';
}

int abgebrochen(QTextStream &err)
{
    mitteilungSchreiben(err, abbruchMitteilung());
    return kEingabeFehler;
}

namespace {
// Echo off while the code is typed, and back as it was however the prompt
// ends: Enter, the end of input, Ctrl+C or an exception.
class OhneEcho {
public:
    OhneEcho()
    {
        // Fails when standard input has no terminal settings to read; then nothing is changed here
        // and nothing restored at the end.
        m_aktiv = tcgetattr(STDIN_FILENO, &m_alt) == 0;
        termios still = m_alt;
        still.c_lflag &= ~tcflag_t(ECHO);
        // TCSAFLUSH also drops what was typed but not yet read, so keys pressed before the prompt
        // do not become part of the code.
        if (m_aktiv)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &still);
    }
    ~OhneEcho()
    {
        if (m_aktiv)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_alt);
    }
    // A copy would switch the echo back on when it is destroyed, while the original is still in
    // use.
    OhneEcho(const OhneEcho &) = delete;
    OhneEcho &operator=(const OhneEcho &) = delete;

private:
    termios m_alt{};
    bool m_aktiv = false;
};
} // namespace

std::optional<QString> codeLesen(Unterbrechung &strgC, QTextStream &err, QString *grund)
{
    // No code: the line said, its message for the journal.
    const auto ohne = [&](const QString &text, const QString &ausgabe) {
        err << ausgabe << '\n';
        if (grund)
            *grund = text;
        return std::nullopt;
    };
    std::optional<QByteArray> zeile;
    if (isatty(STDIN_FILENO)) {
        err << LadeText(text::PinBitte) << ' ' << Qt::flush;
        {
            const OhneEcho still;
            zeile = strgC.zeileLesen();
        }
        err << '\n' << Qt::flush;
    } else {
        zeile = strgC.zeileLesen();
    }
    if (strgC.eingetreten())
        return std::nullopt;
    if (zeile && zeile->size() > kZeileHoechstens)
        return ohne(LadeText(text::CodeZeileOhneEnde).arg(kZeileHoechstens),
                    LadeText(text::CodeZeileOhneEnde).arg(kZeileHoechstens));
    if (zeile && zeile->endsWith('\r'))
        zeile->chop(1);
    const QString code = zeile ? QString::fromUtf8(*zeile) : QString();
    if (const int fehler = CodePruefen(code))
        return ohne(LadeText(fehler), LadeText(text::CodeFehlerTitel) + QStringLiteral(": ") + LadeText(fehler));
    return code;
}

void fortschrittZeigen(QTextStream &err, const Taktauftrag &a, int n)
{
    const int gesamt = int(a.text.size());
    if (!kTerminal && n % kZeilenAbstand != 0 && n != gesamt)
        return;
    const QString zeile = LadeText(text::Fortschritt).arg(n).arg(gesamt).arg(zeitRestText(a.restzeit(n)));
    err << (kTerminal ? QStringLiteral("\r\033[K") + zeile : zeile + QLatin1Char('\n'));
    zeileOffen = kTerminal;
    if (n == gesamt)
        fortschrittAbschliessen(err);
    err.flush();
}

void fortschrittAbschliessen(QTextStream &err)
{
    // Nothing is written when no line is open, so verbindungVerloren and abgebrochen can call this
    // whether or not a progress line was shown.
    if (zeileOffen)
        err << '\n' << Qt::flush;
    zeileOffen = false;
}

// removeAll counts what it took out: 0 means the option was absent and a backup is wanted.
bool sicherungGewuenscht(QStringList &rest) { return rest.removeAll(QStringLiteral("--keine-sicherung")) == 0; }

void programmPfade()
{
    if (gIniPfad.isEmpty())
        ProgrammPfadeFuerWerkzeug();
}

bool offlineStarten(const QString &pfad, QTextStream &err)
{
    // Both calls run before the load, so with an empty path the record is left at these defaults.
    ProgrammzustandStartwerte();
    DatenStandard();
    if (pfad.isEmpty())
        return true;
    const LadeErgebnis e = DateiLaden(pfad, LadeAblauf{});
    if (e.status == LadeStatus::UnbekanntesFormat)
        err << meldungUnbekanntesFormat(pfad) << '\n';
    else if (e.status == LadeStatus::Lesefehler)
        err << meldungLesefehler(pfad, e.systemFehler) << '\n';
    return e.status == LadeStatus::Ok;
}

} // namespace tadtool
