/*
 * Converts the program's settings between text in an INI-style file and typed values, and decides
 * which folder that file lives in. Small parser and formatter pairs are bound to section, key and
 * default in the constants of namespace einstellung, and the accessors further down go through
 * these. ProgrammPfadeSetzen() has to run first, because it gives the owner object Zustand the
 * paths that the rest reads as gIniPfad and gSetPfad. EinstellungenLesen() then fills Zustand with
 * port, quick-info and font. Other settings, such as the checks and the backup age, are not held
 * there but looked up by path when asked for.
 */
#include "programmeinstellungen.h"
#include "benutzerordner.h"
#include "dateieinlesen.h"
#include "programmzustand.h"
#include "stringtabelle.h"
#include "werkscode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <QtEndian>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace tad {

namespace {

// The section names stand above the setting constants because those are initialised from them, and
// objects of one source file are initialised from top to bottom.
const QString kMain = QStringLiteral("Main");
const QString kRegister = QStringLiteral("Register");
// Empty until ProgrammPfadeSetzen() runs. It keeps the folder asked for even when the files end up
// in the per-user folder.
QString gewaehlterOrdner;

bool ordnerBeschreibbar(const QString &ordner, const QString &ini)
{
    // An existing settings file decides by its own permission, so the trial file is created only
    // where there is none yet.
    if (QFileInfo::exists(ini))
        return QFileInfo(ini).isWritable();
    // isWritable() of a folder does not see every reason a file cannot be
    // created there, so try it.
    QFile probe(QDir(ordner).filePath(QStringLiteral(".tad-schreibprobe")));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

std::optional<int> zahlAus(const QString &text)
{
    // toInt() also clears ok for empty text and for numbers beyond the range of int, so both count
    // as "no number" rather than as 0. Blanks around the digits are accepted: " 12 " gives 12.
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// "-1"/"0" as written, any other whole number as a 16-bit boolean.
std::optional<bool> schalterAus(const QString &text)
{
    const std::optional<int> n = zahlAus(text);
    return n ? std::optional<bool>(*n != 0) : std::nullopt;
}
// On is written as "-1" whatever number it was read from: a "1" in the file reads as on and goes
// back as "-1".
QString schalterText(const bool &an) { return an ? QStringLiteral("-1") : QStringLiteral("0"); }

std::optional<quint8> portAus(const QString &text)
{
    const std::optional<int> n = zahlAus(text);
    // The range is tested on the int before it is narrowed. Narrowed first, 257 would become 1 and
    // pass as COM1. 5 is accepted as Offline, 6 gives nothing.
    return n && *n >= 1 && *n <= kPortOffline ? std::optional<quint8>(quint8(*n)) : std::nullopt;
}
QString portText(const quint8 &port) { return QString::number(port); }

// Accepts every text, the empty one too, so code using such a setting has to handle an empty value
// itself, as technikerName() does.
std::optional<QString> textAus(const QString &text) { return text; }

// A device path holds no control character: a NUL would cut it short (and
// open another device), the others name no device anybody typed.
bool hatSteuerzeichen(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}
std::optional<QString> geraetAus(const QString &text)
{
    // Empty and malformed entries both give no value here; meldungPortGeraetFehlerhaft() reads the
    // raw text to tell the two apart.
    return text.isEmpty() || hatSteuerzeichen(text) ? std::nullopt : std::optional<QString>(text);
}
QString textSelbst(const QString &text) { return text; }

std::optional<int> tageAus(const QString &text)
{
    const std::optional<int> n = zahlAus(text);
    // 0 is a valid entry and means that no backup is removed for its age; only negative numbers
    // are turned down.
    return n && *n >= 0 ? n : std::nullopt;
}
QString zahlAlsText(const int &n) { return QString::number(n); }

// A name that must not be empty (a database's).
std::optional<QString> nameAus(const QString &text)
{
    return text.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(text.trimmed());
}

std::optional<int> tcpPortAus(const QString &text)
{
    const std::optional<int> n = zahlAus(text);
    return n && *n >= 1 && *n <= 65535 ? n : std::nullopt;
}

std::optional<bool> registerArtAus(const QString &text)
{
    if (text.compare(QLatin1String("server"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("lokal"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}
QString registerArtText(const bool &server) { return server ? QStringLiteral("server") : QStringLiteral("lokal"); }

// Paths in one value: ";" between them, so ";" and "%" inside one are
// percent-encoded. Empty parts are dropped.
std::optional<QStringList> ordnerAus(const QString &text)
{
    QStringList out;
    // Decoding comes after the split, so an encoded ";" cannot separate paths: "/a%3Bb;/c" gives
    // "/a;b" and "/c".
    for (const QString &teil : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        out << QUrl::fromPercentEncoding(teil.toUtf8());
    return out;
}
QString ordnerText(const QStringList &ordner)
{
    QStringList teile;
    // "%" has to be replaced before ";". The other way round, the "%" of a fresh "%3B" would be
    // encoded again. "50%;x" becomes "50%25%3Bx", which ordnerAus() turns back into "50%;x".
    for (const QString &o : ordner)
        if (!o.isEmpty())
            teile << QString(o).replace(QLatin1Char('%'), QStringLiteral("%25")).replace(QLatin1Char(';'), QStringLiteral("%3B"));
    return teile.join(QLatin1Char(';'));
}

Einstellung<bool> schalter(const char *schluessel, bool vorgabe)
{
    return {kMain, QString::fromLatin1(schluessel), vorgabe, schalterAus, schalterText};
}

// The port is a parameter, not gPort, so that portWahlSpeichern() can write the new choice before
// the program state takes it over.
QList<ProfilEintrag> mainEintraege(quint8 port)
{
    return {einstellung::Quickinfo.eintrag(gQuickinfo), einstellung::Port.eintrag(port),
            einstellung::PFont.eintrag(gPFont)};
}

// The old binary file: port (1 byte), quick-info (int16), font (int16
// length, then the characters), little-endian.
void altdateiUebernehmen()
{
    // Port, switch and a font name of at most 32767 characters; a file that
    // cannot be read as such is left alone.
    const Dateiinhalt alt = dateiEinlesen(gSetPfad, 5 + 32767);
    if (!alt.ok)
        return;
    const QByteArray &b = alt.bytes;
    Zustand &z = zustand();
    // Below 7 bytes nothing in the file is used: quick-info and port get fixed values and the font
    // stays as it is.
    if (b.size() < 7) {
        z.quickinfoSetzen(true);
        z.portSetzen(kPortOffline);
    } else {
        // The byte is taken as unsigned and sent through portAus(), so it meets the same range
        // check as the text entry: 3 stays COM3, while 0 or 200 becomes Offline.
        z.portSetzen(portAus(QString::number(quint8(b[0]))).value_or(kPortOffline));
        z.quickinfoSetzen(qFromLittleEndian<qint16>(b.constData() + 1) != 0);
        // The stored length is not relied on. It is held between 0 and the bytes that follow the
        // 5-byte head: in a 10-byte file a length of 300 is cut to 5 and a negative one becomes 0,
        // so the read stays inside the buffer.
        const int laenge = qBound(0, int(qFromLittleEndian<qint16>(b.constData() + 3)), int(b.size()) - 5);
        z.pfontSetzen(QString::fromLatin1(b.constData() + 5, laenge));
    }
    // Short files are removed as well, so the import does not run again at the next start and
    // override what the user has set since.
    QFile::remove(gSetPfad);
}

} // namespace

namespace einstellung {
const Einstellung<bool> Quickinfo = schalter("Quickinfo", true);
const Einstellung<quint8> Port{kMain, QStringLiteral("Port"), kPortOffline, portAus, portText};
const Einstellung<QString> PFont{kMain, QStringLiteral("PFont"), QStringLiteral("Arial"), textAus, textSelbst};
const Einstellung<QString> Werkscode{kMain, QStringLiteral("Werkscode"), QString(), textAus, textSelbst};
const Einstellung<bool> Pruefen = schalter("Pruefen", true);
const Einstellung<bool> VorDemSendenPruefen = schalter("VorDemSendenPruefen", true);
const Einstellung<bool> PruefungDrucken = schalter("PruefungDrucken", false);
const Einstellung<int> Sicherungstage{kMain, QStringLiteral("Sicherungstage"), 365, tageAus, zahlAlsText};
const Einstellung<QStringList> Anlagenordner{QStringLiteral("Anlagen"), QStringLiteral("Ordner"), {}, ordnerAus,
                                             ordnerText};

const Einstellung<QString> Techniker{kMain, QStringLiteral("Techniker"), QString(), textAus, textSelbst};
const Einstellung<bool> RegisterAufServer{kRegister, QStringLiteral("Art"), false, registerArtAus, registerArtText};
const Einstellung<QString> ServerHost{kRegister, QStringLiteral("Host"), QString(), textAus, textSelbst};
// The key "Port" also exists in "Main" for the serial port; only the section keeps the two apart.
const Einstellung<int> ServerPort{kRegister, QStringLiteral("Port"), 5432, tcpPortAus, zahlAlsText};
const Einstellung<QString> ServerDatenbank{kRegister, QStringLiteral("Datenbank"), QStringLiteral("tad"), nameAus,
                                           textSelbst};
const Einstellung<QString> ServerBenutzer{kRegister, QStringLiteral("Benutzer"), QString(), textAus, textSelbst};
const Einstellung<QString> Stammzertifikat{kRegister, QStringLiteral("Stammzertifikat"), QString(), textAus, textSelbst};

// Built anew for each call because key and default both depend on com. The number is not checked
// here, so callers keep to 1..kComAnzahl.
Einstellung<QString> portGeraet(int com)
{
    return {QStringLiteral("Ports"), QStringLiteral("COM%1").arg(com), portGeraetVorgabe(com), geraetAus, textSelbst};
}

Einstellung<int> position(const QString &form, const QString &schluessel)
{
    // zahlAus sets no lower limit, so negative positions are read back as they were stored.
    return {form, schluessel, 0, zahlAus, zahlAlsText};
}
} // namespace einstellung

// Call this before anything that uses gIniPfad, gSetPfad or gHilfeDatei.
void ProgrammPfadeSetzen(const QString &ordner, const QString &name)
{
    const QString umgebung = qEnvironmentVariable("TAD_PROGRAMMORDNER");
    gewaehlterOrdner = umgebung.isEmpty() ? ordner : umgebung;
    QDir dir(gewaehlterOrdner);
    QString ablage = dir.absolutePath();
    // A folder named on purpose is the user's choice; the program's own
    // folder only when it is the user's, so an installed program (or one
    // run as root) leaves nothing beside itself that a purge would miss.
#ifdef Q_OS_UNIX
    const bool eigener = !umgebung.isEmpty() || ordnerDesBenutzers(ablage, uint(::geteuid()));
#else
    const bool eigener = true;
#endif
    // Without a home folder the program's own folder stays: what cannot
    // be written there is reported as any failed write of the settings.
    const QString benutzer = benutzerOrdner(QStandardPaths::AppConfigLocation);
    // The order of the tests matters: ordnerBeschreibbar() may create a trial file, and it is
    // reached only when the folder counts as the user's own.
    if (!benutzer.isEmpty() && (!eigener || !ordnerBeschreibbar(ablage, dir.filePath(name + QStringLiteral(".ini"))))) {
        ablage = benutzer;
        QDir().mkpath(ablage);
    }
    // The three files differ only in their ending, so they always move to another folder together.
    const QString basis = QDir(ablage).filePath(name);
    zustand().pfadeSetzen(basis + QStringLiteral(".ini"), basis + QStringLiteral(".set"), basis + QStringLiteral(".hlp"));
}

bool ordnerDesBenutzers(const QString &ordner, uint benutzer)
{
    // Root is ruled out first, so a run as root never counts as owner, even of a folder that root
    // owns.
    return benutzer != 0 && QFileInfo(ordner).ownerId() == benutzer;
}

QString programmOrdner() { return gewaehlterOrdner; }

// Needs an existing QCoreApplication, since applicationDirPath() depends on it. The application
// name is set before ProgrammPfadeSetzen() because Qt builds the per-user configuration path from
// it.
void ProgrammPfadeFuerWerkzeug()
{
    const QString name = QStringLiteral("tad-remote");
    // The per-user configuration folder is the program's, not the tool's.
    QCoreApplication::setApplicationName(name);
    // Installed, the program lies beside the tools; in a build tree the
    // tools are in tools/<tool>/ and the program in src/gui/app/.
    const QDir hier(QCoreApplication::applicationDirPath());
    const QDir imBaum(hier.absoluteFilePath(QStringLiteral("../../src/gui/app")));
    const auto hatProgramm = [&](const QDir &d) {
        return QFileInfo::exists(d.filePath(name)) || QFileInfo::exists(d.filePath(name + QStringLiteral(".exe")));
    };
    // The build tree is taken only when the program is missing beside the tool and present there.
    // If it is in neither place, the tool's own folder is used.
    const QDir ordner = !hatProgramm(hier) && hatProgramm(imBaum) ? imBaum : hier;
    ProgrammPfadeSetzen(ordner.absolutePath(), name);
}

QString benutzerDatenOrdner()
{
    // The variable is asked directly: programmOrdner() would name the program's folder even when
    // the variable is not set.
    const QString programm = qEnvironmentVariable("TAD_PROGRAMMORDNER");
    return programm.isEmpty() ? benutzerOrdner(QStandardPaths::AppLocalDataLocation) : programm;
}

QString benutzerCacheOrdner()
{
    const QString programm = qEnvironmentVariable("TAD_PROGRAMMORDNER");
    return programm.isEmpty() ? benutzerOrdner(QStandardPaths::CacheLocation)
                              : QDir(programm).filePath(QStringLiteral("cache"));
}

void EinstellungenLesen()
{
    // The import comes first so that, without a settings file, the new one is created from the
    // imported values. Where a settings file exists, its values replace the imported ones below.
    altdateiUebernehmen();
    if (!QFileInfo::exists(gIniPfad)) {
        QList<ProfilEintrag> eintraege = mainEintraege(gPort);
        for (int com = 1; com <= kComAnzahl; ++com)
            eintraege << einstellung::portGeraet(com).eintrag(portGeraetVorgabe(com));
        profilSchreiben(gIniPfad, eintraege);
        return;
    }
    // The file is read once, and all settings below are taken from the same lines.
    const QStringList zeilen = profilDateiZeilen(gIniPfad);
    Zustand &z = zustand();
    z.quickinfoSetzen(einstellung::Quickinfo.aus(zeilen));
    z.portSetzen(einstellung::Port.aus(zeilen));
    z.pfontSetzen(einstellung::PFont.aus(zeilen));
    // Empty is the default and means that no code was given; the delivered one then stays in
    // force.
    const QString code = einstellung::Werkscode.aus(zeilen);
    if (!code.isEmpty())
        WerkscodeSetzen(code);
}

bool EinstellungenSchreiben() { return profilSchreiben(gIniPfad, mainEintraege(gPort)); }

bool portWahlSpeichern(quint8 port, const QMap<int, QString> &geraete)
{
    QList<ProfilEintrag> eintraege = mainEintraege(port);
    // Only the COM options contained in the map are written.
    for (auto g = geraete.cbegin(); g != geraete.cend(); ++g)
        eintraege << einstellung::portGeraet(g.key()).eintrag(g.value());
    const bool ok = profilSchreiben(gIniPfad, eintraege);
    // portSetzen() comes after the write because it informs the connected views, which may then
    // look up the device in the file.
    zustand().portSetzen(port);
    return ok;
}

bool PFontSchreiben() { return einstellung::PFont.schreiben(gIniPfad, gPFont); }

bool nachProgrammierenPruefen() { return einstellung::Pruefen.lesen(gIniPfad); }

bool nachProgrammierenPruefenSchreiben(bool an) { return einstellung::Pruefen.schreiben(gIniPfad, an); }

bool vorDemSendenPruefen() { return einstellung::VorDemSendenPruefen.lesen(gIniPfad); }

bool vorDemSendenPruefenSchreiben(bool an) { return einstellung::VorDemSendenPruefen.schreiben(gIniPfad, an); }

bool pruefungDrucken() { return einstellung::PruefungDrucken.lesen(gIniPfad); }

bool pruefungDruckenSchreiben(bool an) { return einstellung::PruefungDrucken.schreiben(gIniPfad, an); }

int sicherungstage() { return einstellung::Sicherungstage.lesen(gIniPfad); }

QStringList anlagenordner() { return einstellung::Anlagenordner.lesen(gIniPfad); }

bool anlagenordnerSchreiben(const QStringList &ordner) { return einstellung::Anlagenordner.schreiben(gIniPfad, ordner); }

QString anmeldename()
{
#ifdef Q_OS_UNIX
    // The effective user is asked for, so a run with sudo gives root's name and not that of the
    // person who started it.
    if (const passwd *p = ::getpwuid(::geteuid()); p && p->pw_name)
        return QString::fromLocal8Bit(p->pw_name);
#endif
    // USERNAME counts only when USER is not set at all; a USER that is set but empty gives an
    // empty name.
    return qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
}

QString technikerName()
{
    // Trimmed, so that an entry of blanks counts as none and the login name takes its place.
    const QString name = einstellung::Techniker.lesen(gIniPfad).trimmed();
    return name.isEmpty() ? anmeldename() : name;
}

QString portGeraetVorgabe(int com)
{
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(com);
#else
    // Device numbers start at 0 here while COM options start at 1: COM1 is /dev/ttyS0, COM4 is
    // /dev/ttyS3.
    return QStringLiteral("/dev/ttyS%1").arg(com - 1);
#endif
}

QString portGeraet(const QString &iniPfad, int com) { return einstellung::portGeraet(com).lesen(iniPfad); }

QString meldungPortGeraetFehlerhaft(const QString &iniPfad, int com)
{
    const Einstellung<QString> e = einstellung::portGeraet(com);
    // The raw value is needed, because the setting's own parser would drop a malformed entry
    // without a trace. A missing or empty entry gives no message.
    const std::optional<QString> text = profilWert(profilDateiZeilen(iniPfad), e.abschnitt, e.schluessel);
    return text && hatSteuerzeichen(*text)
               ? LadeText(text::GeraeteintragFehlerhaft).arg(e.schluessel, e.abschnitt, iniPfad)
               : QString();
}

bool portGeraetSetzen(const QString &iniPfad, int com, const QString &geraet)
{
    return einstellung::portGeraet(com).schreiben(iniPfad, geraet);
}

QString meldungEinstellungsdateiFehlt(const QString &iniPfad)
{
    // isFile() is also false for a folder of that name, which is then reported like a missing
    // file.
    return QFileInfo(iniPfad).isFile() ? QString() : LadeText(text::EinstellungsdateiFehlt).arg(iniPfad);
}

} // namespace tad
