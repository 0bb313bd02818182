/*
 * Builds a print preview dialog around Qt's QPrintPreviewWidget: a tool bar with commands, a zoom
 * field and a page field above the pages. The preview widget holds the current page and zoom.
 * Commands and fields act on the widget first, then anzeigen() reads it back and writes the result
 * into the bar. Printing asks for the printer, draws the job again onto the same QPrinter and
 * closes the dialog only if the printer reports no error.
 */
#include "druckvorschau.h"
#include "dialoge.h"
#include "zugang.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"

#include <QActionGroup>
#include <QComboBox>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tad::ui {

namespace {
// Percent values for the zoom list; prozent() takes a factor, so they are divided by 100 first.
constexpr double kStufen[] = {12.5, 25, 50, 75, 100, 125, 150, 200, 400};
// The toolkit's own pictures of these commands, where the desktop has none.
const QString kBilder = QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/");
// Limits in percent for a typed zoom, both included: factors 0.05 to 10.
constexpr double kKleinste = 5, kGroesste = 1000;
constexpr int kHilfeThema = 4800;

// The page's texts are German: "12,5 %".
QString prozent(double faktor)
{
    // One decimal in German notation, with a bare ",0" dropped: 0.125 gives "12,5" and 1.0 gives
    // "100,0", shortened to "100".
    return LadeText(text::VorschauProzent).arg(QLocale(QLocale::German).toString(faktor * 100, 'f', 1).remove(QStringLiteral(",0")));
}
} // namespace

