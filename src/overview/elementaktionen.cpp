/*
 * Decides what a mouse click on an element of the overview does. A table gives each element its
 * left-click action, its editor and its help topic; aktivieren stores a row index on a widget and
 * makes ElementMaus its event filter. On release the filter reads the index back and opens the
 * help, an editor or the data menu, or switches the armed state through the window. Widgets passed
 * to hintergrund carry no index and serve only to put tips away.
 */
#include "elementaktionen.h"
#include "frmausgabe.h"
#include "shell/dialoge.h"
#include "shell/hauptfenster.h"
#include "shell/quickinfo.h"

#include <QMouseEvent>
#include <QWidget>

namespace tad::ui {

// Built on the first call and constant afterwards. Widgets remember a row by its position, so
// index 0 means the Image7 row; a position must come from this same list.
const QList<ElementAktion> &elementAktionen()
{
    using L = Linksklick;
    using E = Editor;
    static const QList<ElementAktion> tabelle = {
        {QStringLiteral("Image7"), 940, L::EditorOeffnen, E::Telefonanschluss, 810},
        {QStringLiteral("Image8"), 810, L::EditorOeffnen, E::Telefonanschluss, 820},
        {QStringLiteral("Image16"), 930, L::EditorOeffnen, E::Telefonanschluss, 960},
        {QStringLiteral("Image27"), 960, L::EditorOeffnen, E::Telefonanschluss, 935},
        {QStringLiteral("lblTnummer"), 800, L::EditorOeffnen, E::Rufnummern, 220},
        {QStringLiteral("Image3_0"), 870, L::EditorOeffnen, E::Relais, 830},
        {QStringLiteral("Image3_1"), 870, L::EditorOeffnen, E::Relais, 840},
        {QStringLiteral("Image23"), 840, L::EditorOeffnen, E::Zeiten, 880},
        {QStringLiteral("Image24"), 860, L::EditorOeffnen, E::Zeiten, 890},
        {QStringLiteral("Image25"), 900, L::EditorOeffnen, E::Zeiten, 930},
        {QStringLiteral("Image9_0"), 880, L::EditorOeffnen, E::Zeiten, 900},
        {QStringLiteral("Image9_1"), 880, L::EditorOeffnen, E::Zeiten, 910},
        {QStringLiteral("Image9_2"), 880, L::EditorOeffnen, E::Zeiten, 920},
        {QStringLiteral("Image11"), 865, L::EditorOeffnen, E::Zeiten, 1130},
        {QStringLiteral("Image13_0"), 890, L::EditorOeffnen, E::Alarmschleifen, 850},
        {QStringLiteral("Image13_1"), 890, L::EditorOeffnen, E::Alarmschleifen, 860},
        {QStringLiteral("Image13_2"), 890, L::EditorOeffnen, E::Alarmschleifen, 870},
        {QStringLiteral("Image17"), 910, L::EditorOeffnen, E::Texte, 940},
        {QStringLiteral("Image18"), 910, L::EditorOeffnen, E::Texte, 940},
        {QStringLiteral("lblTextS"), 920, L::EditorOeffnen, E::Texte, 950},
        {QStringLiteral("lblScall"), 820, L::EditorOeffnen, E::Scall, 1090},
        {QStringLiteral("lblAktivierungscode"), 830, L::EditorOeffnen, E::Codes, 1100},
        {QStringLiteral("lblBestaetigungscode"), 830, L::EditorOeffnen, E::Codes, 1110},
        {QStringLiteral("txtScharf"), 850, L::ScharfUmschalten, E::Codes, 800},
        {QStringLiteral("Image4"), 850, L::ScharfUmschalten, E::Codes, 800},
        {QStringLiteral("Image20"), 850, L::ScharfUmschalten, E::Codes, 800},
        {QStringLiteral("Image19"), 950, L::DatenMenue, E::Codes, 1120},
    };
    return tabelle;
}

namespace {
const char *const kAktion = "tadAktion";   // index into elementAktionen()
// Replaces EditorZeigen while set; null restores the normal way of opening editors.
EditorOeffner oeffner = nullptr;
} // namespace

void editorOeffnerSetzen(EditorOeffner f) { oeffner = f; }

ElementMaus::ElementMaus(frmAusgabe *fenster) : QObject(fenster), m_fenster(fenster) {}

// The index must be a valid row of elementAktionen(), because the filter reads the row without
// checking the range.
void ElementMaus::aktivieren(QWidget *w, int index)
{
    w->setProperty(kAktion, index);
    w->installEventFilter(this);
}

void ElementMaus::hintergrund(QWidget *w)
{
    // Without tracking, Qt sends moves only while a button is held, and a tip would stay when the
    // mouse merely passes onto the background.
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

bool ElementMaus::eventFilter(QObject *o, QEvent *e)
{
    // The property is invalid on background widgets, which is how one filter tells the two kinds
    // apart.
    const QVariant index = o->property(kAktion);
    switch (e->type()) {
    case QEvent::MouseMove:
        if (!index.isValid())
            TipAus();
        return false;
    case QEvent::MouseButtonPress:
        TipAus();
        // True swallows the press on an active element; on the background the event goes on to the
        // widget.
        return index.isValid();
    case QEvent::MouseButtonRelease: {
        if (!index.isValid())
            return false;
        auto *me = static_cast<QMouseEvent *>(e);
        auto *w = static_cast<QWidget *>(o);
        TipAus();
        // Letting go outside the element cancels the click, yet the release is still swallowed.
        if (!w->rect().contains(me->position().toPoint()))
            return true;
        const ElementAktion &a = elementAktionen().at(index.toInt());
        if (me->button() == Qt::RightButton) {
            HilfeThema(a.hilfeThema);
        } else if (me->button() == Qt::LeftButton) {
            switch (a.links) {
            case Linksklick::EditorOeffnen:
                (oeffner ? oeffner : EditorZeigen)(a.editor);
                break;
            case Linksklick::ScharfUmschalten:
                m_fenster->scharfUmschalten();
                break;
            case Linksklick::DatenMenue:
                if (auto *h = hauptfenster())
                    h->datenMenueZeigen(me->globalPosition().toPoint());
                break;
            }
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace tad::ui
