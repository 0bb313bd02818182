#include "suche.h"

namespace tad {

namespace {

// The digits of a text, in their order.
QString nurZiffern(const QString &text)
{
    QString out(text.size(), Qt::Uninitialized);
    QChar *o = out.data();
    for (const QChar c : text)
        if (c.isDigit())
            *o++ = c;
    out.truncate(o - out.constData());
    return out;
}

} // namespace

QString suchform(const QString &text)
{
    // Most customer fields are plain ASCII: nothing to decompose there.
    bool ascii = true;
    for (const QChar c : text)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    const QString zerlegt = ascii ? text : text.normalized(QString::NormalizationForm_KD);
    // Written into place in one pass ("ß" as "ss" at most doubles it); an
    // umlaut written out ("Mueller") reads as the letter alone, like the
    // umlaut itself: the "e" after an "a", "o" or "u" is left out, once
    // for each (both sides of the search go through this).
    QString out(zerlegt.size() * 2, Qt::Uninitialized);
    QChar *const anfang = out.data();
    QChar *o = anfang;
    bool vokal = false;   // the last letter written was an "a", "o" or "u" that kept its "e"
    const auto schreiben = [&](QChar c) {
        if (c == QLatin1Char('e') && vokal) {
            vokal = false;
            return;
        }
        *o++ = c;
        vokal = c == QLatin1Char('a') || c == QLatin1Char('o') || c == QLatin1Char('u');
    };
    for (const QChar c : zerlegt) {
        if (c.unicode() < 0x80) {
            schreiben(c.unicode() >= 'A' && c.unicode() <= 'Z' ? QChar(c.unicode() + ('a' - 'A')) : c);
        } else if (c == QChar(0x00df) || c == QChar(0x1e9e)) {   // ß, ẞ
            schreiben(QLatin1Char('s'));
            schreiben(QLatin1Char('s'));
        } else if (c.category() != QChar::Mark_NonSpacing) {
            schreiben(c.toCaseFolded());
        }
    }
    out.truncate(o - anfang);
    return out;
}

void suchformenSetzen(Anlage &a)
{
    // One text grown in place: what the search looks through, a line each.
    QString &text = a.suchtext;
    text.clear();
    bool erste = true;
    const auto zeile = [&](const QString &t) {
        if (!erste)
            text += QLatin1Char('\n');
        erste = false;
        text += t;
    };
    for (int i = 0; i < kKundenfelder; ++i)
        zeile(a.suchformen[size_t(i)] = suchform(a.kunde[size_t(i)]));
    zeile(suchform(a.rufnummern.join(QLatin1Char('\n'))));
    zeile(suchform(a.dateiname()));
    // Numbers also without their blanks, slashes and dashes.
    const auto ziffern = [&](const QString &n) {
        if (const QString z = nurZiffern(n); !z.isEmpty())
            zeile(z);
    };
    ziffern(a.feld(Kunde::Telefon));
    ziffern(a.feld(Kunde::Fax));
    for (const QString &n : std::as_const(a.rufnummern))
        ziffern(n);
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
