/*
 * Fills a dialog with the results of the settings check and, for one chosen event, with the
 * statements on what follows and their timeline. Fresh data enters through aktualisieren(), which
 * reruns the check, refills the findings and ends in ablaufZeigen() for the statements, the
 * timeline and the listen button. Row r of a table stands for entry r of m_befunde or m_aussagen,
 * and the way from a row to its editor relies on that. The same class serves as a modeless window
 * or as a modal question before a transfer; the Art passed to the constructor decides which
 * buttons and connections exist.
 */
#include "frmeinstellungenpruefen.h"
#include "zeitleistenbild.h"
#include "core/model/feldanzeige.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/check/waehlfolge.h"
#include "gui/common/anhoerenknopf.h"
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
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tad::ui {

namespace {
constexpr int kHilfeThema = 9930;

// Whatever is neither Fehler nor Warnung gets the information icon, so a further severity would
// look like a mere hint until it has a branch here.
QIcon symbol(Schwere s)
{
    const QStyle::StandardPixmap p = s == Schwere::Fehler    ? QStyle::SP_MessageBoxCritical
                                     : s == Schwere::Warnung ? QStyle::SP_MessageBoxWarning
                                                             : QStyle::SP_MessageBoxInformation;
    return QApplication::style()->standardIcon(p);
}

// The QPointer turns null by itself when the window is destroyed, so zeigen() can test it and
// nothing has to reset it.
QPointer<frmEinstellungenPruefen> offenesFenster;

// A list of whole sentences in rows: read-only, one row selected at a time,
// Tab leaves it.
QTableWidget *liste(const QString &name, const QString &zugang, const QStringList &spalten, QWidget *eltern)
{
    auto *t = new QTableWidget(0, int(spalten.size()), eltern);
    t->setObjectName(name);
    t->setAccessibleName(zugang);
    t->setHorizontalHeaderLabels(spalten);
    t->verticalHeader()->hide();
    t->setShowGrid(false);
    // Whole sentences: a text cut short would hide which number it names.
    t->setWordWrap(true);
    t->setTextElideMode(Qt::ElideNone);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setTabKeyNavigation(false);
    return t;
}

QString grundlagenText(const Aussage &a)
{
    QStringList g;
    for (const Grundlage &x : a.grundlagen)
        g << grundlageText(x);
    return g.join(LadeText(text::GrundlagenTrenner));
}

// The texts of the program a statement quotes, whole, for its quick-info.
QString grundlagenZitate(const Aussage &a)
{
    QStringList g;
    // simplified() folds line breaks inside a quoted text into spaces, so in the quick-info a new
    // line means a new quote. Bases of another kind are passed over, and without a quoted text the
    // result is empty.
    for (const Grundlage &x : a.grundlagen)
        if (x.art == Grundlage::Art::Text)
            g << ohneKuerzel(LadeText(x.nummer)).simplified();
    return g.join(QLatin1Char('\n'));
}
} // namespace

// The order of construction matters: aktualisieren() near the end uses both tables, the event box,
// the timeline and the listen button without a null check, so they must all exist by then. Buttons
// that the given Art does not need stay null.
frmEinstellungenPruefen::frmEinstellungenPruefen(QWidget *eltern, Art art) : QDialog(eltern)
{
    setObjectName(QStringLiteral("frmEinstellungenPruefen"));
    setWindowTitle(LadeText(text::PruefenTitel));

    auto *lay = new QVBoxLayout(this);
    if (art == Art::VorDemSenden) {
        auto *einleitung = new QLabel(LadeText(text::VorDemSendenGefunden), this);
        einleitung->setObjectName(QStringLiteral("lblEinleitung"));
        einleitung->setTextFormat(Qt::PlainText);
        lay->addWidget(einleitung);
    }
    lstBefunde = liste(QStringLiteral("lstBefunde"), LadeText(text::Auffaelligkeiten),
                       {LadeText(text::Art), LadeText(text::Befund), LadeText(text::VergleichFeld)}, this);
    lstBefunde->setMinimumSize(480, 60);
    // The sentence column takes the width the other two leave, so its line breaks, and with them
    // the row heights, change with the window.
    lstBefunde->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lstBefunde->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    lstBefunde->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    lay->addWidget(lstBefunde, 1);

    auto *lblAblauf = new QLabel(LadeText(text::AblaufBeiAlarm), this);
    lblAblauf->setObjectName(QStringLiteral("lblAblauf"));
    QFont fett = lblAblauf->font();
    fett.setBold(true);
    lblAblauf->setFont(fett);
    auto *lblEreignis = new QLabel(LadeText(text::PruefenEreignis), this);
    lblEreignis->setObjectName(QStringLiteral("lblEreignis"));
    cboEreignis = new QComboBox(this);
    cboEreignis->setObjectName(QStringLiteral("cboEreignis"));
    // chopped(1) cuts the last character without looking at it, so the caption has to end in a
    // mark such as a colon; otherwise the spoken name would lose a letter.
    cboEreignis->setAccessibleName(ohneKuerzel(LadeText(text::PruefenEreignis)).chopped(1));
    // Filled before currentIndexChanged is connected: the first entry added becomes the current
    // one, and the signal would call ablaufZeigen() while its table and timeline are still
    // missing. The entries keep the order of alleEreignisse(), because ereignis() goes back from
    // index to event.
    for (Ereignis e : alleEreignisse())
        cboEreignis->addItem(ereignisTitel(Daten, zustand().vokabular(), e));
    lblEreignis->setBuddy(cboEreignis);
    auto *wahl = new QHBoxLayout;
    wahl->addWidget(lblAblauf);
    wahl->addSpacing(16);
    wahl->addWidget(lblEreignis);
    wahl->addWidget(cboEreignis, 1);
    // Only a loop's alarm has a documented spoken text.
    cmdAnhoeren = new AnhoerenKnopf(
        [this] {
            // Zero means that the event is no loop's alarm. The empty list then keeps the button
            // disabled, since it asks this function whether there is anything to speak.
            const int s = ereignisSchleife(ereignis());
            return s ? anhoerWorte(Daten, zustand().vokabular(), s) : QStringList{};
        },
        this);
    wahl->addWidget(cmdAnhoeren);
    lay->addLayout(wahl);

    lstAblauf = liste(QStringLiteral("lstAblauf"), LadeText(text::AblaufBeiAlarm),
                      {LadeText(text::PruefenAussage), LadeText(text::PruefenGrundlage)}, this);
    lstAblauf->setMinimumHeight(80);
    lstAblauf->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The user can drag this column; 340 is just its first width, and the statements stretch over
    // the rest.
    lstAblauf->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Interactive);
    lstAblauf->horizontalHeader()->resizeSection(1, 340);
    // Spare height is shared by the stretch factors: two parts for the statements, one for the
    // findings above.
    lay->addWidget(lstAblauf, 2);
    picZeitleiste = new Zeitleistenbild(this);
    lay->addWidget(picZeitleiste);
    auto *lblLegende =
        new QLabel(LadeText(text::ZeitleisteLegende) + QLatin1Char(' ') + LadeText(text::AnhoerenSynthetisch), this);
    lblLegende->setObjectName(QStringLiteral("lblLegende"));
    lblLegende->setTextFormat(Qt::PlainText);
    lblLegende->setWordWrap(true);
    lay->addWidget(lblLegende);
    connect(cboEreignis, &QComboBox::currentIndexChanged, this, &frmEinstellungenPruefen::ablaufZeigen);

    auto *knoepfe = new QHBoxLayout;
    if (art == Art::Fenster) {
        chkVorDemSenden = new QCheckBox(LadeText(text::VorDemSendenPruefenSchalter), this);
        chkVorDemSenden->setObjectName(QStringLiteral("chkVorDemSenden"));
        // Set before toggled is connected, so that showing the stored value does not write it
        // again.
        chkVorDemSenden->setChecked(vorDemSendenPruefen());
        connect(chkVorDemSenden, &QCheckBox::toggled, this, [this](bool an) {
            if (!vorDemSendenPruefenSchreiben(an))
                einstellungsFehlerZeigen(this);
        });
        knoepfe->addWidget(chkVorDemSenden);
        cmdDrucken = textKnopf(QStringLiteral("cmdDrucken"), text::PruefenDrucken, this);
        // The page gets the findings as last listed, together with the record and the time at the
        // moment of the click.
        connect(cmdDrucken, &QPushButton::clicked, this, [this] {
            zeilenDrucken(this, pruefungsSeite(Daten, zustand().vokabular(), gFirmware, m_befunde,
                                               QDateTime::currentDateTime()));
        });
        cmdOk = textKnopf(QStringLiteral("cmdOk"), text::Fertig, this);
        connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    } else {
        cmdOk = textKnopf(QStringLiteral("cmdOk"), text::TrotzdemSenden, this);
        cmdCancel = textKnopf(QStringLiteral("cmdCancel"), text::Abbrechen, this);
        // accept and reject become the result of exec(), from which vorDemSenden() makes its
        // answer; Escape counts as reject.
        connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
        connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    }
    cmdHelp = textKnopf(QStringLiteral("cmdHelp"), text::Hilfe, this);
    connect(cmdHelp, &QPushButton::clicked, this, [] { HilfeThema(kHilfeThema); });
    knoepfe->addStretch();
    // The array gives the order from left to right, and the null entries are the buttons this Art
    // did without.
    for (QPushButton *k : {cmdDrucken, cmdOk, cmdCancel, cmdHelp})
        if (k)
            knoepfe->addWidget(k);
    lay->addLayout(knoepfe);

    // As a window, Enter in the list opens the editor and must not close it.
    for (QPushButton *k : {cmdDrucken, cmdOk, cmdCancel, cmdHelp})
        if (k)
            k->setAutoDefault(art == Art::VorDemSenden);
    // The question before a transfer gets none of these: its rows open no editor, and its findings
    // stay those of the moment it was built.
    if (art == Art::Fenster) {
        connect(lstBefunde, &QTableWidget::activated, this, &frmEinstellungenPruefen::editorOeffnen);
        connect(lstAblauf, &QTableWidget::activated, this, &frmEinstellungenPruefen::ablaufEditorOeffnen);
        connect(&zustand(), &Zustand::geaendert, this, &frmEinstellungenPruefen::aktualisieren);
    }
    aktualisieren();
    // Needs the findings that aktualisieren() has just stored. With a Fehler among them Enter
    // cancels the transfer, otherwise it sends.
    if (art == Art::VorDemSenden)
        (hatFehler(m_befunde) ? cmdCancel : cmdOk)->setDefault(true);
    lstBefunde->setFocus();
    // On a small or magnified screen it opens as large as the screen allows.
    QSize groesse(980, 760);
    // Width and height are limited separately: with 1024 x 700 available, 980 x 760 becomes 980 x
    // 700.
    if (const QScreen *s = screen())
        groesse = groesse.boundedTo(s->availableGeometry().size());
    resize(groesse);
    ueberHauptfensterMitte(*this);
}

