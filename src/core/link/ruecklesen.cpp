#include "ruecklesen.h"
#include "datenblock.h"
#include "core/model/feldgrenzen.h"

namespace tad {

namespace {
constexpr int kUebernahmeKorrigiert = 9918, kVorDemSenden = 9919;
constexpr int kZeile = 16;
constexpr int kHaelfte = 8;
constexpr int kCodeLaenge = 4;

QChar lesbar(char c)
{
    const uchar u = uchar(c);
    return u < 0x20 || u == 0x7F ? QLatin1Char('.') : QChar(QLatin1Char(c));
}

QString textSpalte(const QByteArray &zeile)
{
    QString t = QStringLiteral("[");
    for (int i = 0; i < zeile.size(); ++i) {
        if (i == kHaelfte)
            t += QLatin1Char(' ');
        t += lesbar(zeile.at(i));
    }
    return t + QLatin1Char(']');
}
} // namespace

void datenAnfordern(Verbindung &v, int firmware)
{
    v.empfangSetzen(true);
    v.puffer().clear();
    v.senden('S');
    v.stilleAbwarten(kRuecklesenStille, [&v, firmware] { return blockEnde(v.puffer(), firmware) >= 0; });
}

bool codePasst(const QString &eingabe, const TADDaten &gelesen) { return eingabe == gelesen.CodeNeu.str(); }

TADDaten uebernommen(TADDaten gelesen, QStringList *korrekturen)
{
    gelesen.CodeAlt = gelesen.CodeNeu;
    // The code was compared with the one typed, so it is four digits.
    // Named as the editors name them: the installer looks for them there.
    const Grenzpruefung g = grenzenAnwenden(gelesen, Benennung::Bezeichnung);
    if (korrekturen)
        *korrekturen = g.korrekturen;
    return gelesen;
}

QString meldungUebernahmeKorrigiert(const QStringList &korrekturen)
{
    return meldungKorrigiert(korrekturen, kUebernahmeKorrigiert, kVorDemSenden);
}

QByteArray codeVerdeckt(const QByteArray &puffer, int firmware)
{
    QByteArray b = puffer;
    const int a = codeAnfang(puffer, firmware);
    for (int i = a; i < a + kCodeLaenge && i < b.size(); ++i)
        b[i] = '*';
    return b;
}

QString empfangsText(const QByteArray &puffer)
{
    QString t;
    t.reserve(puffer.size());
    for (char c : puffer)
        t += c == '\n' ? QChar(QLatin1Char(c)) : lesbar(c);
    return t;
}

QString hexAnsicht(const QByteArray &puffer)
{
    QString t = QStringLiteral("\n");
    for (int anfang = 0; anfang < puffer.size(); anfang += kZeile) {
        const QByteArray zeile = puffer.mid(anfang, kZeile);
        for (int i = 0; i < kZeile; ++i) {
            if (i < zeile.size())
                t += QStringLiteral("%1 ").arg(uchar(zeile.at(i)), 2, 16, QLatin1Char(' ')).toUpper();
            else
                t += QStringLiteral("   ");
            if (i == kHaelfte - 1)
                t += QStringLiteral(" - ");
        }
        t += QStringLiteral("    ") + textSpalte(zeile) + QLatin1Char('\n');
    }
    return t;
}

} // namespace tad
