#include "sicherungen.h"
#include "benutzerordner.h"
#include "dateischreiben.h"
#include "einstellungsdatei.h"
#include "feldtabelle.h"
#include "programmeinstellungen.h"
#include "stringtabelle.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <tuple>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tad {

namespace {
const QString kZeitformat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");
constexpr QFile::Permissions kNurBenutzerDatei = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kNurBenutzerOrdner = kNurBenutzerDatei | QFile::ExeOwner;
constexpr QFile::Permissions kAndere = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                       | QFile::WriteOther | QFile::ExeOther;

// The action's part of the file name is fixed, whatever the language.
QString aktionsName(SicherungsAktion a)
{
    switch (a) {
    case SicherungsAktion::Gesendet: return QStringLiteral("gesendet");
    case SicherungsAktion::Gelesen: return QStringLiteral("gelesen");
    case SicherungsAktion::Ungespeichert: break;
    }
    return QStringLiteral("ungespeichert");
}

// What a backup's file name tells.
struct Eintrag {
    QString datei;
    qint64 nummer = 0;     // 0: an older name without one
    int nachtrag = 1;      // older names: 2, 3, ... for more within one second
    QDateTime zeit;
    SicherungsAktion aktion = SicherungsAktion::Gesendet;
    QString kundenteil;

    // Made after o: by the number, which counts up whatever the clock
    // says; the older names by their time and the count within a second.
    bool neuerAls(const Eintrag &o) const
    {
        return std::tie(nummer, zeit, nachtrag, datei) > std::tie(o.nummer, o.zeit, o.nachtrag, o.datei);
    }
};

std::optional<Eintrag> namenLesen(const QString &datei)
{
    static const QRegularExpression neu(
        QStringLiteral("^(\\d{6,18})_(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d)_(.*)_(gesendet|gelesen|ungespeichert)\\.dat$"));
    static const QRegularExpression alt(
        QStringLiteral("^()(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d)_(.*)_(gesendet|gelesen)(?:-(\\d{1,9}))?\\.dat$"));
    QRegularExpressionMatch m = neu.match(datei);
    if (!m.hasMatch())
        m = alt.match(datei);
    if (!m.hasMatch())
        return std::nullopt;
    Eintrag e;
    e.datei = datei;
    e.nummer = m.captured(1).toLongLong();
    e.nachtrag = m.captured(5).isEmpty() ? 1 : m.captured(5).toInt();
    e.zeit = QDateTime::fromString(m.captured(2), kZeitformat);
    if (!e.zeit.isValid())
        return std::nullopt;
    e.kundenteil = m.captured(3);
    for (const SicherungsAktion a : {SicherungsAktion::Gesendet, SicherungsAktion::Gelesen, SicherungsAktion::Ungespeichert})
        if (m.captured(4) == aktionsName(a))
            e.aktion = a;
    return e;
}

// The designation as a part of a file name: letters, digits, blank, "-".
QString namensteil(const QString &kunde)
{
    QString out;
    for (const QChar c : kunde.trimmed())
        out += c.isLetterOrNumber() || c == QLatin1Char('-') ? c : QLatin1Char('_');
    return out.left(40).isEmpty() ? QStringLiteral("_") : out.left(40);
}

// The user's alone: takes group and others off the folder and the backups
// in it, also those made before the program restricted them.
void einschraenken(const QDir &ordner, const QList<Eintrag> &eintraege)
{
    const auto nurBenutzer = [](const QString &pfad, QFile::Permissions rechte) {
        const QFileInfo info(pfad);
        if (!info.isSymLink() && (info.permissions() & kAndere))
            QFile::setPermissions(pfad, info.permissions() & rechte);
    };
    nurBenutzer(ordner.path(), kNurBenutzerOrdner);
    for (const Eintrag &e : eintraege)
        nurBenutzer(ordner.filePath(e.datei), kNurBenutzerDatei);
}

enum class Ordnerzustand { Fehlt, Eigen, Fremd };

// Backups hold the personal codes: the folder is used only when it is a
// real folder of the user's own. A link (to a folder others may write to
// or read, or that another user owns) or a folder of another user is
// neither listed, restricted, pruned nor written to.
Ordnerzustand ordnerzustand(const QString &pfad)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::lstat(QFile::encodeName(pfad).constData(), &st) != 0)
        return errno == ENOENT ? Ordnerzustand::Fehlt : Ordnerzustand::Fremd;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() ? Ordnerzustand::Eigen : Ordnerzustand::Fremd;
#else
    const QFileInfo info(pfad);
    return !info.exists() ? Ordnerzustand::Fehlt : info.isDir() && !info.isSymLink() ? Ordnerzustand::Eigen
                                                                                     : Ordnerzustand::Fremd;
#endif
}

// The backups in the folder, newest first.
QList<Eintrag> eintraege()
{
    if (sicherungsOrdner().isEmpty() || ordnerzustand(sicherungsOrdner()) != Ordnerzustand::Eigen)
        return {};
    const QDir ordner(sicherungsOrdner());
    QList<Eintrag> out;
    for (const QString &name : ordner.entryList({QStringLiteral("*.dat")}, QDir::Files))
        if (std::optional<Eintrag> e = namenLesen(name))
            out.append(std::move(*e));
    std::sort(out.begin(), out.end(), [](const Eintrag &a, const Eintrag &b) { return a.neuerAls(b); });
    einschraenken(ordner, out);
    return out;
}

