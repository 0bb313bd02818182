/*
 * Builds the splash window, a bold title above the loading text, both white on the gradient that
 * paintEvent draws over the whole area.
 */
#include "frmstart.h"
#include "gui/common/dialoge.h"
#include "gui/common/verlauf.h"
#include "core/model/stringtabelle.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace tad::ui {

frmStart::frmStart(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmStart"));
    // Closing also deletes the window: create it with new, and do not use the pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(24, 24, 24, 24);
    auto *titel = new QLabel(programmTitel(), this);
    QFont f = titel->font();
    // Relative to the desktop's font: 10 pt becomes 22 pt.
    f.setPointSizeF(f.pointSizeF() * 2.2);
    f.setBold(true);
    titel->setFont(f);
    titel->setAlignment(Qt::AlignCenter);
    Label1 = new QLabel(LadeText(text::SoftwareWirdGeladen), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    for (QLabel *l : {titel, Label1})
        weisseSchrift(l);
    lay->addStretch();
    lay->addWidget(titel);
    lay->addSpacing(16);
    lay->addWidget(Label1);
    lay->addStretch();
    resize(420, 200);
    // Needs the resize before it: at 420 by 200 the centre of rect() is (209, 99), which is
    // subtracted from the screen's centre.
    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
}

void frmStart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    blauerVerlauf(p, size());
}

} // namespace tad::ui
