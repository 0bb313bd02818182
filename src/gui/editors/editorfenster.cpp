#include "editorfenster.h"
#include "editorhelfer.h"
#include "feldbindung.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"
#include "gui/common/quickinfo.h"
#include "gui/common/rollbereich.h"
#include "gui/link/linkbefehle.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tad::ui {

namespace {

// A settings dialog is announced as the dialog it is, by its title, not as
// a pane without a name inside the main window.
class EditorZugang : public QAccessibleWidget {
public:
    explicit EditorZugang(QWidget *w) : QAccessibleWidget(w, QAccessible::Dialog) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *editorZugang(const QString &, QObject *o)
{
    return qobject_cast<EditorFenster *>(o) ? new EditorZugang(static_cast<QWidget *>(o)) : nullptr;
}

QPointer<EditorFenster> offenesFenster;

// The client area's size changes (the main window makes room for the
// dialog): the dialog follows it.
class Flaechenwache : public QObject {
public:
    Flaechenwache(QWidget *flaeche, QMdiSubWindow *sub) : QObject(sub), m_sub(sub)
    {
        flaeche->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Resize)
            m_sub->setGeometry(static_cast<QWidget *>(o)->rect());
        return false;
    }

private:
    QMdiSubWindow *m_sub;
};

// Over the client area and in front, now and whenever another child window
// (the overview) comes to the front.
void abdecken(QMdiArea *bereich, QMdiSubWindow *sub)
{
    auto vorne = [bereich, sub] {
        if (!bereich->subWindowList().contains(sub))
            return;   // closing
        sub->setGeometry(bereich->viewport()->rect());
        sub->raise();
        bereich->setActiveSubWindow(sub);
    };
    vorne();
    QObject::connect(bereich, &QMdiArea::subWindowActivated, sub, [sub, vorne](QMdiSubWindow *w) {
        if (w && w != sub)
            QTimer::singleShot(0, sub, vorne);
    });
    new Flaechenwache(bereich->viewport(), sub);
}

} // namespace

EditorFenster::EditorFenster(const QString &name, int titel, int hilfe) : m_hilfe(hilfe)
{
    static const bool zugang = (QAccessible::installFactory(editorZugang), true);
    Q_UNUSED(zugang);
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(LadeText(titel));
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(6, 6, 6, 6);
    lay->setSpacing(6);
    // The dialog's controls take all the height above the buttons (a
    // dialog that does not fill it adds a stretch of its own); where the
    // client area is smaller than they need, they scroll and the buttons
    // stay in sight.
    m_rolle = new Rollbereich(this);
    m_rolle->setObjectName(QStringLiteral("rolInhalt"));
    m_inhalt = new QVBoxLayout(m_rolle->innen());
    m_inhalt->setContentsMargins(0, 0, 0, 0);
    m_inhalt->setSpacing(lay->spacing());
    lay->addWidget(m_rolle, 1);
}

QSize EditorFenster::bedarf() const
{
    const auto *lay = static_cast<const QVBoxLayout *>(layout());
    const QMargins m = lay->contentsMargins();
    const QSize inhalt = m_rolle->bedarf();
    const QSize knoepfe = m_knoepfe ? m_knoepfe->minimumSize() : QSize();
    return {qMax(inhalt.width(), knoepfe.width()) + m.left() + m.right(),
            inhalt.height() + lay->spacing() + knoepfe.height() + m.top() + m.bottom()};
}

EditorFenster::~EditorFenster() = default;

EditorFenster *EditorFenster::offen() { return offenesFenster; }

