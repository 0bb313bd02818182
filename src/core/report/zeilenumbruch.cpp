/*
 * Wraps a text greedily: words are taken off the front, each with its blank, and gathered until
 * the next one no longer fits.
 */
#include "zeilenumbruch.h"

#include <QStringList>

namespace tad {

QString Zeilenumbruch(const QString &s, int w)
{
    QString rest = s;
    // With a closing blank the last word looks like the others, and chopped(1) never removes a
    // letter.
    if (!rest.endsWith(QLatin1Char(' ')))
        rest += QLatin1Char(' ');
    QStringList zeilen;
    QString aktuell;
    qsizetype k;
    while ((k = rest.indexOf(QLatin1Char(' ')) + 1) > 0) {
        QString wort = rest.left(k);
        rest.remove(0, k);
        if (!aktuell.isEmpty() && aktuell.size() + wort.size() > w) {
            zeilen << aktuell.chopped(1);
            aktuell.clear();
        }
        // Only a word that alone does not fit in a line is cut.
        while (wort.size() - 1 > w) {
            // Each pass must shorten the word, so w has to be at least 1.
            zeilen << wort.left(w);
            wort.remove(0, w);
        }
        aktuell += wort;
    }
    zeilen << aktuell.chopped(1);
    return zeilen.join(QLatin1Char('\n'));
}

} // namespace tad
