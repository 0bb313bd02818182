#include "frmausgabe.h"
#include "elementaktionen.h"
#include "elemente.h"
#include "uebersicht.h"
#include "zeichnung.h"
#include "zeilenlabel.h"
#include "core/check/waehlfolge.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/tasten/tastenfolge.h"
#include "gui/common/anhoerenknopf.h"
#include "gui/common/fokusrahmen.h"
#include "gui/common/hauptfenster.h"
#include "gui/common/quickinfo.h"

#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

namespace tad::ui {

frmAusgabe::frmAusgabe(QWidget *parent)
    : QWidget(parent), m_zeichnung(new Zeichnung(this)), m_txtStatus1(new QPlainTextEdit(this)),
      m_maus(new ElementMaus(this)),
      m_anhoeren(new AnhoerenKnopf([] { return anhoerWorte(Daten, zustand().vokabular(), std::nullopt); }, nullptr, true))
{
    setObjectName(QStringLiteral("frmAusgabe"));
    m_txtStatus1->setObjectName(QStringLiteral("txtStatus1"));
    m_txtStatus1->setReadOnly(true);
    m_txtStatus1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    zeichnungAufbauen(m_zeichnung);
    const QList<ElementAktion> &aktionen = elementAktionen();
    for (int i = 0; i < aktionen.size(); ++i)
        m_maus->aktivieren(element(aktionen.at(i).name), i);
    m_maus->hintergrund(m_zeichnung);
    m_maus->hintergrund(element(QStringLiteral("Image1")));
    m_maus->hintergrund(element(QStringLiteral("Image2")));
    // At the speaker's corner, over its click area (which opens the texts).
    m_zeichnung->platzieren(m_anhoeren, QRect(228, 244, 22, 18));

    // The harmless place for the keyboard focus: Space here arms nothing.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(LadeText(text::UebersichtName));
    fokusrahmenAnlegen(this);
    resize(kZeichnungBreite, kZeichnungHoehe);
    modusAnwenden();
    uebersichtSetzen(this);
    connect(&zustand(), &Zustand::geaendert, this, &frmAusgabe::Update);
    if (auto *bereich = qobject_cast<QMdiArea *>(parent)) {
        QMdiSubWindow *sub = bereich->addSubWindow(this, Qt::FramelessWindowHint);
        unterfensterAnbinden();
        sub->show();
    }
}

void frmAusgabe::unterfensterAnbinden()
{
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (!sub || sub == m_unterfenster || !sub->mdiArea())
        return;
    // Whoever puts the window into an MDI area (this constructor or the
    // main window's own addSubWindow), it behaves the same there.
    m_unterfenster = sub;
    QMdiArea *bereich = sub->mdiArea();
    sub->setGeometry(bereich->viewport()->rect());
    bereich->viewport()->installEventFilter(this);
    sub->installEventFilter(this);
    // An empty frameless sub-window would hide whatever comes after it (the
    // expert mode recreates the window). Through the signal, not in the
    // destructor: there the sub-window may already be half destroyed.
    connect(this, &QObject::destroyed, sub, &QObject::deleteLater);
    connect(bereich, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *w) {
        if (w && w == m_unterfenster) {
            // The overview is the backdrop: activating it never covers
            // an editor that is still open. The area raises the window
            // after telling of the activation, hence queued.
            QMetaObject::invokeMethod(m_unterfenster, &QWidget::lower, Qt::QueuedConnection);
            wiederAktiv();
        }
    });
}

frmAusgabe::~frmAusgabe()
{
    if (uebersicht() == this)
        uebersichtSetzen(nullptr);
}

QWidget *frmAusgabe::element(const QString &name) const { return m_zeichnung->element(name); }
QWidget *frmAusgabe::zeichnung() const { return m_zeichnung; }

void frmAusgabe::modusAnwenden()
{
    // The expert mode is read once: switching it recreates the window.
    m_txtStatus1->setVisible(gExperte);
    m_zeichnung->setVisible(!gExperte);
}

void frmAusgabe::Language_Update()
{
    for (const ElementAktion &a : elementAktionen()) {
        QWidget *w = element(a.name);
        if (auto *zeilen = qobject_cast<ZeilenLabel *>(w))
            zeilen->tippSetzen(LadeText(a.quickInfo));
        else
            quickInfoSetzen(w, LadeText(a.quickInfo));
    }
}

void frmAusgabe::Update()
{
    Language_Update();
    HauptfensterAnzeige *h = hauptfenster();
    if (h)
        h->sanduhr(true);
    m_txtStatus1->setPlainText(tastenfolgeMaskiert(Daten, gFirmware, gWortHaupt, gWortSchleife));
    OverViewUpDate();
    m_anhoeren->aktualisieren();
    wertBeschreibungenSetzen();
    if (h)
        h->sanduhr(false);
}

void frmAusgabe::wertBeschreibungenSetzen()
{
    // The caption is the accessible name of an element (as its quick-info);
    // the text it shows is its accessible description, so screen readers
    // read both. Elements without a caption are named by their text.
    for (QWidget *w : m_zeichnung->findChildren<QWidget *>()) {
        if (w->accessibleName().isEmpty())
            continue;
        if (auto *l = qobject_cast<QLabel *>(w))
            w->setAccessibleDescription(l->text());
        else if (auto *t = qobject_cast<QPlainTextEdit *>(w))
            w->setAccessibleDescription(t->toPlainText());
    }
}

void frmAusgabe::scharfUmschalten()
{
    zustand().aendern([](TADDaten &d) { d.Scharf = d.Scharf == 0 ? 1 : 0; });
}

void frmAusgabe::wiederAktiv() { Update(); }

bool frmAusgabe::event(QEvent *e)
{
    if (e->type() == QEvent::ParentChange)
        unterfensterAnbinden();
    if (e->type() == QEvent::WindowActivate && isVisible())
        wiederAktiv();
    return QWidget::event(e);
}

void frmAusgabe::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    TipAus();
    Update();
}

void frmAusgabe::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    m_zeichnung->setGeometry(rect());
    m_txtStatus1->setGeometry(rect());
}

bool frmAusgabe::focusNextPrevChild(bool next)
{
    // The one control inside the drawing comes right after the overview itself.
    if (next && hasFocus() && m_anhoeren->isVisibleTo(this) && m_anhoeren->isEnabled()) {
        m_anhoeren->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (!next && m_anhoeren->hasFocus()) {
        setFocus(Qt::BacktabFocusReason);
        return true;
    }
    // The sub-window would keep Tab inside; the main window's status bar
    // must stay reachable from the keyboard.
    for (QWidget *w = next ? nextInFocusChain() : previousInFocusChain(); w && w != this;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled())
            continue;
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

bool frmAusgabe::eventFilter(QObject *o, QEvent *e)
{
    // Only these two: the sub-window and the area also report events while
    // they are being destroyed, when the sub-window must not be touched.
    if (e->type() != QEvent::Resize && e->type() != QEvent::Close)
        return QWidget::eventFilter(o, e);
    QMdiSubWindow *sub = m_unterfenster;
    QMdiArea *bereich = sub ? sub->mdiArea() : nullptr;
    if (!bereich)
        return QWidget::eventFilter(o, e);
    // The window fills the MDI area whatever its size.
    if (e->type() == QEvent::Resize && o == bereich->viewport())
        sub->setGeometry(bereich->viewport()->rect());
    // It lives as long as the main window: the area's close shortcut
    // (Ctrl+F4) must not take it away.
    if (e->type() == QEvent::Close && o == sub) {
        e->ignore();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

} // namespace tad::ui
