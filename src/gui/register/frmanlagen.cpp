/*
 * Builds the register's window and leads the reading, the filters and the commands through it.
 * lesen() starts the reader, zeilenDa() takes its batches and fertig() closes the reading. A first
 * reading fills the table live, while a refresh gathers its rows in m_neueZeilen and swaps them in
 * at the end. Whatever resets the model first copies the path of the current row, and
 * nachAenderung() then puts the cursor back on it. Changes to the folders pass through
 * ordnerSpeichern(), which lists, watches and reads them anew. A command that reports success
 * closes the window.
 */
#include "frmanlagen.h"
#include "anlagenmodell.h"
#include "frmverlauf.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "core/model/werkscode.h"
#include "gui/common/dialoge.h"
#include "gui/common/leerhinweis.h"
#include "gui/common/textknopf.h"
#include "gui/link/linkbefehle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace tad::ui {

namespace {

constexpr int kHilfeThema = 4540;
// A folder that changes is read again once it has been quiet this long.
constexpr int kRuheMs = 400;

// The buddy makes the caption's access key lead to the field; the field's spoken name is the
// caption without that key's mark and without the colon.
QLabel *beschriftung(int text, QWidget *fuer, QWidget *eltern)
{
    auto *l = new QLabel(LadeText(text), eltern);
    l->setBuddy(fuer);
    fuer->setAccessibleName(ohneKuerzel(l->text()).remove(QLatin1Char(':')));
    return l;
}

} // namespace

