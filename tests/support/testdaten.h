#pragma once
// A short notation for records in test tables: "Feld=Wert; Feld(i)=Wert;
// Feld=w1,w2,w3".

#include "core/model/feldtabelle.h"
#include "core/model/programmzustand.h"

#include <QStringList>
#include <QtTest>

namespace tad::test {

// Applies "Feld=Wert; Feld(i)=Wert; Feld=w1,w2,w3" to a record through its
// byte image: a list sets the elements from the first index on.
inline void setzen(TADDaten &d, const QString &aenderungen)
{
    QByteArray bild = datenZuBytes(d);
    for (const QString &teil : aenderungen.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int gleich = teil.indexOf(QLatin1Char('='));
        QVERIFY2(gleich > 0, qPrintable(teil));
        QString name = teil.left(gleich).trimmed();
        const QString wert = teil.mid(gleich + 1);
        int index = -1;
        if (name.endsWith(QLatin1Char(')'))) {
            const int klammer = name.indexOf(QLatin1Char('('));
            index = name.mid(klammer + 1, name.size() - klammer - 2).toInt();
            name = name.left(klammer);
        }
        const Feld *f = feldNamens(name);
        QVERIFY2(f, qPrintable(name));
        const QStringList werte = f->typ == FeldTyp::Text ? QStringList{wert} : wert.split(QLatin1Char(','));
        const int erstes = index < 0 ? f->basis : index;
        for (int k = 0; k < werte.size(); ++k) {
            const int pos = f->offset + (erstes - f->basis + k) * f->breite;
            if (f->typ == FeldTyp::Text)
                bild.replace(pos, f->breite, werte.at(k).toLatin1().leftJustified(f->breite, ' ', true));
            else
                bild[pos] = char(werte.at(k).trimmed().toInt());
        }
    }
    d = datenAusBytes(bild);
}

// The same on the program's record, through its owner.
inline void setzen(const QString &aenderungen)
{
    zustand().aendern([&](TADDaten &d) { setzen(d, aenderungen); });
}

} // namespace tad::test
