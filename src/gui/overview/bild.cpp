#include "bild.h"
#include "gui/common/bildablage.h"

#include <QPainter>

namespace tad::ui {

QString bildPfad(const QString &name) { return QStringLiteral(":/overview/%1.svg").arg(name); }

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
    // Each picture is drawn once per size (bildablage.h): the overview
    // exchanges pictures on every refresh.
    QPainter p(this);
    svgZeichnen(p, rect(), bildPfad(m_bild), m_links ? Platzierung::Links : Platzierung::Mitte);
}

} // namespace tad::ui
