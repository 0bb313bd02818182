/*
 * Checks each element of a record against the korrektur of its table row and rewrites what falls
 * outside it. grenzenAnwenden() walks the table over a copy of the record and korrigiert() gives
 * the new bytes of one element; where they differ from the old ones, they are written and one
 * notice line is added. The copy replaces d only at the end, so a refused code leaves d untouched
 * whatever was corrected before it.
 */
#include "feldgrenzen.h"
#include "feldanzeige.h"
#include "feldtabelle.h"
#include "stringtabelle.h"

#include <algorithm>
#include <cstring>

namespace tad {

namespace {

constexpr char kGesperrt = 'g';

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// Blanks are kept and do not count towards hoechstens: with 3, "12-34" becomes "123  ", the dash
// and the 4 dropped and the width filled up with blanks.
QByteArray tastenText(const QByteArray &alt, int hoechstens)
{
    QByteArray neu;
    int zeichen = 0;
    for (char c : alt) {
        if (c == ' ') {
            neu += c;
        } else if ((istZiffer(c) || c == '*') && zeichen < hoechstens) {
            neu += c;
            ++zeichen;
        }
    }
    return neu.leftJustified(alt.size(), ' ');
}

QByteArray korrigiert(const Feld &f, const QByteArray &alt)
{
    switch (f.korrektur) {
    case Ladekorrektur::Bereich: {
        const int v = quint8(alt.at(0));
        if ((v >= f.min && v <= f.max) || v == f.frei)
            return alt;
        // A replacement of 0 or more wins over the nearest bound: 250 in Alarmdauer becomes 199,
        // while 0 in Haupttext becomes kWortFrei.
        return QByteArray(1, char(f.ersatz >= 0 ? f.ersatz : v < f.min ? f.min : f.max));
    }
    case Ladekorrektur::Tasten:
        return tastenText(alt, f.max);
    case Ladekorrektur::EineTaste: {
        const char c = alt.at(0);
        return istZiffer(c) || c == '*' || c == kGesperrt ? alt : QByteArray(1, kGesperrt);
    }
    // VierZiffern has no corrected value; grenzenAnwenden() accepts or refuses such a field before
    // it would call this.
    case Ladekorrektur::Keine:
    case Ladekorrektur::VierZiffern:
        return alt;
    }
    return alt;
}

QString wertText(const Feld &f, const QByteArray &wert)
{
    if (f.typ == FeldTyp::Byte)
        return QString::number(quint8(wert.at(0)));
    // Read as the record is read everywhere else (the code page, blanks at
    // the ends dropped), so the notice shows what show and report show.
    return QLatin1Char('"') + ohneRandBlanks(ansiText(wert)) + QLatin1Char('"');
}

QString elementName(const Feld &f, int k, Benennung benennung)
{
    if (benennung == Benennung::Bezeichnung)
        return feldBezeichnung({&f, f.basis + k});
    const QString name = QString::fromLatin1(f.name);
    return f.anzahl == 1 ? name : name + QStringLiteral("(%1)").arg(f.basis + k);
}

} // namespace

Grenzpruefung grenzenAnwenden(TADDaten &d, Benennung benennung)
{
    Grenzpruefung p;
    TADDaten neu = d;
    char *basis = reinterpret_cast<char *>(&neu);
    for (const Feld &f : felder()) {
        for (int k = 0; k < f.anzahl; ++k) {
            char *p0 = basis + f.offset + k * f.breite;
            const QByteArray alt(p0, f.breite);
            if (f.korrektur == Ladekorrektur::VierZiffern) {
                if (alt.size() != 4 || !std::all_of(alt.begin(), alt.end(), istZiffer)) {
                    p.abgelehnt = true;
                    p.grund = LadeText(text::CodeUngueltig);
                    // No correction takes effect in a refused record, so the lines gathered so far
                    // must not be reported.
                    p.korrekturen.clear();
                    return p;
                }
                continue;
            }
            const QByteArray wert = korrigiert(f, alt);
            if (wert == alt)
                continue;
            // Each correction keeps the element's length, a single byte or the padded text, so
            // wert holds the breite bytes copied here.
            std::memcpy(p0, wert.constData(), size_t(f.breite));
            p.korrekturen << elementName(f, k, benennung) + QStringLiteral(": ") + wertText(f, alt)
                                 + LadeText(text::WirdZu) + wertText(f, wert);
        }
    }
    d = neu;
    return p;
}

QString meldungKorrigiert(const QStringList &korrekturen)
{
    return meldungKorrigiert(korrekturen, text::WerteAngepasst, text::BitteSpeichern);
}

QString meldungKorrigiert(const QStringList &korrekturen, int einleitung, int schluss)
{
    return LadeText(einleitung) + kZeilenumbruch + korrekturen.join(kZeilenumbruch) + kZeilenumbruch
           + LadeText(schluss);
}

} // namespace tad