frmAnlagen::frmAnlagen(QWidget *eltern, Anlagenbefehle befehle, const QString &ersatzOrdner)
    : QDialog(eltern), m_befehle(std::move(befehle)), m_ersatz(ersatzOrdner), m_modell(new Anlagenmodell(this))
{
    setObjectName(QStringLiteral("frmAnlagen"));
    setWindowTitle(fensterTitel(text::MenueAnlagen));
    setModal(true);

    txtSuche = new QLineEdit(this);
    txtSuche->setObjectName(QStringLiteral("txtSuche"));
    txtSuche->setClearButtonEnabled(true);
    // The field's own clear button, named for a screen reader.
    for (QToolButton *k : txtSuche->findChildren<QToolButton *>())
        k->setAccessibleName(LadeText(text::AnlagenSucheLeeren));
    txtSuche->installEventFilter(this);
    cboStufe = new QComboBox(this);
    cboStufe->setObjectName(QStringLiteral("cboStufe"));
    // The item's data, not its position, goes to stufeSetzen(), where -1 switches the level filter
    // off.
    cboStufe->addItem(LadeText(text::AnlagenAlleStufen), -1);
    for (int s = 0; s <= kHoechsteFirmware; ++s)
        cboStufe->addItem(LadeText(text::AnlagenStufeN).arg(s), s);
    chkFehler = new QCheckBox(LadeText(text::AnlagenNurFehler), this);
    chkFehler->setObjectName(QStringLiteral("chkFehler"));
    chkFehler->setAccessibleName(ohneKuerzel(chkFehler->text()));
    cboOrdner = new QComboBox(this);
    cboOrdner->setObjectName(QStringLiteral("cboOrdner"));
    // A long folder path must not widen the window, so the box is sized for 16 characters and not
    // for its contents.
    cboOrdner->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboOrdner->setMinimumContentsLength(16);
    cmdHinzufuegen = textKnopf(QStringLiteral("cmdHinzufuegen"), text::AnlagenHinzufuegen, this);
    cmdEntfernen = textKnopf(QStringLiteral("cmdEntfernen"), text::AnlagenEntfernen, this);

    grdAnlagen = new QTableView(this);
    grdAnlagen->setObjectName(QStringLiteral("grdAnlagen"));
    grdAnlagen->setAccessibleName(windowTitle());
    grdAnlagen->setModel(m_modell);
    grdAnlagen->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAnlagen->setSelectionMode(QAbstractItemView::SingleSelection);
    grdAnlagen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control and does not step through the cells.
    grdAnlagen->setTabKeyNavigation(false);
    grdAnlagen->setWordWrap(false);
    grdAnlagen->setSortingEnabled(true);
    grdAnlagen->verticalHeader()->hide();
    grdAnlagen->horizontalHeader()->setSectionsMovable(false);
    grdAnlagen->horizontalHeader()->setStretchLastSection(true);
    // With sorting enabled, a change of the indicator calls the model's sort(), so the arrow and
    // the order agree from the start.
    grdAnlagen->horizontalHeader()->setSortIndicator(Anlagenmodell::Bezeichnung, Qt::AscendingOrder);
    // Rows of one line; the columns get the widths of their contents once
    // the first reading is done, measured on a few hundred rows only.
    const QFontMetrics fm(grdAnlagen->font());
    grdAnlagen->verticalHeader()->setDefaultSectionSize(fm.height() + 8);
    grdAnlagen->horizontalHeader()->setResizeContentsPrecision(300);
    const int breiten[Anlagenmodell::kSpalten] = {18, 22, 12, 12, 10, 5, 24, 20, 16};
    // Widths are counted in letters x: at 7 pixels each, 18 of them give 126, unless the caption
    // needs more.
    for (int s = 0; s < Anlagenmodell::kSpalten; ++s)
        grdAnlagen->setColumnWidth(s, qMax(fm.horizontalAdvance(QLatin1Char('x')) * breiten[s],
                                           grdAnlagen->horizontalHeader()->sectionSizeHint(s)));
    m_leer = new LeerHinweis(grdAnlagen, text::AnlagenKeineDateien);

    lblFortschritt = new QLabel(this);
    lblFortschritt->setObjectName(QStringLiteral("lblFortschritt"));
    lblFortschritt->setTextFormat(Qt::PlainText);
    cmdAbbrechen = textKnopf(QStringLiteral("cmdAbbrechen"), text::AnlagenLesenAbbrechen, this);
    cmdLaden = textKnopf(QStringLiteral("cmdLaden"), text::MenueLaden, this);
    cmdLaden->setDefault(true);
    cmdNeu = textKnopf(QStringLiteral("cmdNeu"), text::AnlagenNeu, this);
    cmdVerlauf = textKnopf(QStringLiteral("cmdVerlauf"), text::AnlagenVerlauf, this);
    cmdOrdnerZeigen = textKnopf(QStringLiteral("cmdOrdnerZeigen"), text::AnlagenOrdnerZeigen, this);
    cmdSchliessen = textKnopf(QStringLiteral("cmdSchliessen"), text::AnlagenSchliessen, this);
    cmdHelp = textKnopf(QStringLiteral("cmdHelp"), text::Hilfe, this);

    // One row each for the search, the filters and the folders, so the
    // window fits a narrow screen (a large scale factor) too.
    auto *filter = new QGridLayout;
    // The caption goes into column 0, the field and what follows it share column 1. Without
    // stretching, the field keeps its own size and the free space goes to the end of the row.
    const auto zeile = [&](int r, int text, QWidget *feld, std::initializer_list<QWidget *> dahinter, bool dehnen) {
        filter->addWidget(beschriftung(text, feld, this), r, 0);
        auto *lay = new QHBoxLayout;
        lay->addWidget(feld, dehnen ? 1 : 0);
        for (QWidget *w : dahinter)
            lay->addWidget(w);
        if (!dehnen)
            lay->addStretch(1);
        filter->addLayout(lay, r, 1);
    };
    zeile(0, text::AnlagenSuche, txtSuche, {}, true);
    zeile(1, text::AnlagenStufe, cboStufe, {chkFehler}, false);
    zeile(2, text::AnlagenOrdner, cboOrdner, {cmdHinzufuegen, cmdEntfernen}, true);
    filter->setColumnStretch(1, 1);
    auto *stand = new QHBoxLayout;
    stand->addWidget(lblFortschritt, 1);
    stand->addWidget(cmdAbbrechen);
    auto *knoepfe = new QHBoxLayout;
    for (QPushButton *k : {cmdLaden, cmdNeu, cmdVerlauf, cmdOrdnerZeigen})
        knoepfe->addWidget(k);
    knoepfe->addStretch();
    knoepfe->addWidget(cmdSchliessen);
    knoepfe->addWidget(cmdHelp);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(filter);
    lay->addWidget(grdAnlagen, 1);
    lay->addLayout(stand);
    lay->addLayout(knoepfe);

    // The path is copied before the filter changes: the reset drops the current index, and the row
    // behind aktuelle() may no longer be shown. The two filters below follow the same order.
    connect(txtSuche, &QLineEdit::textChanged, this, [this](const QString &t) {
        const QString pfad = aktuelle() ? aktuelle()->pfad : QString();
        m_modell->sucheSetzen(t);
        nachAenderung(pfad);
    });
    // Connected after the items were added, so filling the box does not filter.
    connect(cboStufe, &QComboBox::currentIndexChanged, this, [this] {
        const QString pfad = aktuelle() ? aktuelle()->pfad : QString();
        m_modell->stufeSetzen(cboStufe->currentData().toInt());
        nachAenderung(pfad);
    });
    connect(chkFehler, &QCheckBox::toggled, this, [this](bool an) {
        const QString pfad = aktuelle() ? aktuelle()->pfad : QString();
        m_modell->nurFehlerSetzen(an);
        nachAenderung(pfad);
    });
    connect(cmdHinzufuegen, &QPushButton::clicked, this, &frmAnlagen::ordnerHinzufuegen);
    connect(cmdEntfernen, &QPushButton::clicked, this, &frmAnlagen::ordnerEntfernen);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &frmAnlagen::abbrechen);
    connect(cmdLaden, &QPushButton::clicked, this, &frmAnlagen::laden);
    connect(grdAnlagen, &QTableView::doubleClicked, this, &frmAnlagen::laden);
    connect(cmdNeu, &QPushButton::clicked, this, &frmAnlagen::neu);
    connect(cmdVerlauf, &QPushButton::clicked, this, &frmAnlagen::verlaufZeigen);
    connect(cmdOrdnerZeigen, &QPushButton::clicked, this, &frmAnlagen::ordnerOeffnen);
    connect(cmdSchliessen, &QPushButton::clicked, this, &QDialog::reject);
    hilfeAnbinden(this, kHilfeThema, cmdHelp);
    // Must come after setModel(), which gives the table a new selection model.
    connect(grdAnlagen->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        // Each move of the cursor clears the mark, including the program's own moves. That is why
        // zeilenDa() sets it after placing the cursor.
        m_cursorVonSelbst = false;
        knoepfeSetzen();
    });
    // On a reset the selection model drops its current row without a signal, so the buttons have
    // to be set from here.
    connect(m_modell, &QAbstractItemModel::modelReset, this, &frmAnlagen::knoepfeSetzen);
    connect(&m_leser, &Anlagenleser::zeilen, this, &frmAnlagen::zeilenDa);
    connect(&m_leser, &Anlagenleser::fertig, this, &frmAnlagen::fertig);
    // A file saved, added or removed in a folder: the list shows it soon.
    m_neuLesen.setSingleShot(true);
    m_neuLesen.setInterval(kRuheMs);
    connect(&m_neuLesen, &QTimer::timeout, this, [this] { lesen(true); });
    // Each change starts the wait over: changes at 0, 300 and 600 ms lead to one reading at about
    // 1000 ms.
    connect(&m_waechter, &QFileSystemWatcher::directoryChanged, this, [this] { m_neuLesen.start(); });

    // Large enough for the columns, never larger than the screen.
    const QRect frei = (eltern ? eltern->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // A free area of 1366 x 768 gives 1297 x 614; on a large screen the window stops at 1400 x
    // 640.
    resize(qMin(frei.width() * 95 / 100, 1400), qMin(frei.height() * 8 / 10, 640));
    m_ordner = anlagenordner();
    ordnerZeigenInListe();
    txtSuche->setFocus();
    lesen(false);
}

