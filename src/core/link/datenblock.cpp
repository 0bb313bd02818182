/*
 * Converts between the unit's settings block and a TADDaten record. Both directions use the same
 * positions, and the texts behind the loop modes shift by verschiebung, so finding, decoding and
 * encoding must be given the same level. datenAuswerten finds the end with blockEnde, steps back
 * to the start, fills a copy of the base and hands it out only after the whole block has been
 * checked. datenblockErzeugen fills the same places from a record and appends the trailer that
 * blockEnde searches for. Plain numbers travel as value plus 48.
 */
#include "datenblock.h"
#include "core/model/feldtabelle.h"
#include "core/model/servicekontakt.h"
#include "core/model/stringtabelle.h"

#include <QStringList>

namespace tad {

namespace {
// Layout, not settings: up to level 4 the three loop modes are two bits
// each of flag B; from level 5 on they are one digit each, three places
// that move the texts behind them.
bool schleifenmodusImFlag(int firmware) { return firmware <= 4; }
bool schleifenmodusAlsZiffern(int firmware) { return !schleifenmodusImFlag(firmware); }
// The places of the pulse duration of relay 2 and, with it, the two
// reserve places: three more that move the texts.
bool mitImpulsteil(int firmware) { return stufeHat(&TADDaten::ImpulsdauerR2, firmware); }
} // namespace

int verschiebung(int firmware) { return (schleifenmodusAlsZiffern(firmware) ? 3 : 0) + (mitImpulsteil(firmware) ? 3 : 0); }
// The largest displacement gives 249 + 6 = 255, the most the single length byte can state; a
// longer layout would need another trailer.
int datenLaenge(int firmware) { return 249 + verschiebung(firmware); }

QString ZiffernWandeln(const QByteArray &text)
{
    QString out;
    for (char c : text) {
        if (c >= '1' && c <= '9')
            out += QLatin1Char(c);
        else if (c == ':')
            out += QLatin1Char('0');
        else if (c == ';')
            out += QLatin1Char('*');
        else
            break;
    }
    return out;
}

bool BitGesetzt(int wert, int bit) { return (wert & (1 << bit)) == (1 << bit); }

namespace {

// Positions of the fixed part of the layout.
constexpr int kNachricht = 0;
constexpr int kFlagA = 220;
constexpr int kFlagB = 221;
constexpr int kCode = 222;
constexpr int kRufannahme = 226;
constexpr int kAktivierung = 227;
constexpr int kBestaetigung = 228;
constexpr int kAusloeseverz = 229;
constexpr int kWaehlpause = 232;
constexpr int kAlarmdauer = 233;
constexpr int kScharfschalt = 234;
constexpr int kNetzausfall = 235;
// Places 236 to 241 are used this way only at levels that have these fields. With displacement 0
// the main text itself starts at 236, so test the level before touching them.
constexpr int kSchleifenmodus = 236;
constexpr int kImpuls = 239;
constexpr int kReserve = 240;
constexpr int kHaupttext = 236;   // + displacement
constexpr int kSchleifentext = 246; // + displacement
constexpr int kFeldbreite = 20;
constexpr int kPlatzhalterWort = 117;

// Number 0 stands last: numbers 1 to 9 start at 20 to 180, number 0 at 200, and its 20 places end
// right before flag A.
int nummernPosition(int n) { return n == 0 ? 200 : 20 * n; }

bool istZiffer(char c) { return c >= '0' && c <= '9'; }
int dezimalziffer(char c) { return istZiffer(c) ? c - '0' : 0; }

// What a text place of the block may hold: "1".."9", ":" (0), ";" (*), "<" (filler).
bool textZeichen(char c) { return (c >= '1' && c <= ';') || c == '<'; }

// Whether every place of the block holds a byte its field can hold (the
// byte fields below "0" are caught as they are read).
bool platzGueltig(const QByteArray &block, int firmware)
{
    auto texte = [&](int pos, int n) {
        for (int i = pos; i < pos + n; ++i)
            if (!textZeichen(block.at(i)))
                return false;
        return true;
    };
    // The message and the ten numbers fill the places up to the flags.
    if (!texte(kNachricht, kFlagA - kNachricht) || !texte(kCode, 4) || !texte(kAktivierung, 2))
        return false;
    // The block holds the ring count plus one, with 0 for no answering, hence the limit of max +
    // 1. Without quint8, bytes above 127 could read as negative.
    const int rufe = quint8(block.at(kRufannahme)) - 48;
    if (rufe < 0 || rufe > feldVon(&TADDaten::RufannahmeRufe).max + 1)
        return false;
    if (schleifenmodusAlsZiffern(firmware))
        for (int i = 0; i < 3; ++i) {
            const char c = block.at(kSchleifenmodus + i);
            if (!istZiffer(c) || c - '0' > feldVon(&TADDaten::Schleifenmodus).max)
                return false;
        }
    if (mitImpulsteil(firmware))
        for (int pos : {kImpuls, kReserve, kReserve + 1})
            if (!istZiffer(block.at(pos)))
                return false;
    return true;
}

// Text characters of the block for a text: digits, "0" as ":", "*" as ";",
// anything else ends the value; filled up with "<".
QByteArray zifferncodes(const QString &text, int breite)
{
    // With width 6, "105*" becomes "1:5;<<".
    QByteArray out;
    for (QChar ch : text) {
        // leftJustified pads but does not cut, so this limit keeps a long text out of the next
        // field.
        if (out.size() == breite)
            break;
        const char c = ch.toLatin1();
        if (c >= '1' && c <= '9')
            out += c;
        else if (c == '0')
            out += ':';
        else if (c == '*')
            out += ';';
        else
            break;
    }
    return out.leftJustified(breite, '<');
}

} // namespace

int blockEnde(const QByteArray &puffer, int firmware, int ab)
{
    const int n = datenLaenge(firmware);
    // Each hit that fails the test is passed over and the search goes on one character later. The
    // length byte is 249 or more and needs quint8 to compare equal; p >= 2 keeps both looks back
    // inside the buffer.
    for (qsizetype p = puffer.indexOf("EOF", ab); p >= 0; p = puffer.indexOf("EOF", p + 1))
        if (p >= 2 && quint8(puffer.at(p - 2)) == n && puffer.at(p - 1) >= '0' && puffer.at(p - 1) <= '9')
            return int(p);
    return -1;
}

// With displacement 0, an "EOF" at 251 gives 251 - 2 - 249 = 0, a block that fills the buffer from
// its first byte.
int blockAnfang(int ende, int firmware) { return ende - 2 - datenLaenge(firmware); }

int codeAnfang(const QByteArray &puffer, int firmware, int ab)
{
    const int p = blockEnde(puffer, firmware, ab);
    // The position is not checked against the buffer: it may lie beyond the bytes received so far,
    // so compare it with the size before reading there.
    return (p < 0 ? ab : blockAnfang(p, firmware)) + kCode;
}

BlockErgebnis datenAuswerten(const QByteArray &puffer, const TADDaten &basis, int firmware, int nh, int ns)
{
    BlockErgebnis e;
    e.daten = basis;
    const int p = blockEnde(puffer, firmware);
    if (p < 0) {
        e.status = puffer.contains("EOF") ? BlockStatus::Ungueltig : BlockStatus::KeinEOF;
        return e;
    }
    e.version = dezimalziffer(puffer.at(p - 1));
    // A differing digit only sets the flag; the block is still decoded with the layout of
    // firmware.
    e.versionAbweichend = e.version != firmware;
    const int n = datenLaenge(firmware);
    const int start = blockAnfang(p, firmware);
    const int d = verschiebung(firmware);
    if (start < 0) {
        e.status = BlockStatus::Ungueltig;
        return e;
    }
    const QByteArray block = puffer.mid(start, n);
    auto code = [&](int pos) { return int(quint8(block.at(pos))); };
    auto wert = [&](int pos) { return code(pos) - 48; };
    // Flag bytes: the value is signed; bits are tested on its
    // two's-complement form.
    auto flag = [&](int pos) { return wert(pos) & 0xFF; };

    // A second copy, so that e.daten stays the base if the block is rejected. Fields the level
    // does not have keep their values from basis.
    TADDaten t = basis;
    bool negativ = false;
    auto byteFeld = [&](int pos) -> quint8 {
        const int v = wert(pos);
        // Decoding goes on with 0 and the block is refused at the end, so one bad byte needs no
        // exit from the middle.
        if (v < 0)
            negativ = true;
        return quint8(qMax(0, v));
    };

    t.Nachricht = ZiffernWandeln(block.mid(kNachricht, kFeldbreite));
    for (int k = 0; k <= 9; ++k)
        t.Rufnummer(k) = ZiffernWandeln(block.mid(nummernPosition(k), kFeldbreite));

    const int a = flag(kFlagA);
    const int b = flag(kFlagB);
    // Bit 1 clear gives 0 whatever bit 0 holds; both bits set give 1, bit 1 alone gives 2.
    t.Waehlart = !BitGesetzt(a, 1) ? 0 : BitGesetzt(a, 0) ? 1 : 2;
    t.Waehlverfahren = BitGesetzt(a, 2) ? 1 : 0;
    if (stufeHat(&TADDaten::Wahlwiederholung, firmware))
        t.Wahlwiederholung = BitGesetzt(a, 3) ? 1 : 0;
    t.Scharf = BitGesetzt(a, 5) ? 1 : 0;
    t.Nummernzuordnung = BitGesetzt(a, 6) ? 1 : 0;
    if (stufeHat(&TADDaten::ScharfMeldung, firmware))
        t.ScharfMeldung = BitGesetzt(a, 7) ? 1 : 0;
    if (schleifenmodusImFlag(firmware))
        for (int i = 1; i <= 3; ++i)
            t.Schleifenmodus(i) = quint8((b >> (2 * (i - 1))) & 3);
    // These are bits 0 to 2, which carry loop modes up to level 4; no level may use both readings.
    if (stufeHat(&TADDaten::Ausloesung, firmware))
        for (int i = 1; i <= 3; ++i)
            t.Ausloesung(i) = BitGesetzt(b, i - 1) ? 1 : 0;
    t.Relais1 = BitGesetzt(b, 6) ? 1 : 0;
    // Three states spread over two flags: bit 7 of b wins and means 2, otherwise bit 4 of a means
    // 0, and neither bit means 1.
    t.Relais2 = BitGesetzt(b, 7) ? 2 : BitGesetzt(a, 4) ? 0 : 1;

    QString pin;
    // Converted one place at a time because ZiffernWandeln stops at a filler: "12<4" gives "124",
    // while a single call would give "12".
    for (int k = 0; k < 4; ++k)
        pin += ZiffernWandeln(block.mid(kCode + k, 1));
    t.CodeNeu = pin;
    t.CodeAlt = pin;

    const int x = wert(kRufannahme);
    // A byte value of 3 turns answering on with a stored count of 2; 0 and values above 10 turn it
    // off.
    if (x >= 1 && x <= 10) {
        t.Rufannahme = 1;
        t.RufannahmeRufe = quint8(x - 1);
    } else {
        t.Rufannahme = 0;
        t.RufannahmeRufe = 0;
    }
    const QString akt = ZiffernWandeln(block.mid(kAktivierung, 1));
    // The filler "<" decodes to nothing and becomes "g". zifferncodes takes "g" for no digit and
    // writes "<" again, so the pair survives a round trip.
    t.Aktivierungscode = akt.isEmpty() ? QStringLiteral("g") : akt;
    const QString best = ZiffernWandeln(block.mid(kBestaetigung, 1));
    t.Bestaetigungscode = best.isEmpty() ? QStringLiteral("g") : best;

    for (int i = 1; i <= 3; ++i)
        t.Ausloeseverz(i) = byteFeld(kAusloeseverz + i - 1);
    if (stufeHat(&TADDaten::Waehlpause, firmware))
        t.Waehlpause = byteFeld(kWaehlpause);
    t.Alarmdauer = byteFeld(kAlarmdauer);
    t.Scharfschaltverz = byteFeld(kScharfschalt);
    t.Netzausfallverz = byteFeld(kNetzausfall);
    if (schleifenmodusAlsZiffern(firmware))
        for (int i = 1; i <= 3; ++i)
            t.Schleifenmodus(i) = quint8(dezimalziffer(block.at(kSchleifenmodus + i - 1)));
    if (mitImpulsteil(firmware)) {
        t.ImpulsdauerR2 = quint8(dezimalziffer(block.at(kImpuls)));
        t.Reserve1 = quint8(dezimalziffer(block.at(kReserve)));
        t.Reserve2 = quint8(dezimalziffer(block.at(kReserve + 1)));
    }

    // Once one place ends the text, all later ones become kWortFrei as well, so no word follows a
    // gap. The end byte 0xFF reads as 207 and ends the text this way while nh is below 207.
    bool leer = false;
    for (int i = 1; i <= 10; ++i) {
        int w = wert(kHaupttext + d + i - 1);
        if (w < 0)
            w += 255;
        // 117 is mapped to the highest word, so the placeholder has to be the last word of the
        // vocabulary. This must come before the comparison with nh, which 117 may exceed.
        if (w == kPlatzhalterWort)
            w = nh;
        // Word 0 names no word: it ends the text like a value beyond the
        // vocabulary (kept, it would cut the text off when sent again).
        if (w == 0 || w > nh || leer) {
            w = kWortFrei;
            leer = true;
        }
        t.Haupttext(i) = quint8(w);
    }
    for (int i = 1; i <= 3; ++i) {
        const int s = byteFeld(kSchleifentext + d + i - 1);
        // Unlike a main-text word, a number beyond the vocabulary is held at the highest one.
        t.Schleifentext(i) = quint8(qMin(s, ns));
    }

    // Has to follow the decoding, since byteFeld sets negativ on the way.
    if (negativ || !platzGueltig(block, firmware)) {
        e.status = BlockStatus::Ungueltig;
        return e;
    }
    e.status = BlockStatus::Ok;
    e.daten = t;
    return e;
}

QByteArray datenblockErzeugen(const TADDaten &d, int firmware, const QStringList &haupt)
{
    const int n = datenLaenge(firmware);
    const int v = verschiebung(firmware);
    QByteArray block(n, '0');
    // Replaces exactly as many bytes as it writes, so the block keeps its length and later
    // positions stay right.
    auto setze = [&](int pos, const QByteArray &bytes) { block.replace(pos, bytes.size(), bytes); };
    // Adds 48 modulo 256. A byte field above 207 wraps below "0" and would be refused by
    // datenAuswerten.
    auto zeichen = [](int wert) { return char(quint8((wert + 48) & 0xFF)); };

    // Blanks go first because zifferncodes stops at one: "12 34" would be sent as "12".
    setze(kNachricht, zifferncodes(d.Nachricht.str().remove(QLatin1Char(' ')), kFeldbreite));
    for (int k = 0; k <= 9; ++k)
        setze(nummernPosition(k), zifferncodes(d.Rufnummer(k).str().remove(QLatin1Char(' ')), kFeldbreite));

    // Dial type 1 with Relais2 0 and Scharf set gives 3 + 16 + 32 = 51, sent as byte 99.
    int a = 0;
    if (d.Waehlart == 1)
        a |= 3;
    else if (d.Waehlart == 2)
        a |= 2;
    if (d.Waehlverfahren == 1)
        a |= 4;
    if (stufeHat(&TADDaten::Wahlwiederholung, firmware) && d.Wahlwiederholung == 1)
        a |= 8;
    if (d.Relais2 == 0)
        a |= 16;
    if (d.Scharf != 0)
        a |= 32;
    if (d.Nummernzuordnung != 0)
        a |= 64;
    if (stufeHat(&TADDaten::ScharfMeldung, firmware) && d.ScharfMeldung == 1)
        a |= 128;
    int b = 0;
    if (schleifenmodusImFlag(firmware))
        for (int i = 1; i <= 3; ++i)
            b |= (qMin<int>(d.Schleifenmodus(i), 3) & 3) << (2 * (i - 1));
    if (stufeHat(&TADDaten::Ausloesung, firmware))
        for (int i = 1; i <= 3; ++i)
            if (d.Ausloesung(i) == 1)
                b |= 1 << (i - 1);
    if (d.Relais1 == 1)
        b |= 64;
    if (d.Relais2 == 2)
        b |= 128;
    block[kFlagA] = zeichen(a);
    block[kFlagB] = zeichen(b);

    // A code shorter than four characters leaves "<" in its missing places.
    for (int k = 0; k < 4; ++k)
        setze(kCode + k, zifferncodes(d.CodeNeu.str().mid(k, 1), 1));
    // A stored count of 7 goes out as 8, byte 56; 0 is kept for answering off.
    block[kRufannahme] = zeichen(d.Rufannahme == 1 ? d.RufannahmeRufe + 1 : 0);
    setze(kAktivierung, zifferncodes(d.Aktivierungscode.str(), 1));
    setze(kBestaetigung, zifferncodes(d.Bestaetigungscode.str(), 1));
    for (int i = 1; i <= 3; ++i)
        block[kAusloeseverz + i - 1] = zeichen(d.Ausloeseverz(i));
    block[kWaehlpause] = zeichen(stufeHat(&TADDaten::Waehlpause, firmware) ? d.Waehlpause : 0);
    block[kAlarmdauer] = zeichen(d.Alarmdauer);
    block[kScharfschalt] = zeichen(d.Scharfschaltverz);
    block[kNetzausfall] = zeichen(d.Netzausfallverz);
    if (schleifenmodusAlsZiffern(firmware))
        for (int i = 1; i <= 3; ++i)
            block[kSchleifenmodus + i - 1] = char('0' + d.Schleifenmodus(i) % 10);
    if (mitImpulsteil(firmware)) {
        block[kImpuls] = char('0' + d.ImpulsdauerR2 % 10);
        block[kReserve] = char('0' + d.Reserve1 % 10);
        block[kReserve + 1] = char('0' + d.Reserve2 % 10);
    }
    // A unit holds its words one after the other, as the key sequence gives
    // them: a position that names no word is left out, 0xFF ends the text.
    const int nh = int(haupt.size());
    int platz = kHaupttext + v;
    for (int i = 1; i <= 10; ++i)
        block[kHaupttext + v + i - 1] = char(0xFF);
    // platz moves only when a word is written: positions holding 5, nothing and 9 go out as 5, 9
    // and eight end bytes. haupt must be the vocabulary of this level, since numbers beyond its
    // size are dropped.
    for (int i = 1; i <= 10; ++i) {
        const int w = d.Haupttext(i);
        if (w >= 1 && w <= nh)
            block[platz++] = haupt.at(w - 1) == QLatin1String("*") ? zeichen(kPlatzhalterWort) : zeichen(w);
    }
    for (int i = 1; i <= 3; ++i)
        block[kSchleifentext + v + i - 1] = zeichen(d.Schleifentext(i));

    // The length goes out as it is, without the 48 added elsewhere, because blockEnde compares the
    // raw byte.
    return block + char(quint8(n)) + char('0' + firmware % 10) + QByteArray("EOF");
}

QString meldungKeineGueltigenDaten()
{
    QStringList zeilen;
    for (int n = 8001; n <= 8005; ++n)
        zeilen << LadeText(n);
    return zeilen.join(kZeilenumbruch);
}

QString meldungVersionAbweichend(int firmware, int version, const QString &telefonZeile)
{
    constexpr int kVersionMitService = 2280, kVersionOhneService = 9342;
    // Info shows the service number only when the product has one.
    const int text = serviceNummer(telefonZeile).isEmpty() ? kVersionOhneService : kVersionMitService;
    return LadeText(text) + QString::number(firmware) + QStringLiteral(" & ") + QString::number(version);
}

} // namespace tad
