/*
 * A small window with a caption and a Cancel button. Button and Escape both end in abbrechen(),
 * which only sets a flag; the printing code has to let events run and then ask abgebrochen(). The
 * flag is never cleared, so each job needs a new window.
 */
#include "frmtextdruck.h"
#include "core/model/stringtabelle.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tad::ui {

// CustomizeWindowHint with the title hint alone asks for a title bar without a close button.
frmTextDruck::frmTextDruck(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmTextDruck"));
    setWindowTitle(programmTitel());
    setAccessibleName(programmTitel());
    Label1 = new QLabel(LadeText(text::TextWirdGedruckt), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAccessibleName(LadeText(text::TextWirdGedruckt));
    cmdCancel = new QPushButton(LadeText(text::Abbruch), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAccessibleName(QString(LadeText(text::Abbruch)).remove(QLatin1Char('&')));
    connect(cmdCancel, &QPushButton::clicked, this, &frmTextDruck::abbrechen);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(cmdCancel, 0, Qt::AlignCenter);
    cmdCancel->setFocus();
    // Wide enough for the caption.
    setMinimumWidth(260);
    adjustSize();
    ueberHauptfensterMitte(*this);
}

void frmTextDruck::keyPressEvent(QKeyEvent *e)
{
    // A plain QWidget, unlike QDialog, does nothing on Escape by itself.
    if (e->key() == Qt::Key_Escape)
        abbrechen();
    else
        QWidget::keyPressEvent(e);
}

void frmTextDruck::abbrechen()
{
    // A repeated Cancel must not beep again.
    if (m_abgebrochen)
        return;
    m_abgebrochen = true;
    piep();
}

} // namespace tad::ui
