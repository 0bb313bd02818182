/*
 * Builds the key list and finds a stored key's position in it.
 */
#include "codetasten.h"
#include "core/model/stringtabelle.h"

namespace tad {

QStringList codeTastenEintraege()
{
    QStringList l;
    for (const char *t : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "*"})
        l << QString::fromLatin1(t);
    l << LadeText(text::CodesGesperrt);
    return l;
}

int codeTastenIndex(const QStringList &eintraege, const QString &gespeichert)
{
    // The whole stored text must equal one character: "5" gives index 4, "12" gives 0.
    for (int i = 0; i < eintraege.size(); ++i)
        if (eintraege.at(i).left(1) == gespeichert)
            return i;
    return 0;
}

} // namespace tad
