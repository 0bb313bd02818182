/*
 * Holds the table of the record's fields and does the generic access through it: a row's offset,
 * width and element count turn a field and an index into bytes of TADDaten. The accessors, the
 * conversion to and from the file image, the defaults, the JSON output and the comparison all work
 * from these rows, so a new member stays unseen by them until it has one. Layout values are
 * derived from the member's declaration through Aufbau and TAD_FELD, while ranges, defaults,
 * labels and help topics are written by hand. The accessors take indexes that start at the field's
 * basis and subtract it.
 */
#include "feldtabelle.h"
#include "jsonschreiber.h"

#include <QJsonArray>
#include <cstring>

namespace tad {

namespace {

// The layout of a field as its member in TADDaten declares it.
template <typename T>
struct Aufbau;
// A plain byte member is a field of one element, addressed with index 0.
template <>
struct Aufbau<quint8> {
    static constexpr FeldTyp typ = FeldTyp::Byte;
    static constexpr int breite = 1, anzahl = 1, basis = 0;
};
// A fixed text counts as one element of N bytes, not as N elements, so its only index is 0 as
// well.
template <int N>
struct Aufbau<FixText<N>> {
    static constexpr FeldTyp typ = FeldTyp::Text;
    static constexpr int breite = N, anzahl = 1, basis = 0;
};
// Type and width are taken from the element's own Aufbau, so an array of texts becomes a Text
// field of N elements, each as wide as one text and numbered from B.
template <typename T, int N, int B>
struct Aufbau<VbArray<T, N, B>> {
    static constexpr FeldTyp typ = Aufbau<T>::typ;
    static constexpr int breite = Aufbau<T>::breite, anzahl = N, basis = B;
};

// The member's name becomes the field name, which feldNamens() looks up and datenAlsJson() writes
// as the key, so renaming a member changes both. Designated initialisers must follow the order in
// which Feld declares its members, which is why each row adds its own values after the macro.
#define TAD_FELD(m)                                                                                                    \
    .name = #m, .offset = int(offsetof(TADDaten, m)), .typ = Aufbau<decltype(TADDaten::m)>::typ,                       \
    .breite = Aufbau<decltype(TADDaten::m)>::breite, .anzahl = Aufbau<decltype(TADDaten::m)>::anzahl,                  \
    .basis = Aufbau<decltype(TADDaten::m)>::basis

using enum Darstellung;
using enum Ladekorrektur;

// The ranges are the ones the editors allow; the key sequence and the data
// block carry exactly these (a byte above 207 would wrap below "0" in the
// block, a ring count above 9 or a loop text 0 gives a group the unit
// refuses).
const Feld kFelder[] = {
    {TAD_FELD(Kennung), .textVorgabe = kDateikennung, .abStufe = kNurDatei, .bezeichnung = text::BezeichnungKennung},
    {TAD_FELD(KdBezeichnung), .textVorgabe = kVorgabeKunde, .abStufe = kNurDatei, .text = text::KdBezeichnung,
     .hilfe = 980},
    {TAD_FELD(KdFirma), .textVorgabe = "", .abStufe = kNurDatei, .text = text::KdFirma, .hilfe = 60},
    {TAD_FELD(KdAbteilung), .textVorgabe = "", .abStufe = kNurDatei, .text = text::KdAbteilung, .hilfe = 60},
    {TAD_FELD(KdName), .textVorgabe = "", .abStufe = kNurDatei, .text = text::KdName, .hilfe = 60},
    {TAD_FELD(KdVorname), .textVorgabe = "", .abStufe = kNurDatei, .text = text::KdVorname, .hilfe = 60},
    {TAD_FELD(KdStrasse), .textVorgabe = "", .abStufe = kNurDatei, .text = text::KdStrasse, .hilfe = 60},
    {TAD_FELD(KdPLZ), .textVorgabe = "", .abStufe = kNurDatei, .text = text::KdPLZ, .hilfe = 60},
    {TAD_FELD(KdOrt), .textVorgabe = "", .abStufe = kNurDatei, .text = text::KdOrt, .hilfe = 60},
    {TAD_FELD(KdTelefon), .textVorgabe = "", .abStufe = kNurDatei, .text = text::KdTelefon, .hilfe = 60},
    {TAD_FELD(KdFax), .textVorgabe = "", .abStufe = kNurDatei, .text = text::KdFax, .hilfe = 60},
    {TAD_FELD(KdTAD), .textVorgabe = "", .abStufe = kNurDatei, .text = text::KdTAD, .hilfe = 60},
    {TAD_FELD(KdKommentar), .textVorgabe = "", .abStufe = kNurDatei, .text = text::KdKommentar, .hilfe = 60},
    {TAD_FELD(Scharf), .max = 1, .korrektur = Bereich, .text = text::Scharf, .hilfe = 800, .zeigt = Schalter},
    {TAD_FELD(Rufnummer), .textVorgabe = "", .max = 20, .korrektur = Tasten, .text = text::RufnummernRufnummern,
     .hilfe = 220, .bezeichnung = text::BezeichnungRufnummer},
    {TAD_FELD(Nummernzuordnung), .max = 1, .korrektur = Bereich, .text = text::RufnummernZuordnung, .hilfe = 220,
     .zeigt = Optionen, .werte = text::RufnummernZuordnungOptionen},
    {TAD_FELD(Waehlverfahren), .byteVorgabe = {1}, .max = 1, .korrektur = Bereich, .text = text::TelefonWaehlverfahren,
     .hilfe = 810, .zeigt = Optionen, .werte = text::TelefonWaehlverfahrenOptionen},
    {TAD_FELD(Waehlart), .max = 2, .korrektur = Bereich, .text = text::TelefonWaehlart, .hilfe = 820, .zeigt = Optionen,
     .werte = text::TelefonWaehlartOptionen},
    {TAD_FELD(Rufannahme), .byteVorgabe = {1}, .max = 1, .korrektur = Bereich, .text = text::TelefonRufannahme,
     .hilfe = 960, .zeigt = Schalter},
    {TAD_FELD(RufannahmeRufe), .byteVorgabe = {7}, .max = 9, .korrektur = Bereich, .text = text::TelefonRufannahme,
     .hilfe = 960, .zeigt = Rufe, .bezeichnung = text::BezeichnungRufannahmeRufe},
    {TAD_FELD(Relais1), .max = 1, .korrektur = Bereich, .text = text::Relais1, .hilfe = 830, .zeigt = Optionen,
     .werte = text::Relais1Optionen},
    {TAD_FELD(Relais2), .byteVorgabe = {1}, .max = 2, .korrektur = Bereich, .text = text::Relais2, .hilfe = 840,
     .zeigt = Relais2},
    {TAD_FELD(Ausloeseverz), .byteVorgabe = {1, 1, 1}, .max = 199, .korrektur = Bereich,
     .text = text::ZeitenAusloeseverzoegerungen, .hilfe = 900, .hilfeSchritt = 10, .zeigt = Sekunden,
     .bezeichnung = text::BezeichnungAusloeseverzoegerung},
    {TAD_FELD(Alarmdauer), .byteVorgabe = {20}, .max = 199, .korrektur = Bereich, .text = text::ZeitenAlarmdauer,
     .hilfe = 890, .zeigt = Sekunden, .bezeichnung = text::BezeichnungAlarmdauer},
    {TAD_FELD(Scharfschaltverz), .max = 199, .korrektur = Bereich, .text = text::ZeitenScharfschaltverzoegerung,
     .hilfe = 880, .zeigt = Sekunden, .bezeichnung = text::BezeichnungScharfschaltverzoegerung},
    {TAD_FELD(Netzausfallverz), .byteVorgabe = {120}, .max = 199, .korrektur = Bereich,
     .text = text::ZeitenNetzausfallverzoegerung, .hilfe = 930, .zeigt = Minuten,
     .bezeichnung = text::BezeichnungNetzausfallverzoegerung},
    {TAD_FELD(Schleifenmodus), .byteVorgabe = {3, 2, 1}, .max = 5, .korrektur = Bereich, .text = text::Alarmschleife1,
     .hilfe = 850, .hilfeSchritt = 10, .zeigt = Optionen, .werte = text::SchleifenModi,
     .bezeichnung = text::BezeichnungSchleifenmodus},
    // Word numbers; the vocabulary of the level bounds them further. A main
    // text outside them is unused from there on; a loop text becomes the
    // highest word, which the vocabulary turns into its last word, "kein Text".
    {TAD_FELD(Haupttext),
     .byteVorgabe = {kVorgabeNH, kWortFrei, kWortFrei, kWortFrei, kWortFrei, kWortFrei, kWortFrei, kWortFrei, kWortFrei,
                     kWortFrei},
     .min = 1, .max = kHoechstesWort, .frei = kWortFrei, .korrektur = Bereich, .ersatz = kWortFrei,
     .text = text::TexteHaupttext, .hilfe = 940, .zeigt = HauptWort},
    {TAD_FELD(Schleifentext), .byteVorgabe = {kVorgabeNS, kVorgabeNS, kVorgabeNS}, .min = 1, .max = kHoechstesWort,
     .korrektur = Bereich, .ersatz = kHoechstesWort, .text = text::TexteSchleife1, .hilfe = 950, .zeigt = SchleifenWort,
     .bezeichnung = text::BezeichnungSchleifentext},
    {TAD_FELD(Nachricht), .textVorgabe = "", .max = 15, .korrektur = Tasten, .text = text::NachrichtNumerisch,
     .hilfe = 1090},
    {TAD_FELD(Aktivierungscode), .textVorgabe = "g", .max = 1, .korrektur = EineTaste,
     .text = text::CodesAktivierungscode, .hilfe = 1100, .zeigt = Taste},
    {TAD_FELD(Bestaetigungscode), .textVorgabe = "*", .max = 1, .korrektur = EineTaste,
     .text = text::CodesBestaetigungscode, .hilfe = 1110, .zeigt = Taste},
    {TAD_FELD(CodeNeu), .textVorgabe = kVorgabeWerkscode, .max = 4, .korrektur = VierZiffern, .text = text::CodesNeu,
     .hilfe = 280, .zeigt = Code, .bezeichnung = text::BezeichnungCodeNeu},
    {TAD_FELD(CodeAlt), .textVorgabe = kVorgabeWerkscode, .max = 4, .text = text::CodesDerzeitGueltig, .hilfe = 280,
     .zeigt = Code, .bezeichnung = text::BezeichnungCodeAlt},
    // Receives gFirmware on save.
    {TAD_FELD(FirmwareDatei), .max = kHoechsteFirmware, .abStufe = kNurDatei,
     .bezeichnung = text::BezeichnungFirmwareDatei},
    {TAD_FELD(Waehlpause), .byteVorgabe = {10}, .max = 199, .korrektur = Bereich, .abStufe = 6,
     .text = text::TelefonWaehlpause, .hilfe = 935, .zeigt = Minuten, .bezeichnung = text::BezeichnungWaehlpause},
    {TAD_FELD(ScharfMeldung), .max = 1, .korrektur = Bereich, .abStufe = 6, .text = text::NachrichtScharfmeldung,
     .hilfe = 965, .zeigt = Schalter},
    {TAD_FELD(Wahlwiederholung), .max = 1, .korrektur = Bereich, .abStufe = 6, .text = text::TelefonWahlwiederholung,
     .hilfe = 935, .zeigt = Schalter},
    {TAD_FELD(Ausloesung), .max = 1, .korrektur = Bereich, .abStufe = 6, .hilfe = 250, .zeigt = Optionen,
     .werte = text::SchleifenAusloesungen, .bezeichnung = text::BezeichnungAusloesung},
    {TAD_FELD(ImpulsdauerR2), .byteVorgabe = {2}, .max = 199, .korrektur = Bereich, .abStufe = 7,
     .text = text::ZeitenImpulsdauer, .hilfe = 1130, .zeigt = Sekunden},
    {TAD_FELD(Reserve1), .abStufe = kNurDatei, .bezeichnung = text::BezeichnungReserve1},
    {TAD_FELD(Reserve2), .abStufe = kNurDatei, .bezeichnung = text::BezeichnungReserve2},
};

#undef TAD_FELD

// The documented offsets are part of the file format.
static_assert(offsetof(TADDaten, Scharf) == 957);
static_assert(offsetof(TADDaten, Rufnummer) == 958);
// 1358 - 958 = 400 bytes hold all phone numbers; a change of their count or width stops the build
// here instead of shifting every later field.
static_assert(offsetof(TADDaten, Nummernzuordnung) == 1358);
static_assert(offsetof(TADDaten, Ausloeseverz) == 1365);
static_assert(offsetof(TADDaten, Haupttext) == 1374);
// Ten bytes of Haupttext from 1374 and three of Schleifentext from 1384 end right before 1387.
static_assert(offsetof(TADDaten, Nachricht) == 1387);
static_assert(offsetof(TADDaten, CodeAlt) == 1423);
// A TAD01 file is 1427 bytes long and so ends just before this field; a TAD02 file of 1428 bytes
// has it as its last byte.
static_assert(offsetof(TADDaten, FirmwareDatei) == 1427);
// The three bytes from 1431 end at 1433, the last byte of a TAD03 file with its length of 1434.
static_assert(offsetof(TADDaten, Ausloesung) == 1431);
static_assert(offsetof(TADDaten, Reserve2) == 1436);

// A char pointer may look at the bytes of any object, so the table's byte offsets can be added to
// it directly. The overload for a record that is not const serves the setters.
const char *basisZeiger(const TADDaten &d) { return reinterpret_cast<const char *>(&d); }
char *basisZeiger(TADDaten &d) { return reinterpret_cast<char *>(&d); }

} // namespace

// The rows are static, so pointers to them, such as those in a FeldElement, stay valid while the
// program runs.
std::span<const Feld> felder() { return kFelder; }

// Gives the indexes to make lines for. Schleifenmodus, numbered 1 to 3, gives 1, 2, 3 for
// kJedesElement, but only 1 when ganz asks for one line for the whole field. A particular element
// comes back as it is, without a check against the field's range, and takes precedence over ganz.
QList<int> zeilenElemente(const Feld &f, int element, bool ganz)
{
    if (element != kJedesElement)
        return {element};
    if (ganz)
        return {f.basis};
    QList<int> elemente;
    for (int i = f.basis; i < f.basis + f.anzahl; ++i)
        elemente << i;
    return elemente;
}

// The comparison is exact, including case; an unknown name gives nullptr, which the caller has to
// expect.
const Feld *feldNamens(const QString &name)
{
    for (const Feld &f : kFelder)
        if (name == QLatin1String(f.name))
            return &f;
    return nullptr;
}

// Only the first byte of a field matches: 958 finds Rufnummer, 959 gives nullptr although it lies
// inside that field.
const Feld *feldBei(int offset)
{
    for (const Feld &f : kFelder)
        if (f.offset == offset)
            return &f;
    return nullptr;
}

// Fields marked kNurDatei belong to no level, whatever stufe is, so that test must stay beside the
// comparison. Waehlpause with abStufe 6 is absent at 5 and present from 6 on.
bool stufeHat(const Feld &f, int stufe)
{
    return f.abStufe != kNurDatei && stufe >= f.abStufe;
}

// Schleifenmodus starts at 850 with a step of 10, so its elements 1, 2 and 3 lead to 850, 860 and
// 870.
int hilfeThema(const Feld &f, int index)
{
    return f.hilfe + f.hilfeSchritt * (index - f.basis);
}

// The caller must pass a Byte field and one of its own indexes; Q_ASSERT checks this in debug
// builds only.
int feldByte(const TADDaten &d, const Feld &f, int index)
{
    Q_ASSERT(f.typ == FeldTyp::Byte && index >= f.basis && index < f.basis + f.anzahl);
    // Without the cast to quint8 a value above 127 could come out negative where char is signed:
    // 199 would read as -57.
    return quint8(basisZeiger(d)[f.offset + index - f.basis]);
}

// Stores the low eight bits of wert, so 256 would become 0. The range of the row is not applied
// here; that is the work of grenzenAnwenden() or of the caller.
void feldByteSetzen(TADDaten &d, const Feld &f, int index, int wert)
{
    Q_ASSERT(f.typ == FeldTyp::Byte && index >= f.basis && index < f.basis + f.anzahl);
    basisZeiger(d)[f.offset + index - f.basis] = char(quint8(wert));
}

QString feldText(const TADDaten &d, const Feld &f, int index)
{
    Q_ASSERT(f.typ == FeldTyp::Text && index >= f.basis && index < f.basis + f.anzahl);
    // Texts step by their width: the second element starts breite bytes after the first, whatever
    // number basis gives the first.
    return ansiText(basisZeiger(d) + f.offset + (index - f.basis) * f.breite, f.breite);
}

// The text is encoded first and cut to the field afterwards, so the width limits bytes of the code
// page, not characters of the QString.
void feldTextSetzen(TADDaten &d, const Feld &f, int index, const QString &text)
{
    feldTextBytesSetzen(d, f, index, ansiOrQuestionMark(text));
}

// Bytes beyond the width are dropped and a shorter text is filled with blanks: "12" in the four
// bytes of CodeNeu is stored as "12  ".
void feldTextBytesSetzen(TADDaten &d, const Feld &f, int index, const QByteArray &bytes)
{
    Q_ASSERT(f.typ == FeldTyp::Text && index >= f.basis && index < f.basis + f.anzahl);
    char *p = basisZeiger(d) + f.offset + (index - f.basis) * f.breite;
    const QByteArray b = bytes.left(f.breite);
    // The blanks go in first, so nothing of a longer earlier text remains behind the new one.
    std::memset(p, ' ', f.breite);
    std::memcpy(p, b.constData(), b.size());
}

QByteArray feldBytes(const TADDaten &d, const Feld &f)
{
    return QByteArray(basisZeiger(d) + f.offset, f.laenge());
}

// Copies field by field into a zeroed buffer, so a byte that no row covers is 0 in the image, not
// whatever the struct happens to hold there. The result always has kRecordSize bytes.
QByteArray datenZuBytes(const TADDaten &d)
{
    QByteArray out(kRecordSize, '\0');
    for (const Feld &f : kFelder)
        std::memcpy(out.data() + f.offset, basisZeiger(d) + f.offset, f.laenge());
    return out;
}

// The counterpart of datenZuBytes(): longer input is cut and shorter input is filled with zeros.
// Zeros are not the defaults, which is why dateiInhaltPruefen() lays a short file over a default
// image before it calls this.
TADDaten datenAusBytes(const QByteArray &bytes)
{
    QByteArray image = bytes.left(kRecordSize);
    image.append(QByteArray(kRecordSize - image.size(), '\0'));
    TADDaten d;
    for (const Feld &f : kFelder)
        std::memcpy(basisZeiger(d) + f.offset, image.constData() + f.offset, f.laenge());
    return d;
}

// Every field is zero here, texts included; blanks come in only when a text is set.
TADDaten leereDaten() { return datenAusBytes(QByteArray()); }

// Builds a record from the defaults of the rows. kVorgabeKunde, kVorgabeWerkscode, kVorgabeNH and
// kVorgabeNS are markers in the table for values that only the caller has, and each is replaced by
// the matching argument before it is stored. Haupttext thus gets nh in its first element and
// kWortFrei in the other nine, Schleifentext gets ns in all three.
TADDaten standardDaten(int nh, int ns, const QString &kunde, const QString &werkscode)
{
    TADDaten d = leereDaten();
    for (const Feld &f : kFelder) {
        for (int k = 0; k < f.anzahl; ++k) {
            if (f.typ == FeldTyp::Text) {
                QString text = QString::fromLatin1(f.textVorgabe);
                if (f.textVorgabe == kVorgabeKunde)
                    text = kunde;
                else if (f.textVorgabe == kVorgabeWerkscode)
                    text = werkscode;
                feldTextSetzen(d, f, f.basis + k, text);
            } else {
                // byteVorgabe is indexed from 0 by position, independent of basis, so a row with
                // several elements lists its defaults in storage order.
                int v = f.byteVorgabe[k];
                if (v == kVorgabeNH)
                    v = nh;
                else if (v == kVorgabeNS)
                    v = ns;
                feldByteSetzen(d, f, f.basis + k, v);
            }
        }
    }
    return d;
}

// A field with one element gives the bare value, one with several an array in storage order.
// datenAlsJson() writes the same two shapes, so a change to one has to be made in the other.
QJsonValue feldWert(const TADDaten &d, const Feld &f)
{
    const char *p = basisZeiger(d) + f.offset;
    auto element = [&](int k) -> QJsonValue {
        if (f.typ == FeldTyp::Text)
            return ansiText(p + k * f.breite, f.breite);
        return int(quint8(p[k]));
    };
    if (f.anzahl == 1)
        return element(0);
    QJsonArray a;
    for (int k = 0; k < f.anzahl; ++k)
        a.append(element(k));
    return a;
}

// Writes the fields in table order and then the members of extra in the order given.
// JsonForm::Zeilen puts each member on a line of its own, indented by two blanks; otherwise the
// object takes one line. Both forms end with a line break.
QByteArray datenAlsJson(const TADDaten &d, const QList<QPair<QString, QJsonValue>> &extra, JsonForm form)
{
    // QJsonObject sorts its keys; the field order matters here, so the object
    // is written member by member, in the form QJsonDocument gives each value.
    const bool zeilen = form == JsonForm::Zeilen;
    QByteArray out;
    // Only a starting capacity to save reallocations; longer output still grows.
    out.reserve(4096);
    out += zeilen ? "{\n" : "{";
    bool erstes = true;
    // Called before each member, not after it: the first call adds no comma, so none can end up
    // before the closing brace.
    auto trennen = [&] {
        if (!erstes)
            out += zeilen ? ",\n" : ",";
        erstes = false;
        if (zeilen)
            out += "  ";
    };
    for (const Feld &f : kFelder) {
        // A member's name: letters, digits and '_', nothing to escape.
        trennen();
        out += '"';
        out += f.name;
        out += "\": ";
        const char *p = basisZeiger(d) + f.offset;
        if (f.anzahl > 1)
            out += '[';
        for (int k = 0; k < f.anzahl; ++k) {
            if (k > 0)
                out += ',';
            if (f.typ == FeldTyp::Text)
                jsonAnsiTextAnhaengen(out, p + k * f.breite, f.breite);
            else
                jsonZahlAnhaengen(out, quint8(p[k]));
        }
        if (f.anzahl > 1)
            out += ']';
    }
    // These keys come from the caller and so are escaped, unlike the field names. A key should not
    // equal a field name, since the object would then hold that member twice.
    for (const auto &[key, wert] : extra) {
        trennen();
        jsonTextAnhaengen(out, key);
        out += ": ";
        jsonWertAnhaengen(out, wert);
    }
    out += zeilen ? "\n}\n" : "}\n";
    return out;
}

// Compares the stored bytes, not the displayed text, so a text filled with zeros and one filled
// with blanks count as different. The result has one entry per field, not per element: if only the
// third phone number differs, the entry for Rufnummer carries all numbers of a and all of b.
QList<FeldUnterschied> unterschiede(const TADDaten &a, const TADDaten &b)
{
    QList<FeldUnterschied> out;
    for (const Feld &f : kFelder)
        if (feldBytes(a, f) != feldBytes(b, f))
            out.append({QLatin1String(f.name), feldWert(a, f), feldWert(b, f)});
    return out;
}

} // namespace tad
