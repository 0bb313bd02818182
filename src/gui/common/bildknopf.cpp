/*
 * Turns mouse, keyboard and accessibility input on a fixed-size picture into two signals, links
 * and rechts. The picture shown is also the press state: a press sets Dn, and a release counts
 * only while Dn is still set. Keys and screen readers emit the signals directly and leave the
 * picture alone.
 */
#include "bildknopf.h"
#include "bildablage.h"
#include "fokusrahmen.h"
#include "quickinfo.h"

#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tad::ui {

namespace {
// Screen readers and automation see a button (named by its quick-info text)
// that can be pressed, not a nameless area.
class BildKnopfZugang : public QAccessibleWidget {
public:
    explicit BildKnopfZugang(BildKnopf *k) : QAccessibleWidget(k, QAccessible::Button) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &aktion) override
    {
        // This call does not come as an input event, which Qt would withhold from a disabled
        // widget, so the enabled state is checked here.
        if (aktion == pressAction() && widget()->isEnabled())
            emit static_cast<BildKnopf *>(widget())->links();
    }
};

QString bildDatei(const QString &name) { return QStringLiteral(":/pictures/toolbar/") + name + QStringLiteral(".svg"); }

QAccessibleInterface *zugangFuer(const QString &klasse, QObject *o)
{
    if (klasse == QLatin1String(BildKnopf::staticMetaObject.className()))
        if (auto *k = qobject_cast<BildKnopf *>(o))
            return new BildKnopfZugang(k);
    // A null result tells Qt that this factory has nothing for the class, so it goes on looking
    // elsewhere.
    return nullptr;
}
} // namespace

BildKnopf::BildKnopf(const QString &name, const QString &grau, QWidget *parent)
    : QWidget(parent), m_dateien{bildDatei(name + QStringLiteral("Up")), bildDatei(name + QStringLiteral("Dn")),
                                 bildDatei(grau + QStringLiteral("Disable"))}
{
    // A static local is initialised once, so the first button installs the factory and later ones
    // do not add it again.
    static const bool zugang = (QAccessible::installFactory(zugangFuer), true);
    Q_UNUSED(zugang);
    setObjectName(name);
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    // A click leaves the focus where it was (an editor's field).
    setFocusPolicy(Qt::TabFocus);
    fokusrahmenAnlegen(this);
}

QSize BildKnopf::sizeHint() const { return QSize(36, 36); }

void BildKnopf::bildSetzen(Bild b)
{
    if (m_bild == b)
        return;
    m_bild = b;
    update();
}

void BildKnopf::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The enum value is the index, so the order Up, Dn, Disable must match the order in which the
    // constructor fills m_dateien.
    svgZeichnen(p, rect(), m_dateien[size_t(m_bild)]);
}

void BildKnopf::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
        bildSetzen(Bild::Dn);
}

void BildKnopf::mouseReleaseEvent(QMouseEvent *e)
{
    TipAus();
    // Also ends here when bildSetzen changed the picture while the button was held, for example to
    // Disable: no signal follows.
    if (m_bild != Bild::Dn)
        return;
    // Set before the signal goes out, so that a slot which changes the picture has the last word.
    bildSetzen(Bild::Up);
    // Released beside the button: the click is withdrawn, as users expect.
    if (!rect().contains(e->position().toPoint()))
        return;
    if (e->button() == Qt::LeftButton)
        emit links();
    else if (e->button() == Qt::RightButton)
        emit rechts();
}

bool BildKnopf::event(QEvent *e)
{
    // F1 is the button's help, not the main window's contents.
    if (e->type() == QEvent::ShortcutOverride) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier) {
            // Accepting the override makes Qt deliver F1 as an ordinary key press, which
            // keyPressEvent then handles, instead of firing a shortcut.
            e->accept();
            return true;
        }
    }
    return QWidget::event(e);
}

void BildKnopf::keyPressEvent(QKeyEvent *e)
{
    // The keypad flag is ignored because the keypad's Enter carries it; with Ctrl, Alt or Shift
    // the key is left to QWidget.
    if (e->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        TipAus();
        emit links();
        return;
    case Qt::Key_F1:
        TipAus();
        emit rechts();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
        focusNextPrevChild(e->key() == Qt::Key_Right);
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

void BildKnopf::contextMenuEvent(QContextMenuEvent *e)
{
    // The mouse's right button is the release above; the key is this.
    if (e->reason() == QContextMenuEvent::Keyboard) {
        TipAus();
        emit rechts();
    }
}

} // namespace tad::ui