frmAnlagen::~frmAnlagen() = default;

// Without a cursor the index is invalid and its row is -1, for which the model returns nullptr.
const Anlage *frmAnlagen::aktuelle() const { return m_modell->anlage(grdAnlagen->currentIndex().row()); }

void frmAnlagen::ordnerZeigenInListe()
{
    const QString vorher = cboOrdner->currentText();
    // The substitute folder counts only while the settings name none. lesen() makes the same
    // choice, so the folders listed, watched and read are the same.
    const QStringList ordner = m_ordner.isEmpty() && !m_ersatz.isEmpty() ? QStringList{m_ersatz} : m_ordner;
    cboOrdner->clear();
    cboOrdner->addItems(ordner);
    if (const int i = cboOrdner->findText(vorher); i >= 0)
        cboOrdner->setCurrentIndex(i);
    // The substitute folder is not in the settings, so there is nothing to remove.
    cmdEntfernen->setEnabled(!m_ordner.isEmpty());
    // The old folders go first, or a removed one would still start readings. The test for an empty
    // list avoids Qt's warning about removing nothing.
    if (!m_waechter.directories().isEmpty())
        m_waechter.removePaths(m_waechter.directories());
    // Only folders that exist now are watched; one that turns up later is watched after the list
    // has been built again.
    for (const QString &o : ordner)
        if (QFileInfo(o).isDir())
            m_waechter.addPath(o);
}

