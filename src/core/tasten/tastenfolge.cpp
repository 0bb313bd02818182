#include "tastenfolge.h"
#include "core/model/feldtabelle.h"
#include "core/model/programmzustand.h"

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
QString codeZeichen(const FixText<1> &code)
{
    const QChar c = code.str().at(0);
    return istTaste(c) ? QString(c) : QString();
}

bool vierZiffern(const FixText<4> &code)
{
    const QString s = code.str();
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace

QString codeNachProgrammierung(const TADDaten &d, const QString &bisher)
{
    return vierZiffern(d.CodeNeu) ? d.CodeNeu.str() : bisher;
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

QString tastenfolge(const TADDaten &d, int firmware, const QStringList &haupt, const QStringList &schleife)
{
    QString s;
    // 1 armed state
    s += d.Scharf == 0 ? QStringLiteral(" 9#") : QStringLiteral(" 9*");
    // 2 phone numbers
    for (int n = 0; n <= 9; ++n)
        s += QStringLiteral(" 4%1#%2#").arg(n).arg(nurTasten(d.Rufnummer(n).str()));
    // 3 assignment of numbers to loops
    if (d.Nummernzuordnung == 0)
        s += QStringLiteral(" 11");
    else if (d.Nummernzuordnung == 1)
        s += QStringLiteral(" 12");
    // 4 dialling method
    if (d.Waehlverfahren == 0)
        s += QStringLiteral(" 91");
    else if (d.Waehlverfahren == 1)
        s += QStringLiteral(" 92");
    // 5 line type
    if (d.Waehlart <= 2)
        s += QStringLiteral(" 9%1").arg(3 + d.Waehlart);
    // 6 answering
    if (d.Rufannahme == 0)
        s += QStringLiteral(" 81##");
    else if (d.Rufannahme == 1)
        s += QStringLiteral(" 81#%1#").arg(d.RufannahmeRufe == 9 ? 0 : d.RufannahmeRufe + 1);
    // 7 relay 1
    if (d.Relais1 == 0)
        s += QStringLiteral(" 97");
    else if (d.Relais1 == 1)
        s += QStringLiteral(" 96");
    // 8 relay 2
    static const char *const relais2[] = {" 99", " 90", " 98"};
    if (d.Relais2 <= 2)
        s += QLatin1String(relais2[d.Relais2]);
    // 9 trigger delays
    for (int i = 1; i <= 3; ++i)
        s += QStringLiteral(" 6%1#%2#").arg(i).arg(drei(d.Ausloeseverz(i)));
    // 10 to 12 times
    s += QStringLiteral(" 65#%1#").arg(drei(d.Alarmdauer));
    s += QStringLiteral(" 66#%1#").arg(drei(d.Scharfschaltverz));
    s += QStringLiteral(" 67#%1#").arg(drei(d.Netzausfallverz));
    // 13 loop modes: mode digit first, loop digit second
    for (int i = 1; i <= 3; ++i)
        s += QStringLiteral(" 2%1%2").arg(d.Schleifenmodus(i)).arg(i);
    // 14 loop texts; the highest word ("kein Text") and beyond send no word
    const int ns = int(schleife.size());
    for (int i = 1; i <= 3; ++i) {
        if (d.Schleifentext(i) < ns)
            s += QStringLiteral(" 3%1#%2#").arg(i).arg(zwei(d.Schleifentext(i)));
        else
            s += QStringLiteral(" 3%1##").arg(i);
    }
    // 15 main text
    s += QStringLiteral(" 3#");
    for (int i = 1; i <= 10; ++i) {
        const int w = d.Haupttext(i);
        if (w < 1 || w > haupt.size())
            continue;
        s += haupt.at(w - 1) == QLatin1String("*") ? QStringLiteral("*") : zwei(w);
    }
    s += QLatin1Char('#');
    // 16 message
    s += QStringLiteral(" 4*#%1#").arg(nurTasten(d.Nachricht.str()));
    // 17, 18 keys
    s += QStringLiteral(" 83#%1#").arg(codeZeichen(d.Aktivierungscode));
    s += QStringLiteral(" 82#%1#").arg(codeZeichen(d.Bestaetigungscode));
    // 19 new personal code; one that is not four digits would be taken
    // as some other code (blanks are skipped by the unit), so it is left
    // out and the unit keeps the code it has.
    if (vierZiffern(d.CodeNeu))
        s += QStringLiteral(" 7#%1#").arg(d.CodeNeu.str());

    if (stufeHat(&TADDaten::ScharfMeldung, firmware)) {
        // 20 arm/disarm report (and the other groups of the same level)
        if (d.ScharfMeldung == 0)
            s += QStringLiteral(" 13");
        else if (d.ScharfMeldung == 1)
            s += QStringLiteral(" 14");
        // 21 endless repetition
        if (d.Wahlwiederholung == 0)
            s += QStringLiteral(" 1#");
        else if (d.Wahlwiederholung == 1)
            s += QStringLiteral(" 1*");
        // 22 trigger kinds
        static const char *const ausloesung[3][2] = {{" 15", " 16"}, {" 17", " 18"}, {" 19", " 10"}};
        for (int i = 1; i <= 3; ++i)
            if (d.Ausloesung(i) <= 1)
                s += QLatin1String(ausloesung[i - 1][d.Ausloesung(i)]);
        // 23 dial pause
        s += QStringLiteral(" 64#%1#").arg(drei(d.Waehlpause));
    }
    if (stufeHat(&TADDaten::ImpulsdauerR2, firmware)) {
        // 24 relay-2 pulse length
        s += QStringLiteral(" 68#%1#").arg(drei(d.ImpulsdauerR2));
    }
    return s;
}

QString Tastenfolge() { return tastenfolge(Daten, gFirmware, gWortHaupt, gWortSchleife); }

int codeGruppePosition(const QString &folge)
{
    // The code group is the only one starting " 7#"; the phone numbers and
    // message carry no blanks, so no other group can contain this mark.
    const int p = int(folge.indexOf(QLatin1String(" 7#")));
    return p < 0 ? -1 : p + 3;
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
