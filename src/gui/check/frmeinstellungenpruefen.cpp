#include "frmeinstellungenpruefen.h"
#include "core/check/alarmablauf.h"
#include "core/model/feldanzeige.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"
#include "gui/common/textknopf.h"
#include "gui/editors/editoren.h"
#include "gui/editors/editorfenster.h"
#include "gui/link/linkbefehle.h"
#include "gui/print/druckbefehle.h"
#include "core/report/pruefabschnitt.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tad::ui {

namespace {
constexpr int kTitel = 9930, kKeine = 9933, kAblauf = 9937, kTrotzdem = 9938, kAbbrechen = 9939,
              kVorDemSendenText = 9940, kVorDemSendenSchalter = 9942, kBefund = 9943, kArt = 9944,
              kAuffaelligkeiten = 9945, kFeld = 9875, kDrucken = 9986;
constexpr int kFertig = 10, kHilfe = 40, kHilfeThema = 9930;

QIcon symbol(Schwere s)
{
    const QStyle::StandardPixmap p = s == Schwere::Fehler    ? QStyle::SP_MessageBoxCritical
                                     : s == Schwere::Warnung ? QStyle::SP_MessageBoxWarning
                                                             : QStyle::SP_MessageBoxInformation;
    return QApplication::style()->standardIcon(p);
}

QPointer<frmEinstellungenPruefen> offenesFenster;
} // namespace

frmEinstellungenPruefen::frmEinstellungenPruefen(QWidget *eltern, Art art) : QDialog(eltern)
{
    setObjectName(QStringLiteral("frmEinstellungenPruefen"));
    setWindowTitle(LadeText(kTitel));

    auto *lay = new QVBoxLayout(this);
    if (art == Art::VorDemSenden) {
        auto *einleitung = new QLabel(LadeText(kVorDemSendenText), this);
        einleitung->setObjectName(QStringLiteral("lblEinleitung"));
        einleitung->setTextFormat(Qt::PlainText);
        lay->addWidget(einleitung);
    }
    lstBefunde = new QTableWidget(0, 3, this);
    lstBefunde->setObjectName(QStringLiteral("lstBefunde"));
    lstBefunde->setAccessibleName(LadeText(kAuffaelligkeiten));
    lstBefunde->setHorizontalHeaderLabels({LadeText(kArt), LadeText(kBefund), LadeText(kFeld)});
    lstBefunde->verticalHeader()->hide();
    lstBefunde->setShowGrid(false);
    // Whole sentences: a finding cut short would hide which number it names.
    lstBefunde->setWordWrap(true);
    lstBefunde->setTextElideMode(Qt::ElideNone);
    lstBefunde->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstBefunde->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstBefunde->setSelectionMode(QAbstractItemView::SingleSelection);
    lstBefunde->setTabKeyNavigation(false);
    // A few findings at least; the window opens larger where the screen has room.
    const QFontMetrics schrift = lstBefunde->fontMetrics();
    lstBefunde->setMinimumSize(schrift.averageCharWidth() * 40, schrift.height() * 6);
    lstBefunde->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lstBefunde->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    lstBefunde->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    lay->addWidget(lstBefunde, 2);

    auto *lblAblauf = new QLabel(LadeText(kAblauf), this);
    lblAblauf->setObjectName(QStringLiteral("lblAblauf"));
    txtAblauf = new QPlainTextEdit(this);
    txtAblauf->setObjectName(QStringLiteral("txtAblauf"));
    txtAblauf->setReadOnly(true);
    txtAblauf->setAccessibleName(LadeText(kAblauf));
    txtAblauf->setTabChangesFocus(true);
    txtAblauf->setMinimumHeight(txtAblauf->fontMetrics().height() * 6);
    lblAblauf->setBuddy(txtAblauf);
    lay->addWidget(lblAblauf);
    lay->addWidget(txtAblauf, 3);

    auto *knoepfe = new QHBoxLayout;
    if (art == Art::Fenster) {
        chkVorDemSenden = new QCheckBox(LadeText(kVorDemSendenSchalter), this);
        chkVorDemSenden->setObjectName(QStringLiteral("chkVorDemSenden"));
        chkVorDemSenden->setChecked(vorDemSendenPruefen());
        connect(chkVorDemSenden, &QCheckBox::toggled, this, [this](bool an) {
            if (!vorDemSendenPruefenSchreiben(an))
                einstellungsFehlerZeigen(this);
        });
        knoepfe->addWidget(chkVorDemSenden);
        cmdDrucken = textKnopf(QStringLiteral("cmdDrucken"), kDrucken, this);
        connect(cmdDrucken, &QPushButton::clicked, this, [this] {
            zeilenDrucken(this, pruefungsSeite(Daten, zustand().vokabular(), gFirmware, m_befunde,
                                               QDateTime::currentDateTime()));
        });
        cmdOk = textKnopf(QStringLiteral("cmdOk"), kFertig, this);
        connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    } else {
        cmdOk = textKnopf(QStringLiteral("cmdOk"), kTrotzdem, this);
        cmdCancel = textKnopf(QStringLiteral("cmdCancel"), kAbbrechen, this);
        connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
        connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    }
    cmdHelp = textKnopf(QStringLiteral("cmdHelp"), kHilfe, this);
    connect(cmdHelp, &QPushButton::clicked, this, [] { HilfeThema(kHilfeThema); });
    knoepfe->addStretch();
    for (QPushButton *k : {cmdDrucken, cmdOk, cmdCancel, cmdHelp})
        if (k)
            knoepfe->addWidget(k);
    lay->addLayout(knoepfe);

    // As a window, Enter in the list opens the editor and must not close it.
    for (QPushButton *k : {cmdDrucken, cmdOk, cmdCancel, cmdHelp})
        if (k)
            k->setAutoDefault(art == Art::VorDemSenden);
    if (art == Art::Fenster) {
        connect(lstBefunde, &QTableWidget::activated, this, &frmEinstellungenPruefen::editorOeffnen);
        connect(&zustand(), &Zustand::geaendert, this, &frmEinstellungenPruefen::aktualisieren);
    }
    aktualisieren();
    if (art == Art::VorDemSenden)
        (hatFehler(m_befunde) ? cmdCancel : cmdOk)->setDefault(true);
    lstBefunde->setFocus();
    resize(960, 680);
    ueberHauptfensterMitte(*this);
}

