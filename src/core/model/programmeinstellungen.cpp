#include "programmeinstellungen.h"
#include "dateieinlesen.h"
#include "profildatei.h"
#include "programmzustand.h"
#include "werkscode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace tad {

namespace {

const QString kMain = QStringLiteral("Main");
QString gewaehlterOrdner;

bool ordnerBeschreibbar(const QString &ordner, const QString &ini)
{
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

// "-1"/"0" as written, any other whole number as a 16-bit boolean; text that
// is no number keeps the default.
bool schalterWert(const QString &text, bool vorgabe)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n != 0 : vorgabe;
}

quint8 portWert(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= kPortOffline ? quint8(n) : kPortOffline;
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
    if (b.size() < 7) {
        gQuickinfo = true;
        gPort = kPortOffline;
    } else {
        gPort = portWert(QString::number(quint8(b[0])));
        gQuickinfo = qFromLittleEndian<qint16>(b.constData() + 1) != 0;
        const int laenge = qBound(0, int(qFromLittleEndian<qint16>(b.constData() + 3)), int(b.size()) - 5);
        gPFont = QString::fromLatin1(b.constData() + 5, laenge);
    }
    QFile::remove(gSetPfad);
}

} // namespace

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
    if (!eigener || !ordnerBeschreibbar(ablage, dir.filePath(name + QStringLiteral(".ini")))) {
        ablage = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QDir().mkpath(ablage);
    }
    const QString basis = QDir(ablage).filePath(name);
    gIniPfad = basis + QStringLiteral(".ini");
    gSetPfad = basis + QStringLiteral(".set");
    gHilfeDatei = basis + QStringLiteral(".hlp");
}

bool ordnerDesBenutzers(const QString &ordner, uint benutzer)
{
    return benutzer != 0 && QFileInfo(ordner).ownerId() == benutzer;
}

QString programmOrdner() { return gewaehlterOrdner; }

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
    const QDir ordner = !hatProgramm(hier) && hatProgramm(imBaum) ? imBaum : hier;
    ProgrammPfadeSetzen(ordner.absolutePath(), name);
}

void EinstellungenLesen()
{
    altdateiUebernehmen();
    if (!QFileInfo::exists(gIniPfad)) {
        EinstellungenSchreiben();
        for (int com = 1; com <= 4; ++com)
            portGeraetSetzen(gIniPfad, com, portGeraetVorgabe(com));
        return;
    }
    gQuickinfo = schalterWert(profilLesen(gIniPfad, kMain, QStringLiteral("Quickinfo"), QString()), true);
    gPort = portWert(profilLesen(gIniPfad, kMain, QStringLiteral("Port"), QStringLiteral("5")));
    gPFont = profilLesen(gIniPfad, kMain, QStringLiteral("PFont"), kPFontVorgabe);
    const QString code = profilLesen(gIniPfad, kMain, QStringLiteral("Werkscode"), QString());
    if (!code.isEmpty())
        WerkscodeSetzen(code);
}

bool EinstellungenSchreiben()
{
    const bool a = profilSchreiben(gIniPfad, kMain, QStringLiteral("Quickinfo"),
                                   gQuickinfo ? QStringLiteral("-1") : QStringLiteral("0"));
    const bool b = profilSchreiben(gIniPfad, kMain, QStringLiteral("Port"), QString::number(gPort));
    return a && b && PFontSchreiben();
}

bool PFontSchreiben() { return profilSchreiben(gIniPfad, kMain, QStringLiteral("PFont"), gPFont); }

namespace {
// A switch of section "Main"; vorgabe when the file names none or a malformed value.
bool schalterAn(const QString &schluessel, bool vorgabe = true)
{
    return schalterWert(profilLesen(gIniPfad, kMain, schluessel, QString()), vorgabe);
}

bool schalterSchreiben(const QString &schluessel, bool an)
{
    return profilSchreiben(gIniPfad, kMain, schluessel, an ? QStringLiteral("-1") : QStringLiteral("0"));
}
} // namespace

bool nachProgrammierenPruefen() { return schalterAn(QStringLiteral("Pruefen")); }

bool nachProgrammierenPruefenSchreiben(bool an) { return schalterSchreiben(QStringLiteral("Pruefen"), an); }

bool vorDemSendenPruefen() { return schalterAn(QStringLiteral("VorDemSendenPruefen")); }

bool vorDemSendenPruefenSchreiben(bool an) { return schalterSchreiben(QStringLiteral("VorDemSendenPruefen"), an); }

bool pruefungDrucken() { return schalterAn(QStringLiteral("PruefungDrucken"), false); }

bool pruefungDruckenSchreiben(bool an) { return schalterSchreiben(QStringLiteral("PruefungDrucken"), an); }

int sicherungstage()
{
    bool ok = false;
    const int n = profilLesen(gIniPfad, kMain, QStringLiteral("Sicherungstage"), QString()).trimmed().toInt(&ok);
    return ok && n >= 0 ? n : kSicherungstageVorgabe;
}

} // namespace tad