void frmEinstellungenPruefen::aktualisieren()
{
    m_befunde = EinstellungenPruefen();
    // Read before the rows go, because emptying the table also loses the current row. What is kept
    // is the row number and not the finding, so after a change the same row may hold another one.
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
        // Here the table has one row although m_befunde is empty. The row is enabled but cannot be
        // selected, and editorOeffnen() turns it away because row 0 is already outside an empty
        // list.
        const int r = zeile(QString(), LadeText(text::KeineAuffaelligkeiten), QString());
        for (int c = 0; c < 3; ++c)
            lstBefunde->item(r, c)->setFlags(Qt::ItemIsEnabled);
    } else {
        // If row 4 was current and three findings are left, row 2 is selected; on the first fill
        // the current row is -1, which becomes 0.
        lstBefunde->selectRow(std::clamp(gewaehlt, 0, int(m_befunde.size()) - 1));
    }
    lstBefunde->resizeRowsToContents();
    // The titles are worked out from the record, so they are rewritten on a change. Replacing the
    // texts in place keeps the chosen event, which clearing and refilling the box would lose.
    for (int i = 0; i < cboEreignis->count(); ++i)
        cboEreignis->setItemText(i, ereignisTitel(Daten, zustand().vokabular(), alleEreignisse()[i]));
    ablaufZeigen();
}

