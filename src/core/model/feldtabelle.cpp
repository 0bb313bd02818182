#include "feldtabelle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cstring>

namespace tad {

namespace {

// INFO is a FeldInfo: {min, max, level, caption, help[, help step]}.
#define TAD_TEXT(field, width, count, base, def, INFO) \
    Feld{#field, int(offsetof(TADDaten, field)), FeldTyp::Text, width, count, base, def, {}, FeldInfo INFO}
#define TAD_BYTE(field, count, base, INFO, ...) \
    Feld{#field, int(offsetof(TADDaten, field)), FeldTyp::Byte, 1, count, base, nullptr, {__VA_ARGS__}, FeldInfo INFO}

constexpr int D = kNurDatei;
constexpr Darstellung W = Darstellung::Wert, S = Darstellung::Sekunden, M = Darstellung::Minuten,
                      O = Darstellung::Optionen;

const Feld kFelder[] = {
    TAD_TEXT(Kennung, 5, 1, 0, kDateikennung, ({0, 0, D, 0, 0, 0, W, 0, 9860})),
    TAD_TEXT(KdBezeichnung, 40, 1, 0, kVorgabeKunde, ({0, 0, D, 2410, 980})),
    TAD_TEXT(KdFirma, 40, 1, 0, "", ({0, 0, D, 2411, 60})),
    TAD_TEXT(KdAbteilung, 40, 1, 0, "", ({0, 0, D, 2412, 60})),
    TAD_TEXT(KdName, 40, 1, 0, "", ({0, 0, D, 2413, 60})),
    TAD_TEXT(KdVorname, 40, 1, 0, "", ({0, 0, D, 2414, 60})),
    TAD_TEXT(KdStrasse, 40, 1, 0, "", ({0, 0, D, 2415, 60})),
    TAD_TEXT(KdPLZ, 40, 1, 0, "", ({0, 0, D, 2416, 60})),
    TAD_TEXT(KdOrt, 40, 1, 0, "", ({0, 0, D, 2417, 60})),
    TAD_TEXT(KdTelefon, 40, 1, 0, "", ({0, 0, D, 2418, 60})),
    TAD_TEXT(KdFax, 40, 1, 0, "", ({0, 0, D, 2419, 60})),
    TAD_TEXT(KdTAD, 40, 1, 0, "", ({0, 0, D, 2420, 60})),
    TAD_TEXT(KdKommentar, 512, 1, 0, "", ({0, 0, D, 2421, 60})),
    TAD_BYTE(Scharf, 1, 0, ({0, 1, 0, 610, 800, 0, Darstellung::Schalter}), 0),
    TAD_TEXT(Rufnummer, 40, 10, 0, "", ({0, 20, 0, 1110, 220, 0, W, 0, 9850})),
    TAD_BYTE(Nummernzuordnung, 1, 0, ({0, 1, 0, 1120, 220, 0, O, 1121}), 0),
    TAD_BYTE(Waehlverfahren, 1, 0, ({0, 1, 0, 1001, 810, 0, O, 1002}), 1),
    TAD_BYTE(Waehlart, 1, 0, ({0, 2, 0, 1010, 820, 0, O, 1011}), 0),
    TAD_BYTE(Rufannahme, 1, 0, ({0, 1, 0, 1020, 960, 0, Darstellung::Schalter}), 1),
    TAD_BYTE(RufannahmeRufe, 1, 0, ({0, 9, 0, 1020, 960, 0, Darstellung::Rufe, 0, 9863}), 7),
    TAD_BYTE(Relais1, 1, 0, ({0, 1, 0, 1201, 830, 0, O, 1202}), 0),
    TAD_BYTE(Relais2, 1, 0, ({0, 2, 0, 1210, 840, 0, Darstellung::Relais2}), 1),
    TAD_BYTE(Ausloeseverz, 3, 1, ({0, 199, 0, 1340, 900, 10, S, 0, 9854}), 1, 1, 1),
    TAD_BYTE(Alarmdauer, 1, 0, ({0, 199, 0, 1310, 890, 0, S, 0, 9851}), 20),
    TAD_BYTE(Scharfschaltverz, 1, 0, ({0, 199, 0, 1320, 880, 0, S, 0, 9852}), 0),
    TAD_BYTE(Netzausfallverz, 1, 0, ({0, 199, 0, 1330, 930, 0, M, 0, 9853}), 120),
    TAD_BYTE(Schleifenmodus, 3, 1, ({0, 5, 0, 1410, 850, 10, O, 1411, 9864}), 3, 2, 1),
    // Word numbers; the vocabulary of the level bounds them further, 255 = unused.
    TAD_BYTE(Haupttext, 10, 1, ({1, 255, 0, 1510, 940, 0, Darstellung::HauptWort}), kVorgabeNH, 255, 255, 255, 255, 255, 255, 255, 255, 255),
    TAD_BYTE(Schleifentext, 3, 1, ({1, 255, 0, 1520, 950, 0, Darstellung::SchleifenWort, 0, 9857}), kVorgabeNS, kVorgabeNS, kVorgabeNS),
    TAD_TEXT(Nachricht, 30, 1, 0, "", ({0, 15, 0, 1610, 1090})),
    TAD_TEXT(Aktivierungscode, 1, 1, 0, "g", ({0, 1, 0, 1710, 1100, 0, Darstellung::Taste})),
    TAD_TEXT(Bestaetigungscode, 1, 1, 0, "*", ({0, 1, 0, 1720, 1110, 0, Darstellung::Taste})),
    TAD_TEXT(CodeNeu, 4, 1, 0, kVorgabeWerkscode, ({0, 4, 0, 1737, 280, 0, Darstellung::Code, 0, 9858})),
    TAD_TEXT(CodeAlt, 4, 1, 0, kVorgabeWerkscode, ({0, 4, 0, 1736, 280, 0, Darstellung::Code, 0, 9859})),
    TAD_BYTE(FirmwareDatei, 1, 0, ({0, kHoechsteFirmware, D, 0, 0, 0, W, 0, 9861}), 0), // receives gFirmware on save
    TAD_BYTE(Waehlpause, 1, 0, ({0, 199, 6, 1027, 935, 0, M, 0, 9856}), 10),
    TAD_BYTE(ScharfMeldung, 1, 0, ({0, 1, 6, 1630, 965, 0, Darstellung::Schalter}), 0),
    TAD_BYTE(Wahlwiederholung, 1, 0, ({0, 1, 6, 1025, 935, 0, Darstellung::Schalter}), 0),
    TAD_BYTE(Ausloesung, 3, 1, ({0, 1, 6, 0, 250, 0, O, 1417, 9855}), 0, 0, 0),
    TAD_BYTE(ImpulsdauerR2, 1, 0, ({0, 199, 7, 1335, 1130, 0, S}), 2),
    TAD_BYTE(Reserve1, 1, 0, ({0, 0, D, 0, 0, 0, W, 0, 9862}), 0),
    TAD_BYTE(Reserve2, 1, 0, ({0, 0, D, 0, 0, 0, W, 0, 9865}), 0),
};

#undef TAD_TEXT
#undef TAD_BYTE

// The documented offsets are part of the file format.
static_assert(offsetof(TADDaten, Scharf) == 957);
static_assert(offsetof(TADDaten, Rufnummer) == 958);
static_assert(offsetof(TADDaten, Nummernzuordnung) == 1358);
static_assert(offsetof(TADDaten, Ausloeseverz) == 1365);
static_assert(offsetof(TADDaten, Haupttext) == 1374);
static_assert(offsetof(TADDaten, Nachricht) == 1387);
static_assert(offsetof(TADDaten, CodeAlt) == 1423);
static_assert(offsetof(TADDaten, FirmwareDatei) == 1427);
static_assert(offsetof(TADDaten, Ausloesung) == 1431);
static_assert(offsetof(TADDaten, Reserve2) == 1436);

const char *basisZeiger(const TADDaten &d) { return reinterpret_cast<const char *>(&d); }
char *basisZeiger(TADDaten &d) { return reinterpret_cast<char *>(&d); }

} // namespace

std::span<const Feld> felder() { return kFelder; }

const Feld *feldNamens(const QString &name)
{
    for (const Feld &f : kFelder)
        if (name == QLatin1String(f.name))
            return &f;
    return nullptr;
}

const Feld *feldBei(int offset)
{
    for (const Feld &f : kFelder)
        if (f.offset == offset)
            return &f;
    return nullptr;
}

bool stufeHat(const Feld &f, int stufe)
{
    return f.info.abStufe != kNurDatei && stufe >= f.info.abStufe;
}

int hilfeThema(const Feld &f, int index)
{
    return f.info.hilfe + f.info.hilfeSchritt * (index - f.basis);
}

int feldByte(const TADDaten &d, const Feld &f, int index)
{
    Q_ASSERT(f.typ == FeldTyp::Byte && index >= f.basis && index < f.basis + f.anzahl);
    return quint8(basisZeiger(d)[f.offset + index - f.basis]);
}

void feldByteSetzen(TADDaten &d, const Feld &f, int index, int wert)
{
    Q_ASSERT(f.typ == FeldTyp::Byte && index >= f.basis && index < f.basis + f.anzahl);
    basisZeiger(d)[f.offset + index - f.basis] = char(quint8(wert));
}

QString feldText(const TADDaten &d, const Feld &f, int index)
{
    Q_ASSERT(f.typ == FeldTyp::Text && index >= f.basis && index < f.basis + f.anzahl);
    return ansiText(basisZeiger(d) + f.offset + (index - f.basis) * f.breite, f.breite);
}

void feldTextSetzen(TADDaten &d, const Feld &f, int index, const QString &text)
{
    Q_ASSERT(f.typ == FeldTyp::Text && index >= f.basis && index < f.basis + f.anzahl);
    char *p = basisZeiger(d) + f.offset + (index - f.basis) * f.breite;
    const QByteArray b = ansiOrQuestionMark(text).left(f.breite);
    std::memset(p, ' ', f.breite);
    std::memcpy(p, b.constData(), b.size());
}

QByteArray feldBytes(const TADDaten &d, const Feld &f)
{
    return QByteArray(basisZeiger(d) + f.offset, f.laenge());
}

QByteArray datenZuBytes(const TADDaten &d)
{
    QByteArray out(kRecordSize, '\0');
    for (const Feld &f : kFelder)
        std::memcpy(out.data() + f.offset, basisZeiger(d) + f.offset, f.laenge());
    return out;
}

TADDaten datenAusBytes(const QByteArray &bytes)
{
    QByteArray image = bytes.left(kRecordSize);
    image.append(QByteArray(kRecordSize - image.size(), '\0'));
    TADDaten d;
    for (const Feld &f : kFelder)
        std::memcpy(basisZeiger(d) + f.offset, image.constData() + f.offset, f.laenge());
    return d;
}

TADDaten leereDaten() { return datenAusBytes(QByteArray()); }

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

QByteArray datenAlsJson(const TADDaten &d, const QList<QPair<QString, QJsonValue>> &extra)
{
    // QJsonObject sorts its keys; the field order matters here, so the object
    // is written member by member.
    QByteArray out = "{\n";
    auto member = [&](const QString &key, const QJsonValue &value, bool last) {
        QJsonArray wrap{value};
        QByteArray v = QJsonDocument(wrap).toJson(QJsonDocument::Compact);
        v = v.mid(1, v.size() - 2);
        out += "  " + QJsonDocument(QJsonArray{key}).toJson(QJsonDocument::Compact).mid(1).chopped(1)
               + ": " + v + (last ? "\n" : ",\n");
    };
    const int n = int(std::size(kFelder));
    for (int i = 0; i < n; ++i)
        member(QLatin1String(kFelder[i].name), feldWert(d, kFelder[i]), i == n - 1 && extra.isEmpty());
    for (int i = 0; i < extra.size(); ++i)
        member(extra[i].first, extra[i].second, i == extra.size() - 1);
    out += "}\n";
    return out;
}

QList<FeldUnterschied> unterschiede(const TADDaten &a, const TADDaten &b)
{
    QList<FeldUnterschied> out;
    for (const Feld &f : kFelder)
        if (feldBytes(a, f) != feldBytes(b, f))
            out.append({QLatin1String(f.name), feldWert(a, f), feldWert(b, f)});
    return out;
}

} // namespace tad
