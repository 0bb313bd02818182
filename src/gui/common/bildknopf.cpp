#include "bildknopf.h"
#include "quickinfo.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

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
        if (aktion == pressAction() && widget()->isEnabled())
            emit static_cast<BildKnopf *>(widget())->links();
    }
};

QAccessibleInterface *zugangFuer(const QString &klasse, QObject *o)
{
    if (klasse == QLatin1String(BildKnopf::staticMetaObject.className()))
        if (auto *k = qobject_cast<BildKnopf *>(o))
            return new BildKnopfZugang(k);
    return nullptr;
}
} // namespace

BildKnopf::BildKnopf(const QString &name, const QString &grau, QWidget *parent)
    : QWidget(parent), m_dateien{name + QStringLiteral("Up"), name + QStringLiteral("Dn"),
                                 grau + QStringLiteral("Disable")}
{
    static const bool zugang = (QAccessible::installFactory(zugangFuer), true);
    Q_UNUSED(zugang);
    setObjectName(name);
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
}

QSize BildKnopf::sizeHint() const { return QSize(36, 36); }

void BildKnopf::bildSetzen(Bild b)
{
    if (m_bild == b)
        return;
    m_bild = b;
    update();
}

QSvgRenderer *BildKnopf::renderer(Bild b)
{
    const auto i = size_t(b);
    if (!m_renderer[i])
        m_renderer[i] =
            new QSvgRenderer(QStringLiteral(":/pictures/toolbar/") + m_dateien[i] + QStringLiteral(".svg"), this);
    return m_renderer[i];
}

void BildKnopf::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    renderer(m_bild)->render(&p, QRectF(rect()));
}

void BildKnopf::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
        bildSetzen(Bild::Dn);
}

void BildKnopf::mouseReleaseEvent(QMouseEvent *e)
{
    TipAus();
    if (m_bild != Bild::Dn)
        return;
    bildSetzen(Bild::Up);
    // Released beside the button: the click is withdrawn, as users expect.
    if (!rect().contains(e->position().toPoint()))
        return;
    if (e->button() == Qt::LeftButton)
        emit links();
    else if (e->button() == Qt::RightButton)
        emit rechts();
}

} // namespace tad::ui
