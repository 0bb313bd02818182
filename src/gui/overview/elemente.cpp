/*
 * Builds the overview drawing from fixed coordinates in drawing pixels. zeichnungAufbauen creates
 * the widgets through small helpers, which name each one, set how it treats the mouse and hand it
 * to Zeichnung::platzieren. The order of creation is the stacking order, since Qt puts later
 * siblings on top. Most pictures and some labels let the mouse through, so that the areas created
 * last, or a picture beneath, receive it. Names matter as much as places, because other code looks
 * the elements up by them.
 */
#include "elemente.h"
#include "bild.h"
#include "elementzugang.h"
#include "zeichnung.h"
#include "zeilenlabel.h"
#include "core/model/stringtabelle.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <tuple>

namespace tad::ui {

QString feldName(const char *name, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i); }

namespace {

constexpr int kSchrift = 11;        // labels, in drawing pixels
constexpr int kSchriftKlein = 10;   // the long lists
// The colour of the drawing's frames.
constexpr auto kRahmenFarbe = "#8fa3b6";

// Loop rows and their pitch.
constexpr int kSchleifeOben = 16;
// Rows start at y = 16, 78 and 140.
constexpr int kSchleifeAbstand = 62;

// Unless maus is set, the picture ignores the mouse and events go to whatever lies beneath it.
void bild(Zeichnung *z, const QString &name, const QString &datei, const QRect &ort, bool maus = false)
{
    auto *b = new Bild(datei);
    b->setObjectName(name);
    b->setAttribute(Qt::WA_TransparentForMouseEvents, !maus);
    z->platzieren(b, ort);
}

// A click and quick-info area: no picture of its own, it lies over a part
// of the drawing and takes the mouse for it.
void flaeche(Zeichnung *z, const QString &name, const QRect &ort)
{
    auto *b = new Bild(QString());
    b->setObjectName(name);
    z->platzieren(b, ort);
}

// The default for l is evaluated at each call, so every call without a label of its own gets a new
// QLabel. Plain text format keeps characters such as "<" in a user's text from being read as
// markup. The label is returned for settings that only one caller needs.
QLabel *beschriftung(Zeichnung *z, const QString &name, const QRect &ort, int schrift = kSchrift,
                     Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter, bool maus = false,
                     bool einpassen = false, QLabel *l = new QLabel)
{
    l->setObjectName(name);
    l->setAlignment(ausrichtung);
    l->setTextFormat(Qt::PlainText);
    l->setAttribute(Qt::WA_TransparentForMouseEvents, !maus);
    z->platzieren(l, ort, schrift, einpassen);
    return l;
}

void rahmen(Zeichnung *z, const QString &name, const QRect &ort)
{
    auto *f = new QFrame;
    f->setObjectName(name);
    // The selector names this one frame, so the style does not spread to other frames.
    f->setStyleSheet(QStringLiteral("QFrame#%1 { background: #ffffff; border: 1px solid %2; border-radius: 6px; }")
                         .arg(name, QLatin1String(kRahmenFarbe)));
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    z->platzieren(f, ort);
}

// Loops count from 1, and dy is the offset within the row: schleife(2, 540, 13, 20, 20) gives y =
// 16 + 62 + 13 = 91.
QRect schleife(int i, int x, int dy, int w, int h)
{
    return QRect(x, kSchleifeOben + (i - 1) * kSchleifeAbstand + dy, w, h);
}

} // namespace