// drucker must not be null and must outlive the dialog: only the pointer is kept, and the title,
// the preview and the final print all use it.
Druckvorschau::Druckvorschau(QPrinter *drucker, std::function<void(QPrinter *)> zeichnen, QWidget *eltern)
    : QDialog(eltern), m_drucker(drucker)
{
    setObjectName(QStringLiteral("Druckvorschau"));
    // Both parts go into one arg() call, so a document name that itself contains %1 or %2 is not
    // substituted again.
    setWindowTitle(LadeText(text::ZugangElement).arg(fensterTitel(text::MenueDruckvorschau), drucker->docName()));
    vorschau = new QPrintPreviewWidget(drucker, this);
    vorschau->setObjectName(QStringLiteral("vorschau"));
    // Runs whenever the preview generates its pages and once more for the real print, so the
    // drawing function must be able to run repeatedly.
    connect(vorschau, &QPrintPreviewWidget::paintRequested, this, std::move(zeichnen));
    leiste = new QToolBar(this);
    leiste->setObjectName(QStringLiteral("leiste"));

    // Pictures with names: the bar stays short enough for the window; the
    // names are the quick-info and what a screen reader says.
    leiste->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Adds one command to the bar. The picture comes from the desktop theme, else from Qt's own
    // resources in two sizes. Slots run in the order they were connected, so wirkung has changed
    // the preview before anzeigen() reads it.
    const auto befehl = [this](int text, QKeySequence taste, auto wirkung, const QString &bild = {}) {
        QIcon icon = QIcon::fromTheme(bild);
        if (icon.isNull() && QFile::exists(kBilder + bild + QStringLiteral("-24.png"))) {
            icon.addFile(kBilder + bild + QStringLiteral("-24.png"));
            icon.addFile(kBilder + bild + QStringLiteral("-32.png"));
        }
        QAction *a = leiste->addAction(icon, LadeText(text));
        a->setShortcut(taste);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, wirkung);
        // The page shown and the zoom change without a word from the pages.
        connect(a, &QAction::triggered, this, &Druckvorschau::anzeigen);
        return a;
    };
    auto *passen = new QActionGroup(this);
    cmdSeitenbreite = befehl(text::VorschauSeitenbreite, {}, [this] { vorschau->fitToWidth(); }, QStringLiteral("zoom-fit-width"));
    cmdGanzeSeite = befehl(text::VorschauGanzeSeite, {}, [this] { vorschau->fitInView(); }, QStringLiteral("zoom-fit-page"));
    for (QAction *a : {cmdSeitenbreite, cmdGanzeSeite}) {
        a->setCheckable(true);
        passen->addAction(a);
    }
    cboZoom = new QComboBox(leiste);
    cboZoom->setObjectName(QStringLiteral("cboZoom"));
    cboZoom->setEditable(true);
    cboZoom->setInsertPolicy(QComboBox::NoInsert);
    for (double s : kStufen)
        cboZoom->addItem(prozent(s / 100));
    leiste->addWidget(cboZoom);
    auswahlBenennen(cboZoom, LadeText(text::VorschauZoom));
    // Takes "12,5 %" apart: the sign goes, the blank is trimmed, 12.5 becomes the factor 0.125.
    // For text that is no number or lies outside the limits, the zoom stays as it is and
    // anzeigen() puts the valid value back into the field.
    connect(cboZoom->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        QString t = cboZoom->currentText();
        t.remove(QLatin1Char('%'));
        bool ok = false;
        const double wert = QLocale(QLocale::German).toDouble(t.trimmed(), &ok);
        if (ok && wert >= kKleinste && wert <= kGroesste)
            vorschau->setZoomFactor(wert / 100);
        anzeigen();
    });
    // A list entry picked with mouse or keys takes the same path as typed text, so there is one
    // place that parses the zoom.
    connect(cboZoom, &QComboBox::textActivated, cboZoom->lineEdit(), &QLineEdit::editingFinished);
    cmdVerkleinern = befehl(text::VorschauVerkleinern, QKeySequence::ZoomOut, [this] { vorschau->zoomOut(); },
                            QStringLiteral("zoom-out"));
    cmdVergroessern = befehl(text::VorschauVergroessern, QKeySequence::ZoomIn, [this] { vorschau->zoomIn(); },
                             QStringLiteral("zoom-in"));
    // Ctrl++ is typed with Shift on most keyboards; Ctrl+= is the same key.
    cmdVergroessern->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    leiste->addSeparator();
    // anzeigen() leaves this pair alone. The constructor checks the one that matches the printer's
    // page layout, and after that the group moves the mark with each click.
    auto *ausrichtung = new QActionGroup(this);
    cmdHochformat = befehl(text::VorschauHochformat, {}, [this] { vorschau->setPortraitOrientation(); },
                           QStringLiteral("layout-portrait"));
    cmdQuerformat = befehl(text::VorschauQuerformat, {}, [this] { vorschau->setLandscapeOrientation(); },
                           QStringLiteral("layout-landscape"));
    for (QAction *a : {cmdHochformat, cmdQuerformat}) {
        a->setCheckable(true);
        ausrichtung->addAction(a);
    }
    leiste->addSeparator();
    cmdErsteSeite = befehl(text::VorschauErsteSeite, QKeySequence::MoveToStartOfDocument, [this] { vorschau->setCurrentPage(1); },
                           QStringLiteral("go-first"));
    // No bounds check is needed here: anzeigen() disables the command on page 1, and the next-page
    // command on the last page. A disabled action does not answer its key either.
    cmdVorigeSeite = befehl(text::VorschauVorigeSeite, QKeySequence::MoveToPreviousPage,
                            [this] { vorschau->setCurrentPage(vorschau->currentPage() - 1); }, QStringLiteral("go-previous"));
    auto *lblSeite = new QLabel(LadeText(text::VorschauSeite), leiste);
    txtSeite = new QSpinBox(leiste);
    txtSeite->setObjectName(QStringLiteral("txtSeite"));
    lblSeite->setBuddy(txtSeite);
    lblSeiten = new QLabel(leiste);
    leiste->addWidget(lblSeite);
    leiste->addWidget(txtSeite);
    leiste->addWidget(lblSeiten);
    // The labels are read with the field; the bar would make them Tab stops.
    for (QLabel *l : {lblSeite, lblSeiten})
        l->setFocusPolicy(Qt::NoFocus);
    // anzeigen() blocks the field's signals while it writes, so this does not run for its updates.
    // The comparison spares the preview a jump to the page it already shows.
    connect(txtSeite, &QSpinBox::valueChanged, this, [this](int s) {
        if (s != vorschau->currentPage()) {
            vorschau->setCurrentPage(s);
            anzeigen();
        }
    });
    cmdNaechsteSeite = befehl(text::VorschauNaechsteSeite, QKeySequence::MoveToNextPage,
                              [this] { vorschau->setCurrentPage(vorschau->currentPage() + 1); }, QStringLiteral("go-next"));
    cmdLetzteSeite = befehl(text::VorschauLetzteSeite, QKeySequence::MoveToEndOfDocument,
                            [this] { vorschau->setCurrentPage(vorschau->pageCount()); }, QStringLiteral("go-last"));
    leiste->addSeparator();
    cmdDrucken = befehl(text::VorschauDrucken, QKeySequence::Print, [this] { drucken(); }, QStringLiteral("printer"));
    cmdSchliessen = befehl(text::VorschauSchliessen, QKeySequence::Close, [this] { reject(); }, QStringLiteral("window-close"));
    // Every key the desktop closes a window with (Ctrl+W, Ctrl+F4); Esc as every dialog.
    cmdSchliessen->setShortcuts(QKeySequence::Close);
    // Last resort when neither the theme nor Qt's resources had a picture: the style's own close
    // symbol.
    if (cmdSchliessen->icon().isNull())
        cmdSchliessen->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    // Must run after the bar is filled. actions() also lists the entries that stand for the combo
    // box, the labels and the page field, so these are passed on as well.
    for (QAction *a : leiste->actions())
        if (!a->isSeparator())
            befehlZugaenglich(a, leiste);
    // The bar's button for the commands that do not fit, last in the bar as it is shown.
    if (auto *weitere = leiste->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"))) {
        weitere->setAccessibleName(LadeText(text::LeisteWeitere));
        weitere->setToolTip(LadeText(text::LeisteWeitere));
        weitere->setFocusPolicy(Qt::TabFocus);
        setTabOrder(leiste->widgetForAction(cmdSchliessen), weitere);
    }

    // The view is an inner child of Qt's widget and is looked up by type. It may be missing, so
    // each use of seiten is guarded.
    seiten = vorschau->findChild<QGraphicsView *>();
    if (seiten) {
        seiten->setAccessibleName(LadeText(text::VorschauSeiten));
        // The pages take the focus first (the arrow keys scroll them); the
        // drawing area is part of them. In this order: the area hands its
        // policy on to the pages, whose focus it stands for.
        seiten->viewport()->setFocusPolicy(Qt::NoFocus);
        seiten->setFocusPolicy(Qt::StrongFocus);
        setTabOrder(seiten, leiste->widgetForAction(cmdSeitenbreite));
    }
    // Connected after all fields and commands exist, because anzeigen() uses them without null
    // checks. It covers changes that do not come from the bar.
    connect(vorschau, &QPrintPreviewWidget::previewChanged, this, &Druckvorschau::anzeigen);
    hilfeAnbinden(this, kHilfeThema);

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(leiste);
    lay->addWidget(vorschau, 1);
    (m_drucker->pageLayout().orientation() == QPageLayout::Landscape ? cmdQuerformat : cmdHochformat)->setChecked(true);
    // setChecked() does not emit triggered, so the mark alone would not zoom; fitInView() has to
    // be called as well.
    cmdGanzeSeite->setChecked(true);
    vorschau->fitInView();
    if (seiten)
        seiten->setFocus();
}