void frmEinstellungenPruefen::aktualisieren()
{
    m_befunde = EinstellungenPruefen();
    const int gewaehlt = lstBefunde->currentRow();
    lstBefunde->setRowCount(0);
    const auto zeile = [this](const QString &art, const QString &text, const QString &feld) {
        const int r = lstBefunde->rowCount();
        lstBefunde->insertRow(r);
        const QString werte[3] = {art, text, feld};
        for (int c = 0; c < 3; ++c)
            lstBefunde->setItem(r, c, new QTableWidgetItem(werte[c]));
        return r;
    };
    for (const Befund &b : m_befunde) {
        const int r = zeile(schwereText(b.schwere), b.text, feldBezeichnung(b.feld));
        lstBefunde->item(r, 0)->setIcon(symbol(b.schwere));
    }
    if (m_befunde.isEmpty()) {
        const int r = zeile(QString(), LadeText(kKeine), QString());
        for (int c = 0; c < 3; ++c)
            lstBefunde->item(r, c)->setFlags(Qt::ItemIsEnabled);
    } else {
        lstBefunde->selectRow(std::clamp(gewaehlt, 0, int(m_befunde.size()) - 1));
    }
    lstBefunde->resizeRowsToContents();
    txtAblauf->setPlainText(alarmAblaufText(alarmAblauf(Daten, zustand().vokabular(), gFirmware)));
}

// Row heights follow the width the findings' column finally has.
void frmEinstellungenPruefen::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    lstBefunde->resizeRowsToContents();
}

void frmEinstellungenPruefen::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    lstBefunde->resizeRowsToContents();
}

void frmEinstellungenPruefen::editorOeffnen()
{
    const int r = lstBefunde->currentRow();
    if (r < 0 || r >= m_befunde.size())
        return;
    const std::optional<Editor> e = editorFuer(m_befunde.at(r).feld.feld->name);
    if (!e)
        return;
    EditorZeigen(*e);
    EditorFenster *editor = EditorFenster::offen();
    if (!editor)
        return;
    // The window stays in front of the main window it belongs to, and so
    // would hide the editor there and keep the keys: it steps aside until
    // the editor is closed, then takes the focus back on the same row.
    // Once the editor's closing is over: the main window activates what it
    // shows next on the way.
    connect(editor, &QObject::destroyed, this, [this, r] { QTimer::singleShot(0, this, [this, r] { zurListe(r); }); });
    hide();
    QWidget *vorne = editor->window();
    vorne->raise();
    vorne->activateWindow();
}

void frmEinstellungenPruefen::zurListe(int zeile)
{
    aktualisieren();
    show();
    raise();
    activateWindow();
    lstBefunde->setCurrentCell(std::clamp(zeile, 0, lstBefunde->rowCount() - 1), 1);
    lstBefunde->setFocus(Qt::OtherFocusReason);
}

void frmEinstellungenPruefen::zeigen()
{
    if (offenesFenster) {
        offenesFenster->raise();
        offenesFenster->activateWindow();
        return;
    }
    HauptfensterAnzeige *h = hauptfenster();
    auto *w = new frmEinstellungenPruefen(h ? h->fenster() : nullptr, Art::Fenster);
    w->setAttribute(Qt::WA_DeleteOnClose);
    offenesFenster = w;
    w->show();
}

bool frmEinstellungenPruefen::vorDemSenden()
{
    if (!vorDemSendenPruefen() || !vorDemSendenZeigen(EinstellungenPruefen()))
        return true;
    HauptfensterAnzeige *h = hauptfenster();
    frmEinstellungenPruefen dlg(h ? h->fenster() : nullptr, Art::VorDemSenden);
    return dlg.exec() == QDialog::Accepted;
}

} // namespace tad::ui
