/*
 * Turns the stored bytes and texts of a record into display words, chosen by the zeigt of the
 * field's row. feldElemente() flattens the table into one entry per element, and feldBezeichnung()
 * and feldAnzeige() take such an entry and reach its row through the pointer in it. A byte outside
 * the cases known for its row comes out as a plain number, so a record with odd values can still
 * be shown.
 */
#include "feldanzeige.h"
#include "stringtabelle.h"

namespace tad {

namespace {
// Word numbers start at 1, so 1 is woerter.at(0); a number past the end of the vocabulary is shown
// as the number itself.
QString wort(const QStringList &woerter, int k)
{
    if (k == kWortFrei)
        return LadeText(text::AnzeigeLeer);
    return k >= 1 && k <= woerter.size() ? woerter.at(k - 1) : QString::number(k);
}

QString relais2(int wert)
{
    switch (wert) {
    case 0: return LadeText(text::RelaisFuerAlarmanlage) + QStringLiteral(", ") + LadeText(text::RelaisGehtest);
    case 1: return LadeText(text::RelaisFuerAlarmanlage);
    case 2: return LadeText(text::RelaisFuerFernschaltung);
    default: return QString::number(wert);
    }
}

QString byteAnzeige(const Feld &f, int wert, const Vokabular &v)
{
    switch (f.zeigt) {
    case Darstellung::Sekunden: return QString::number(wert) + LadeText(text::AnzeigeSekunden);
    case Darstellung::Minuten: return QString::number(wert) + LadeText(text::AnzeigeMinuten);
    // The option texts are indexed from 0 to f.max, so a row with max 2 needs three entries in
    // werte.
    case Darstellung::Optionen:
        return wert >= 0 && wert <= f.max ? ohneKuerzel(LadeText(f.werte[wert])) : QString::number(wert);
    case Darstellung::Schalter:
        return wert == 0 ? LadeText(text::AnzeigeAus) : wert == 1 ? LadeText(text::AnzeigeEin) : QString::number(wert);
    // The stored count is one less than the rings: 7 is shown as 8, and only 0, a single ring,
    // takes TelefonRuf.
    case Darstellung::Rufe:
        return QString::number(wert + 1) + LadeText(wert == 0 ? text::TelefonRuf : text::TelefonRufen);
    case Darstellung::Relais2: return relais2(wert);
    case Darstellung::HauptWort: return wort(v.haupt, wert);
    case Darstellung::SchleifenWort: return wort(v.schleife, wert);
    default: return QString::number(wert);
    }
}

QString textAnzeige(const Feld &f, const QString &text)
{
    // Masked before the text is looked at, so an empty code does not show as empty either.
    if (f.zeigt == Darstellung::Code)
        return LadeText(text::AnzeigeVerdeckt);
    const QString t = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
    if (t.isEmpty())
        return LadeText(text::AnzeigeLeer);
    if (f.zeigt == Darstellung::Taste && t == QLatin1String("g"))
        return LadeText(text::AnzeigeGesperrt);
    return t;
}
} // namespace

QList<FeldElement> feldElemente()
{
    QList<FeldElement> out;
    for (const Feld &f : felder())
        for (int k = 0; k < f.anzahl; ++k)
            out.append({&f, f.basis + k});
    return out;
}

QString feldBezeichnung(const FeldElement &e)
{
    const Feld &f = *e.feld;
    // A row without bezeichnung falls back to text, and one without either to the member name.
    const int nr = f.bezeichnung ? f.bezeichnung : f.text;
    QString text = nr ? ohneKuerzel(LadeText(nr)).trimmed() : QString::fromLatin1(f.name);
    if (f.anzahl > 1)
        text += QLatin1Char(' ') + QString::number(e.index);
    return text;
}

QString feldAnzeige(const TADDaten &d, const FeldElement &e, const Vokabular &v)
{
    const Feld &f = *e.feld;
    if (f.typ == FeldTyp::Text)
        return textAnzeige(f, feldText(d, f, e.index));
    return byteAnzeige(f, feldByte(d, f, e.index), v);
}

} // namespace tad
