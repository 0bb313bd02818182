#include "druckvorschau.h"
#include "dialoge.h"
#include "zugang.h"
#include "core/model/stringtabelle.h"

#include <QActionGroup>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tad::ui {

namespace {
constexpr int kName = 4800, kTitel = 9780, kDrucken = 103, kDruckfehler = 9783;
constexpr int kSeitenbreite = 4810, kGanzeSeite = 4811, kZoom = 4812, kVerkleinern = 4813, kVergroessern = 4814,
              kHochformat = 4815, kQuerformat = 4816, kErsteSeite = 4817, kVorigeSeite = 4818, kSeite = 4819,
              kVonSeiten = 4820, kNaechsteSeite = 4821, kLetzteSeite = 4822, kSchliessen = 4825,
              kSeitenansicht = 4828, kSeiteVon = 4829, kProzent = 4830, kWeitere = 4831;
constexpr double kStufen[] = {12.5, 25, 50, 75, 100, 125, 150, 200, 400};
constexpr double kKleinste = 5, kGroesste = 1000;

// The page's texts are German: "12,5 %".
QString prozent(double faktor)
{
    return LadeText(kProzent).arg(QLocale(QLocale::German).toString(faktor * 100, 'f', 1).remove(QStringLiteral(",0")));
}
} // namespace

Druckvorschau::Druckvorschau(QPrinter *drucker, std::function<void(QPrinter *)> zeichnen, QWidget *eltern)
    : QDialog(eltern), m_drucker(drucker)
{
    setObjectName(QStringLiteral("Druckvorschau"));
    setWindowTitle(LadeText(kName).arg(fensterTitel(kTitel), drucker->docName()));
    vorschau = new QPrintPreviewWidget(drucker, this);
    vorschau->setObjectName(QStringLiteral("vorschau"));
    connect(vorschau, &QPrintPreviewWidget::paintRequested, this, std::move(zeichnen));
    leiste = new QToolBar(this);
    leiste->setObjectName(QStringLiteral("leiste"));

    const auto befehl = [this](int text, QKeySequence taste, auto wirkung) {
        QAction *a = leiste->addAction(LadeText(text));
        a->setShortcut(taste);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, wirkung);
        return a;
    };
    auto *passen = new QActionGroup(this);
    cmdSeitenbreite = befehl(kSeitenbreite, {}, [this] { vorschau->fitToWidth(); });
    cmdGanzeSeite = befehl(kGanzeSeite, {}, [this] { vorschau->fitInView(); });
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
    auswahlBenennen(cboZoom, LadeText(kZoom));
    connect(cboZoom->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        QString t = cboZoom->currentText();
        t.remove(QLatin1Char('%'));
        bool ok = false;
        const double wert = QLocale(QLocale::German).toDouble(t.trimmed(), &ok);
        if (ok && wert >= kKleinste && wert <= kGroesste)
            vorschau->setZoomFactor(wert / 100);
        anzeigen();
    });
    connect(cboZoom, &QComboBox::textActivated, cboZoom->lineEdit(), &QLineEdit::editingFinished);
    cmdVerkleinern = befehl(kVerkleinern, QKeySequence::ZoomOut, [this] { vorschau->zoomOut(); });
    cmdVergroessern = befehl(kVergroessern, QKeySequence::ZoomIn, [this] { vorschau->zoomIn(); });
    // Ctrl++ is typed with Shift on most keyboards; Ctrl+= is the same key.
    cmdVergroessern->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    leiste->addSeparator();
    auto *ausrichtung = new QActionGroup(this);
    cmdHochformat = befehl(kHochformat, {}, [this] { vorschau->setPortraitOrientation(); });
    cmdQuerformat = befehl(kQuerformat, {}, [this] { vorschau->setLandscapeOrientation(); });
    for (QAction *a : {cmdHochformat, cmdQuerformat}) {
        a->setCheckable(true);
        ausrichtung->addAction(a);
    }
    leiste->addSeparator();
    cmdErsteSeite = befehl(kErsteSeite, QKeySequence::MoveToStartOfDocument, [this] { vorschau->setCurrentPage(1); });
    cmdVorigeSeite = befehl(kVorigeSeite, QKeySequence::MoveToPreviousPage,
                            [this] { vorschau->setCurrentPage(vorschau->currentPage() - 1); });
    auto *lblSeite = new QLabel(LadeText(kSeite), leiste);
    txtSeite = new QSpinBox(leiste);
    txtSeite->setObjectName(QStringLiteral("txtSeite"));
    lblSeite->setBuddy(txtSeite);
    lblSeiten = new QLabel(leiste);
    leiste->addWidget(lblSeite);
    leiste->addWidget(txtSeite);
    leiste->addWidget(lblSeiten);
    connect(txtSeite, &QSpinBox::valueChanged, this, [this](int s) {
        if (s != vorschau->currentPage())
            vorschau->setCurrentPage(s);
    });
    cmdNaechsteSeite = befehl(kNaechsteSeite, QKeySequence::MoveToNextPage,
                              [this] { vorschau->setCurrentPage(vorschau->currentPage() + 1); });
    cmdLetzteSeite = befehl(kLetzteSeite, QKeySequence::MoveToEndOfDocument,
                            [this] { vorschau->setCurrentPage(vorschau->pageCount()); });
    leiste->addSeparator();
    cmdDrucken = befehl(kDrucken, QKeySequence::Print, [this] { drucken(); });
    cmdSchliessen = befehl(kSchliessen, QKeySequence::Close, [this] { reject(); });
    for (QAction *a : leiste->actions())
        if (!a->isSeparator())
            befehlZugaenglich(a, leiste);
    // The bar's button for the commands that do not fit.
    if (auto *weitere = leiste->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"))) {
        weitere->setAccessibleName(LadeText(kWeitere));
        weitere->setToolTip(LadeText(kWeitere));
        weitere->setFocusPolicy(Qt::TabFocus);
    }

    seiten = vorschau->findChild<QGraphicsView *>();
    if (seiten) {
        seiten->setAccessibleName(LadeText(kSeitenansicht));
        // The view takes the focus, its drawing area is part of it.
        seiten->viewport()->setFocusPolicy(Qt::NoFocus);
    }
    connect(vorschau, &QPrintPreviewWidget::previewChanged, this, &Druckvorschau::anzeigen);

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(leiste);
    lay->addWidget(vorschau, 1);
    (m_drucker->pageLayout().orientation() == QPageLayout::Landscape ? cmdQuerformat : cmdHochformat)->setChecked(true);
    cmdGanzeSeite->setChecked(true);
    vorschau->fitInView();
    if (seiten)
        seiten->setFocus();
}

