#include "profildatei.h"
#include "dateieinlesen.h"
#include "dateischreiben.h"

#include <QStringDecoder>

#include <cerrno>

namespace tad {

namespace {

// The settings file is a few hundred bytes; anything far larger is not one.
constexpr qint64 kHoechstens = 64 * 1024;

enum class Lesbar { Ja, Fehlt, Nein };

Lesbar zeilenLesen(const QString &pfad, QStringList *zeilen)
{
    const Dateiinhalt d = dateiEinlesen(pfad, kHoechstens);
    if (!d.ok)
        return d.fehlerNummer == ENOENT ? Lesbar::Fehlt : Lesbar::Nein;
    *zeilen = profilZeilen(d.bytes);
    return Lesbar::Ja;
}

// The name of a section header, also an empty one ("[]"), or nothing.
std::optional<QString> abschnittsName(const QString &zeile)
{
    const QString t = zeile.trimmed();
    if (t.size() >= 2 && t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2).trimmed();
    return std::nullopt;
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

// No half of a surrogate pair on its own: written as UTF-8 it would be lost.
bool ganzeZeichen(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            return false;
    }
    return true;
}

} // namespace

QStringList profilZeilen(const QByteArray &roh)
{
    // A byte-order mark names the encoding (a file saved as UTF-16 by an
    // editor); otherwise UTF-8. Older files in the Windows code page, which
    // are not valid UTF-8, and anything else that does not decode, as
    // Latin-1.
    const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(roh);
    QStringDecoder decoder(bom ? *bom : QStringConverter::Utf8);
    QString text = decoder(roh);
    if (decoder.hasError() || !ganzeZeichen(text))
        text = QString::fromLatin1(roh);
    // A mark the decoder kept (a second one, or one in a Latin-1 file) is
    // no part of the first line either.
    while (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Lines end in CR LF, LF or a lone CR.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

std::optional<QString> profilWert(const QStringList &zeilen, const QString &abschnitt, const QString &schluessel)
{
    bool drin = false;
    for (const QString &zeile : zeilen) {
        if (const std::optional<QString> name = abschnittsName(zeile)) {
            drin = name->compare(abschnitt, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString wert;
        if (drin && istSchluessel(zeile, schluessel, &wert))
            return wert;
    }
    return std::nullopt;
}

namespace {
// Sets section/key = wert in the lines (without the file's closing empty
// line), adding the key at the end of its section or a new section.
void wertEinsetzen(QStringList &zeilen, const QString &abschnitt, const QString &schluessel, const QString &wert)
{
    while (!zeilen.isEmpty() && zeilen.last().trimmed().isEmpty())
        zeilen.removeLast();
    const QString eintrag = schluessel + QLatin1Char('=') + wert;
    int abschnittEnde = -1;
    bool drin = false;
    for (int i = 0; i < zeilen.size(); ++i) {
        if (const std::optional<QString> name = abschnittsName(zeilen[i])) {
            if (drin)
                break;
            drin = name->compare(abschnitt, Qt::CaseInsensitive) == 0;
            if (drin)
                abschnittEnde = i + 1;
            continue;
        }
        if (!drin)
            continue;
        if (istSchluessel(zeilen[i], schluessel)) {
            zeilen[i] = eintrag;
            return;
        }
        if (!zeilen[i].trimmed().isEmpty())
            abschnittEnde = i + 1;
    }
    if (abschnittEnde == -1) {
        if (!zeilen.isEmpty())
            zeilen << QString();
        zeilen << QLatin1Char('[') + abschnitt + QLatin1Char(']') << eintrag;
    } else {
        zeilen.insert(abschnittEnde, eintrag);
    }
}

QByteArray zeilenBytes(const QStringList &zeilen) { return (zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(); }
} // namespace

QByteArray profilMitWert(QStringList zeilen, const QString &abschnitt, const QString &schluessel,
                         const QString &wert)
{
    wertEinsetzen(zeilen, abschnitt, schluessel, wert);
    return zeilenBytes(zeilen);
}

QStringList profilDateiZeilen(const QString &pfad)
{
    QStringList zeilen;
    zeilenLesen(pfad, &zeilen);
    return zeilen;
}

QString profilLesen(const QString &pfad, const QString &abschnitt, const QString &schluessel,
                    const QString &vorgabe)
{
    QStringList zeilen;
    if (zeilenLesen(pfad, &zeilen) != Lesbar::Ja)
        return vorgabe;
    return profilWert(zeilen, abschnitt, schluessel).value_or(vorgabe);
}

bool profilSchreiben(const QString &pfad, const QString &abschnitt, const QString &schluessel,
                     const QString &wert)
{
    return profilSchreiben(pfad, {{abschnitt, schluessel, wert}});
}

bool profilSchreiben(const QString &pfad, const QList<ProfilEintrag> &eintraege)
{
    // A value is one line; a line break in it would add lines of its own.
    for (const ProfilEintrag &e : eintraege)
        if (e.wert.contains(QLatin1Char('\n')) || e.wert.contains(QLatin1Char('\r')))
            return false;
    QStringList zeilen;
    // A file that is there but cannot be read is not replaced by one
    // holding only these values.
    if (zeilenLesen(pfad, &zeilen) == Lesbar::Nein)
        return false;
    for (const ProfilEintrag &e : eintraege)
        wertEinsetzen(zeilen, e.abschnitt, e.schluessel, e.wert);
    QString fehler;
    return bytesSicherSchreiben(pfad, zeilenBytes(zeilen), &fehler);
}

} // namespace tad
