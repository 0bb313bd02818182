#include "feldgrenzen.h"
#include "feldanzeige.h"
#include "feldtabelle.h"
#include "stringtabelle.h"

#include <algorithm>
#include <cstring>

namespace tad {

namespace {

constexpr int kKorrigiert = 9910;
constexpr int kWirdZu = 9911;
constexpr int kCodeUngueltig = 9912;
constexpr int kBitteSpeichern = 9913;

enum class Art {
    Bereich,     // a byte from von to bis; outside: ersatz, or the nearest bound when ersatz < 0
    Wort,        // a word number von..bis or 255 (empty); outside: 255
    Tasten,      // digits, "*" and blanks, at most bis characters other than blanks
    Taste,       // one key "0".."9", "*", or "g" (blocked); anything else: "g"
    Code,        // exactly four digits, or the file is refused
};

struct Grenze {
    const char *feld;
    Art art;
    int von = 0;
    int bis = 0;
    int ersatz = -1;
};

// The ranges the editors allow; the key sequence and the data block carry
// exactly these (a byte above 207 would wrap below "0" in the block, a ring
// count above 9 or a loop text 0 gives a group the unit refuses).
const Grenze kGrenzen[] = {
    {"Scharf", Art::Bereich, 0, 1},
    {"Rufnummer", Art::Tasten, 0, 20},
    {"Nummernzuordnung", Art::Bereich, 0, 1},
    {"Waehlverfahren", Art::Bereich, 0, 1},
    {"Waehlart", Art::Bereich, 0, 2},
    {"Rufannahme", Art::Bereich, 0, 1},
    {"RufannahmeRufe", Art::Bereich, 0, 9},
    {"Relais1", Art::Bereich, 0, 1},
    {"Relais2", Art::Bereich, 0, 2},
    {"Ausloeseverz", Art::Bereich, 0, 199},
    {"Alarmdauer", Art::Bereich, 0, 199},
    {"Scharfschaltverz", Art::Bereich, 0, 199},
    {"Netzausfallverz", Art::Bereich, 0, 199},
    {"Schleifenmodus", Art::Bereich, 0, 5},
    {"Haupttext", Art::Wort, 1, 199},
    // Outside: the highest word, which the vocabulary turns into its last
    // word, "kein Text".
    {"Schleifentext", Art::Bereich, 1, 199, 199},
    {"Nachricht", Art::Tasten, 0, 15},
    {"Aktivierungscode", Art::Taste},
    {"Bestaetigungscode", Art::Taste},
    {"CodeNeu", Art::Code},
    {"Waehlpause", Art::Bereich, 0, 199},
    {"ScharfMeldung", Art::Bereich, 0, 1},
    {"Wahlwiederholung", Art::Bereich, 0, 1},
    {"Ausloesung", Art::Bereich, 0, 1},
    {"ImpulsdauerR2", Art::Bereich, 0, 199},
};

constexpr char kLeerWort = char(255);
constexpr char kGesperrt = 'g';

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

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

QByteArray korrigiert(const Grenze &g, const QByteArray &alt)
{
    switch (g.art) {
    case Art::Bereich: {
        const int v = quint8(alt.at(0));
        if (v >= g.von && v <= g.bis)
            return alt;
        return QByteArray(1, char(g.ersatz >= 0 ? g.ersatz : v < g.von ? g.von : g.bis));
    }
    case Art::Wort: {
        const int v = quint8(alt.at(0));
        return (v >= g.von && v <= g.bis) || alt.at(0) == kLeerWort ? alt : QByteArray(1, kLeerWort);
    }
    case Art::Tasten:
        return tastenText(alt, g.bis);
    case Art::Taste: {
        const char c = alt.at(0);
        return istZiffer(c) || c == '*' || c == kGesperrt ? alt : QByteArray(1, kGesperrt);
    }
    case Art::Code:
        return alt;
    }
    return alt;
}

QString wertText(const Feld &f, const QByteArray &wert)
{
    if (f.typ == FeldTyp::Byte)
        return QString::number(quint8(wert.at(0)));
    return QLatin1Char('"') + QString::fromLatin1(wert).trimmed() + QLatin1Char('"');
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
    for (const Grenze &g : kGrenzen) {
        const Feld *f = feldNamens(QString::fromLatin1(g.feld));
        Q_ASSERT(f);
        for (int k = 0; k < f->anzahl; ++k) {
            char *p0 = basis + f->offset + k * f->breite;
            const QByteArray alt(p0, f->breite);
            if (g.art == Art::Code) {
                if (alt.size() != 4 || !std::all_of(alt.begin(), alt.end(), istZiffer)) {
                    p.abgelehnt = true;
                    p.grund = LadeText(kCodeUngueltig);
                    p.korrekturen.clear();
                    return p;
                }
                continue;
            }
            const QByteArray wert = korrigiert(g, alt);
            if (wert == alt)
                continue;
            std::memcpy(p0, wert.constData(), size_t(f->breite));
            p.korrekturen << elementName(*f, k, benennung) + QStringLiteral(": ") + wertText(*f, alt) + LadeText(kWirdZu)
                                 + wertText(*f, wert);
        }
    }
    d = neu;
    return p;
}

QString meldungKorrigiert(const QStringList &korrekturen)
{
    return meldungKorrigiert(korrekturen, kKorrigiert, kBitteSpeichern);
}

QString meldungKorrigiert(const QStringList &korrekturen, int einleitung, int schluss)
{
    return LadeText(einleitung) + kZeilenumbruch + korrekturen.join(kZeilenumbruch) + kZeilenumbruch
           + LadeText(schluss);
}

} // namespace tad
