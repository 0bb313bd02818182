/*
 * Requests the unit's data block twice, accepts it only when both copies agree, and releases the
 * record once the typed code matches the one in the block. The received bytes stay in the
 * connection's buffer, and the block functions find each block by its end mark, from which its
 * start and the code's place are counted back. The views for display work on the same raw bytes;
 * codeVerdeckt must run before them if the code is not to be shown.
 */
#include "ruecklesen.h"
#include "core/model/codenummer.h"
#include "core/model/feldgrenzen.h"

namespace tad {

namespace {
constexpr int kZeile = 16;
constexpr int kHaelfte = 8;
constexpr int kEOF = 3;

QChar lesbar(char c)
{
    // Without the cast, a byte such as 0xE4 would be negative where char is signed and would turn
    // into a dot.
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
    // Where the search for the next block end begins; it moves past each block found, so the
    // second round cannot stop at the first block again.
    int ab = 0;
    for (int mal = 0; mal < 2 && !v.gestoppt(); ++mal) {
        v.senden('S');
        v.stilleAbwarten(kRuecklesenStille, [&v, firmware, &ab] { return blockEnde(v.puffer(), firmware, ab) >= 0; });
        const int ende = blockEnde(v.puffer(), firmware, ab);
        // No block came before the line fell silent, so a second request is not sent.
        if (ende < 0)
            return;
        // blockEnde gives the place where the three characters "EOF" begin: an end at 60 makes the
        // next search start at 63.
        ab = ende + kEOF;
    }
}

BlockErgebnis empfangAuswerten(const QByteArray &puffer, const TADDaten &basis, int firmware, int nh, int ns)
{
    const int erstes = blockEnde(puffer, firmware);
    // Only the bytes up to the first end mark are decoded, so the second block cannot disturb the
    // first. Without an end mark the whole buffer goes in and the decoder supplies the status.
    BlockErgebnis e = datenAuswerten(puffer.left(erstes < 0 ? puffer.size() : erstes + kEOF), basis, firmware, nh, ns);
    if (e.status != BlockStatus::Ok)
        return e;
    const int zweites = blockEnde(puffer, firmware, erstes + kEOF);
    const int anfang = blockAnfang(erstes, firmware);
    // With anfang 2 and erstes 60, n is 61 and covers bytes 2 to 62.
    const int n = erstes + kEOF - anfang; // data, length, version, "EOF"
    // The second block stands wholly behind the first.
    if (zweites < 0 || blockAnfang(zweites, firmware) < erstes + kEOF
        || puffer.mid(anfang, n) != puffer.mid(blockAnfang(zweites, firmware), n)) {
        e.status = BlockStatus::Ungueltig;
        // Puts the base back, so a caller does not receive values from a block that was not
        // confirmed.
        e.daten = basis;
    }
    return e;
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
    return meldungKorrigiert(korrekturen, text::UebernahmeAngepasst, text::VorDemSendenPruefen);
}

Rueckleseergebnis empfangUebernehmen(const QByteArray &puffer, const TADDaten &basis, int stufe, const Vokabular &w,
                                     const Lesefragen &fragen)
{
    const BlockErgebnis e = empfangAuswerten(puffer, basis, stufe, w.nh(), w.ns());
    Rueckleseergebnis r;
    if (e.status != BlockStatus::Ok)
        return r;
    // The version notice comes before the code question and does not stop the read.
    if (e.versionAbweichend && fragen.versionAbweichend)
        fragen.versionAbweichend(e.version);
    // A missing code function counts as no code typed, so the read ends as CodeFalsch.
    const std::optional<QString> code = fragen.code ? fragen.code() : std::nullopt;
    if (!code || !codePasst(*code, e.daten)) {
        r.status = RueckleseStatus::CodeFalsch;
        return r;
    }
    r.status = RueckleseStatus::Ok;
    r.daten = uebernommen(e.daten, &r.korrekturen);
    return r;
}

QByteArray codeVerdeckt(const QByteArray &puffer, int firmware)
{
    QByteArray b = puffer;
    for (int ab = 0;;) {
        // The search runs on the untouched buffer while the asterisks go into the copy, so hiding
        // one code cannot affect finding the next block.
        const int a = codeAnfang(puffer, firmware, ab);
        const int ende = blockEnde(puffer, firmware, ab);
        const int bis = ende < 0 ? int(b.size()) : a + kCodeLaenge;
        // The code place may be counted back to before ab when few characters have arrived; qMax
        // keeps the loop out of the block already handled and away from negative indexes.
        for (int i = qMax(a, ab); i < bis; ++i)
            b[i] = '*';
        if (ende < 0)
            return b;
        ab = ende + kEOF;
    }
}

QString empfangsText(const QByteArray &puffer)
{
    QString t;
    t.reserve(puffer.size());
    // Only the line feed is kept; a carriage return becomes a dot.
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
