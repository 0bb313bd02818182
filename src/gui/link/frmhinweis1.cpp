#include "frmhinweis1.h"
#include "core/model/stringtabelle.h"
#include "gui/common/quickinfo.h"

#include <QCloseEvent>
#include <QLabel>

namespace tad::ui {

frmHinweis1::frmHinweis1(QWidget *eltern)
    : QWidget(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("frmHinweis1"));
    setWindowTitle(QString());
    // It only informs, but while it is up the unit is being asked: no click
    // on the main window or the overview may start a second exchange.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowModality(Qt::ApplicationModal);
    setMouseTracking(true);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setMouseTracking(true);
    m_label->setAutoFillBackground(true);
    m_label->setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Highlight);
    m_label->setText(QStringLiteral("  ") + LadeText(1995) + QStringLiteral("  "));
    m_label->adjustSize();
    const int hoehe = m_label->height() * 3 / 2;
    setFixedSize(m_label->width(), hoehe);
    m_label->move((width() - m_label->width()) / 2, (hoehe - m_label->height()) / 2);
}

void frmHinweis1::closeEvent(QCloseEvent *e)
{
    // The query takes it down when it is done.
    e->ignore();
}

void frmHinweis1::mouseMoveEvent(QMouseEvent *e)
{
    TipAus();
    QWidget::mouseMoveEvent(e);
}

} // namespace tad::ui
