/*
 * Runs the file dialogs for loading and saving and remembers one path, m_name, from which the next
 * start folder and the name offered by Save are derived. laden and speichern fill a DateiDialog,
 * hand it to dialoge() and pass a chosen path to gewaehlt, so a cancelled dialog leaves m_name as
 * it was. neuVorschlagen instead stores a path that no file has yet. The two functions at the end
 * report failures in a stop box.
 */
#include "dateiwahl.h"
#include "gui/common/dialoge.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/stringtabelle.h"

#include <QDir>
#include <QFileInfo>

namespace tad::ui {

std::optional<QString> Dateiwahl::laden(QWidget *eltern, const QString &titel)
{
    DateiDialog d;
    d.titel = titel.isEmpty() ? LadeText(text::LadenTitel) : titel;
    d.filter = LadeText(text::LadenFilter);
    d.endung = QStringLiteral("dat");
    d.ordner = startOrdner();
    d.mussExistieren = true;
    const std::optional<QString> pfad = dialoge().dateiOeffnen(eltern, d);
    if (pfad)
        gewaehlt(*pfad);
    return pfad;
}

std::optional<QString> Dateiwahl::speichern(QWidget *eltern)
{
    DateiDialog d;
    d.titel = LadeText(text::SpeichernTitel);
    d.filter = LadeText(text::SpeichernFilter);
    d.endung = QStringLiteral("dat");
    d.ordner = startOrdner();
    d.name = m_name;
    d.anlegenFragen = true;
    d.ueberschreibenFragen = true;
    std::optional<QString> pfad = dialoge().dateiSpeichern(eltern, d);
    if (!pfad)
        return pfad;
    // A name without an extension gets one, "haus" becoming "haus.dat", while "haus.v2" stays as
    // it is. This comes before gewaehlt, so that the remembered file is the one the caller writes.
    if (QFileInfo(*pfad).suffix().isEmpty())
        *pfad += QStringLiteral(".dat");
    gewaehlt(*pfad);
    return pfad;
}

// Made absolute, so that a relative path still means the same file if the working directory
// changes later.
void Dateiwahl::gewaehlt(const QString &pfad) { m_name = QFileInfo(pfad).absoluteFilePath(); }

void Dateiwahl::neuVorschlagen(const QString &kunde)
{
    // What no file system takes, and a separator, become "_".
    static const QString verboten = QStringLiteral("/\\:*?\"<>|");
    QString stamm;
    // Replaced one by one: "Haus 3/4" gives "Haus 3_4".
    for (const QChar c : kunde.trimmed())
        stamm += c.isPrint() && !verboten.contains(c) ? c : QLatin1Char('_');
    // A leading dot would make a hidden file on Unix, so such a name gets the stock text in front,
    // as an empty one does.
    if (stamm.isEmpty() || stamm.startsWith(QLatin1Char('.')))
        stamm.prepend(LadeText(text::SicherungOhneKunde));
    // startOrdner reads the old m_name, which therefore is replaced only at the end.
    const QDir ordner(startOrdner());
    QString pfad = ordner.filePath(stamm + QStringLiteral(".dat"));
    // Counting starts at 2: if "Haus.dat" and "Haus (2).dat" exist, "Haus (3).dat" is offered.
    for (int n = 2; QFileInfo::exists(pfad); ++n)
        pfad = ordner.filePath(QStringLiteral("%1 (%2).dat").arg(stamm).arg(n));
    m_name = pfad;
}

QString Dateiwahl::zuletztOrdner() const
{
    // A folder that does not exist (removed since, or a documents folder
    // never created) would end up in the dialog's name field.
    const QFileInfo zuletzt(QFileInfo(m_name).absolutePath());
    return !m_name.isEmpty() && zuletzt.isDir() ? zuletzt.absoluteFilePath() : QString();
}

QString Dateiwahl::startOrdner() const
{
    if (const QString zuletzt = zuletztOrdner(); !zuletzt.isEmpty())
        return zuletzt;
    const QDir programm(programmOrdner());
    // QDir takes an empty path for the current directory, so the string itself is tested too.
    if (!programmOrdner().isEmpty() && QFileInfo(programm.absolutePath()).isWritable()
        && !programm.entryList({QStringLiteral("*.dat")}, QDir::Files).isEmpty())
        return programm.absolutePath();
    return QDir::homePath();
}

void dateiFehlerZeigen(QWidget *eltern, const QString &text)
{
    piep();
    Meldung m;
    m.symbol = Symbol::Stop;
    m.titel = programmTitel();
    m.text = text;
    meldung(eltern, m);
}

void ladeFehlerZeigen(QWidget *eltern, const QString &pfad, const LadeErgebnis &e)
{
    dateiFehlerZeigen(eltern, ladeMeldung(e, pfad));
}

} // namespace tad::ui
