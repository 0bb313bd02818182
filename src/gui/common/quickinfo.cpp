#include "quickinfo.h"
#include "core/model/programmzustand.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace tad::ui {

namespace {

const char *kTextEigenschaft = "tadQuickinfo";
// The tip's top edge stands this far below the pointer.
constexpr int kAbstandTwips = 500;

// frmToolTip: at most one tip; pending while Timer1 runs, then visible with
// its position frozen until the next hide.
class frmToolTip : public QWidget {
public:
    frmToolTip()
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    {
        setObjectName(QStringLiteral("frmToolTip"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
        auto *lay = new QHBoxLayout(this);
        lay->setContentsMargins(1, 1, 1, 1);
        Label1 = new QLabel(this);
        Label1->setObjectName(QStringLiteral("Label1"));
        // A tip may repeat what the overview shows of the record.
        Label1->setTextFormat(Qt::PlainText);
        Label1->setStyleSheet(QStringLiteral(
            "QLabel { background: #ffffe1; color: black; border: 1px solid #767676; padding: 1px 6px 1px 0px; }"));
        lay->addWidget(Label1);
        Label1->installEventFilter(this);
        Timer1.setSingleShot(true);
        Timer1.setInterval(kQuickInfoVerzoegerungMs);
        QObject::connect(&Timer1, &QTimer::timeout, this, [this] { zeitAbgelaufen(); });
    }

    void zeigen(QWidget *control, const QPoint &global)
    {
        if (!gQuickinfo)
            return;
        if (besitzer == control && (isVisible() || Timer1.isActive()) && !folgt)
            return;
        if (besitzer != control) {
            hide();
            folgt = true;
        }
        besitzer = control;
        Label1->setText(QStringLiteral("    ") + control->property(kTextEigenschaft).toString());
        adjustSize();
        if (folgt) {
            const int abstand = kAbstandTwips * logicalDpiY() / 1440;
            move(global + QPoint(0, abstand));
        }
        Timer1.start();
    }

    void aus()
    {
        hide();
        besitzer = nullptr;
        folgt = true;
        Timer1.stop();
    }

    // An active timer restarts with the new interval.
    void verzoegerungSetzen(int ms) { Timer1.setInterval(ms); }

    QLabel *Label1 = nullptr;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == Label1 && e->type() == QEvent::MouseButtonPress)
            aus();
        return false;
    }

private:
    void zeitAbgelaufen()
    {
        if (!besitzer || !besitzer->isVisible()) {
            aus();
            return;
        }
        folgt = false;
        BubbleMove(this);
    }

    QTimer Timer1;
    QPointer<QWidget> besitzer;
    bool folgt = true;
};

frmToolTip *tip = nullptr;

frmToolTip &tipFenster()
{
    if (!tip)
        tip = new frmToolTip;
    return *tip;
}

// Shows the tip of the controls it watches and hides it on leaving and on
// every click (any command).
class Beobachter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = static_cast<QWidget *>(o);
        switch (e->type()) {
        case QEvent::MouseMove: {
            auto *m = static_cast<QMouseEvent *>(e);
            if (m->buttons() == Qt::NoButton)
                tipFenster().zeigen(w, m->globalPosition().toPoint());
            break;
        }
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Hide:
        case QEvent::EnabledChange:
            TipAus();
            break;
        default: break;
        }
        return false;
    }
};

// Whether the pointer at pos of a bar is over one of its controls that
// shows a tip: their movements reach the bar too, and must not hide it.
bool ueberTippKontrolle(QWidget *leiste, const QPoint &pos)
{
    for (QWidget *w = leiste->childAt(pos); w && w != leiste; w = w->parentWidget())
        if (!quickInfoText(w).isEmpty())
            return true;
    return false;
}

class Ausblender : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Enter)
            TipAus();
        else if (e->type() == QEvent::MouseMove
                 && !ueberTippKontrolle(static_cast<QWidget *>(o),
                                        static_cast<QMouseEvent *>(e)->position().toPoint()))
            TipAus();
        return false;
    }
};

Beobachter *beobachter()
{
    static Beobachter *b = new Beobachter(qApp);
    return b;
}

Ausblender *ausblender()
{
    static Ausblender *a = new Ausblender(qApp);
    return a;
}

} // namespace

void quickInfoSetzen(QWidget *control, const QString &text)
{
    control->setProperty(kTextEigenschaft, text);
    // What the tip tells a sighted user names the control for screen
    // readers and automation.
    control->setAccessibleName(text);
    if (text.isEmpty()) {
        control->removeEventFilter(beobachter());
        return;
    }
    control->setMouseTracking(true);
    control->removeEventFilter(beobachter());
    control->installEventFilter(beobachter());
}

QString quickInfoText(const QWidget *control) { return control->property(kTextEigenschaft).toString(); }

void TipAus()
{
    if (tip)
        tip->aus();
}

void quickInfoVerzoegerungSetzen(int ms) { tipFenster().verzoegerungSetzen(ms); }

void quickInfoAusBeiBewegung(QWidget *w)
{
    w->setMouseTracking(true);
    w->installEventFilter(ausblender());
}

QWidget *quickInfoFenster() { return &tipFenster(); }

void quickInfoEntladen()
{
    delete tip;
    tip = nullptr;
}

void BubbleMove(QWidget *fenster)
{
    // Shown first: only then is the frame known that must fit on screen.
    // Both happen before anything is painted.
    fenster->show();
    QScreen *s = QGuiApplication::screenAt(fenster->pos());
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (!s)
        return;
    QRect r = fenster->frameGeometry();
    const QRect bild = s->geometry();
    if (r.right() > bild.right())
        r.moveRight(bild.right());
    if (r.bottom() > bild.bottom())
        r.moveBottom(bild.bottom());
    r.moveLeft(qMax(r.left(), bild.left()));
    r.moveTop(qMax(r.top(), bild.top()));
    fenster->move(r.topLeft());
}

} // namespace tad::ui
