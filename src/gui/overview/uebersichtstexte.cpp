/*
 * Builds the overview's texts from the record passed in. Captions and pager prefixes come from the
 * string table through LadeText, so the wording lives there and the functions keep no state
 * between calls.
 */
#include "uebersichtstexte.h"
#include "core/model/stringtabelle.h"

namespace tad {

QString schleifenTexteZeilen(const TADDaten &d, const QStringList &schleife)
{
    QString s;
    for (int i = 1; i <= 3; ++i) {
        const int wort = d.Schleifentext(i);
        // Word numbers count from 1, the list from 0: word 1 is schleife.at(0).
        const QString w = (wort >= 1 && wort <= schleife.size()) ? schleife.at(wort - 1) : QString();
        s += LadeText(text::UebersichtText) + zahlText(i) + QStringLiteral(": \"") + w + QLatin1Char('"')
             + kZeilenumbruch;
    }
    return s;
}

QString rufnummernZeilen(const TADDaten &d)
{
    QString s = LadeText(text::UebersichtTelefonnummern) + kZeilenumbruch;
    const auto zeile = [&d](int n) {
        return LadeText(text::UebersichtNr) + zahlText(n) + QStringLiteral(":   ") + d.Rufnummer(n).trimmed();
    };
    for (int n = 1; n <= 9; ++n) {
        s += zeile(n) + kZeilenumbruch;
        // Breaks after 3, 6 and 9, so an empty line also parts 9 from the closing 0.
        if (d.Nummernzuordnung != 0 && n % 3 == 0)
            s += kZeilenumbruch;
    }
    return s + zeile(0);
}

QString codeZeilen(int ueberschrift, const FixText<1> &code)
{
    const QString zeichen = code.str() == QLatin1String("g") ? LadeText(text::UebersichtGesperrt) : code.str();
    return LadeText(ueberschrift) + kZeilenumbruch + QLatin1Char('[') + zeichen + QLatin1Char(']');
}

bool funkrufNummerVorhanden(const TADDaten &d)
{
    QString alle;
    for (int n = d.Rufnummer.first(); n <= d.Rufnummer.last(); ++n) {
        const QString nummer = d.Rufnummer(n).trimmed();
        if (nummer.endsWith(QLatin1Char('*')))
            return true;
        // The blank in front marks where a number starts, and inner blanks go: "01 23" becomes "
        // 0123", which prefix "0123" matches, while "990123" does not.
        alle += QLatin1Char(' ') + QString(nummer).remove(QLatin1Char(' '));
    }
    for (int t = text::FunkrufVorwahlen.von; t <= text::FunkrufVorwahlen.bis; ++t) {
        const QString vorwahl = LadeText(t);
        // An empty prefix would match after every blank.
        if (vorwahl.isEmpty())
            continue;
        if (alle.contains(QLatin1Char(' ') + vorwahl) || alle.contains(QLatin1Char('*') + vorwahl))
            return true;
    }
    return false;
}

QString rufannahmeText(const TADDaten &d)
{
    // The record holds one ring less than is shown: 7 gives 8.
    return zahlText(d.RufannahmeRufe + 1) + LadeText(text::UebersichtRufeMal);
}

} // namespace tad
