/*
 * Two passive recorders and one byte-level record editor. The recorders keep some calls in lists
 * or last-value fields that a test reads afterwards, and answer the rest with fixed results or
 * nothing. The editor turns a record into bytes, patches them at positions taken from the field
 * table, and converts back once every assignment has been applied.
 */
#pragma once
// Stand-ins for the main window and the dialog seam that record what the
// overview asks of them, and a short notation for records in test tables.

#include "core/model/feldtabelle.h"
#include "core/model/programmzustand.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"

#include <QPoint>
#include <QStringList>
#include <QtTest>

namespace tad::test {

struct HauptfensterAttrappe : ui::HauptfensterAnzeige {
    QString bezeichnung;
    // Appends each call, so repeated and superfluous updates show up too; bezeichnung and the
    // firmware fields keep just the latest value.
    QList<int> scharf;
    QString firmwareText;
    bool firmwareRot = false;
    int telefon = -1;             // -1 = never set
    QList<bool> sanduhrFolge;
    QList<QPoint> datenMenue;

    void DisableMain() override {}
    void EnableMain() override {}
    void bezeichnungSetzen(const QString &t) override { bezeichnung = t; }
    void scharfSetzen(int w) override { scharf.append(w); }
    void firmwareSetzen(const QString &t, bool rot) override { firmwareText = t; firmwareRot = rot; }
    void telefonSetzen(bool an) override { telefon = an ? 1 : 0; }
    void sanduhr(bool an) override { sanduhrFolge.append(an); }
    void datenMenueZeigen(const QPoint &p) override { datenMenue.append(p); }
    void portStatusAktualisieren() override {}
    // Reports an unsuccessful save, so callers take their not-saved path.
    bool speichern() override { return false; }
    void schliessen() override {}
    QWidget *fenster() override { return nullptr; }
};

struct DialogeAttrappe : ui::Dialoge {
    QList<int> hilfe;
    // Answers Ok even to a yes/no question, and the box itself is not recorded.
    ui::Antwort meldung(QWidget *, const ui::Meldung &) override { return ui::Antwort::Ok; }
    void piep() override {}
    std::optional<QString> dateiOeffnen(QWidget *, const ui::DateiDialog &) override { return {}; }
    std::optional<QString> dateiSpeichern(QWidget *, const ui::DateiDialog &) override { return {}; }
    bool druckerWahl(QWidget *, QPrinter *) override { return false; }
    std::optional<QString> schriftWahl(QWidget *, const QString &) override { return {}; }
    void hilfeThema(int t) override { hilfe.append(t); }
    void hilfeInhalt() override {}
    void hilfeSuche() override {}
    void hilfeSchliessen() override {}
};

// Applies "Feld=Wert; Feld(i)=Wert; Feld=w1,w2,w3" to a record through its
// byte image: a list sets the elements from the first index on.
inline void setzen(TADDaten &d, const QString &aenderungen)
{
    QByteArray bild = datenZuBytes(d);
    for (const QString &teil : aenderungen.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int gleich = teil.indexOf(QLatin1Char('='));
        // A failed check returns from here before d is assigned, so the record stays untouched. A
        // blank part, as after a trailing "; ", fails too.
        QVERIFY2(gleich > 0, qPrintable(teil));
        QString name = teil.left(gleich).trimmed();
        const QString wert = teil.mid(gleich + 1);
        int index = -1;
        if (name.endsWith(QLatin1Char(')'))) {
            const int klammer = name.indexOf(QLatin1Char('('));
            // "Feld(12)": size 8, bracket at 4, so mid(5, 2) gives "12".
            index = name.mid(klammer + 1, name.size() - klammer - 2).toInt();
            name = name.left(klammer);
        }
        const Feld *f = feldNamens(name);
        QVERIFY2(f, qPrintable(name));
        // Text stays whole, commas and leading spaces included; just a semicolon cannot occur in
        // it.
        const QStringList werte = f->typ == FeldTyp::Text ? QStringList{wert} : wert.split(QLatin1Char(','));
        const int erstes = index < 0 ? f->basis : index;
        for (int k = 0; k < werte.size(); ++k) {
            // With basis 1 and breite 1, "Feld(3)=7,8" writes to offset + 2 and offset + 3.
            const int pos = f->offset + (erstes - f->basis + k) * f->breite;
            // Text is padded or cut to exactly breite bytes, so later fields keep their offsets.
            // Other types store one byte, the low eight bits of the number.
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