// Without a current entry the index is -1 and the first event is taken, so alleEreignisse() must
// hold at least one.
Ereignis frmEinstellungenPruefen::ereignis() const { return alleEreignisse()[std::max(0, cboEreignis->currentIndex())]; }

// Runs when another event is chosen and at the end of aktualisieren(). It works out the statements
// anew but leaves the check and m_befunde as they are.
void frmEinstellungenPruefen::ablaufZeigen()
{
    const Ereignis e = ereignis();
    m_aussagen = verhalten(Daten, zustand().vokabular(), gFirmware, e);
    const int gewaehlt = lstAblauf->currentRow();
    lstAblauf->setRowCount(0);
    const QIcon offen = QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion);
    for (const Aussage &a : m_aussagen) {
        const int r = lstAblauf->rowCount();
        lstAblauf->insertRow(r);
        auto *text = new QTableWidgetItem(a.text);
        if (a.nichtFestgelegt())
            text->setIcon(offen);
        auto *grund = new QTableWidgetItem(grundlagenText(a));
        grund->setToolTip(grundlagenZitate(a));
        lstAblauf->setItem(r, 0, text);
        lstAblauf->setItem(r, 1, grund);
    }
    // Without statements the upper bound would be -1, below the lower one, which std::clamp does
    // not allow.
    if (!m_aussagen.isEmpty())
        lstAblauf->selectRow(std::clamp(gewaehlt, 0, int(m_aussagen.size()) - 1));
    lstAblauf->resizeRowsToContents();
    // Table and timeline get the same list and so cannot differ. The button has to ask again
    // because the new event may have nothing to speak.
    picZeitleiste->setzen(ereignisBeginn(e), m_aussagen);
    cmdAnhoeren->aktualisieren();
}

