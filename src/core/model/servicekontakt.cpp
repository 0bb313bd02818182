#include "servicekontakt.h"
#include "stringtabelle.h"

namespace tad {

namespace {

// The value after the line's last ": "; empty when there is none or it is
// still the placeholder the delivered sources carry.
QString wert(const QString &zeile, const QString &platzhalter)
{
    const QString w = zeile.section(QStringLiteral(": "), -1).trimmed();
    return w == zeile.trimmed() || w == platzhalter ? QString() : w;
}

} // namespace

QString serviceNummer(const QString &telefonZeile) { return wert(telefonZeile, QStringLiteral("0800 000 0000")); }

QString serviceText(const QString &telefonZeile, const QString &internetZeile)
{
    const QString werte[] = {serviceNummer(telefonZeile), wert(internetZeile, QStringLiteral("www.example.com"))};
    const int bezeichnung[] = {text::InfoTelefon, text::InfoInternet};
    QString text;
    for (int i = 0; i < 2; ++i)
        if (!werte[i].isEmpty())
            text += kZeilenumbruch + LadeText(bezeichnung[i]) + werte[i];
    return text.isEmpty() ? text : LadeText(text::InfoService) + text;
}

} // namespace tad
