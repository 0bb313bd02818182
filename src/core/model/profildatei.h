#pragma once
// INI-style private-profile files: read a value with a default and write a
// value, by section and key. Own small reader and writer, because values
// are plain text here (no quoting, no lists) and the file must stay
// readable by hand and by older program versions.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tad {

// The lines of a file's bytes (UTF-8, UTF-16 with its mark, or Latin-1;
// lines end in CR LF, LF or CR).
QStringList profilZeilen(const QByteArray &roh);
// The value of section/key in those lines (trimmed), nothing when missing.
std::optional<QString> profilWert(const QStringList &zeilen, const QString &abschnitt, const QString &schluessel);
// The file's new bytes (UTF-8, CR LF) with section/key = wert, every other
// line kept.
QByteArray profilMitWert(QStringList zeilen, const QString &abschnitt, const QString &schluessel,
                         const QString &wert);

// One value to be written: section, key and the text.
struct ProfilEintrag {
    QString abschnitt;
    QString schluessel;
    QString wert;
};

// The lines of the file at pfad; none when it is missing or cannot be read
// (not a regular file, too large).
QStringList profilDateiZeilen(const QString &pfad);
// The value of section/key, or vorgabe when the file, section or key is
// missing or the file cannot be read (not a regular file, too large).
// Section and key names compare without regard to case.
QString profilLesen(const QString &pfad, const QString &abschnitt, const QString &schluessel,
                    const QString &vorgabe);
// Writes section/key = wert, keeping every other line of the file. Returns
// false when the file cannot be written or, being there, cannot be read, or
// when wert holds a line break (the old file is then unchanged).
bool profilSchreiben(const QString &pfad, const QString &abschnitt, const QString &schluessel,
                     const QString &wert);
// Writes all entries (in this order) in one replacement of the file, so a
// failure leaves none of them written; false as above when any fails.
bool profilSchreiben(const QString &pfad, const QList<ProfilEintrag> &eintraege);

} // namespace tad
