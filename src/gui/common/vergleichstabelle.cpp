#include "vergleichstabelle.h"
#include "leerhinweis.h"
#include "textknopf.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tad::ui {

Vergleichstabelle::Vergleichstabelle(QWidget *eltern) : QWidget(eltern)
{
    tabelle = new QTableWidget(0, 3, this);
    tabelle->setObjectName(QStringLiteral("grdVergleich"));
    tabelle->setAccessibleName(LadeText(text::VergleichTabelle));
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->verticalHeader()->hide();
    // Three columns of the same width; a long value is elided, the copied text has it whole.
    tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tabelle->setTextElideMode(Qt::ElideRight);
    tabelle->setWordWrap(false);
    tabelle->setHorizontalHeaderLabels({LadeText(text::VergleichFeld), QString(), QString()});
    // The two sides have no heading before a comparison: not shown until then.
    for (int spalte : {1, 2})
        tabelle->setColumnHidden(spalte, true);
    // Room for a few rows at least; more as the window has it (a small
    // screen makes the window smaller than it would like to be).
    tabelle->setMinimumSize(tabelle->fontMetrics().averageCharWidth() * 30, tabelle->fontMetrics().height() * 6);
    lblLeer = new LeerHinweis(tabelle, text::KeineUnterschiede);

    chkGleicheAus = new QCheckBox(LadeText(text::GleicheAusblenden), this);
    chkGleicheAus->setObjectName(QStringLiteral("chkGleicheAus"));
    chkGleicheAus->setAccessibleName(ohneKuerzel(chkGleicheAus->text()));
    chkGleicheAus->setChecked(true);
    cmdKopieren = textKnopf(QStringLiteral("cmdKopieren"), text::AlsTextKopieren, this);

    auto *unten = new QHBoxLayout;
    unten->addWidget(chkGleicheAus);
    unten->addStretch();
    unten->addWidget(cmdKopieren);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(tabelle);
    lay->addLayout(unten);

    connect(chkGleicheAus, &QCheckBox::toggled, this, &Vergleichstabelle::falten);
    connect(cmdKopieren, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(alsText()); });
}

QSize Vergleichstabelle::sizeHint() const
{
    // The table as large as it likes to be: three columns of whole values, many rows.
    return QWidget::sizeHint().expandedTo(QSize(620, 320 + cmdKopieren->sizeHint().height()));
}

void Vergleichstabelle::zeigen(const QList<VergleichsZeile> &zeilen, const QString &kopfLinks,
                               const QString &kopfRechts)
{
    m_zeilen = zeilen;
    m_verglichen = true;
    m_links = kopfLinks;
    m_rechts = kopfRechts;
    tabelle->clearContents();
    tabelle->setRowCount(int(zeilen.size()));
    tabelle->setHorizontalHeaderLabels({LadeText(text::VergleichFeld), kopfLinks, kopfRechts});
    for (int spalte : {1, 2})
        tabelle->setColumnHidden(spalte, false);
    const QColor markiert(255, 224, 160);
    for (int r = 0; r < zeilen.size(); ++r) {
        const VergleichsZeile &z = zeilen.at(r);
        const QString werte[3] = {z.feld, z.links, z.rechts};
        for (int c = 0; c < 3; ++c) {
            auto *item = new QTableWidgetItem(werte[c]);
            if (!z.gleich) {
                item->setBackground(markiert);
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            tabelle->setItem(r, c, item);
        }
    }
    falten();
}

QString Vergleichstabelle::alsText() const
{
    return vergleichAlsText(m_zeilen, m_links, m_rechts, chkGleicheAus->isChecked());
}

void Vergleichstabelle::falten()
{
    // With the box checked and the rows equal, different, equal, only row 1 stays visible.
    for (int r = 0; r < m_zeilen.size(); ++r)
        tabelle->setRowHidden(r, chkGleicheAus->isChecked() && m_zeilen.at(r).gleich);
    // Folded away, identical rows leave a blank table: it says why.
    const bool alleGleich =
        std::all_of(m_zeilen.cbegin(), m_zeilen.cend(), [](const VergleichsZeile &z) { return z.gleich; });
    // all_of is true for an empty list, so a comparison without rows gives the note too;
    // m_verglichen holds it back until zeigen() has run.
    lblLeer->setzen(m_verglichen && alleGleich && chkGleicheAus->isChecked());
}

} // namespace tad::ui
