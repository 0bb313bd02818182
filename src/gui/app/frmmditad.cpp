// The main window itself: its frame, its size, the lock and the status
// fields that the other windows set. The bars and menus are built in
// hauptleisten.cpp, the commands they run are in hauptbefehle.cpp.

#include "frmmditad.h"
#include "gui/common/bildablage.h"
#include "gui/common/bildschirm.h"
#include "gui/common/dialoge.h"
#include "gui/common/fensterposition.h"
#include "gui/common/quickinfo.h"
#include "core/link/schnittstelle.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "gui/overview/frmausgabe.h"
#include "gui/register/registerstatus.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace tad::ui {

namespace {

// Client area left for the overview and the editors, and window width.
constexpr int kKindHoeheTwips = 6400;
constexpr int kBreiteTwips = 9600;
// Designed widths of the status fields in pixels.
constexpr int kComBreite = 110, kFirmwareBreite = 90;

} // namespace

int feldTextBreite(const QLineEdit *f, const QString &text)
{
    const QMargins m = f->textMargins() + f->contentsMargins();
    // The style's frame and the box's own inner margin (2 px each side).
    constexpr int kRand = 12;
    return f->fontMetrics().horizontalAdvance(text) + m.left() + m.right() + kRand;
}

namespace {

// A status field as wide as its text needs in the desktop's font (an 11 pt
// font cut "Firmware: 7" at the left), at least its designed width.
void feldBreite(QLineEdit *f, int mindestens) { f->setFixedWidth(qMax(mindestens, feldTextBreite(f, f->text()))); }

void textFarbe(QLineEdit *f, bool rot)
{
    QPalette pal = f->palette();
    pal.setColor(QPalette::Text, rot ? QColor(255, 0, 0) : QApplication::palette().color(QPalette::Text));
    f->setPalette(pal);
}

// The device as the status bar has room for it: the node the name stands
// for, without "/dev/" ("ttyUSB0", "pts/3").
QString geraetKurz(const QString &geraet)
{
    const QString echt = QFileInfo(geraet).canonicalFilePath();
    QString kurz = echt.isEmpty() ? geraet : echt;
    if (kurz.startsWith(QLatin1String("/dev/")))
        kurz.remove(0, 5);
    return kurz;
}

} // namespace

frmMDITAD::frmMDITAD(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMDITAD"));
    auto *mitte = new QWidget(this);
    auto *lay = new QVBoxLayout(mitte);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    werkzeugleisteAnlegen();
    MDIArea = new QMdiArea(mitte);
    MDIArea->setObjectName(QStringLiteral("MDIArea"));
    MDIArea->setBackground(QColor(0x80, 0x80, 0x80));
    statusleisteAnlegen();
    lay->addWidget(picMenu);
    lay->addWidget(MDIArea, 1);
    lay->addWidget(Picture1);
    setCentralWidget(mitte);
    menuesAnlegen();
    quickInfoAusBeiBewegung(mitte);
    quickInfoAusBeiBewegung(MDIArea->viewport());

    hauptfensterSetzen(this);
    // Sized first: the saved position is kept on the screen with the whole window.
    SizeMe();
    PositionLaden(this, objectName());
    mnuLanguage->menuAction()->setVisible(false);
    mnuDeutsch->setChecked(gSprache == 0);
    mnuEnglisch->setChecked(gSprache == 10000);
    Language_Update();
    setWindowTitle(programmTitel());
    mnuQuickInfo->setChecked(gQuickinfo);
    mnuPruefungDrucken->setChecked(pruefungDrucken());
    SizeMe();
    statusZeigen();
    connect(&zustand(), &Zustand::geaendert, this, &frmMDITAD::statusZeigen);
    auto *register_ = new Registerstatus(this);
    const auto registerZeigen = [this](const QString &text) {
        lblRegister->setText(text);
        lblRegister->setAccessibleName(text);
        lblRegister->setVisible(!text.isEmpty());
        // Whole, as every field of the bars: the window grows for it.
        lblRegister->setMinimumWidth(text.isEmpty() ? 0 : lblRegister->sizeHint().width());
        SizeMe();
    };
    connect(register_, &Registerstatus::geaendert, this, registerZeigen);
    registerZeigen(register_->text());
    uebersichtAnlegen();
    for (const auto &[taste, vor] : {std::pair{QKeySequence(Qt::Key_F6), true}, std::pair{QKeySequence(Qt::SHIFT | Qt::Key_F6), false}})
        connect(new QShortcut(taste, this), &QShortcut::activated, this, [this, v = vor] { bereichWechseln(v); });
}

