#include "frmhinweis1.h"
#include "core/model/stringtabelle.h"
#include "gui/common/dialoge.h"
#include "gui/common/quickinfo.h"

#include <QCloseEvent>
#include <QLabel>

namespace tad::ui {

frmHinweis1::frmHinweis1(QWidget *eltern)
    : QWidget(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("frmHinweis1"));
    // An empty caption would let the window system show the binary's name.
    setWindowTitle(programmTitel());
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
    m_label->setText(QStringLiteral("  ") + LadeText(text::FirmwareWirdErmittelt) + QStringLiteral("  "));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->adjustSize();
    // The label, one and a half times its text high, on a margin of the
    // caption colour half as wide all round.
    const QSize text = m_label->size();
    const int rand = text.height() / 2;
    m_label->resize(text.width() + 2 * rand, text.height() * 3 / 2);
    m_label->move(rand, rand);
    setFixedSize(m_label->width() + 2 * rand, m_label->height() + 2 * rand);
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
