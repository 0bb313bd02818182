#pragma once
// Installations for the register's benchmark and screenshots: settings
// files with customers, towns, numbers and levels that differ from file to
// file, and journal entries for them.

#include "core/datenbank/journal.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/feldtabelle.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"

#include <QDir>
#include <QFile>

namespace tad::bench {

inline const QStringList &orte()
{
    static const QStringList o{QStringLiteral("Bad Tölz"),    QStringLiteral("Rosenheim"),    QStringLiteral("Miesbach"),
                               QStringLiteral("Holzkirchen"), QStringLiteral("Kolbermoor"),   QStringLiteral("Wolfratshausen"),
                               QStringLiteral("Traunstein"),  QStringLiteral("Garmisch"),     QStringLiteral("Weilheim"),
                               QStringLiteral("Starnberg"),   QStringLiteral("Freising"),     QStringLiteral("Erding")};
    return o;
}
inline const QStringList &namen()
{
    static const QStringList n{QStringLiteral("Müller"), QStringLiteral("Weber"),   QStringLiteral("Huber"),
                               QStringLiteral("Brandl"), QStringLiteral("Schmid"),  QStringLiteral("Maier"),
                               QStringLiteral("Gruber"), QStringLiteral("Wagner"),  QStringLiteral("Bauer"),
                               QStringLiteral("Hofmann"), QStringLiteral("Schäfer"), QStringLiteral("Kößler")};
    return n;
}

// Installation i: its record, at level 5, 6 or 7; every third one dials
// its numbers (no Fehler), the others none.
inline TADDaten beispielanlage(int i)
{
    const int stufe = 5 + i % 3;
    const Vokabular v = vokabularFuer(stufe, Stringtabelle::eingebaut(), 0);
    TADDaten d = standardDaten(v.nh(), v.ns(), QString(), QStringLiteral("4729"));
    const QString name = namen().at(i % namen().size()), ort = orte().at((i / 3) % orte().size());
    d.KdBezeichnung = QStringLiteral("%1, %2 %3").arg(name, ort).arg(i);
    d.KdFirma = i % 2 ? QStringLiteral("%1 GmbH").arg(name) : QString();
    d.KdName = name;
    d.KdVorname = QStringLiteral("Anna");
    d.KdOrt = ort;
    d.KdPLZ = QString::number(83000 + i % 1000);
    d.KdTelefon = QStringLiteral("0%1 %2").arg(8000 + i % 100).arg(100000 + i);
    d.KdTAD = QStringLiteral("Keller");
    if (i % 3 == 0)
        for (int n = 0; n <= 9; ++n)
            d.Rufnummer(n) = QStringLiteral("0171 %1").arg(5000000 + i * 10 + n);
    d.CodeNeu = QStringLiteral("%1").arg(1000 + i % 9000);
    zumSpeichernVorbereiten(d, quint8(stufe));
    return d;
}

// Writes installations 0..n-1 as anlageNNNNN.dat into ordner (plainly, not
// through the safe-save path: thousands of files in a few seconds).
inline void beispielanlagenSchreiben(const QString &ordner, int n)
{
    QDir().mkpath(ordner);
    for (int i = 0; i < n; ++i) {
        QFile f(QDir(ordner).filePath(QStringLiteral("anlage%1.dat").arg(i, 5, 10, QLatin1Char('0'))));
        if (f.open(QIODevice::WriteOnly))
            f.write(datenZuBytes(beispielanlage(i)));
    }
}

} // namespace tad::bench