void zeichnungAufbauen(Zeichnung *z)
{
    // Background and the fixed parts of the drawing. Image1 and Image2 take
    // mouse movements: over them the quick-info goes away.
    bild(z, QStringLiteral("Image1"), QStringLiteral("hintergrund"), QRect(0, 0, kZeichnungBreite, kZeichnungHoehe), true);
    rahmen(z, QStringLiteral("Shape1"), QRect(444, 8, 190, 190));
    rahmen(z, QStringLiteral("Shape2"), QRect(8, 194, 186, 226));
    // Lies over Image1, so it needs mouse events of its own for movement over it to be noticed.
    bild(z, QStringLiteral("Image2"), QStringLiteral("tad"), QRect(214, 12, 212, 150), true);
    bild(z, QStringLiteral("Image5"), QStringLiteral("dose"), QRect(132, 24, 30, 40));
    bild(z, QStringLiteral("Image21"), QStringLiteral("klingel"), QRect(76, 92, 38, 38));
    bild(z, QStringLiteral("Image22"), QStringLiteral("hoerer"), QRect(164, 392, 24, 24));
    bild(z, QStringLiteral("Image6"), QStringLiteral("pc"), QRect(496, 318, 84, 74));
    bild(z, QStringLiteral("Image14"), QStringLiteral("lautsprecher"), QRect(208, 218, 38, 38));
    bild(z, QStringLiteral("Image15"), QStringLiteral("pager"), QRect(208, 316, 38, 34));
    bild(z, QStringLiteral("Image26"), QStringLiteral("tastatur"), QRect(210, 366, 34, 42));
    for (int i = 1; i <= 3; ++i)
        bild(z, feldName("imgTime", i), QStringLiteral("uhr"), schleife(i, 540, 13, 20, 20));

    // Line and dialling.
    bild(z, QStringLiteral("picAmt"), QStringLiteral("amt"), QRect(14, 14, 60, 60));
    // Same rectangle as picAmt: if both are visible, this one covers the other. picIWV and picMFV,
    // the two locks, the two lamps and the relay pictures share their places in the same way.
    bild(z, QStringLiteral("picTKAnlage"), QStringLiteral("tkanlage"), QRect(14, 14, 60, 60));
    bild(z, QStringLiteral("picKeinAmtsTon"), QStringLiteral("keinamtston"), QRect(80, 16, 34, 34));
    bild(z, QStringLiteral("picIWV"), QStringLiteral("iwv"), QRect(14, 90, 44, 44));
    bild(z, QStringLiteral("picMFV"), QStringLiteral("mfv"), QRect(14, 90, 44, 44));
    bild(z, QStringLiteral("picNoRufAnnahme"), QStringLiteral("keinerufannahme"), QRect(72, 88, 46, 46));
    bild(z, QStringLiteral("imgRepeat"), QStringLiteral("wiederholung"), QRect(14, 148, 30, 30));
    bild(z, QStringLiteral("imgWait"), QStringLiteral("wartezeit"), QRect(50, 150, 26, 26));

    // The unit: armed state, report by telephone.
    bild(z, QStringLiteral("picScharf"), QStringLiteral("schloss_zu"), QRect(232, 30, 44, 44));
    bild(z, QStringLiteral("picUnscharf"), QStringLiteral("schloss_auf"), QRect(232, 30, 44, 44));
    bild(z, QStringLiteral("picGreenOn"), QStringLiteral("led_an"), QRect(236, 100, 16, 16));
    bild(z, QStringLiteral("picGreenOff"), QStringLiteral("led_aus"), QRect(236, 100, 16, 16));
    bild(z, QStringLiteral("imgPhone"), QStringLiteral("telefonmeldung"), QRect(292, 34, 38, 38));

    // Times: each symbol's click area takes in the value beside it.
    for (const auto &[name, datei, ort] : {std::tuple{"Image23", "scharfverzoegerung", QRect(206, 172, 72, 26)},
                                           std::tuple{"Image24", "alarmdauer", QRect(280, 172, 72, 26)},
                                           std::tuple{"Image25", "netzausfall", QRect(354, 172, 86, 26)}}) {
        // These take the mouse themselves, as no click area is laid over them below.
        bild(z, QLatin1String(name), QLatin1String(datei), ort, true);
        // Drawn at the left, the symbol leaves room for the value: Image23 spans x = 206 to 278,
        // and its label begins at 234 and ends at 278 too. The label ignores the mouse, so a click
        // on the value reaches the picture. The cast holds because bild() has just created a Bild
        // under this name.
        static_cast<Bild *>(z->element(QLatin1String(name)))->setLinks(true);
    }

    // Loops, and the stock images their symbols are copied from.
    const QRect lager(452, kSchleifeOben, 46, 46);
    // The stock images lie exactly where loop 1 has its symbols.
    bild(z, QStringLiteral("picKeinAlarm"), QStringLiteral("schleife_aus"), lager);
    bild(z, QStringLiteral("pic24Stunden"), QStringLiteral("schleife_24h"), lager);
    bild(z, QStringLiteral("picSabotage"), QStringLiteral("schleife_sabotage"), lager);
    bild(z, QStringLiteral("picAlarm"), QStringLiteral("schleife_alarm"), lager);
    bild(z, QStringLiteral("picStillOhneSprech"), QStringLiteral("schleife_still"), lager);
    bild(z, QStringLiteral("picSStillMitSprech"), QStringLiteral("schleife_still_sprech"), lager);
    bild(z, feldName("imgImp", 0), QStringLiteral("ausloesung_impuls"), QRect(504, kSchleifeOben + 9, 28, 28));
    bild(z, feldName("imgImp", 1), QStringLiteral("ausloesung_zustand"), QRect(504, kSchleifeOben + 9, 28, 28));
    // They must be hidden: the symbol of loop 1 above them starts without a picture and is
    // translucent, so they would show through.
    for (const char *lagerbild : {"picKeinAlarm", "pic24Stunden", "picSabotage", "picAlarm", "picStillOhneSprech",
                                  "picSStillMitSprech", "imgImp_0", "imgImp_1"})
        z->element(QLatin1String(lagerbild))->hide();
    for (int i = 1; i <= 3; ++i) {
        // An empty name draws nothing; the symbol appears once setBild gives it a picture.
        bild(z, feldName("picSAlert", i), QString(), schleife(i, 452, 0, 46, 46));
        bild(z, feldName("imgSImp", i), QString(), schleife(i, 504, 9, 28, 28));
    }

    // Relays.
    bild(z, QStringLiteral("picAlarm1"), QStringLiteral("sirene"), QRect(452, 214, 48, 48));
    bild(z, QStringLiteral("picRelais1"), QStringLiteral("relais"), QRect(452, 214, 48, 48));
    // Three pictures share the place of the second relay, against two for the first.
    bild(z, QStringLiteral("picWalk"), QStringLiteral("gehtest"), QRect(514, 214, 48, 48));
    bild(z, QStringLiteral("picAlarm2"), QStringLiteral("sirene"), QRect(514, 214, 48, 48));
    bild(z, QStringLiteral("picRelais2"), QStringLiteral("relais"), QRect(514, 214, 48, 48));
    bild(z, QStringLiteral("Image10"), QStringLiteral("impuls"), QRect(574, 216, 54, 24));

    // Labels.
    beschriftung(z, QStringLiteral("lblRufZahl"), QRect(118, 100, 52, 22));
    beschriftung(z, QStringLiteral("lblWait"), QRect(80, 152, 74, 22));
    // One long number shrinks only its own line.
    beschriftung(z, QStringLiteral("lblTnummer"), QRect(16, 198, 174, 218), kSchriftKlein, Qt::AlignLeft | Qt::AlignTop, true,
                 false, new ZeilenLabel);
    auto *scharf = beschriftung(z, QStringLiteral("txtScharf"), QRect(256, 96, 96, 24), 13, Qt::AlignLeft | Qt::AlignVCenter,
                                true, false, new ElementLabel);
    // Works on a copy of the label's own font, so only the weight changes.
    QFont fett = scharf->font();
    fett.setBold(true);
    scharf->setFont(fett);
    beschriftung(z, QStringLiteral("lblScharfSchaltVerzoegerung"), QRect(234, 175, 44, 20));
    beschriftung(z, QStringLiteral("lblAlarmdauer"), QRect(308, 175, 44, 20));
    beschriftung(z, QStringLiteral("lblNetzMeldeVerzoegerung"), QRect(382, 175, 58, 20));
    // Created directly, because beschriftung makes labels only.
    auto *haupt = new QPlainTextEdit;
    haupt->setObjectName(QStringLiteral("txtHauptText"));
    haupt->setAccessibleName(LadeText(text::TippHaupttext)); // as the quick-info of its pictures
    haupt->setReadOnly(true);
    haupt->setFrameShape(QFrame::StyledPanel);
    // A frame of its own, drawn as the drawing's other frames: the style's
    // one-pixel lines fall outside the box or under its text area at a
    // fractional desktop scale (1.5), and an edge vanishes. A style sheet
    // takes the text colour from the desktop's palette, so the drawing's own
    // is named too (a dark palette's light text would vanish on white).
    haupt->setStyleSheet(
        QStringLiteral("QPlainTextEdit#txtHauptText { background: #ffffff; color: %2; border: 1px solid %1; }")
            .arg(QLatin1String(kRahmenFarbe), kZeichnungText.name()));
    // Scroll bars would take space from a box only 46 pixels high and could not be used, since the
    // box ignores the mouse.
    haupt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    haupt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Applies to the text area inside as well. Clicks are taken by Image18, which is laid over the
    // same rectangle below.
    haupt->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A text box would otherwise take the keyboard focus, although the elements are reached
    // through the reading order.
    haupt->setFocusPolicy(Qt::NoFocus);
    z->platzieren(haupt, QRect(252, 216, 178, 46), kSchrift, true);
    beschriftung(z, QStringLiteral("lblTextS"), QRect(254, 266, 176, 44), kSchriftKlein, Qt::AlignLeft | Qt::AlignTop, true, true,
                 new ElementLabel);
    // Like lblTextS and the two code labels, this one takes the mouse itself and has no click area
    // over it.
    beschriftung(z, QStringLiteral("lblScall"), QRect(254, 316, 176, 34), kSchrift, Qt::AlignLeft | Qt::AlignTop, true, true,
                 new ElementLabel);
    beschriftung(z, QStringLiteral("lblAktivierungscode"), QRect(254, 358, 176, 29), kSchrift, Qt::AlignLeft | Qt::AlignTop, true,
                 false, new ElementLabel);
    beschriftung(z, QStringLiteral("lblBestaetigungscode"), QRect(254, 389, 176, 29), kSchrift, Qt::AlignLeft | Qt::AlignTop,
                 true, false, new ElementLabel);
    for (int i = 1; i <= 3; ++i)
        beschriftung(z, feldName("lblZeit", i), schleife(i, 562, 12, 68, 22));
    beschriftung(z, QStringLiteral("lblImpuls"), QRect(574, 242, 54, 20), kSchrift, Qt::AlignHCenter | Qt::AlignVCenter);

    // Click and quick-info areas, on top of everything they cover.
    flaeche(z, QStringLiteral("Image8"), QRect(10, 10, 108, 68));
    flaeche(z, QStringLiteral("Image7"), QRect(10, 86, 52, 52));
    // Covers the picture picNoRufAnnahme and the label lblRufZahl together, so both act as one
    // element.
    flaeche(z, QStringLiteral("Image16"), QRect(68, 86, 104, 52));
    flaeche(z, QStringLiteral("Image27"), QRect(10, 144, 148, 38));
    flaeche(z, QStringLiteral("Image4"), QRect(228, 26, 52, 52));
    flaeche(z, QStringLiteral("Image20"), QRect(232, 96, 24, 24));
    flaeche(z, QStringLiteral("Image17"), QRect(204, 216, 46, 46));
    flaeche(z, QStringLiteral("Image18"), QRect(252, 216, 178, 46));
    for (int i = 1; i <= 3; ++i) {
        // The areas count from 0, the symbols beneath from 1. Loop 3 gets Image13_2 at QRect(448,
        // 137, 88, 52), which covers picSAlert_3 and imgSImp_3. The action table uses these names,
        // so the shift must stay.
        flaeche(z, feldName("Image13", i - 1), schleife(i, 448, -3, 88, 52));
        // Covers the clock imgTime and the label lblZeit of the same loop.
        flaeche(z, feldName("Image9", i - 1), schleife(i, 538, -3, 94, 52));
    }
    flaeche(z, feldName("Image3", 0), QRect(448, 210, 58, 58));
    // Index 1 is the second relay and covers its three pictures.
    flaeche(z, feldName("Image3", 1), QRect(510, 210, 58, 58));
    flaeche(z, QStringLiteral("Image11"), QRect(570, 210, 62, 56));
    // Much larger than the computer picture Image6 inside it, so the space around the picture
    // opens the data menu too.
    flaeche(z, QStringLiteral("Image19"), QRect(446, 306, 186, 110));
}

} // namespace tad::ui
