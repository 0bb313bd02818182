// The program settings reader on any file: a value written into it reads
// back (trimmed), every other value it held reads as before, and writing the
// same value again leaves the file as it is. (Values with a line break are
// refused by profilSchreiben before they get here.)
//
// Input: section, key and value, each ended by a NUL, then the file. The
// section and key are cut to the letters and digits the program's names use.

#include "fuzzhilfe.h"

#include "core/model/profildatei.h"

#include <QSet>

using namespace tad;

namespace {

QString name(const QByteArray &b)
{
    QString n;
    for (char c : b)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            n += QLatin1Char(c);
    return n.isEmpty() ? QStringLiteral("Main") : n;
}

// Every section/key pair that has a value in the lines.
QList<QPair<QString, QString>> paare(const QStringList &zeilen)
{
    QList<QPair<QString, QString>> out;
    QString abschnitt;
    bool inAbschnitt = false;
    for (const QString &z : zeilen) {
        const QString t = z.trimmed();
        if (t.size() >= 2 && t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            abschnitt = t.mid(1, t.size() - 2).trimmed();
            inAbschnitt = true;
            continue;
        }
        const qsizetype g = z.indexOf(QLatin1Char('='));
        if (inAbschnitt && g >= 0)
            out.append({abschnitt, z.left(g).trimmed()});
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::qtStarten();
    fuzz::Eingabe in(data, size);
    const QString abschnitt = name(in.bisNull());
    const QString schluessel = name(in.bisNull());
    const QString wert = QString::fromUtf8(in.bisNull());
    const QByteArray datei = in.rest();

    const QStringList vorher = profilZeilen(datei);
    // A line break of any kind would make the value lines of its own.
    if (wert.contains(QLatin1Char('\n')) || wert.contains(QLatin1Char('\r')))
        return 0;
    const QStringList nachher = profilZeilen(profilMitWert(vorher, abschnitt, schluessel, wert));
    TAD_PRUEFEN(profilWert(nachher, abschnitt, schluessel) == wert.trimmed());
    for (const auto &[a, k] : paare(vorher)) {
        if (a.compare(abschnitt, Qt::CaseInsensitive) == 0 && k.compare(schluessel, Qt::CaseInsensitive) == 0)
            continue;
        if (profilWert(vorher, a, k) != profilWert(nachher, a, k)) {
            std::fprintf(stderr, "[%s] %s changed\n", qPrintable(a), qPrintable(k));
            TAD_PRUEFEN(false);
        }
    }
    // Written again with the same value: the file stays as it is.
    const QByteArray einmal = profilMitWert(nachher, abschnitt, schluessel, wert);
    TAD_PRUEFEN(profilMitWert(profilZeilen(einmal), abschnitt, schluessel, wert) == einmal);
    return 0;
}
