#include "frmausgabe.h"
#include "befundzeichen.h"
#include "elementaktionen.h"
#include "elemente.h"
#include "elementzugang.h"
#include "lesefolge.h"
#include "uebersicht.h"
#include "zeichnung.h"
#include "zeilenlabel.h"
#include "core/check/waehlfolge.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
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
    : QWidget(parent), m_zeichnung(new Zeichnung(this)), m_maus(new ElementMaus(this)),
      m_anhoeren(new AnhoerenKnopf([] { return anhoerWorte(Daten, zustand().vokabular(), std::nullopt); }, nullptr, true))
{
    uebersichtZugangAnmelden();
    setObjectName(QStringLiteral("frmAusgabe"));

    zeichnungAufbauen(m_zeichnung);
    const QList<ElementAktion> &aktionen = elementAktionen();
    for (int i = 0; i < aktionen.size(); ++i)
        m_maus->aktivieren(element(aktionen.at(i).name), i);
    m_maus->hintergrund(m_zeichnung);
    m_maus->hintergrund(element(QStringLiteral("Image1")));
    m_maus->hintergrund(element(QStringLiteral("Image2")));
    // At the speaker's corner, over its click area (which opens the texts).
    m_zeichnung->platzieren(m_anhoeren, QRect(228, 244, 22, 18));
    // The places of the reading order take the focus from a click and from
    // the window's own Tab and arrow keys, so Tab from outside enters at
    // the window itself.
    for (const LeseElement &e : lesefolge()) {
        QWidget *w = element(e.name);
        w->setFocusPolicy(Qt::ClickFocus);
        w->installEventFilter(this);
        if (w != m_anhoeren)
            fokusrahmenAnlegen(w);
    }
    element(QLatin1String(kBenanntesBild))->setAccessibleName(LadeText(text::TippScharfmeldung));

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
    // The frame shows no caption; it is named as the window inside.
    if (sub) {
        sub->setFocusPolicy(Qt::NoFocus);
        sub->setWindowTitle(accessibleName());
    }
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
    // The expert mode is read once: switching it recreates the window. Its
    // display of the keys is made only in that mode: a text box in a font of
    // its own was a good part of making the window, for a mode few turn on.
    if (gExperte) {
        m_txtStatus1 = new QPlainTextEdit(this);
        m_txtStatus1->setObjectName(QStringLiteral("txtStatus1"));
        m_txtStatus1->setReadOnly(true);
        m_txtStatus1->setAccessibleName(LadeText(text::ZugangTastenfolge));
        // Like the elements: reached by the window's own Tab (uebersichtstastatur.cpp).
        m_txtStatus1->setFocusPolicy(Qt::ClickFocus);
        m_txtStatus1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        m_txtStatus1->setGeometry(rect());
    }
    m_zeichnung->setVisible(!gExperte);
}

void frmAusgabe::Language_Update()
{
    for (const ElementAktion &a : elementAktionen()) {
        QWidget *w = element(a.name);
        if (auto *zeilen = qobject_cast<ZeilenLabel *>(w))
            zeilen->tippSetzen(LadeText(a.quickInfo));
        else if (quickInfoText(w) != LadeText(a.quickInfo))
            quickInfoSetzen(w, LadeText(a.quickInfo));
    }
}

void frmAusgabe::Update()
{
    Language_Update();
    HauptfensterAnzeige *h = hauptfenster();
    if (h)
        h->sanduhr(true);
    if (m_txtStatus1)
        m_txtStatus1->setPlainText(tastenfolgeMaskiert(Daten, gFirmware, gWortHaupt, gWortSchleife));
    OverViewUpDate();
    m_anhoeren->aktualisieren();
    wertBeschreibungenSetzen();
    m_gezeigt = Gezeigt{Daten, gFirmware, gSprache};
    if (h)
        h->sanduhr(false);
}

void frmAusgabe::wertBeschreibungenSetzen()
{
    // Each element of the reading order says its caption and what it shows;
    // its description tells the findings at the parts it stands for.
    const Vokabular &v = zustand().vokabular();
    for (const LeseElement &e : lesefolge()) {
        QWidget *w = element(e.name);
        if (e.beschriftung().isEmpty())
            continue;
        QStringList beschreibung;
        if (e.hinweis && !e.hinweis(Daten).isEmpty())
            beschreibung << e.hinweis(Daten);
        for (const QString &teil : e.zeigt)
            if (const QString befunde = befundeAn(m_zeichnung, teil); !befunde.isEmpty())
                beschreibung << befunde;
        elementBenennen(w, e.zugangsName(Daten, v), beschreibung.join(kZeilenumbruch));
    }
}

void frmAusgabe::scharfUmschalten()
{
    zustand().aendern([](TADDaten &d) { d.Scharf = d.Scharf == 0 ? 1 : 0; });
}

void frmAusgabe::wiederAktiv()
{
    // Every change the owner announces is shown at once; this catches what
    // was not. At start the window is activated and shown at once: a second
    // refresh of the same would have been a good part of the time before
    // its first paint.
    if (m_gezeigt != Gezeigt{Daten, gFirmware, gSprache})
        Update();
}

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
    // Shown again: refreshed as when it is active again.
    wiederAktiv();
}

void frmAusgabe::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    m_zeichnung->setGeometry(rect());
    if (m_txtStatus1)
        m_txtStatus1->setGeometry(rect());
}

bool frmAusgabe::eventFilter(QObject *o, QEvent *e)
{
    // The keys of the elements (uebersichtstastatur.cpp).
    const QEvent::Type art = e->type();
    if ((art == QEvent::KeyPress || art == QEvent::ShortcutOverride || art == QEvent::ContextMenu)
        && o->isWidgetType() && leseElementVon(static_cast<QWidget *>(o)))
        return elementTaste(static_cast<QWidget *>(o), e) || QWidget::eventFilter(o, e);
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