frmMDITAD::~frmMDITAD()
{
    if (hauptfenster() == this)
        hauptfensterSetzen(nullptr);
    while (m_sanduhr > 0)
        sanduhr(false);
    // The pictures of this start may still be on their way to the disk.
    bildablageAbwarten();
}

void frmMDITAD::uebersichtAnlegen()
{
    auto *ausgabe = new frmAusgabe;
    m_uebersicht = MDIArea->addSubWindow(ausgabe, Qt::FramelessWindowHint);
    m_uebersicht->setObjectName(QStringLiteral("uebersichtFenster"));
    m_uebersicht->setGeometry(MDIArea->viewport()->rect());
    m_uebersicht->show();
    // The focus starts on the overview, not on the armed box, where a
    // stray Space would arm the unit.
    ausgabe->setFocus();
    tabFolgeSetzen();
}

void frmMDITAD::tabFolgeSetzen()
{
    QList<QWidget *> folge{m_uebersicht->widget(), txtCOM, txtFirmWare, chkScharf, txtStatus, imgPhone, imgNoPhone};
    for (BildKnopf *k : std::as_const(m_knoepfe))
        folge << k;
    folge << txtBezeichnung;
    for (qsizetype i = 1; i < folge.size(); ++i)
        setTabOrder(folge.at(i - 1), folge.at(i));
}

void frmMDITAD::bereichWechseln(bool vor)
{
    // The tool bar, the work area (the overview, or the open editor), the
    // status bar; a locked bar is passed over.
    const auto erstes = [](QWidget *bereich) -> QWidget * {
        for (QWidget *w : bereich->findChildren<QWidget *>())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
                return w;
        return nullptr;
    };
    // In the work area, where the focus was last (the element of the
    // overview, the field of an editor).
    QWidget *arbeit = MDIArea->activeSubWindow() ? MDIArea->activeSubWindow()->widget() : m_uebersicht->widget();
    if (arbeit && arbeit->focusWidget())
        arbeit = arbeit->focusWidget();
    const QList<QPair<QWidget *, QWidget *>> bereiche = {
        {picMenu, erstes(picMenu)}, {MDIArea, arbeit}, {Picture1, erstes(Picture1)}};
    QWidget *f = QApplication::focusWidget();
    qsizetype hier = 1;
    for (qsizetype i = 0; i < bereiche.size(); ++i)
        if (f && bereiche.at(i).first->isAncestorOf(f))
            hier = i;
    for (qsizetype schritt = 1; schritt < bereiche.size(); ++schritt) {
        const auto &[bereich, ziel] = bereiche.at((hier + (vor ? schritt : -schritt) + 3) % 3);
        if (ziel && bereich->isEnabled()) {
            ziel->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

QWidget *frmMDITAD::uebersichtBild() const { return m_uebersicht->widget(); }

void frmMDITAD::uebersichtNeuAufbauen()
{
    delete m_uebersicht;
    m_uebersicht = nullptr;
    uebersichtAnlegen();
}

void frmMDITAD::SizeMe()
{
    if (windowState() & Qt::WindowMinimized)
        return;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        showNormal();
        return;
    }
    // A fixed size: the window manager cannot argue with it, so no resize
    // ping-pong can start. The designed client area, larger while an open
    // editor needs more (a large desktop font); the whole window never
    // larger than the screen leaves it (a small one, a high desktop scale):
    // the overview then scales, an editor scrolls.
    const QSize bereich =
        QSize(twipsZuPixel(this, kBreiteTwips), twipsZuPixel(this, kKindHoeheTwips)).expandedTo(m_bereichBedarf);
    const QRect frei = freierPlatz(*this);
    // The bars whole: their fields and buttons as their texts need them.
    const int breiteSoll = qMax(bereich.width(), centralWidget()->minimumSizeHint().width());
    const int breite = frei.isEmpty() ? breiteSoll : qMin(breiteSoll, frei.width());
    // Before the first show the layout has not run: the bars' wanted
    // heights, so that the window is created at its final size (a resize
    // just after it appears would let the window system shift it).
    const int rest = isVisible() ? height() - MDIArea->height()
                                 : menuBar()->heightForWidth(breite) + picMenu->sizeHint().height()
                                       + Picture1->sizeHint().height();
    const int hoehe = frei.isEmpty() ? rest + bereich.height() : qMin(rest + bereich.height(), frei.height());
    const QSize soll(breite, hoehe);
    if (size() == soll && minimumSize() == soll && maximumSize() == soll)
        return;
    setFixedSize(soll);
    // Grown for an editor, it may reach past the screen's edge.
    if (isVisible())
        aufDenBildschirm(*this);
}

void frmMDITAD::bereichMindestens(const QSize &groesse)
{
    if (groesse == m_bereichBedarf)
        return;
    m_bereichBedarf = groesse;
    SizeMe();
}

void frmMDITAD::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        QTimer::singleShot(0, this, [this] { SizeMe(); });
}

// The window manager frames the window after it is first shown: the room
// it leaves is known then.
void frmMDITAD::moveEvent(QMoveEvent *e)
{
    QMainWindow::moveEvent(e);
    QTimer::singleShot(0, this, [this] { SizeMe(); });
}

void frmMDITAD::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    if (m_uebersicht)
        m_uebersicht->setGeometry(MDIArea->viewport()->rect());
    // The bars may have changed their height (a wrapped menu bar).
    QTimer::singleShot(0, this, [this] { SizeMe(); });
}

