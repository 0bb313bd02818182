/*
 * Converts between a record and the block a unit sends, in both directions over the rows of
 * blockplaetze. datenAuswerten finds the block's end with blockEnde, counts back to its start and
 * lets platzLesen fill a working copy, which is handed out only if every place was valid.
 * datenblockErzeugen starts from a block of "0" characters, lets platzSchreiben fill it and
 * appends length, version digit and "EOF". The two switches over Blockart mirror each other, so a
 * change to one kind belongs in both.
 */
#include "datenblock.h"
#include "core/model/feldtabelle.h"
#include "core/model/servicekontakt.h"
#include "core/model/stringtabelle.h"

#include <QStringList>

namespace tad {

// ":;5<<" gives "0*5". A plain "0" also ends the value, since zero travels as ":".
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

// The value a unit sends for the placeholder word "*" of the main text.
constexpr int kPlatzhalterWort = 117;

bool istZiffer(char c) { return c >= '0' && c <= '9'; }
// 0 is returned for "0" and for a character that is no digit, so callers that must tell them apart
// ask istZiffer as well.
int dezimalziffer(char c) { return istZiffer(c) ? c - '0' : 0; }

// What a text place of the block may hold: "1".."9", ":" (0), ";" (*), "<" (filler).
bool textZeichen(char c) { return (c >= '1' && c <= ';') || c == '<'; }

// Text characters of the block for a text: digits, "0" as ":", "*" as ";",
// anything else ends the value; filled up with "<".
QByteArray zifferncodes(const QString &text, int breite)
{
    QByteArray out;
    for (QChar ch : text) {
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
    // The loop stops at breite, so this only fills up and never cuts.
    return out.leftJustified(breite, '<');
}

// The sum wraps at 256, which flag characters rely on: bits 4, 6 and 7 are 208, sent as character
// 0. Read back, that is -48, and flagWert masks it to 208 again.
char zeichen(int wert)
{
    return char(quint8((wert + 48) & 0xFF));
}
// A character's value (code - 48), signed.
int zeichenWert(char c)
{
    return int(quint8(c)) - 48;
}
// A flag character's value: bits are tested on the two's-complement form
// of its signed value.
int flagWert(char c)
{
    return zeichenWert(c) & 0xFF;
}

const Blockplatz &codePlatz()
{
    return blockplatzVon(feldVon(&TADDaten::CodeNeu));
}

// Writes one element of a row into the block.
void platzSchreiben(const Blockplatz &p, int element, int firmware, const TADDaten &d, const QStringList &haupt,
                    QByteArray &block)
{
    // The block must already have its full length and hold "0" in the flag characters, because
    // bits are only added, never cleared. Replacements are as long as what they replace, so no
    // later place shifts.
    const int pos = platzVon(p, element, firmware);
    const auto setze = [&](const QByteArray &bytes) { block.replace(pos, bytes.size(), bytes); };
    const auto bitSetzen = [&](int stelle, int bit) {
        block[stelle] = zeichen(flagWert(block.at(stelle)) | (1 << bit));
    };
    const auto wert = [&] { return feldByte(d, p.feld, element); };
    const auto text = [&] { return feldText(d, p.feld, element); };
    switch (p.art) {
    case Blockart::Ziffern: setze(zifferncodes(text().remove(QLatin1Char(' ')), p.plaetze)); return;
    // A key that is neither digit nor "*" becomes the filler "<", which platzLesen turns into "g".
    case Blockart::Taste: setze(zifferncodes(text(), 1)); return;
    case Blockart::Zeichen:
    case Blockart::Wort: block[pos] = zeichen(wert()); return;
    case Blockart::Ziffer:
    case Blockart::Modus: block[pos] = char('0' + wert() % 10); return;
    case Blockart::Bit:
        if (wert() == 1)
            bitSetzen(pos, bitVon(p, element));
        return;
    case Blockart::Schalter:
        if (wert() != 0)
            bitSetzen(pos, bitVon(p, element));
        return;
    case Blockart::Bitpaar: {
        // Mode 2 of the third element adds 2 << 4 = 32 to the flag value.
        const int modus = qMin(wert(), 3);
        block[pos] = zeichen(flagWert(block.at(pos)) | (modus << bitVon(p, element)));
        return;
    }
    case Blockart::Waehlart:
        if (d.Waehlart == 1)
            bitSetzen(pos, 0);
        if (d.Waehlart == 1 || d.Waehlart == 2)
            bitSetzen(pos, 1);
        return;
    // A value of 1 sets neither bit, which is how reading recognises it.
    case Blockart::Relais2:
        if (d.Relais2 == 0)
            bitSetzen(pos, 4);
        else if (d.Relais2 == 2)
            bitSetzen(pos + 1, 7);
        return;
    // Rings are sent plus one so that answering after 0 rings (1) differs from not answering (0).
    case Blockart::Rufannahme: block[pos] = zeichen(d.Rufannahme == 1 ? d.RufannahmeRufe + 1 : 0); return;
    case Blockart::Code:
        // Each digit is converted alone, so a missing one leaves "<" in its own place.
        for (int k = 0; k < 4; ++k)
            block.replace(pos + k, 1, zifferncodes(d.CodeNeu.str().mid(k, 1), 1));
        return;
    case Blockart::Haupttext: {
        // A unit holds its words one after the other, as the key sequence
        // gives them: a position that names no word is left out, 0xFF ends
        // the text.
        const int nh = int(haupt.size());
        int platz = pos;
        // All ten places are ended first, because the loop below closes gaps and may fill fewer:
        // words 5, 0, 7 are written as 5, 7 and then 0xFF.
        for (int i = 1; i <= 10; ++i)
            block[pos + i - 1] = char(0xFF);
        for (int i = 1; i <= 10; ++i) {
            const int w = d.Haupttext(i);
            if (w >= 1 && w <= nh)
                block[platz++] = haupt.at(w - 1) == QLatin1String("*") ? zeichen(kPlatzhalterWort) : zeichen(w);
        }
        return;
    }
    }
}

// Reads one element of a row from the block into t; false when its places
// hold something its field cannot hold.
bool platzLesen(const Blockplatz &p, int element, int firmware, const QByteArray &block, int nh, int ns, TADDaten &t)
{
    // The value is stored even where false is returned, forced into range if need be. That is
    // harmless only because the caller drops t when a row fails.
    const int pos = platzVon(p, element, firmware);
    const auto texte = [&](int n) {
        for (int i = pos; i < pos + n; ++i)
            if (!textZeichen(block.at(i)))
                return false;
        return true;
    };
    const auto byte = [&](int wert) { feldByteSetzen(t, p.feld, element, wert); };
    const auto bit = [&](int stelle, int b) { return BitGesetzt(flagWert(block.at(stelle)), b); };
    switch (p.art) {
    case Blockart::Ziffern:
        feldTextSetzen(t, p.feld, element, ZiffernWandeln(block.mid(pos, p.plaetze)));
        return texte(p.plaetze);
    case Blockart::Taste: {
        const QString taste = ZiffernWandeln(block.mid(pos, 1));
        feldTextSetzen(t, p.feld, element, taste.isEmpty() ? QStringLiteral("g") : taste);
        return texte(1);
    }
    case Blockart::Zeichen: byte(qMax(0, zeichenWert(block.at(pos)))); return zeichenWert(block.at(pos)) >= 0;
    // A word above ns is lowered to ns and accepted; only a negative value refuses the block.
    case Blockart::Wort: byte(qMin(qMax(0, zeichenWert(block.at(pos))), ns)); return zeichenWert(block.at(pos)) >= 0;
    case Blockart::Ziffer: byte(dezimalziffer(block.at(pos))); return istZiffer(block.at(pos));
    case Blockart::Modus:
        byte(dezimalziffer(block.at(pos)));
        return istZiffer(block.at(pos)) && block.at(pos) - '0' <= p.feld.max;
    case Blockart::Bit:
    case Blockart::Schalter: byte(bit(pos, bitVon(p, element)) ? 1 : 0); return true;
    case Blockart::Bitpaar: byte((flagWert(block.at(pos)) >> bitVon(p, element)) & 3); return true;
    // Bit 1 decides first: when it is clear the result is 0, whatever bit 0 says.
    case Blockart::Waehlart: t.Waehlart = !bit(pos, 1) ? 0 : bit(pos, 0) ? 1 : 2; return true;
    // Bit 7 of the next character wins if both bits are set.
    case Blockart::Relais2: t.Relais2 = bit(pos + 1, 7) ? 2 : bit(pos, 4) ? 0 : 1; return true;
    case Blockart::Rufannahme: {
        // The character "4" gives x = 4, so the unit answers after 3 rings; "0" gives not
        // answering and is still valid.
        const int x = zeichenWert(block.at(pos));
        const bool an = x >= 1 && x <= 10;
        t.Rufannahme = an ? 1 : 0;
        t.RufannahmeRufe = quint8(an ? x - 1 : 0);
        return x >= 0 && x <= feldVon(&TADDaten::RufannahmeRufe).max + 1;
    }
    case Blockart::Code: {
        QString pin;
        // Converted one at a time, so a filler in one place does not cut off the digits behind it.
        for (int k = 0; k < 4; ++k)
            pin += ZiffernWandeln(block.mid(pos + k, 1));
        t.CodeNeu = pin;
        t.CodeAlt = pin;
        return texte(4);
    }
    case Blockart::Haupttext: {
        bool leer = false;
        for (int i = 1; i <= 10; ++i) {
            int w = zeichenWert(block.at(pos + i - 1));
            if (w < 0)
                w += 255;
            // The placeholder is taken to be the highest word, so nh must be its number. Writing
            // finds it by its text "*" instead.
            if (w == kPlatzhalterWort)
                w = nh;
            // Word 0 names no word: it ends the text like a value beyond the
            // vocabulary (kept, it would cut the text off when sent again).
            if (w == 0 || w > nh || leer) {
                w = kWortFrei;
                // From here on the remaining positions are free too, even if they hold valid
                // words.
                leer = true;
            }
            t.Haupttext(i) = quint8(w);
        }
        return true;
    }
    }
    return true;
}

} // namespace

int blockEnde(const QByteArray &puffer, int firmware, int ab)
{
    const int n = datenLaenge(firmware);
    // The length is compared unsigned, because 249 and above would be negative in a signed char.
    // The search goes on one character after a rejected "EOF".
    for (qsizetype p = puffer.indexOf("EOF", ab); p >= 0; p = puffer.indexOf("EOF", p + 1))
        if (p >= 2 && quint8(puffer.at(p - 2)) == n && puffer.at(p - 1) >= '0' && puffer.at(p - 1) <= '9')
            return int(p);
    return -1;
}

// At level 5 an "EOF" at 254 gives 254 - 2 - 252 = 0.
int blockAnfang(int ende, int firmware) { return ende - 2 - datenLaenge(firmware); }

// Stray characters before the block are allowed for only once its end is there: with three of them
// at level 5, "EOF" stands at 257 and the code at 3 + 222 = 225. The result is not checked against
// the buffer's size.
int codeAnfang(const QByteArray &puffer, int firmware, int ab)
{
    const int p = blockEnde(puffer, firmware, ab);
    return (p < 0 ? ab : blockAnfang(p, firmware)) + codePlatz().platz;
}

BlockErgebnis datenAuswerten(const QByteArray &puffer, const TADDaten &basis, int firmware, int nh, int ns)
{
    BlockErgebnis e;
    // Every failing return below hands back the base unchanged.
    e.daten = basis;
    const int p = blockEnde(puffer, firmware);
    if (p < 0) {
        e.status = puffer.contains("EOF") ? BlockStatus::Ungueltig : BlockStatus::KeinEOF;
        return e;
    }
    e.version = dezimalziffer(puffer.at(p - 1));
    // A differing version is only reported; the block is still decoded with the layout of
    // firmware.
    e.versionAbweichend = e.version != firmware;
    const int start = blockAnfang(p, firmware);
    if (start < 0) {
        e.status = BlockStatus::Ungueltig;
        return e;
    }
    const QByteArray block = puffer.mid(start, datenLaenge(firmware));
    // Fields this level's block does not carry keep their value from basis.
    TADDaten t = basis;
    bool gueltig = true;
    for (const Blockplatz &platz : blockplaetze())
        if (blockHat(platz, firmware))
            for (int element : platzElemente(platz))
                gueltig = platzLesen(platz, element, firmware, block, nh, ns, t) && gueltig;
    if (!gueltig) {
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
    // "0" is the character for value 0, so each flag character starts with no bit set.
    QByteArray block(n, '0');
    for (const Blockplatz &p : blockplaetze())
        if (blockHat(p, firmware))
            for (int element : platzElemente(p))
                platzSchreiben(p, element, firmware, d, haupt, block);
    return block + char(quint8(n)) + char('0' + firmware % 10) + QByteArray("EOF");
}

QString meldungKeineGueltigenDaten()
{
    QStringList zeilen;
    // The message is a run of consecutive text numbers, both ends included.
    for (int n = text::KeineGueltigenDaten.von; n <= text::KeineGueltigenDaten.bis; ++n)
        zeilen << LadeText(n);
    return zeilen.join(kZeilenumbruch);
}

QString meldungVersionAbweichend(int firmware, int version, const QString &telefonZeile)
{
    // Info shows the service number only when the product has one.
    const int text =
        serviceNummer(telefonZeile).isEmpty() ? text::VersionenAbweichendHaendler : text::VersionenAbweichendService;
    return LadeText(text) + QString::number(firmware) + QStringLiteral(" & ") + QString::number(version);
}

} // namespace tad