// Copies page, page count and zoom from the preview into the bar. It only writes to the controls
// and does not change the preview.
void Druckvorschau::anzeigen()
{
    const int n = vorschau->pageCount(), s = vorschau->currentPage();
    {
        // Without the blocker a shrinking job would act back on the preview: with the field at 7
        // and 3 pages left, setRange() clamps to 3 and valueChanged would turn the page.
        const QSignalBlocker still(txtSeite);
        // Five pages give the range 1 to 5; no pages give 0 to 1, which keeps the lower limit
        // below the upper one.
        txtSeite->setRange(qMin(1, n), qMax(1, n));
        txtSeite->setValue(s);
    }
    lblSeiten->setText(LadeText(text::VorschauVonSeiten).arg(n));
    cboZoom->setEditText(prozent(vorschau->zoomFactor()));
    // With a free zoom factor both marks go out. setChecked() does not run the commands, so this
    // cannot loop.
    cmdSeitenbreite->setChecked(vorschau->zoomMode() == QPrintPreviewWidget::FitToWidth);
    cmdGanzeSeite->setChecked(vorschau->zoomMode() == QPrintPreviewWidget::FitInView);
    // In a job of one page s and n are both 1, so all four page commands are off.
    for (QAction *a : {cmdErsteSeite, cmdVorigeSeite})
        a->setEnabled(s > 1);
    for (QAction *a : {cmdNaechsteSeite, cmdLetzteSeite})
        a->setEnabled(s < n);
    if (seiten)
        seiten->setAccessibleDescription(LadeText(text::VorschauSeiteVon).arg(s).arg(n));
}

void Druckvorschau::drucken()
{
    // Cancelling the printer choice returns to the open preview.
    if (!druckerWahlGeprueft(this, m_drucker, QString()))
        return;
    vorschau->print();
    // print() returns nothing, so a failure can only be read from the printer. The preview then
    // stays open after the message, ready for another try.
    if (m_drucker->printerState() == QPrinter::Error) {
        Meldung m;
        m.symbol = Symbol::Ausrufezeichen;
        m.titel = programmTitel();
        m.text = LadeText(text::Druckfehler);
        meldung(this, m);
        return;
    }
    accept();
}

} // namespace tad::ui