// The folder, made the user's alone when it is made.
bool ordnerBereit(QString *fehler)
{
    const QString pfad = sicherungsOrdner();
    if (pfad.isEmpty()) {
        *fehler = meldungKeinHeimatordner();
        return false;
    }
    if (ordnerzustand(pfad) == Ordnerzustand::Fehlt
        && !(QDir().mkpath(QFileInfo(pfad).path()) && QDir().mkdir(pfad, kNurBenutzerOrdner))) {
        *fehler = pfad;
        return false;
    }
    if (ordnerzustand(pfad) != Ordnerzustand::Eigen) {
        *fehler = LadeText(text::SicherungsordnerFremd).arg(pfad);
        return false;
    }
    return true;
}
} // namespace

QString sicherungsOrdner()
{
    const QString basis = benutzerDatenOrdner();
    return basis.isEmpty() ? QString() : QDir(basis).filePath(QStringLiteral("backups"));
}

std::optional<QString> sicherungAnlegen(const TADDaten &d, int stufe, SicherungsAktion aktion,
                                        const QDateTime &zeit, QString *fehler)
{
    if (!ordnerBereit(fehler))
        return std::nullopt;
    const QDir ordner(sicherungsOrdner());
    const QList<Eintrag> vorher = eintraege();
    // A clock behind the last backup is wrong: that is no time to judge
    // any backup's age by.
    const bool uhrGlaubhaft = vorher.isEmpty() || vorher.first().zeit <= zeit;
    qint64 nummer = vorher.isEmpty() ? 1 : vorher.first().nummer + 1;
    const QString rest = QLatin1Char('_') + zeit.toString(kZeitformat) + QLatin1Char('_')
                         + namensteil(d.KdBezeichnung.trimmed()) + QLatin1Char('_') + aktionsName(aktion)
                         + QStringLiteral(".dat");
    QString pfad;
    do
        pfad = ordner.filePath(QStringLiteral("%1").arg(nummer++, 6, 10, QLatin1Char('0')) + rest);
    while (QFileInfo::exists(pfad));
    TADDaten kopie = d;
    zumSpeichernVorbereiten(kopie, quint8(stufe));
    if (!bytesSicherSchreiben(pfad, datenZuBytes(kopie), fehler, Zugriff::NurBenutzer))
        return std::nullopt;
    if (uhrGlaubhaft)
        sicherungenAusduennen(zeit, sicherungstage());
    return pfad;
}

namespace {
// The backup a name stands for, its file read; nothing when that is no
// settings file.
std::optional<Sicherung> sicherungAus(const QDir &ordner, const Eintrag &e)
{
    Sicherung s;
    s.pfad = ordner.filePath(e.datei);
    const LadeErgebnis l = dateiLesen(s.pfad);
    if (l.status != LadeStatus::Ok)
        return std::nullopt;
    s.zeit = e.zeit;
    s.aktion = e.aktion;
    s.kunde = l.daten.KdBezeichnung.trimmed();
    s.stufe = l.daten.FirmwareDatei;
    return s;
}

QList<Sicherung> sicherungenMit(const std::function<bool(const Eintrag &)> &auswahl)
{
    QList<Sicherung> out;
    const QDir ordner(sicherungsOrdner());
    for (const Eintrag &e : eintraege())
        if (auswahl(e))
            if (std::optional<Sicherung> s = sicherungAus(ordner, e))
                out.append(*s);
    return out;
}
} // namespace

QList<Sicherung> sicherungen()
{
    return sicherungenMit([](const Eintrag &) { return true; });
}

QList<Sicherung> sicherungenVon(const QString &kunde)
{
    const QString teil = namensteil(kunde.trimmed());
    QList<Sicherung> out = sicherungenMit([&](const Eintrag &e) { return e.kundenteil == teil; });
    out.removeIf([&](const Sicherung &s) { return s.kunde != kunde.trimmed(); });
    return out;
}

std::optional<Sicherung> sicherungLesen(const QString &pfad)
{
    const QFileInfo info(pfad);
    const std::optional<Eintrag> e = namenLesen(info.fileName());
    return e ? sicherungAus(info.dir(), *e) : std::nullopt;
}

std::optional<TADDaten> sicherungsDaten(const QString &pfad)
{
    const LadeErgebnis l = dateiLesen(pfad);
    return l.status == LadeStatus::Ok ? std::optional<TADDaten>(l.daten) : std::nullopt;
}

int sicherungenAusduennen(const QDateTime &jetzt, int tage)
{
    if (tage <= 0)
        return 0;
    const QList<Eintrag> alle = eintraege();
    if (alle.isEmpty() || alle.first().zeit > jetzt)
        return 0;
    QDir ordner(sicherungsOrdner());
    // Designations that differ give different name parts: only a name part
    // with more backups than are kept needs the designations read.
    QHash<QString, QList<const Eintrag *>> nachTeil;
    for (const Eintrag &e : alle)
        nachTeil[e.kundenteil].append(&e);
    const QDateTime grenze = jetzt.addDays(-tage);
    int entfernt = 0;
    for (const QList<const Eintrag *> &gruppe : std::as_const(nachTeil)) {
        if (gruppe.size() <= kSicherungenBehalten)
            continue;
        QHash<QString, int> gezaehlt;
        for (const Eintrag *e : gruppe) {   // newest first
            const LadeErgebnis l = dateiLesen(ordner.filePath(e->datei));
            const QString kunde = l.status == LadeStatus::Ok ? l.daten.KdBezeichnung.trimmed() : e->kundenteil;
            if (++gezaehlt[kunde] > kSicherungenBehalten && e->zeit < grenze && ordner.remove(e->datei))
                ++entfernt;
        }
    }
    return entfernt;
}

QString aktionsText(SicherungsAktion a)
{
    switch (a) {
    case SicherungsAktion::Gesendet: return LadeText(text::Gesendet);
    case SicherungsAktion::Gelesen: return LadeText(text::Gelesen);
    case SicherungsAktion::Ungespeichert: break;
    }
    return LadeText(text::NichtGespeichert);
}

} // namespace tad
