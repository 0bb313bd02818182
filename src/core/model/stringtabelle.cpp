/*
 * Reads the number-to-text table out of the program's own resource and hands its texts to the rest
 * of the program, singly or joined. The table is parsed once, on the first lookup, and stays
 * unchanged from then on. LadeText is the common way in: the joining functions and fensterTitel
 * call it for every entry they use.
 */
#include "stringtabelle.h"
#include "programmzustand.h"

#include <QFile>

namespace tad {

Stringtabelle Stringtabelle::ausText(const QString &inhalt)
{
    Stringtabelle t;
    const QStringList zeilen = inhalt.split(QLatin1Char('\n'));
    for (QString zeile : zeilen) {
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        const int tab = zeile.indexOf(QLatin1Char('\t'));
        const int erstes = zeile.indexOf(QLatin1Char('"'));
        const int letztes = zeile.lastIndexOf(QLatin1Char('"'));
        // A line without a quote has erstes -1 and fails the second test; a lone quote makes
        // letztes equal to erstes. Such lines are dropped without a message, while "" passes and
        // gives an empty text.
        if (tab < 1 || erstes < tab || letztes <= erstes)
            continue;
        bool ok = false;
        const int n = zeile.left(tab).trimmed().toInt(&ok);
        // For the number 10, a tab and "OK", the quotes are at 3 and 6, so two characters are
        // taken. A repeated number replaces the earlier text.
        if (ok)
            t.m_texte.insert(n, zeile.mid(erstes + 1, letztes - erstes - 1));
    }
    return t;
}

const Stringtabelle &Stringtabelle::eingebaut()
{
    static const Stringtabelle tabelle = [] {
        QFile f(QStringLiteral(":/strings/de.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return Stringtabelle();
        return ausText(QString::fromUtf8(f.readAll()));
    }();
    return tabelle;
}

namespace {
// A number without an entry: the tests end at once and name it, so a text
// can never go missing quietly; the program goes on with an empty text.
void textFehlt(int n)
{
    static const bool streng = qEnvironmentVariableIsSet("TAD_TEXTE_STRENG");
    if (streng)
        qFatal("string table: no entry %d", n);
    qWarning("string table: no entry %d", n);
}
} // namespace

QString LadeText(int n)
{
    const Stringtabelle &t = Stringtabelle::eingebaut();
    if (!t.enthaelt(n))
        textFehlt(n);
    return t.text(gSprache + n);
}

namespace {
QString verbinden(int von, int bis, bool zeilenweise)
{
    QString out;
    for (int n = von; n <= bis; ++n) {
        const QString t = LadeText(n);
        if (t == QLatin1String(" "))
            continue;
        if (t == QLatin1String(" .")) {
            out += kZeilenumbruch;
            continue;
        }
        out += t;
        if (zeilenweise)
            out += kZeilenumbruch;
    }
    return out;
}
} // namespace

QString TexteVerbinden(Textlauf lauf) { return verbinden(lauf.von, lauf.bis, false); }
QString TexteVerbinden(int von, int bis) { return verbinden(von, bis, false); }
QString TexteZeilenweise(Textlauf lauf) { return verbinden(lauf.von, lauf.bis, true); }
QString TexteZeilenweise(int von, int bis) { return verbinden(von, bis, true); }

QString zahlText(long long wert)
{
    return wert >= 0 ? QLatin1Char(' ') + QString::number(wert) : QString::number(wert);
}

QString ohneKuerzel(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after & is copied unexamined, so && leaves one &; a & at the very end
        // stays.
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text.at(i);
    }
    return out;
}

QString fensterTitel(int n)
{
    QString t = ohneKuerzel(LadeText(n));
    if (t.endsWith(QChar(0x2026)))
        t.chop(1);
    return t;
}

} // namespace tad