// With ersetzen the old rows stay in use until fertig() swaps them; without it the table is
// emptied at once and fills batch by batch.
void frmAnlagen::lesen(bool ersetzen)
{
    m_ersetzen = ersetzen;
    // Rows gathered by a reading that did not end must not mix with those of the new one.
    m_neueZeilen.clear();
    m_gesehen = 0;
    if (!ersetzen)
        m_modell->ersetzen({});
    m_leer->setzen(false);
    lblFortschritt->setText(LadeText(text::AnlagenLiest).arg(0));
    cmdAbbrechen->show();
    const QStringList ordner = m_ordner.isEmpty() && !m_ersatz.isEmpty() ? QStringList{m_ersatz} : m_ordner;
    m_leser.starten({ordner, {Werkscode(), gSprache}});
}

void frmAnlagen::zeilenDa(const QList<Anlage> &neu, int gesehen)
{
    // The reader hands over a running total, not the size of this batch, so it is stored and not
    // added.
    m_gesehen = gesehen;
    lblFortschritt->setText(LadeText(text::AnlagenLiest).arg(gesehen));
    if (m_ersetzen) {
        m_neueZeilen << neu;
        return;
    }
    // The cursor is placed only by the batch that brings the first visible row, and only when
    // there is none yet.
    const bool erste = m_modell->sichtbar() == 0;
    m_modell->anhaengen(neu);
    if (erste && m_modell->sichtbar() > 0 && !grdAnlagen->currentIndex().isValid()) {
        grdAnlagen->setCurrentIndex(m_modell->index(0, 0));
        m_cursorVonSelbst = true;
    }
}

