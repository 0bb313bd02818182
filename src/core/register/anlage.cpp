/*
 * Turns one file into a register row and words that row for people. anlageLesen sorts out in steps
 * what cannot be shown, from too large over unreadable and foreign to inadmissible, and only a
 * file that passes them all gets its customer data, numbers and findings. The reason it leaves in
 * grund has a form that depends on art, and anlagenGrund relies on that form when it builds the
 * sentence. dateiImRegister is the cheap test that comes before a full reading.
 */
#include "anlage.h"
#include "core/check/einstellungspruefung.h"
#include "core/model/dateieinlesen.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/firmware.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/report/bericht.h"

#include "version.h"

#include <QCryptographicHash>
#include <QDateTime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tad {

namespace {

// As long as kopf in dateiImRegister; with another length the comparison there would never match.
const QByteArray kKennungAnfang("TAD0");

bool endetAufDat(const QString &name) { return name.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive); }

// The length of the version whose tag the bytes start with; 0 when they
// start with none (or are too short to tell).
int versionsLaenge(const QByteArray &b)
{
    for (const Dateiversion &v : kDateiversionen)
        if (b.startsWith(v.kennung))
            return v.laenge;
    return 0;
}

// The first bytes of a settings file of any version, cut anywhere.
bool anfangEinerEinstellungsdatei(const QByteArray &b)
{
    // Comparing only what is there lets a cut tag count: "TA" matches, and so does an empty file.
    const QByteArray kopf = b.left(5);
    for (const Dateiversion &v : kDateiversionen)
        if (QByteArray(v.kennung).startsWith(kopf))
            return true;
    return false;
}

void datenUebernehmen(Anlage &a, const TADDaten &d, const Lesestand &stand)
{
    // In the order of the enum Kunde, because Anlage::feld uses its values as indexes.
    const QString felder[kKundenfelder] = {d.KdBezeichnung.str(), d.KdFirma.str(), d.KdAbteilung.str(),
                                           d.KdName.str(),        d.KdVorname.str(), d.KdStrasse.str(),
                                           d.KdPLZ.str(),         d.KdOrt.str(),   d.KdTelefon.str(),
                                           d.KdFax.str(),         d.KdTAD.str(),   d.KdKommentar.str()};
    for (int i = 0; i < kKundenfelder; ++i)
        a.kunde[size_t(i)] = felder[i].trimmed();
    for (int i = 0; i < 10; ++i)
        a.rufnummern << d.Rufnummer(i).str().trimmed();
    a.stufe = d.FirmwareDatei;
    const Vokabular v = vokabularFuer(a.stufe, Stringtabelle::eingebaut(), stand.sprache);
    for (const Befund &b : einstellungenPruefen({d, v, a.stufe, stand.werkscode}))
        ++(b.schwere == Schwere::Fehler ? a.fehler : b.schwere == Schwere::Warnung ? a.warnungen : a.hinweise);
}

} // namespace

QString pruefstand(const Lesestand &s)
{
    // The program's version (its rules) and what the check compares with;
    // the factory code only as part of a hash.
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(QByteArray(version::text));
    // The zero byte keeps neighbouring values apart; without it "1" and "23" would hash like "12"
    // and "3".
    h.addData(QByteArray(1, '\0'));
    h.addData(s.werkscode.toUtf8());
    h.addData(QByteArray(1, '\0'));
    h.addData(QByteArray::number(s.sprache));
    return QString::fromLatin1(h.result().toHex().left(40));
}

Anlage anlageLesen(const QString &datei, const QString &pfad, qint64 groesse, qint64 geaendert, const Lesestand &stand)
{
    Anlage a;
    a.pfad = pfad;
    a.groesse = groesse;
    a.geaendert = geaendert;
    const Dateiinhalt inhalt = dateiEinlesen(datei, kRecordSize);
    if (inhalt.zuGross) {
        a.art = Dateiart::Fremd;
        // The bare size marks this case: anlagenGrund words a Fremd row with a reason as too long,
        // one without as foreign.
        a.grund = QString::number(a.groesse);
        return a;
    }
    if (!inhalt.ok) {
        a.art = Dateiart::NichtLesbar;
        a.grund = inhalt.fehler;
        return a;
    }
    const LadeErgebnis e = dateiInhaltPruefen(inhalt.bytes);
    if (e.status == LadeStatus::UnbekanntesFormat) {
        // A full tag gives its version's length as the target; a file cut inside the tag gives 0
        // and is measured by kRecordSize. So 700 bytes with a tag for 1437 are incomplete, while a
        // tagged file of full length that was still rejected is foreign.
        const int soll = versionsLaenge(inhalt.bytes);
        const bool kurz = inhalt.bytes.size() < (soll ? soll : kRecordSize);
        a.art = kurz && anfangEinerEinstellungsdatei(inhalt.bytes) ? Dateiart::Unvollstaendig : Dateiart::Fremd;
        if (a.art == Dateiart::Unvollstaendig)
            a.grund = QStringLiteral("%1 %2").arg(inhalt.bytes.size()).arg(soll ? soll : kRecordSize);
        return a;
    }
    if (e.status != LadeStatus::Ok) {
        a.art = Dateiart::Unzulaessig;
        a.grund = e.systemFehler;
        return a;
    }
    a.version = e.version;
    // Checked before the data is taken over, so a row with an unsupported level has its version
    // but no customer fields, and stufe stays 0.
    if (!firmwareUnterstuetzt(e.daten.FirmwareDatei)) {
        a.art = Dateiart::Unzulaessig;
        a.grund = meldungFirmwareNichtUnterstuetzt(e.daten.FirmwareDatei);
        return a;
    }
    datenUebernehmen(a, e.daten, stand);
    // The name in the folder decides; pfad may be that of a link's target.
    a.art = endetAufDat(QFileInfo(datei).fileName()) ? Dateiart::Einstellungen : Dateiart::FalschBenannt;
    return a;
}

