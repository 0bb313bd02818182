#include "suche.h"

namespace tad {

namespace {

// The digits of a text, in their order.
QString nurZiffern(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (c.isDigit())
            out += c;
    return out;
}

} // namespace

QString suchform(const QString &text)
{
    const QString zerlegt = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(zerlegt.size());
    for (const QChar c : zerlegt) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c == QChar(0x00df) || c == QChar(0x1e9e))   // ß, ẞ
            out += QStringLiteral("ss");
        else
            out += c.toCaseFolded();
    }
    // Umlauts written out ("Mueller") read as the letter alone, like the
    // umlaut itself: both sides of the search go through this.
    out.replace(QLatin1String("ae"), QLatin1String("a"));
    out.replace(QLatin1String("oe"), QLatin1String("o"));
    out.replace(QLatin1String("ue"), QLatin1String("u"));
    return out;
}

void suchformenSetzen(Anlage &a)
{
    QStringList teile;
    for (int i = 0; i < kKundenfelder; ++i)
        teile << (a.suchformen[size_t(i)] = suchform(a.kunde[size_t(i)]));
    teile << suchform(a.rufnummern.join(QLatin1Char('\n'))) << suchform(a.dateiname());
    // Numbers also without their blanks, slashes and dashes.
    for (const QString &n : QStringList{a.feld(Kunde::Telefon), a.feld(Kunde::Fax)} + a.rufnummern)
        if (const QString z = nurZiffern(n); !z.isEmpty())
            teile << z;
    a.suchtext = teile.join(QLatin1Char('\n'));
}

QStringList suchwoerter(const QString &eingabe)
{
    QStringList out;
    QString wort;
    for (const QChar c : suchform(eingabe)) {
        if (c.isLetterOrNumber()) {
            wort += c;
        } else if (!wort.isEmpty()) {
            out << wort;
            wort.clear();
        }
    }
    if (!wort.isEmpty())
        out << wort;
    return out;
}

bool passt(const QString &suchtext, const QStringList &woerter)
{
    for (const QString &w : woerter)
        if (!suchtext.contains(w))
            return false;
    return true;
}

} // namespace tad