void frmAnlagen::fertig(const QString &meldung, bool abgebrochen)
{
    // Where the user has not moved the cursor yet, it starts at the top of
    // the sorted list.
    const QString pfad = aktuelle() && !m_cursorVonSelbst ? aktuelle()->pfad : QString();
    // The new rows are sorted as they are swapped in, while the appended batches still need their
    // sort. Column widths are fitted only after a live filling, so a refresh leaves widths the
    // user has dragged.
    if (m_ersetzen) {
        m_modell->ersetzen(m_neueZeilen);
    } else {
        m_modell->sortieren();
        spaltenBreiten();
    }
    m_neueZeilen.clear();
    // sortieren() keeps the cursor on its file, which may now stand in the middle. A cursor the
    // user never moved is therefore put back on the first row.
    if (pfad.isEmpty() && m_modell->sichtbar() > 0)
        grdAnlagen->setCurrentIndex(m_modell->index(0, 0));
    nachAenderung(pfad);
    cmdAbbrechen->hide();
    // The first number counts every row, hidden ones too; the second is the last total the reader
    // reported.
    QString text =
        LadeText(abgebrochen ? text::AnlagenAbgebrochen : text::AnlagenGelesen).arg(m_modell->gesamt()).arg(m_gesehen);
    // Without its cache or the journal the list is complete, only slower
    // and without the last transfers: said, not asked.
    // A firm's server that cannot be reached: the rows are the last copy.
    if (!m_leser.kopie().isEmpty())
        text += QStringLiteral("  ") + LadeText(text::KopieMitGrund).arg(m_leser.kopie(), meldung);
    else if (!meldung.isEmpty())
        text += QStringLiteral("  ") + LadeText(text::AnlagenOhneCache).arg(meldung);
    lblFortschritt->setText(text);
    // Comes last, so that a listener finds the rows, the cursor and the text already settled.
    emit gelesen();
}

void frmAnlagen::spaltenBreiten()
{
    // As wide as the contents, but no column wider than a long name: the
    // rest of a long entry shows in its quick-info.
    grdAnlagen->resizeColumnsToContents();
    // With an x of 7 pixels the limit is 280: a column of 500 shrinks to 280, one of 120 stays.
    const int hoechstens = grdAnlagen->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40;
    // The last column is left out because it stretches to the table's edge.
    for (int s = 0; s + 1 < Anlagenmodell::kSpalten; ++s)
        grdAnlagen->setColumnWidth(s, qMin(grdAnlagen->columnWidth(s), hoechstens));
}

// Goes through fertig() with no message, so a cancelled reading sorts, sets the cursor and emits
// gelesen() like a complete one.
void frmAnlagen::abbrechen()
{
    m_leser.abbrechen();
    fertig(QString(), true);
}

void frmAnlagen::nachAenderung(const QString &pfad)
{
    // -1 stands both for no path to look for and for a file the filters now hide. Then a cursor
    // that is still valid stays, and otherwise the first row gets it.
    const int zeile = pfad.isEmpty() ? -1 : m_modell->zeileVon(pfad);
    if (zeile >= 0)
        grdAnlagen->setCurrentIndex(m_modell->index(zeile, 0));
    else if (m_modell->sichtbar() > 0 && !grdAnlagen->currentIndex().isValid())
        grdAnlagen->setCurrentIndex(m_modell->index(0, 0));
    if (grdAnlagen->currentIndex().isValid())
        grdAnlagen->scrollTo(grdAnlagen->currentIndex());
    leerZeigen();
    knoepfeSetzen();
}

void frmAnlagen::leerZeigen()
{
    // While the reader runs, an empty table says nothing yet, so no hint is shown.
    if (m_modell->sichtbar() > 0 || m_leser.laeuft()) {
        m_leer->setzen(false);
        return;
    }
    // No rows at all and rows that are all filtered out get different texts.
    m_leer->setText(LadeText(m_modell->gesamt() == 0 ? text::AnlagenKeineDateien : text::AnlagenNichtsPasst));
    m_leer->setzen(true);
}

// The row of a missing folder has no file to load and no history, but its place can still be
// shown. A new installation needs a folder in the list, not a row.
void frmAnlagen::knoepfeSetzen()
{
    const Anlage *a = aktuelle();
    cmdLaden->setEnabled(a && a->art != Dateiart::OrdnerFehlt);
    cmdOrdnerZeigen->setEnabled(a != nullptr);
    cmdVerlauf->setEnabled(a && a->art != Dateiart::OrdnerFehlt);
    cmdNeu->setEnabled(cboOrdner->count() > 0);
}

