/*
 * Ties elements of the overview to what they do. A table holds one row per active element, and
 * ElementMaus::aktivieren stores the row's index as a property on the widget. From then on
 * aktionVon leads from the widget to its row, and the event filter uses it to run the left-button
 * action or the help topic. linksAusfuehren and hilfeAusfuehren need only the widget, so they also
 * work without a mouse event.
 */
#include "elementaktionen.h"
#include "frmausgabe.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"
#include "gui/common/quickinfo.h"

#include <QMouseEvent>
#include <QWidget>

namespace tad::ui {

const QList<ElementAktion> &elementAktionen()
{
    using L = Linksklick;
    using E = Editor;
    // A row's position is the number stored by aktivieren: index 4 is lblTnummer, which opens
    // E::Rufnummern and has help topic 220. Several widgets may carry the same action, each with
    // its own row, as txtScharf, Image4 and Image20 do.
    static const QList<ElementAktion> tabelle = {
        {QStringLiteral("Image7"), text::TippWaehlverfahren, 810, L::EditorOeffnen, E::Telefonanschluss},
        {QStringLiteral("Image8"), text::TippWaehlart, 820, L::EditorOeffnen, E::Telefonanschluss},
        {QStringLiteral("Image16"), text::TippRufannahme, 960, L::EditorOeffnen, E::Telefonanschluss},
        {QStringLiteral("Image27"), text::TippWaehlpause, 935, L::EditorOeffnen, E::Telefonanschluss},
        {QStringLiteral("lblTnummer"), text::TippTelefonnummern, 220, L::EditorOeffnen, E::Rufnummern},
        {QStringLiteral("Image3_0"), text::TippRelaismodus, 830, L::EditorOeffnen, E::Relais},
        {QStringLiteral("Image3_1"), text::TippRelaismodus, 840, L::EditorOeffnen, E::Relais},
        {QStringLiteral("Image23"), text::TippScharfschaltverzoegerung, 880, L::EditorOeffnen, E::Zeiten},
        {QStringLiteral("Image24"), text::TippAlarmdauer, 890, L::EditorOeffnen, E::Zeiten},
        {QStringLiteral("Image25"), text::TippNetzausfall, 930, L::EditorOeffnen, E::Zeiten},
        {QStringLiteral("Image9_0"), text::TippSchleifenverzoegerung, 900, L::EditorOeffnen, E::Zeiten},
        {QStringLiteral("Image9_1"), text::TippSchleifenverzoegerung, 910, L::EditorOeffnen, E::Zeiten},
        {QStringLiteral("Image9_2"), text::TippSchleifenverzoegerung, 920, L::EditorOeffnen, E::Zeiten},
        {QStringLiteral("Image11"), text::TippImpulsdauer, 1130, L::EditorOeffnen, E::Zeiten},
        {QStringLiteral("Image13_0"), text::TippSchleifenmodus, 850, L::EditorOeffnen, E::Alarmschleifen},
        {QStringLiteral("Image13_1"), text::TippSchleifenmodus, 860, L::EditorOeffnen, E::Alarmschleifen},
        {QStringLiteral("Image13_2"), text::TippSchleifenmodus, 870, L::EditorOeffnen, E::Alarmschleifen},
        {QStringLiteral("Image17"), text::TippHaupttext, 940, L::EditorOeffnen, E::Texte},
        {QStringLiteral("Image18"), text::TippHaupttext, 940, L::EditorOeffnen, E::Texte},
        {QStringLiteral("lblTextS"), text::TippSchleifentexte, 950, L::EditorOeffnen, E::Texte},
        {QStringLiteral("lblScall"), text::TippNachricht, 1090, L::EditorOeffnen, E::Scall},
        {QStringLiteral("lblAktivierungscode"), text::TippCodes, 1100, L::EditorOeffnen, E::Codes},
        {QStringLiteral("lblBestaetigungscode"), text::TippCodes, 1110, L::EditorOeffnen, E::Codes},
        {QStringLiteral("txtScharf"), text::TippScharfschaltung, 800, L::ScharfUmschalten},
        {QStringLiteral("Image4"), text::TippScharfschaltung, 800, L::ScharfUmschalten},
        {QStringLiteral("Image20"), text::TippScharfschaltung, 800, L::ScharfUmschalten},
        {QStringLiteral("Image19"), text::TippProgrammieren, 1120, L::DatenMenue},
    };
    return tabelle;
}

namespace {
const char *const kAktion = "tadAktion";   // index into elementAktionen()
EditorOeffner oeffner = nullptr;
} // namespace

void editorOeffnerSetzen(EditorOeffner f) { oeffner = f; }

// Null for a null widget or one that was never activated. The pointer stays valid because the
// table is static and constant; a stored index must lie within it.
const ElementAktion *aktionVon(const QWidget *w)
{
    const QVariant index = w ? w->property(kAktion) : QVariant();
    return index.isValid() ? &elementAktionen().at(index.toInt()) : nullptr;
}

void linksAusfuehren(QWidget *w, const QPoint &ort)
{
    const ElementAktion *a = aktionVon(w);
    if (!a)
        return;
    TipAus();
    switch (a->links) {
    case Linksklick::EditorOeffnen:
        (oeffner ? oeffner : EditorZeigen)(a->editor);
        break;
    case Linksklick::ScharfUmschalten:
        // Climbs from the element through its parents to the frmAusgabe that contains it, and does
        // nothing if there is none.
        for (QWidget *p = w; p; p = p->parentWidget())
            if (auto *f = qobject_cast<frmAusgabe *>(p)) {
                f->scharfUmschalten();
                break;
            }
        break;
    case Linksklick::DatenMenue:
        if (auto *h = hauptfenster())
            h->datenMenueZeigen(ort);
        break;
    }
}

void hilfeAusfuehren(const QWidget *w)
{
    if (const ElementAktion *a = aktionVon(w)) {
        TipAus();
        HilfeThema(a->hilfeThema);
    }
}

ElementMaus::ElementMaus(QObject *eltern) : QObject(eltern) {}

// The property must be set for the filter to treat w as active; without it the filter handles w as
// background.
void ElementMaus::aktivieren(QWidget *w, int index)
{
    w->setProperty(kAktion, index);
    w->setCursor(Qt::PointingHandCursor);
    w->installEventFilter(this);
}

void ElementMaus::hintergrund(QWidget *w)
{
    // Without tracking, Qt reports movement only while a button is held, and the quick-info would
    // stay when the pointer moves off an element.
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

// Sees the events before the widget does; returning true keeps them from it. The cast holds
// because the filter is installed on widgets only.
bool ElementMaus::eventFilter(QObject *o, QEvent *e)
{
    auto *w = static_cast<QWidget *>(o);
    const bool aktiv = aktionVon(w) != nullptr;
    switch (e->type()) {
    case QEvent::MouseMove:
        // Over the background itself only: a move over an element passes
        // up to the drawing area too, and must not take the element's
        // quick-info away again.
        if (!aktiv && !w->childAt(static_cast<QMouseEvent *>(e)->position().toPoint()))
            TipAus();
        return false;
    case QEvent::MouseButtonPress:
        TipAus();
        // Consumed on an active element, but the action waits for the release.
        return aktiv;
    case QEvent::MouseButtonRelease: {
        if (!aktiv)
            return false;
        auto *me = static_cast<QMouseEvent *>(e);
        TipAus();
        // Qt sends the release to the widget that was pressed, even when the pointer has left it.
        // Dragging off the element before letting go therefore cancels the click.
        if (!w->rect().contains(me->position().toPoint()))
            return true;
        if (me->button() == Qt::RightButton)
            hilfeAusfuehren(w);
        else if (me->button() == Qt::LeftButton)
            linksAusfuehren(w, me->globalPosition().toPoint());
        // Other buttons are consumed as well, without running an action.
        return true;
    }
    default:
        return false;
    }
}

} // namespace tad::ui