QString anlagenGrund(const Anlage &a)
{
    switch (a.art) {
    case Dateiart::Einstellungen: return QString();
    case Dateiart::FalschBenannt: return LadeText(text::AnlageFalschBenannt);
    case Dateiart::NichtLesbar: return LadeText(text::AnlageNichtLesbar).arg(a.grund);
    case Dateiart::Fremd:
        return a.grund.isEmpty() ? LadeText(text::AnlageFremd) : LadeText(text::AnlageZuLang).arg(a.grund);
    case Dateiart::Unvollstaendig:
        // Splits the "700 1437" that anlageLesen put together: bytes found, then bytes expected.
        return LadeText(text::AnlageUnvollstaendig)
            .arg(a.grund.section(QLatin1Char(' '), 0, 0), a.grund.section(QLatin1Char(' '), 1, 1));
    case Dateiart::Unzulaessig: return LadeText(text::AnlageUnzulaessig).arg(a.grund);
    case Dateiart::OrdnerFehlt: return LadeText(text::AnlageOrdnerNichtLesbar).arg(a.grund);
    }
    return QString();
}

QString firmaUndName(const Anlage &a)
{
    // Trimming removes the joining blank when one of the two names is empty.
    const QString name = QStringList{a.feld(Kunde::Vorname), a.feld(Kunde::Name)}.join(QLatin1Char(' ')).trimmed();
    QStringList teile;
    for (const QString &t : {a.feld(Kunde::Firma), name})
        if (!t.isEmpty())
            teile << t;
    return teile.join(QStringLiteral(" / "));
}

QString letzteUebertragung(const Anlage &a, bool mitUhrzeit)
{
    if (!a.letzte)
        return QString();
    const QString zeit = mitUhrzeit ? berichtZeit(a.letzte->zeit) : a.letzte->zeit.toString(QStringLiteral("dd.MM.yyyy"));
    return LadeText(text::LetzteUebertragung)
        .arg(zeit, vorgangVon(*a.letzte), LadeText(a.letzte->u.erledigt ? text::Erledigt : text::Fehlgeschlagen));
}

QString befundText(const Anlage &a)
{
    QStringList teile;
    const struct {
        int anzahl, einer, mehrere;
    } arten[] = {{a.fehler, text::BefundeFehler, text::BefundeFehler},
                 {a.warnungen, text::BefundeWarnung, text::BefundeWarnungen},
                 {a.hinweise, text::BefundeHinweis, text::BefundeHinweise}};
    // Severities without findings are left out: counts of 1, 2 and 0 give two parts, and three
    // zeros give the text for no findings.
    for (const auto &s : arten)
        if (s.anzahl > 0)
            teile << LadeText(s.anzahl == 1 ? s.einer : s.mehrere).arg(s.anzahl);
    return teile.isEmpty() ? LadeText(text::KeineBefunde) : teile.join(QStringLiteral(", "));
}

bool dateiImRegister(const QString &datei)
{
    // By name alone, without opening: a .dat file that cannot be read is still listed, and
    // anlageLesen then gives the reason.
    if (endetAufDat(datei))
        return true;
    // Only the first bytes, of a regular file opened without blocking: a
    // pipe or a device among the files neither hangs nor floods the scan.
    const int fd = ::open(QFile::encodeName(datei).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    char kopf[4] = {};
    // The order matters: read runs only after fstat has shown a regular file. Fewer than four
    // bytes fail the size comparison, so a shorter file is not listed.
    const bool ja = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::read(fd, kopf, sizeof kopf) == sizeof kopf
                    && QByteArray(kopf, sizeof kopf) == kKennungAnfang;
    ::close(fd);
    return ja;
}

} // namespace tad
