/*
 * Lists the backups in a read-only table and gives the path of the chosen one back to the caller;
 * nothing is loaded here. The constructor reads the list once, and row r of the table stands for
 * entry r of m_liste, so sorting the table alone would pick the wrong backup. The button and a
 * double click both end in laden, which stores the path and accepts the dialog.
 */
#include "frmsicherungen.h"
#include "core/model/stringtabelle.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"
#include "gui/common/leerhinweis.h"
#include "gui/common/textknopf.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tad::ui {

namespace {
constexpr int kHilfeThema = 9860;
} // namespace

frmSicherungen::frmSicherungen(QWidget *eltern) : QDialog(eltern), m_liste(sicherungen())
{
    setObjectName(QStringLiteral("frmSicherungen"));
    setWindowTitle(fensterTitel(text::MenueSicherungen));
    setModal(true);
    // The row count comes from m_liste, which the initializer list has already filled.
    grdSicherungen = new QTableWidget(int(m_liste.size()), 4, this);
    grdSicherungen->setObjectName(QStringLiteral("grdSicherungen"));
    grdSicherungen->setAccessibleName(windowTitle());
    grdSicherungen->setHorizontalHeaderLabels(
        {LadeText(text::Datum), LadeText(text::Aktion), LadeText(text::VorgabeBezeichnung), LadeText(text::Stufe)});
    grdSicherungen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSicherungen->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSicherungen->setSelectionMode(QAbstractItemView::SingleSelection);
    grdSicherungen->verticalHeader()->hide();
    grdSicherungen->horizontalHeader()->setStretchLastSection(true);
    grdSicherungen->setMinimumSize(560, 280);
    // German whatever the desktop's language, so the times look the same on every machine.
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    for (int r = 0; r < m_liste.size(); ++r) {
        const Sicherung &s = m_liste.at(r);
        // The order must match the header labels set above: time, action, customer, level.
        const QString werte[4] = {deutsch.toString(s.zeit, QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                                  aktionsText(s.aktion), s.kunde, QString::number(s.stufe)};
        for (int c = 0; c < 4; ++c)
            grdSicherungen->setItem(r, c, new QTableWidgetItem(werte[c]));
    }
    // Only after filling, since the widths are measured from the cells.
    grdSicherungen->resizeColumnsToContents();
    // selectRow also makes the row current, and laden goes by the current row, so Enter loads the
    // first entry at once.
    if (!m_liste.isEmpty())
        grdSicherungen->selectRow(0);
    (new LeerHinweis(grdSicherungen, text::KeineSicherungen))->setzen(m_liste.isEmpty());

    cmdLaden = textKnopf(QStringLiteral("cmdLaden"), text::MenueLaden, this);
    cmdLaden->setDefault(true);
    // With no backups there is no row to load, and the default button must not react to Enter.
    cmdLaden->setEnabled(!m_liste.isEmpty());
    cmdCancel = textKnopf(QStringLiteral("cmdCancel"), text::Abbruch, this);
    cmdHelp = textKnopf(QStringLiteral("cmdHelp"), text::Hilfe, this);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(cmdLaden);
    knoepfe->addWidget(cmdCancel);
    knoepfe->addWidget(cmdHelp);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(grdSicherungen, 1);
    lay->addLayout(knoepfe);

    connect(cmdLaden, &QPushButton::clicked, this, &frmSicherungen::laden);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    hilfeAnbinden(this, kHilfeThema, cmdHelp);
    connect(grdSicherungen, &QTableWidget::cellDoubleClicked, this, &frmSicherungen::laden);
}

void frmSicherungen::laden()
{
    // currentRow is -1 while no cell is current; the dialog then stays open.
    const int r = grdSicherungen->currentRow();
    if (r < 0 || r >= m_liste.size())
        return;
    // Stored before accept, because the caller reads gewaehlt() once the dialog has ended.
    m_gewaehlt = m_liste.at(r).pfad;
    accept();
}

} // namespace tad::ui
