#include "profildatei.h"
#include "einstellungsdatei.h"

#include <QFile>
#include <QStringList>

namespace tad {

namespace {

QStringList zeilenLesen(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Older files were written in the Windows code page; anything that is
    // not valid UTF-8 is read as Latin-1.
    const QByteArray roh = f.readAll();
    QString text = QString::fromUtf8(roh);
    if (text.contains(QChar::ReplacementCharacter))
        text = QString::fromLatin1(roh);
    return text.split(QLatin1Char('\n'));
}

QString abschnittsName(const QString &zeile)
{
    const QString t = zeile.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2).trimmed();
    return {};
}

bool istSchluessel(const QString &zeile, const QString &schluessel, QString *wert = nullptr)
{
    const int gleich = int(zeile.indexOf(QLatin1Char('=')));
    if (gleich < 0 || zeile.left(gleich).trimmed().compare(schluessel, Qt::CaseInsensitive) != 0)
        return false;
    if (wert)
        *wert = zeile.mid(gleich + 1).trimmed();
    return true;
}

} // namespace

QString profilLesen(const QString &pfad, const QString &abschnitt, const QString &schluessel,
                    const QString &vorgabe)
{
    bool drin = false;
    for (QString zeile : zeilenLesen(pfad)) {
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        const QString name = abschnittsName(zeile);
        if (!name.isEmpty()) {
            drin = name.compare(abschnitt, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString wert;
        if (drin && istSchluessel(zeile, schluessel, &wert))
            return wert;
    }
    return vorgabe;
}

bool profilSchreiben(const QString &pfad, const QString &abschnitt, const QString &schluessel,
                     const QString &wert)
{
    QStringList zeilen = zeilenLesen(pfad);
    while (!zeilen.isEmpty() && zeilen.last().trimmed().isEmpty())
        zeilen.removeLast();
    for (QString &z : zeilen)
        if (z.endsWith(QLatin1Char('\r')))
            z.chop(1);
    const QString eintrag = schluessel + QLatin1Char('=') + wert;
    int abschnittEnde = -1;
    bool drin = false;
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString name = abschnittsName(zeilen[i]);
        if (!name.isEmpty()) {
            if (drin)
                break;
            drin = name.compare(abschnitt, Qt::CaseInsensitive) == 0;
            if (drin)
                abschnittEnde = i + 1;
            continue;
        }
        if (!drin)
            continue;
        if (istSchluessel(zeilen[i], schluessel)) {
            zeilen[i] = eintrag;
            abschnittEnde = -2;
            break;
        }
        if (!zeilen[i].trimmed().isEmpty())
            abschnittEnde = i + 1;
    }
    if (abschnittEnde == -1) {
        if (!zeilen.isEmpty())
            zeilen << QString();
        zeilen << QLatin1Char('[') + abschnitt + QLatin1Char(']') << eintrag;
    } else if (abschnittEnde >= 0) {
        zeilen.insert(abschnittEnde, eintrag);
    }
    QString fehler;
    return bytesSicherSchreiben(pfad, (zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(),
                                &fehler);
}

QString portGeraetVorgabe(int com)
{
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(com);
#else
    return QStringLiteral("/dev/ttyS%1").arg(com - 1);
#endif
}

QString portGeraet(const QString &iniPfad, int com)
{
    const QString g = profilLesen(iniPfad, QStringLiteral("Ports"), QStringLiteral("COM%1").arg(com), QString());
    return g.isEmpty() ? portGeraetVorgabe(com) : g;
}

bool portGeraetSetzen(const QString &iniPfad, int com, const QString &geraet)
{
    return profilSchreiben(iniPfad, QStringLiteral("Ports"), QStringLiteral("COM%1").arg(com), geraet);
}

} // namespace tad
