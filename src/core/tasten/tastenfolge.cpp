#include "tastenfolge.h"
#include "core/model/feldtabelle.h"
#include "core/model/programmzustand.h"
#include "core/tasten/tastengruppen.h"

#include <algorithm>

namespace tad {

namespace {

QString drei(int v) { return QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0')); }
QString zwei(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

// What a group may carry of a stored text: the keypad's digits and "*".
// Anything else ("#" above all, which would end the group early and start
// another one) is never sent.
bool istTaste(QChar c) { return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('*'); }

// A single key; "g" (blocked) and anything that is no key send nothing.
QString codeZeichen(const QString &code)
{
    const QChar c = code.at(0);
    return istTaste(c) ? QString(c) : QString();
}

bool vierZiffern(const QString &code)
{
    return std::all_of(code.begin(), code.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace

QString codeNachProgrammierung(const TADDaten &d, const QString &bisher)
{
    return vierZiffern(d.CodeNeu.str()) ? d.CodeNeu.str() : bisher;
}

QString nurTasten(const QString &text)
{
    QString out;
    for (QChar c : text)
        if (istTaste(c))
            out += c;
    return out;
}

QString ZeichenEntfernen(const QString &text, QChar zeichen)
{
    QString t = ohneRandBlanks(text);
    t.remove(zeichen);
    return t;
}

namespace {

// One group of a row for an element, with its leading blank; empty when the
// value sends nothing.
QString gruppeSchreiben(const Tastengruppe &g, int element, const TADDaten &d, const QStringList &haupt,
                        const QStringList &schleife)
{
    const QString kopf = QLatin1Char(' ') + QLatin1String(gruppenKopf(g, element));
    const auto wert = [&] { return feldByte(d, g.feld, element); };
    const auto text = [&] { return feldText(d, g.feld, element); };
    switch (g.art) {
    case Tastenart::Auswahl: {
        const int v = wert();
        return v < int(qstrlen(g.tasten)) ? kopf + QLatin1Char(g.tasten[v]) : QString();
    }
    case Tastenart::Schalter: return kopf + QLatin1Char(g.tasten[wert() == 0 ? 0 : 1]);
    case Tastenart::DreiZiffern: return kopf + drei(wert()) + QLatin1Char('#');
    case Tastenart::Modus: return kopf + QString::number(wert()) + QString::number(element);
    case Tastenart::Wort: {
        // The highest word ("kein Text") and beyond send no word.
        const int v = wert();
        return kopf + (v < schleife.size() ? zwei(v) : QString()) + QLatin1Char('#');
    }
    case Tastenart::Tasten: return kopf + nurTasten(text()) + QLatin1Char('#');
    case Tastenart::Taste: return kopf + codeZeichen(text()) + QLatin1Char('#');
    case Tastenart::Rufannahme:
        if (d.Rufannahme == 0)
            return kopf + QLatin1Char('#');
        if (d.Rufannahme == 1)
            return kopf + QString::number(d.RufannahmeRufe == 9 ? 0 : d.RufannahmeRufe + 1) + QLatin1Char('#');
        return {};
    case Tastenart::Haupttext: {
        QString s = kopf;
        for (int i = 1; i <= 10; ++i) {
            const int w = d.Haupttext(i);
            if (w < 1 || w > haupt.size())
                continue;
            s += haupt.at(w - 1) == QLatin1String("*") ? QStringLiteral("*") : zwei(w);
        }
        return s + QLatin1Char('#');
    }
    case Tastenart::Code:
        // A new personal code that is not four digits would be taken as
        // some other code (blanks are skipped by the unit), so it is left
        // out and the unit keeps the code it has.
        return vierZiffern(text()) ? kopf + text() + QLatin1Char('#') : QString();
    }
    return {};
}

} // namespace

QString tastenfolge(const TADDaten &d, int firmware, const QStringList &haupt, const QStringList &schleife)
{
    QString s;
    for (const Tastengruppe &g : tastengruppen())
        if (stufeHat(g.feld, firmware))
            for (int element : gruppenElemente(g))
                s += gruppeSchreiben(g, element, d, haupt, schleife);
    return s;
}

QString Tastenfolge() { return tastenfolge(Daten, gFirmware, gWortHaupt, gWortSchleife); }

int codeGruppePosition(const QString &folge)
{
    // The code group is the only one starting with its head; the phone
    // numbers and message carry no blanks, so no other group can contain
    // a blank and this head.
    for (const Tastengruppe &g : tastengruppen())
        if (g.art == Tastenart::Code) {
            const QString kopf = QLatin1Char(' ') + QLatin1String(g.kopf);
            const int p = int(folge.indexOf(kopf));
            return p < 0 ? -1 : p + int(kopf.size());
        }
    return -1;
}

QString tastenfolgeMaskiert(const TADDaten &d, int firmware, const QStringList &haupt, const QStringList &schleife)
{
    QString s = tastenfolge(d, firmware, haupt, schleife);
    const int p = codeGruppePosition(s);
    if (p >= 0)
        s.replace(p, 4, QStringLiteral("****"));
    return s;
}

} // namespace tad