void Druckvorschau::anzeigen()
{
    const int n = vorschau->pageCount(), s = vorschau->currentPage();
    {
        const QSignalBlocker still(txtSeite);
        txtSeite->setRange(qMin(1, n), qMax(1, n));
        txtSeite->setValue(s);
    }
    lblSeiten->setText(LadeText(kVonSeiten).arg(n));
    cboZoom->setEditText(prozent(vorschau->zoomFactor()));
    cmdSeitenbreite->setChecked(vorschau->zoomMode() == QPrintPreviewWidget::FitToWidth);
    cmdGanzeSeite->setChecked(vorschau->zoomMode() == QPrintPreviewWidget::FitInView);
    for (QAction *a : {cmdErsteSeite, cmdVorigeSeite})
        a->setEnabled(s > 1);
    for (QAction *a : {cmdNaechsteSeite, cmdLetzteSeite})
        a->setEnabled(s < n);
    if (seiten)
        seiten->setAccessibleDescription(LadeText(kSeiteVon).arg(s).arg(n));
}

void Druckvorschau::drucken()
{
    if (!druckerWahlGeprueft(this, m_drucker, QString()))
        return;
    vorschau->print();
    if (m_drucker->printerState() == QPrinter::Error) {
        Meldung m;
        m.symbol = Symbol::Ausrufezeichen;
        m.titel = programmTitel();
        m.text = LadeText(kDruckfehler);
        meldung(this, m);
        return;
    }
    accept();
}

} // namespace tad::ui