// Row heights follow the width the findings' column finally has.
void frmEinstellungenPruefen::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    lstBefunde->resizeRowsToContents();
    lstAblauf->resizeRowsToContents();
}

// A narrower window can wrap a sentence from one line to two; with the old row height the second
// line would be cut off.
void frmEinstellungenPruefen::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    lstBefunde->resizeRowsToContents();
    lstAblauf->resizeRowsToContents();
}

void frmEinstellungenPruefen::editorOeffnen()
{
    const int r = lstBefunde->currentRow();
    // Also covers the case of no current row, which is -1.
    if (r < 0 || r >= m_befunde.size())
        return;
    // A field may have no editor; activating its row then does nothing.
    if (const std::optional<Editor> e = editorFuer(*m_befunde.at(r).feld.feld))
        editorVorne(*e, lstBefunde);
}

void frmEinstellungenPruefen::ablaufEditorOeffnen()
{
    const int r = lstAblauf->currentRow();
    if (r < 0 || r >= m_aussagen.size())
        return;
    // Either link may be missing, the statement's field or the field's editor; the window then
    // simply stays as it is.
    if (const std::optional<FeldElement> f = m_aussagen.at(r).feld())
        if (const std::optional<Editor> e = editorFuer(*f->feld))
            editorVorne(*e, lstAblauf);
}

void frmEinstellungenPruefen::editorVorne(Editor e, QTableWidget *liste)
{
    EditorZeigen(e);
    EditorFenster *editor = EditorFenster::offen();
    // Leaves before hide() when no editor came up: without its destroyed signal nothing would
    // bring this window back.
    if (!editor)
        return;
    // The window stays in front of the main window it belongs to, and so
    // would hide the editor there and keep the keys: it steps aside until
    // the editor is closed (once that is over: the main window activates
    // what it shows next on the way), then takes the focus back on the
    // same row of the list.
    const int zeile = liste->currentRow();
    // The row is captured by value, since changes made in the editor rebuild the list meanwhile.
    // With this window as context of both the connection and the timer, neither calls into it once
    // it is deleted.
    connect(editor, &QObject::destroyed, this,
            [this, liste, zeile] { QTimer::singleShot(0, this, [this, liste, zeile] { zurListe(liste, zeile); }); });
    hide();
    // The editor may sit inside a larger window, and only a top-level one can be raised and
    // activated.
    QWidget *vorne = editor->window();
    vorne->raise();
    vorne->activateWindow();
}

void frmEinstellungenPruefen::zurListe(QTableWidget *liste, int zeile)
{
    aktualisieren();
    show();
    raise();
    activateWindow();
    // The edit may have removed rows: if row 5 was remembered and four rows are left, row 3
    // becomes current. This comes after aktualisieren(), which has set a selection of its own.
    liste->setCurrentCell(std::clamp(zeile, 0, liste->rowCount() - 1), 0);
    liste->setFocus(Qt::OtherFocusReason);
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
    // Closing the window, also through the accept() of its button, deletes it and ends its
    // connections to zustand(); the next call then builds a new one. The hide() in editorVorne()
    // is no closing and keeps it alive.
    w->setAttribute(Qt::WA_DeleteOnClose);
    offenesFenster = w;
    w->show();
}

bool frmEinstellungenPruefen::vorDemSenden()
{
    // With the switch off the check does not even run, as the condition stops at its first part.
    // The dialog below is not handed these findings but runs the check again in its constructor.
    if (!vorDemSendenPruefen() || !vorDemSendenZeigen(EinstellungenPruefen()))
        return true;
    HauptfensterAnzeige *h = hauptfenster();
    frmEinstellungenPruefen dlg(h ? h->fenster() : nullptr, Art::VorDemSenden);
    return dlg.exec() == QDialog::Accepted;
}

} // namespace tad::ui