void frmAnlagen::ordnerSpeichern(const QStringList &ordner)
{
    if (!anlagenordnerSchreiben(ordner))
        einstellungsFehlerZeigen(this);
    // Read back from the settings and not taken from the argument, so after a failed write the
    // window shows what is really stored.
    m_ordner = anlagenordner();
    ordnerZeigenInListe();
    lesen(false);
}

void frmAnlagen::ordnerHinzufuegen()
{
    const QString start = cboOrdner->currentText().isEmpty() ? QDir::homePath() : cboOrdner->currentText();
    const std::optional<QString> neu = dialoge().ordnerWaehlen(this, LadeText(text::AnlagenOrdnerWaehlen), start);
    if (!neu)
        return;
    // The folder listed until now for want of others stays among them.
    QStringList ordner = m_ordner.isEmpty() && !m_ersatz.isEmpty() ? QStringList{m_ersatz} : m_ordner;
    // An absolute, cleaned path keeps one folder from being listed twice: "C:/a/../b" becomes
    // "C:/b" before the comparison.
    const QString pfad = QDir::cleanPath(QFileInfo(*neu).absoluteFilePath());
    if (!ordner.contains(pfad))
        ordner << pfad;
    ordnerSpeichern(ordner);
    // Only now, since ordnerSpeichern() has rebuilt the box.
    cboOrdner->setCurrentIndex(cboOrdner->findText(pfad));
}

// When the last folder goes, the substitute folder, if there is one, takes its place in the list.
void frmAnlagen::ordnerEntfernen()
{
    QStringList ordner = m_ordner;
    ordner.removeAll(cboOrdner->currentText());
    ordnerSpeichern(ordner);
}

void frmAnlagen::laden()
{
    const Anlage *a = aktuelle();
    // Tested here as well as in knoepfeSetzen(), because a double click gets here even when the
    // button is disabled.
    if (!a || a->art == Dateiart::OrdnerFehlt)
        return;
    // An empty std::function throws when it is called, so it is tested first. On false the
    // register stays open.
    if (m_befehle.oeffnen && m_befehle.oeffnen(a->pfad))
        accept();
}

void frmAnlagen::neu()
{
    if (cboOrdner->count() > 0 && m_befehle.neu && m_befehle.neu(cboOrdner->currentText()))
        accept();
}

void frmAnlagen::verlaufZeigen()
{
    const Anlage *a = aktuelle();
    if (!a || a->art == Dateiart::OrdnerFehlt)
        return;
    // The history gets the same commands, so it can load a file or a past state by itself.
    frmVerlauf verlauf(this, a->pfad, m_befehle);
    // What it loaded (the file, a past state) ends the register too.
    if (verlauf.exec() == QDialog::Accepted)
        accept();
}

// For a missing folder pfad is the folder itself; absolutePath() would turn "D:/Anlagen" into
// "D:/" and show the folder above.
void frmAnlagen::ordnerOeffnen()
{
    if (const Anlage *a = aktuelle())
        dialoge().ordnerZeigen(a->art == Dateiart::OrdnerFehlt ? a->pfad : QFileInfo(a->pfad).absolutePath());
}

// Returning true keeps the key from the search field. The first press only moves the focus, so the
// row that was current stays current; with an empty list the key goes on as usual.
bool frmAnlagen::eventFilter(QObject *o, QEvent *e)
{
    // From the search field the arrow keys go on into the list.
    if (o == txtSuche && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent *>(e)->key();
        if ((taste == Qt::Key_Down || taste == Qt::Key_PageDown) && m_modell->sichtbar() > 0) {
            grdAnlagen->setFocus();
            if (!grdAnlagen->currentIndex().isValid())
                grdAnlagen->setCurrentIndex(m_modell->index(0, 0));
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace tad::ui
