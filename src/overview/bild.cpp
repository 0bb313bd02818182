#include "bild.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace tad::ui {

namespace {
// One renderer per picture for the whole program: the overview exchanges
// pictures on every refresh and must not parse the files again.
QSvgRenderer *renderer(const QString &name)
{
    static QHash<QString, QSvgRenderer *> cache;
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.insert(name, new QSvgRenderer(QStringLiteral(":/overview/%1.svg").arg(name)));
    return it.value();
}
} // namespace

Bild::Bild(const QString &name, QWidget *parent) : QWidget(parent), m_bild(name)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void Bild::setBild(const QString &name)
{
    if (name == m_bild)
        return;
    m_bild = name;
    update();
}

void Bild::paintEvent(QPaintEvent *)
{
    if (m_bild.isEmpty())
        return;
    QSvgRenderer *r = renderer(m_bild);
    if (!r->isValid())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    r->setAspectRatioMode(Qt::KeepAspectRatio);
    r->render(&p, rect());
}

} // namespace tad::ui
