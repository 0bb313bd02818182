#include "bild.h"

#include <QPainter>
#include <QSvgRenderer>
#include <memory>
#include <unordered_map>

namespace tad::ui {

QString bildPfad(const QString &name) { return QStringLiteral(":/overview/%1.svg").arg(name); }

namespace {
// One renderer per picture for the whole program: the overview exchanges
// pictures on every refresh and must not parse the files again.
QSvgRenderer *renderer(const QString &name)
{
    static std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> cache;
    auto &r = cache[name];
    if (!r)
        r = std::make_unique<QSvgRenderer>(bildPfad(name));
    return r.get();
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
    QRect ziel = rect();
    const QSize eigen = r->defaultSize();
    if (m_links && !eigen.isEmpty())
        ziel.setWidth(qMin(width(), height() * eigen.width() / eigen.height()));
    r->render(&p, ziel);
}

} // namespace tad::ui
