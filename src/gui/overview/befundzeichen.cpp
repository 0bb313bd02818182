/*
 * Shows the findings of the record check as small signs on the overview. befundeZeigen groups the
 * findings by the element uebersichtElement names, hides signs left without a finding, then
 * creates or refreshes the others through setzen. A sign is looked up by its object name, the
 * prefix plus the element's name, so a later run reuses it. befundeAn reads the text back from the
 * sign itself.
 */
#include "befundzeichen.h"
#include "elemente.h"
#include "zeichnung.h"
#include "core/model/feldanzeige.h"
#include "core/model/stringtabelle.h"
#include "gui/common/befundsymbol.h"
#include "gui/common/quickinfo.h"

#include <QMap>
#include <QPainter>

namespace tad::ui {

namespace {
constexpr int kGroesse = 13;   // drawing pixels
const QString kVorsilbe = QStringLiteral("imgBefund_");
} // namespace

// Matches by the address of the field, not its contents. Two fields may share an element:
// Wahlwiederholung and Waehlpause both give "lblWait". Loop fields add the index, so Ausloesung
// with index 2 gives "imgSImp_2".
QString uebersichtElement(const FeldElement &e)
{
    using D = TADDaten;
    struct Zeichenort {
        const Feld &feld;
        const char *element;
        bool jeSchleife = false; // loop arrays: one element per loop, "element_N"
    };
    static const Zeichenort orte[] = {
        {feldVon(&D::Rufnummer), "lblTnummer"},
        {feldVon(&D::Nummernzuordnung), "lblTnummer"},
        {feldVon(&D::Nachricht), "lblScall"},
        {feldVon(&D::Haupttext), "txtHauptText"},
        {feldVon(&D::Schleifentext), "lblTextS"},
        {feldVon(&D::Bestaetigungscode), "lblBestaetigungscode"},
        {feldVon(&D::Aktivierungscode), "lblAktivierungscode"},
        {feldVon(&D::ImpulsdauerR2), "lblImpuls"},
        {feldVon(&D::Wahlwiederholung), "lblWait"},
        {feldVon(&D::Waehlpause), "lblWait"},
        {feldVon(&D::ScharfMeldung), "imgPhone"},
        {feldVon(&D::Scharf), "txtScharf"},
        {feldVon(&D::Schleifenmodus), "picSAlert", true},
        {feldVon(&D::Ausloeseverz), "lblZeit", true},
        {feldVon(&D::Ausloesung), "imgSImp", true},
    };
    for (const Zeichenort &o : orte)
        if (&o.feld == e.feld)
            return o.jeSchleife ? feldName(o.element, e.index) : QLatin1String(o.element);
    return {};
}

Befundzeichen::Befundzeichen(const QString &element)
{
    setObjectName(kVorsilbe + element);
    setFocusPolicy(Qt::NoFocus);
}

void Befundzeichen::setzen(Schwere s, const QString &bezeichnung, const QStringList &texte)
{
    m_schwere = s;
    const QString text = texte.join(kZeilenumbruch);
    quickInfoSetzen(this, text);
    setAccessibleName(schwereText(s) + QStringLiteral(": ") + bezeichnung);
    setAccessibleDescription(text);
    update();
}

void Befundzeichen::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    befundSymbolZeichnen(p, QRectF(rect()), m_schwere);
}

void befundeZeigen(Zeichnung *z, const QList<Befund> &befunde)
{
    // Findings whose field has no place in the drawing drop out here and get no sign.
    QMap<QString, QList<Befund>> jeElement;
    for (const Befund &b : befunde)
        if (const QString e = uebersichtElement(b.feld); !e.isEmpty())
            jeElement[e] << b;
    for (auto it = z->elemente().begin(); it != z->elemente().end(); ++it)
        if (it.key().startsWith(kVorsilbe) && !jeElement.contains(it.key().mid(kVorsilbe.size())))
            it.value()->hide();
    for (auto it = jeElement.begin(); it != jeElement.end(); ++it) {
        QWidget *element = z->element(it.key());
        if (!element)
            continue;
        // The cast relies on the prefix being used for the names of Befundzeichen widgets only.
        auto *zeichen = static_cast<Befundzeichen *>(z->element(kVorsilbe + it.key()));
        if (!zeichen) {
            zeichen = new Befundzeichen(it.key());
            const QRect ort = z->ort(it.key());
            // Sits across the element's top right corner: for QRect(254, 266, 176, 44) right() is
            // 429, which gives QRect(423, 262, 13, 13).
            z->platzieren(zeichen, QRect(ort.right() - kGroesse / 2, ort.top() - kGroesse / 3, kGroesse, kGroesse));
        }
        QStringList texte;
        // Starts at the mildest level; std::min works because a more severe Schwere has the
        // smaller value.
        Schwere schwerste = Schwere::Hinweis;
        for (const Befund &b : it.value()) {
            texte << schwereText(b.schwere) + QStringLiteral(": ") + b.text;
            schwerste = std::min(schwerste, b.schwere);
        }
        zeichen->setzen(schwerste, feldBezeichnung(it.value().first().feld), texte);
        // Copies the element's visibility at this moment, so elements must be shown or hidden
        // before this runs.
        zeichen->setVisible(element->isVisibleTo(z));
        zeichen->raise();
    }
}

QString befundeAn(const Zeichnung *z, const QString &element)
{
    const QWidget *zeichen = z->element(kVorsilbe + element);
    return zeichen && zeichen->isVisibleTo(z) ? zeichen->accessibleDescription() : QString();
}

} // namespace tad::ui