void frmMDITAD::sperreZeigen(bool gesperrt)
{
    // The bar itself too: a greyed menu would still take the focus by its
    // access key, away from the dialog, and steal the dialog's own keys.
    menuBar()->setEnabled(!gesperrt);
    for (QMenu *m : {mnuDatei, mnuTAD, mnuDaten, mnuEinstell, mnuHelp})
        m->menuAction()->setEnabled(!gesperrt);
    // Their shortcuts would otherwise still reach the commands.
    for (QAction *a : {mnuKunden, mnuLoad, mnuSave, mnuHelpInh})
        a->setEnabled(!gesperrt);
    for (BildKnopf *k : m_knoepfe)
        k->bildSetzen(gesperrt ? BildKnopf::Bild::Disable : BildKnopf::Bild::Up);
    Picture1->setEnabled(!gesperrt);
    chkScharf->setEnabled(!gesperrt);
    picMenu->setEnabled(!gesperrt);
}

void frmMDITAD::sanduhr(bool an)
{
    if (an) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_sanduhr;
    } else if (m_sanduhr > 0) {
        QApplication::restoreOverrideCursor();
        --m_sanduhr;
    }
}

void frmMDITAD::datenMenueZeigen(const QPoint &global) { mnuDaten->popup(global); }

void frmMDITAD::statusZeigen()
{
    txtBezeichnung->setText(Daten.KdBezeichnung.trimmed());
    // A long designation shows its beginning, where it is told apart.
    txtBezeichnung->setCursorPosition(0);
    {
        const QSignalBlocker still(chkScharf);
        chkScharf->setChecked(Daten.Scharf != 0);
    }
    imgPhone->setVisible(Daten.ScharfMeldung == 1);
    imgNoPhone->setVisible(Daten.ScharfMeldung != 1);

    const QString geraet = gPortOnline ? geraetFuerPort(gPort) : QString();
    txtCOM->setText(LadeText(text::StatusCom)
                    + (gPortOnline
                           ? QString::number(gPort) + QStringLiteral(" (") + geraetKurz(geraet) + QLatin1Char(')')
                           : LadeText(text::Offline)));
    // The whole name (a by-id link) for a screen reader.
    txtCOM->setAccessibleDescription(geraet);
    feldBreite(txtCOM, kComBreite);
    textFarbe(txtCOM, !gPortOnline);

    txtFirmWare->setText(LadeText(text::StatusFirmware)
                         + (gFirmware > 0 ? zahlText(gFirmware) : LadeText(text::FirmwareUnbekannt)));
    feldBreite(txtFirmWare, kFirmwareBreite);
    textFarbe(txtFirmWare, gFirmware == 0);
}

void frmMDITAD::schliessen() { close(); }

} // namespace tad::ui