void EditorFenster::fertigstellen()
{
    // Created after the dialog's own controls, so Tab reaches them last.
    auto knopf = [this](const char *name, int text) {
        auto *k = new QPushButton(LadeText(text), this);
        k->setObjectName(QLatin1String(name));
        k->setMinimumWidth(100);
        k->setAutoDefault(true);
        return k;
    };
    cmdOk = knopf("cmdOk", text::Fertig);
    cmdCancel = knopf("cmdCancel", text::Abbruch);
    cmdHelp = knopf("cmdHelp", text::Hilfe);
    cmdOk->setDefault(true);
    // Leaving a field for these buttons checks nothing: OK runs the
    // dialog's checks itself, and Cancel and Help must always be reachable.
    for (QPushButton *k : {cmdOk, cmdCancel, cmdHelp})
        k->setProperty("tadOhnePruefung", true);
    connect(cmdOk, &QPushButton::clicked, this, &EditorFenster::okKlick);
    connect(cmdCancel, &QPushButton::clicked, this, &EditorFenster::schliessen);
    hilfeAnbinden(this, m_hilfe, cmdHelp);
    m_knoepfe = new QHBoxLayout;
    m_knoepfe->addStretch();
    for (QPushButton *k : {cmdOk, cmdCancel, cmdHelp})
        m_knoepfe->addWidget(k);
    static_cast<QVBoxLayout *>(layout())->addLayout(m_knoepfe);
}

void EditorFenster::ersteEingabe()
{
    // The first control Tab reaches, in reading order.
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            fokusZiel(w)->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QList<Feldbindung *> EditorFenster::bindungen() const
{
    QList<Feldbindung *> alle;
    for (QObject *o : findChildren<QObject *>())
        if (auto *b = dynamic_cast<Feldbindung *>(o))
            alle << b;
    return alle;
}

QList<const Feld *> EditorFenster::felder() const
{
    QList<const Feld *> alle = geschrieben();
    for (const Feldbindung *b : bindungen())
        if (!alle.contains(b->gebunden().feld))
            alle << b->gebunden().feld;
    return alle;
}

void EditorFenster::laden()
{
    for (Feldbindung *b : bindungen())
        b->laden(Daten);
}

void EditorFenster::okKlick()
{
    if (!pruefen())
        return;
    zustand().aendern([this](TADDaten &d) {
        for (const Feldbindung *b : bindungen())
            b->schreiben(d);
        schreiben(d);
    });
    schliessen();
}

void EditorFenster::schliessen()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}

void EditorFenster::keyPressEvent(QKeyEvent *e)
{
    // A field passes these keys on; a focused button takes Enter itself.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: cmdOk->click(); return;
    case Qt::Key_Escape: cmdCancel->click(); return;
    default: QWidget::keyPressEvent(e);
    }
}

void editorAnzeigen(const std::function<EditorFenster *()> &bauen, bool firmwareAbfrage)
{
    if (offenesFenster) {
        offenesFenster->window()->raise();
        return;
    }
    TipAus();
    if (firmwareAbfrage)
        firmwareBeimEditor();
    EditorFenster *dlg = bauen();
    dlg->fertigstellen();
    offenesFenster = dlg;
    dlg->m_sperre.emplace();
    HauptfensterAnzeige *h = hauptfenster();
    QMdiArea *bereich = h ? h->mdiBereich() : nullptr;
    if (!bereich) {
        dlg->show();
    } else {
        QMdiSubWindow *sub = bereich->addSubWindow(dlg);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        sub->show();
        // Room for every control and text of the dialog uncut (a large
        // font), as far as the screen has it; back to the usual size once
        // it is closed.
        const auto platz = [h, dlg, sub] { h->bereichMindestens(dlg->bedarf() + (sub->minimumSizeHint() - dlg->minimumSizeHint())); };
        platz();
        QObject::connect(dlg->m_rolle, &Rollbereich::bedarfGeaendert, sub, platz);
        QObject::connect(sub, &QObject::destroyed, [] {
            if (HauptfensterAnzeige *haupt = hauptfenster())
                haupt->bereichMindestens({});
        });
        abdecken(bereich, sub);
    }
    dlg->ersteEingabe();
}

} // namespace tad::ui
