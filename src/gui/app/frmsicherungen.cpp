/*
 * The constructor takes one snapshot of the backup list and fills the table from it, so row r of
 * the table and entry r of m_liste stand for the same backup while the dialog lives. The load
 * button and a double click on a row both end in laden(), which stores the path of the current row
 * and accepts. The dialog itself loads nothing: the caller reads gewaehlt() after it has closed,
 * and a path left empty means that no backup was chosen.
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
constexpr int kTitel = 9888, kDatum = 9889, kAktion = 9890, kKunde = 8050, kStufe = 9891;
constexpr int kLaden = 101, kAbbruch = 20, kHilfe = 40, kHilfeThema = 9860;
constexpr int kKeineSicherungen = 9341;
} // namespace

frmSicherungen::frmSicherungen(QWidget *eltern) : QDialog(eltern), m_liste(sicherungen())
{
    setObjectName(QStringLiteral("frmSicherungen"));
    setWindowTitle(fensterTitel(kTitel));
    setModal(true);
    grdSicherungen = new QTableWidget(int(m_liste.size()), 4, this);
    grdSicherungen->setObjectName(QStringLiteral("grdSicherungen"));
    grdSicherungen->setAccessibleName(windowTitle());
    // The order of these labels must match the order of the values in werte below.
    grdSicherungen->setHorizontalHeaderLabels({LadeText(kDatum), LadeText(kAktion), LadeText(kKunde), LadeText(kStufe)});
    grdSicherungen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSicherungen->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSicherungen->setSelectionMode(QAbstractItemView::SingleSelection);
    grdSicherungen->verticalHeader()->hide();
    grdSicherungen->horizontalHeader()->setStretchLastSection(true);
    grdSicherungen->setMinimumSize(560, 280);
    // A fixed locale, so the time reads the same whatever language the system is set to.
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    for (int r = 0; r < m_liste.size(); ++r) {
        const Sicherung &s = m_liste.at(r);
        const QString werte[4] = {deutsch.toString(s.zeit, QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                                  aktionsText(s.aktion), s.kunde, QString::number(s.stufe)};
        for (int c = 0; c < 4; ++c)
            grdSicherungen->setItem(r, c, new QTableWidgetItem(werte[c]));
    }
    // Needs the filled cells, because the widths are measured from their contents.
    grdSicherungen->resizeColumnsToContents();
    // The first row becomes the current one as well, which is what laden() reads, so Enter works
    // at once.
    if (!m_liste.isEmpty())
        grdSicherungen->selectRow(0);
    (new LeerHinweis(grdSicherungen, kKeineSicherungen))->setzen(m_liste.isEmpty());

    cmdLaden = textKnopf(QStringLiteral("cmdLaden"), kLaden, this);
    cmdLaden->setDefault(true);
    cmdLaden->setEnabled(!m_liste.isEmpty());
    cmdCancel = textKnopf(QStringLiteral("cmdCancel"), kAbbruch, this);
    cmdHelp = textKnopf(QStringLiteral("cmdHelp"), kHilfe, this);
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
    // currentRow() is -1 while no cell is current, and at() must not be called with an index
    // outside the list.
    const int r = grdSicherungen->currentRow();
    if (r < 0 || r >= m_liste.size())
        return;
    // Stored before accept(), so the path is already there when the caller learns that the dialog
    // was accepted.
    m_gewaehlt = m_liste.at(r).pfad;
    accept();
}

} // namespace tad::ui
