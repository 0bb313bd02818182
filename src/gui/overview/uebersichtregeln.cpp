// The refresh rules of the overview: every element from Daten, in the
// order the rules build on each other.

#include "befundzeichen.h"
#include "bild.h"
#include "elemente.h"
#include "frmausgabe.h"
#include "uebersichtstexte.h"
#include "zeichnung.h"
#include "zeilenlabel.h"
#include "core/model/feldtabelle.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace tad::ui {

namespace {
// Changes the text role in a copy of the widget's palette, so its other colours stay as they are.
void textFarbe(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

// Loop modes 0..5 in the order of their stock images.
const char *const kSchleifenBilder[] = {"picKeinAlarm", "pic24Stunden", "picSabotage",
                                        "picAlarm", "picStillOhneSprech", "picSStillMitSprech"};
} // namespace

// Brings every part of the drawing in line with Daten. Choices with a fixed set of pictures are
// checked against their range first; a value outside it leaves the pictures as the last refresh
// set them.
void frmAusgabe::OverViewUpDate()
{
    const auto sicht = [this](const char *name, bool an) { element(QLatin1String(name))->setVisible(an); };
    // These casts are unchecked and the result is used at once: a name passed here must exist in
    // the drawing and be of that class.
    const auto bild = [this](const QString &name) { return static_cast<Bild *>(element(name)); };
    const auto label = [this](const QString &name) { return static_cast<QLabel *>(element(name)); };
    const TADDaten &d = Daten;

    sicht("picIWV", d.Waehlverfahren == 0);
    sicht("picMFV", d.Waehlverfahren != 0);

    // The number of rings and the picture for no answering exclude each other; the text is set
    // only while it is visible.
    sicht("picNoRufAnnahme", d.Rufannahme != 1);
    sicht("lblRufZahl", d.Rufannahme == 1);
    if (d.Rufannahme == 1)
        label(QStringLiteral("lblRufZahl"))->setText(rufannahmeText(d));

    // 0 shows picAmt alone, 1 picTKAnlage alone, 2 picTKAnlage together with picKeinAmtsTon.
    if (d.Waehlart <= 2) {
        sicht("picAmt", d.Waehlart == 0);
        sicht("picTKAnlage", d.Waehlart != 0);
        sicht("picKeinAmtsTon", d.Waehlart == 2);
    }

    for (int i = 1; i <= 3; ++i)
        label(feldName("lblZeit", i))->setText(zahlText(d.Ausloeseverz(i)) + LadeText(text::Sekunden));

    static_cast<QPlainTextEdit *>(element(QStringLiteral("txtHauptText")))->setPlainText(hauptTextWorte(d, gWortHaupt));
    label(QStringLiteral("lblTextS"))->setText(schleifenTexteZeilen(d, gWortSchleife));

    // Relais1 has two pictures, Relais2 below has three, hence the different limits.
    if (d.Relais1 <= 1) {
        sicht("picAlarm1", d.Relais1 == 0);
        sicht("picRelais1", d.Relais1 == 1);
    }
    if (d.Relais2 <= 2) {
        sicht("picWalk", d.Relais2 == 0);
        sicht("picAlarm2", d.Relais2 == 1);
        sicht("picRelais2", d.Relais2 == 2);
    }

    for (int i = 1; i <= 3; ++i) {
        const int modus = d.Schleifenmodus(i);
        // The mode is the index into kSchleifenBilder: mode 3 copies the picture of picAlarm into
        // the loop's own element. A mode above 5 has no entry, so the former picture stays.
        if (modus <= 5)
            bild(feldName("picSAlert", i))->setBild(bild(QLatin1String(kSchleifenBilder[modus]))->bild());
    }

    // Each pair is switched by opposite conditions, so one picture of the pair is shown and the
    // other hidden.
    const bool scharf = d.Scharf != 0;
    sicht("picScharf", scharf);
    sicht("picGreenOn", scharf);
    sicht("picUnscharf", !scharf);
    sicht("picGreenOff", !scharf);
    QLabel *txtScharf = label(QStringLiteral("txtScharf"));
    txtScharf->setText(LadeText(scharf ? text::UebersichtScharf : text::UebersichtUnscharf));
    textFarbe(txtScharf, scharf ? QColor(0, 255, 0) : QColor(255, 0, 0));

    label(QStringLiteral("lblScharfSchaltVerzoegerung"))
        ->setText(zahlText(d.Scharfschaltverz) + LadeText(text::Sekunden));
    label(QStringLiteral("lblAlarmdauer"))->setText(zahlText(d.Alarmdauer) + LadeText(text::Sekunden));
    label(QStringLiteral("lblNetzMeldeVerzoegerung"))->setText(zahlText(d.Netzausfallverz) + LadeText(text::Minuten));

    static_cast<ZeilenLabel *>(label(QStringLiteral("lblTnummer")))->zeilenSetzen(rufnummernZeilen(d));
    label(QStringLiteral("lblAktivierungscode"))
        ->setText(codeZeilen(text::UebersichtAktivierungscode, d.Aktivierungscode));
    label(QStringLiteral("lblBestaetigungscode"))
        ->setText(codeZeilen(text::UebersichtBestaetigungscode, d.Bestaetigungscode));

    QLabel *scall = label(QStringLiteral("lblScall"));
    // Grey tells that no pager number is present; the reading order puts the same condition into
    // words for the screen reader.
    textFarbe(scall, funkrufNummerVorhanden(d) ? kZeichnungText : QColor(192, 192, 192));
    scall->setText(LadeText(text::UebersichtFunkruf) + kZeilenumbruch + QLatin1Char('[') + d.Nachricht.trimmed()
                   + QLatin1Char(']'));

    // Needs both a firmware level that has the field and redialling switched on. Image27 is a
    // place of the reading order, so hiding it also takes it out of the keyboard's path.
    const bool wiederholung = stufeHat(&TADDaten::Wahlwiederholung, gFirmware) && d.Wahlwiederholung == 1;
    for (const char *name : {"imgRepeat", "lblWait", "imgWait", "Image27"})
        sicht(name, wiederholung);
    if (wiederholung)
        label(QStringLiteral("lblWait"))->setText(QString::number(d.Waehlpause) + LadeText(text::Minuten));

    // Here the level alone decides, whatever the value; Image11 leaves the keyboard's path in the
    // same way.
    const bool impuls = stufeHat(&TADDaten::ImpulsdauerR2, gFirmware);
    for (const char *name : {"lblImpuls", "Image11", "Image10"})
        sicht(name, impuls);
    if (impuls)
        label(QStringLiteral("lblImpuls"))->setText(QString::number(d.ImpulsdauerR2) + LadeText(text::Sekunden));

    for (int i = 1; i <= 3; ++i) {
        const int art = d.Ausloesung(i);
        // Unlike the loop mode, the trigger picture is set on every pass, so a value above 1 does
        // not keep an earlier one.
        bild(feldName("imgSImp", i))->setBild(art <= 1 ? bild(feldName("imgImp", art))->bild() : QString());
    }

    sicht("imgPhone", d.ScharfMeldung == 1);

    // Comes after all texts are set, so that it works on the new ones. The findings must be in
    // place before this method returns, because Update then reads them back for the descriptions
    // of the elements.
    m_zeichnung->textePassen();
    befundeZeigen(m_zeichnung, EinstellungenPruefen());
}

} // namespace tad::ui
