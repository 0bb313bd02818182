#include "sicherungen.h"
#include "einstellungsdatei.h"
#include "feldtabelle.h"
#include "programmeinstellungen.h"
#include "stringtabelle.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace tad {

namespace {
constexpr int kGesendet = 9892, kGelesen = 9893;
const QString kZeitformat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");

// The action's part of the file name is fixed, whatever the language.
QString aktionsName(SicherungsAktion a)
{
    return a == SicherungsAktion::Gesendet ? QStringLiteral("gesendet") : QStringLiteral("gelesen");
}

const QRegularExpression &namensMuster()
{
    static const QRegularExpression m(
        QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d)_.*_(gesendet|gelesen)(-\\d+)?\\.dat$"));
    return m;
}

// The designation as a part of a file name: letters, digits, blank, "-".
QString namensteil(const QString &kunde)
{
    QString out;
    for (const QChar c : kunde.trimmed())
        out += c.isLetterOrNumber() || c == QLatin1Char('-') ? c : QLatin1Char('_');
    return out.left(40).isEmpty() ? QStringLiteral("_") : out.left(40);
}

std::optional<QDateTime> zeitAusNamen(const QString &name, SicherungsAktion *aktion = nullptr)
{
    const QRegularExpressionMatch m = namensMuster().match(name);
    if (!m.hasMatch())
        return std::nullopt;
    const QDateTime t = QDateTime::fromString(m.captured(1), kZeitformat);
    if (!t.isValid())
        return std::nullopt;
    if (aktion)
        *aktion = m.captured(2) == QLatin1String("gesendet") ? SicherungsAktion::Gesendet : SicherungsAktion::Gelesen;
    return t;
}
} // namespace

QString sicherungsOrdner()
{
    const QString programm = qEnvironmentVariable("TAD_PROGRAMMORDNER");
    const QString basis = programm.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        : programm;
    return QDir(basis).filePath(QStringLiteral("backups"));
}

std::optional<QString> sicherungAnlegen(const TADDaten &d, int stufe, SicherungsAktion aktion,
                                        const QDateTime &zeit, QString *fehler)
{
    const QDir ordner(sicherungsOrdner());
    if (!QDir().mkpath(ordner.path())) {
        *fehler = ordner.path();
        return std::nullopt;
    }
    const QString stamm = zeit.toString(kZeitformat) + QLatin1Char('_') + namensteil(d.KdBezeichnung.trimmed())
                          + QLatin1Char('_') + aktionsName(aktion);
    // Two backups within one second each get their own file.
    QString pfad = ordner.filePath(stamm + QStringLiteral(".dat"));
    for (int n = 2; QFileInfo::exists(pfad); ++n)
        pfad = ordner.filePath(stamm + QStringLiteral("-%1.dat").arg(n));
    TADDaten kopie = d;
    zumSpeichernVorbereiten(kopie, quint8(stufe));
    if (!bytesSicherSchreiben(pfad, datenZuBytes(kopie), fehler))
        return std::nullopt;
    sicherungenAusduennen(zeit, sicherungstage());
    return pfad;
}

QList<Sicherung> sicherungen()
{
    QList<Sicherung> out;
    const QDir ordner(sicherungsOrdner());
    for (const QString &name : ordner.entryList({QStringLiteral("*.dat")}, QDir::Files)) {
        Sicherung s;
        const std::optional<QDateTime> zeit = zeitAusNamen(name, &s.aktion);
        if (!zeit)
            continue;
        s.pfad = ordner.filePath(name);
        const LadeErgebnis e = dateiLesen(s.pfad);
        if (e.status != LadeStatus::Ok)
            continue;
        s.zeit = *zeit;
        s.kunde = e.daten.KdBezeichnung.trimmed();
        s.stufe = e.daten.FirmwareDatei;
        out.append(s);
    }
    std::sort(out.begin(), out.end(), [](const Sicherung &a, const Sicherung &b) {
        return a.zeit != b.zeit ? a.zeit > b.zeit : a.pfad > b.pfad;
    });
    return out;
}

int sicherungenAusduennen(const QDateTime &jetzt, int tage)
{
    if (tage <= 0)
        return 0;
    const QDateTime grenze = jetzt.addDays(-tage);
    QDir ordner(sicherungsOrdner());
    int entfernt = 0;
    for (const QString &name : ordner.entryList({QStringLiteral("*.dat")}, QDir::Files)) {
        const std::optional<QDateTime> zeit = zeitAusNamen(name);
        if (zeit && *zeit < grenze && ordner.remove(name))
            ++entfernt;
    }
    return entfernt;
}

QString aktionsText(SicherungsAktion a) { return LadeText(a == SicherungsAktion::Gesendet ? kGesendet : kGelesen); }

} // namespace tad
