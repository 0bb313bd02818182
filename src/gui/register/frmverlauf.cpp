/*
 * Reads an installation's history once, as the window is built, and lays it out as a tree: one
 * top-level row per entry, its details as rows beneath. Each row carries its entry's index in
 * m_verlauf.eintraege, and gewaehlt() turns the selection back into these indices for the button
 * states, loading and comparing. The list must therefore keep its order while the window lives.
 * Loading runs through the callbacks handed in and closes the window only on success; printing
 * takes the whole history, whatever is selected.
 */
#include "frmverlauf.h"
#include "core/model/stringtabelle.h"
#include "core/register/verlaufsbericht.h"
#include "gui/common/befundsymbol.h"
#include "gui/common/dialoge.h"
#include "gui/common/leerhinweis.h"
#include "gui/common/textknopf.h"
#include "gui/common/vergleichstabelle.h"
#include "gui/print/druckbefehle.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tad::ui {

namespace {

constexpr int kHilfeThema = 4670;
// Column order, matched by the header labels in the constructor. kSpalten stands last and so
// equals the column count, 5; a new column goes before it.
enum Spalte { Datum, Was, Ergebnis, Stufe, Wer, kSpalten };

// Plain text, so that a path or message containing "<" is shown as it is and not read as rich
// text.
QLabel *zeile(const QString &name, QWidget *eltern)
{
    auto *l = new QLabel(eltern);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// A line beneath an entry, across the columns.
void darunter(QTreeWidgetItem *eintrag, const QString &text, const QString &quickinfo = QString())
{
    auto *z = new QTreeWidgetItem(eintrag, {text});
    // The line takes over its entry's index, so selecting it selects the entry. The index must be
    // set on the entry before this runs.
    z->setData(Datum, Qt::UserRole, eintrag->data(Datum, Qt::UserRole));
    // Spanning takes effect only on an item already in a tree, so the entry itself must have been
    // added first.
    z->setFirstColumnSpanned(true);
    if (!quickinfo.isEmpty())
        z->setToolTip(Datum, quickinfo);
}

} // namespace

frmVerlauf::frmVerlauf(QWidget *eltern, const QString &datei, Anlagenbefehle befehle)
    : QDialog(eltern), m_befehle(std::move(befehle)), m_verlauf(verlaufLesen(datei))
{
    setObjectName(QStringLiteral("frmVerlauf"));
    setWindowTitle(LadeText(text::VerlaufTitel)
                       .arg(m_verlauf.bezeichnung.isEmpty() ? QFileInfo(datei).fileName() : m_verlauf.bezeichnung));
    setModal(true);

    lblDatei = zeile(QStringLiteral("lblDatei"), this);
    lblDatei->setText(LadeText(text::AnlagenDatei) + QStringLiteral(": ") + m_verlauf.datei);
    lblMeldung = zeile(QStringLiteral("lblMeldung"), this);
    lblMeldung->setText(LadeText(text::VerlaufOhneJournal).arg(m_verlauf.meldung));
    lblMeldung->setVisible(!m_verlauf.meldung.isEmpty());

    lstVerlauf = new QTreeWidget(this);
    lstVerlauf->setObjectName(QStringLiteral("lstVerlauf"));
    lstVerlauf->setAccessibleName(windowTitle());
    lstVerlauf->setColumnCount(kSpalten);
    lstVerlauf->setHeaderLabels({LadeText(text::Datum), LadeText(text::VerlaufVorgang), LadeText(text::VerlaufErgebnis),
                                 LadeText(text::Stufe), LadeText(text::VerlaufWer)});
    lstVerlauf->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstVerlauf->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstVerlauf->setRootIsDecorated(true);
    // The view measures one row and takes its height for all, so no cell may hold several lines of
    // text.
    lstVerlauf->setUniformRowHeights(true);
    lstVerlauf->setAllColumnsShowFocus(true);
    const QIcon fehlgeschlagen = befundSymbol(Schwere::Fehler, 16, devicePixelRatioF());
    for (int i = 0; i < m_verlauf.eintraege.size(); ++i) {
        const Verlaufseintrag &e = m_verlauf.eintraege.at(i);
        auto *item = new QTreeWidgetItem(lstVerlauf);
        item->setData(Datum, Qt::UserRole, i);
        item->setText(Datum, verlaufZeit(e.zeit));
        item->setText(Was, verlaufArt(e));
        item->setText(Ergebnis, verlaufErgebnis(e));
        item->setText(Stufe, e.stufe > 0 ? QString::number(e.stufe) : QString());
        // Without a journal record the technician column stays blank and no failure can be shown.
        if (e.journal) {
            item->setText(Wer, LadeText(text::VerlaufVon).arg(e.journal->techniker, e.journal->rechner));
            if (!e.journal->u.erledigt) {
                item->setIcon(Ergebnis, fehlgeschlagen);
                // One row per line of the message: "A\nB" gives two rows, which keeps the row
                // heights equal.
                for (const QString &z : e.journal->u.meldung.split(QLatin1Char('\n')))
                    darunter(item, z);
            }
        }
        if (e.sicherung)
            darunter(item, LadeText(text::VerlaufSicherungPfad) + QFileInfo(e.sicherung->pfad).fileName(),
                     e.sicherung->pfad);
        if (e.ersterStand)
            darunter(item, LadeText(text::VerlaufErsterStand));
        for (const VergleichsZeile &z : e.aenderungen)
            darunter(item, aenderungText(z));
    }
    lstVerlauf->expandAll();
    for (int s = 0; s < kSpalten; ++s)
        lstVerlauf->resizeColumnToContents(s);
    m_leer = new LeerHinweis(lstVerlauf, text::VerlaufKeineEintraege);
    m_leer->setWordWrap(true);
    m_leer->setzen(m_verlauf.eintraege.isEmpty());
    // Selected before itemSelectionChanged is connected: the buttons do not exist yet, and
    // knoepfeSetzen() would use null pointers. The constructor calls it once itself further down.
    if (!m_verlauf.eintraege.isEmpty())
        lstVerlauf->setCurrentItem(lstVerlauf->topLevelItem(0));

    cmdStand = textKnopf(QStringLiteral("cmdStand"), text::VerlaufStandLaden, this);
    cmdStand->setDefault(true);
    cmdVergleichen = textKnopf(QStringLiteral("cmdVergleichen"), text::VerlaufVergleichen, this);
    cmdVergleichen->setToolTip(LadeText(text::VerlaufVergleichenHinweis));
    cmdDrucken = textKnopf(QStringLiteral("cmdDrucken"), text::VerlaufDrucken, this);
    cmdSchliessen = textKnopf(QStringLiteral("cmdSchliessen"), text::AnlagenSchliessen, this);
    cmdHelp = textKnopf(QStringLiteral("cmdHelp"), text::Hilfe, this);
    auto *knoepfe = new QHBoxLayout;
    for (QPushButton *k : {cmdStand, cmdVergleichen, cmdDrucken})
        knoepfe->addWidget(k);
    knoepfe->addStretch();
    knoepfe->addWidget(cmdSchliessen);
    knoepfe->addWidget(cmdHelp);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(lblDatei);
    lay->addWidget(lblMeldung);
    lay->addWidget(lstVerlauf, 1);
    lay->addLayout(knoepfe);

    connect(lstVerlauf, &QTreeWidget::itemSelectionChanged, this, &frmVerlauf::knoepfeSetzen);
    // A double click does not depend on cmdStand being enabled, so standLaden() checks the
    // selection again.
    connect(lstVerlauf, &QTreeWidget::itemDoubleClicked, this, &frmVerlauf::standLaden);
    connect(cmdStand, &QPushButton::clicked, this, &frmVerlauf::standLaden);
    connect(cmdVergleichen, &QPushButton::clicked, this, &frmVerlauf::vergleichen);
    connect(cmdDrucken, &QPushButton::clicked, this, &frmVerlauf::drucken);
    connect(cmdSchliessen, &QPushButton::clicked, this, &QDialog::reject);
    hilfeAnbinden(this, kHilfeThema, cmdHelp);
    knoepfeSetzen();
    // Depends on the history alone, which does not change here, so knoepfeSetzen() leaves this
    // button out.
    cmdDrucken->setEnabled(!m_verlauf.eintraege.isEmpty());

    const QRect frei = (eltern ? eltern->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // At most 900 x 600, less on a small screen: 800 x 600 free pixels give 720 x 480.
    resize(qMin(frei.width() * 9 / 10, 900), qMin(frei.height() * 8 / 10, 600));
    lstVerlauf->setFocus();
}

// Indices without duplicates, in ascending order. With entry 2, two lines beneath it and entry 0
// selected, the result is {0, 2}. vergleichen() relies on the order: the first index is the newer
// entry.
QList<int> frmVerlauf::gewaehlt() const
{
    QList<int> out;
    for (const QTreeWidgetItem *item : lstVerlauf->selectedItems()) {
        const int i = item->data(Datum, Qt::UserRole).toInt();
        if (!out.contains(i))
            out << i;
    }
    std::sort(out.begin(), out.end());
    return out;
}

void frmVerlauf::knoepfeSetzen()
{
    const QList<int> g = gewaehlt();
    const auto mitStand = [this](int i) { return m_verlauf.eintraege.at(i).stand.has_value(); };
    // The size is tested first, since first() must not be called on an empty list.
    cmdStand->setEnabled(g.size() == 1 && mitStand(g.first()));
    cmdVergleichen->setEnabled(g.size() == 2 && mitStand(g.first()) && mitStand(g.last()));
}

void frmVerlauf::standLaden()
{
    const QList<int> g = gewaehlt();
    if (g.size() != 1 || !m_verlauf.eintraege.at(g.first()).stand)
        return;
    const Verlaufseintrag &e = m_verlauf.eintraege.at(g.first());
    // The entry for the file itself loads the current file; any other needs a backup. A missing
    // backup or an unset callback counts as not loaded.
    const bool geladen = e.art == Verlaufsart::Datei
                             ? m_befehle.oeffnen && m_befehle.oeffnen(m_verlauf.datei)
                             : e.sicherung && m_befehle.standOeffnen && m_befehle.standOeffnen(e.sicherung->pfad);
    // After a failed load the window stays open, so another state can be chosen.
    if (geladen)
        accept();
}

void frmVerlauf::vergleichen()
{
    const QList<int> g = gewaehlt();
    if (g.size() != 2)
        return;
    // Newest first: the second is the older state, on the left.
    const Verlaufseintrag &alt = m_verlauf.eintraege.at(g.last()), &neu = m_verlauf.eintraege.at(g.first());
    if (!alt.stand || !neu.stand)
        return;
    // Lives on the stack and owns the table, button and layout; exec() blocks, so all of them last
    // until the dialog is closed.
    QDialog dlg(this);
    dlg.setObjectName(QStringLiteral("frmStandvergleich"));
    dlg.setWindowTitle(LadeText(text::VerlaufVergleichTitel));
    auto *tabelle = new Vergleichstabelle(&dlg);
    tabelle->zeigen(tad::vergleichen(*alt.stand, standVokabular(*alt.stand), *neu.stand, standVokabular(*neu.stand)),
                    verlaufZeit(alt.zeit) + QLatin1Char(' ') + verlaufArt(alt),
                    verlaufZeit(neu.zeit) + QLatin1Char(' ') + verlaufArt(neu));
    auto *fertig = textKnopf(QStringLiteral("cmdOk"), text::Fertig, &dlg);
    fertig->setDefault(true);
    connect(fertig, &QPushButton::clicked, &dlg, &QDialog::accept);
    auto *lay = new QVBoxLayout(&dlg);
    lay->addWidget(tabelle, 1);
    lay->addWidget(fertig, 0, Qt::AlignRight);
    const QRect frei = screen()->availableGeometry();
    dlg.resize(qMin(frei.width() * 9 / 10, 760), qMin(frei.height() * 8 / 10, 560));
    dlg.exec();
}

void frmVerlauf::drucken() { zeilenDrucken(this, verlaufsBericht(m_verlauf, QDateTime::currentDateTime()), verlaufsTitel(m_verlauf)); }

} // namespace tad::ui
