/*
 * Records a file's path, size, time and bytes, later compares them with what is on disk, and words
 * the differences as a question. The comparison goes from cheap to costly: the file is read only
 * when its size is unchanged.
 */
#include "dateistand.h"
#include "dateieinlesen.h"
#include "stringtabelle.h"

#include <QFileInfo>
#include <QLocale>

namespace tad {

namespace {
QDateTime aenderungszeit(const QFileInfo &f) { return f.fileTime(QFileDevice::FileModificationTime); }

QString zeitText(const QDateTime &t)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(t, QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}
} // namespace

Dateistand dateistandVon(const QString &pfad, const QByteArray &inhalt)
{
    const QFileInfo f(pfad);
    return {f.canonicalFilePath(), f.size(), aenderungszeit(f), inhalt};
}

Fremdaenderung fremdeAenderung(const Dateistand &gemerkt, const QString &pfad)
{
    Fremdaenderung a;
    const QFileInfo f(pfad);
    // Canonical paths are compared, so the same file reached through a link or a relative path
    // still counts as the remembered one.
    if (gemerkt.pfad.isEmpty() || !f.exists() || f.canonicalFilePath() != gemerkt.pfad)
        return a;
    a.groesseVorher = gemerkt.groesse;
    a.groesseJetzt = f.size();
    a.groesse = a.groesseJetzt != a.groesseVorher;
    a.zeitVorher = gemerkt.zeit;
    a.zeitJetzt = aenderungszeit(f);
    a.zeit = a.zeitJetzt != a.zeitVorher;
    // A change that kept size and time (written within the same moment, or
    // the time set back) shows in the bytes.
    if (a.groesse) {
        a.inhalt = true;
    } else {
        // The cap is the remembered length, so a file that grew after its size was taken comes
        // back as zuGross and counts as changed.
        const Dateiinhalt jetzt = dateiEinlesen(pfad, gemerkt.inhalt.size());
        a.inhalt = jetzt.zuGross || (jetzt.ok && jetzt.bytes != gemerkt.inhalt);
    }
    return a;
}

QString meldungFremdGeaendert(const QString &name, const Fremdaenderung &a)
{
    QStringList zeilen{LadeText(text::DateiFremdGeaendert).arg(name)};
    if (a.groesse)
        zeilen << LadeText(text::DateiFremdGroesse).arg(a.groesseVorher).arg(a.groesseJetzt);
    if (a.zeit)
        zeilen << LadeText(text::DateiFremdZeit).arg(zeitText(a.zeitVorher), zeitText(a.zeitJetzt));
    if (a.inhalt)
        zeilen << LadeText(text::DateiFremdInhalt);
    // The empty entry leaves a blank line between the list of changes and the question.
    zeilen << QString() << LadeText(text::DateiFremdUeberschreiben);
    return zeilen.join(kZeilenumbruch);
}

} // namespace tad
