// The main window's tool bar, status bar and menus: which control runs
// which command and opens which help topic, and their texts.

#include "frmmditad.h"
#include "gui/common/bildablage.h"
#include "gui/common/dialoge.h"
#include "gui/common/fokusrahmen.h"
#include "gui/common/quickinfo.h"
#include "gui/common/zugang.h"
#include "gui/editors/editoren.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

namespace tad::ui {

namespace {

// Name of the dynamic property that carries a help topic number on a menu action: menuesAnlegen()
// writes it, MenueHilfe reads it. An action without it reads as 0, which means no topic.
const char *kHilfeThema = "tadHilfeThema";

// Left and right mouse button on a plain control (fields, images); on one
// that takes the focus, Enter and Space run the left one, F1 and the
// context-menu key the right one.
class Klick : public QObject {
public:
    Klick(QWidget *w, std::function<void()> links, int hilfe)
        : QObject(w), m_links(std::move(links)), m_hilfe(hilfe)
    {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (taste(static_cast<QWidget *>(o), e))
            return true;
        if (e->type() != QEvent::MouseButtonRelease && e->type() != QEvent::MouseButtonPress)
            return false;
        auto *m = static_cast<QMouseEvent *>(e);
        auto *w = static_cast<QWidget *>(o);
        if (!w->isEnabled())
            return false;
        if (e->type() == QEvent::MouseButtonPress) {
            TipAus();
            // A right click must not open the text field's own pop-up menu.
            return m->button() == Qt::RightButton;
        }
        if (auto *feld = qobject_cast<QLineEdit *>(w))
            feld->deselect();
        if (m->button() == Qt::LeftButton && m_links) {
            m_links();
            return true;
        }
        if (m->button() == Qt::RightButton && m_hilfe) {
            HilfeThema(m_hilfe);
            return true;
        }
        return false;
    }

private:
    bool taste(QWidget *w, QEvent *e)
    {
        if (!w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            return false;
        if (e->type() == QEvent::ContextMenu
            && static_cast<QContextMenuEvent *>(e)->reason() == QContextMenuEvent::Keyboard && m_hilfe) {
            HilfeThema(m_hilfe);
            return true;
        }
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->modifiers() & ~Qt::KeypadModifier)
            return false;
        const bool links = m_links && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space);
        const bool hilfe = m_hilfe && k->key() == Qt::Key_F1;
        if (e->type() == QEvent::ShortcutOverride) {
            // F1 is the control's help, not the main window's contents.
            if (hilfe)
                e->accept();
            return hilfe;
        }
        if (links) {
            TipAus();
            m_links();
        } else if (hilfe) {
            TipAus();
            HilfeThema(m_hilfe);
        }
        return links || hilfe;
    }

    std::function<void()> m_links;
    int m_hilfe;
};

QLabel *bild(const QString &name, int groesse, QWidget *eltern)
{
    auto *l = new QLabel(eltern);
    l->setObjectName(name);
    l->setPixmap(QPixmap::fromImage(svgBild(QStringLiteral(":/pictures/toolbar/") + name + QStringLiteral(".svg"),
                                            QSize(groesse, groesse), eltern->devicePixelRatioF())));
    l->setFixedSize(groesse, groesse);
    return l;
}

// A read-only field of the bars: a Tab stop, so a screen reader reads it,
// but a click does not take the focus from where the user works.
QLineEdit *feld(const QString &name, QWidget *eltern)
{
    auto *f = new QLineEdit(eltern);
    f->setObjectName(name);
    f->setReadOnly(true);
    f->setFocusPolicy(Qt::TabFocus);
    f->setContextMenuPolicy(Qt::NoContextMenu);
    return f;
}

// F1 on a highlighted menu item opens its help topic.
class MenueHilfe : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(e)->key() != Qt::Key_F1)
            return false;
        // The filter is installed only on menus made in menuesAnlegen(), so the cast holds. With
        // no item highlighted activeAction() is null and the key goes on to the menu.
        QAction *a = static_cast<QMenu *>(o)->activeAction();
        const int thema = a ? a->property(kHilfeThema).toInt() : 0;
        if (thema == 0)
            return false;
        HilfeThema(thema);
        return true;
    }
};

} // namespace

void frmMDITAD::werkzeugleisteAnlegen()
{
    picMenu = new QFrame;
    picMenu->setObjectName(QStringLiteral("picMenu"));
    picMenu->setFrameShape(QFrame::StyledPanel);
    picMenu->setAutoFillBackground(true);
    quickInfoAusBeiBewegung(picMenu);
    auto *lay = new QHBoxLayout(picMenu);
    lay->setContentsMargins(6, 3, 6, 3);
    lay->setSpacing(2);
    struct Eintrag {
        BildKnopf **knopf;
        const char *name;
        const char *grau;
        int hilfe;
        std::function<void()> befehl;
        bool trennerDanach;
    };
    const Eintrag eintraege[] = {
        {&picOpen, "picOpen", "picOpen", 40, [this] { mnuLoad_Click(); }, false},
        {&picAnlagen, "picAnlagen", "picAnlagen", 4540, [this] { mnuAnlagen_Click(); }, false},
        {&picSave, "picSave", "picSave", 50, [this] { mnuSave_Click(); }, true},
        {&picPrint, "picPrint", "picPrint", 80, [this] { mnuDruckText_Click(); }, false},
        {&picPrintGr, "picPrintGr", "picPrint", 70, [this] { mnuDruckGrafik_Click(); }, true},
        {&picP2A, "picP2A", "picP2A", 310, [this] { mnuSend_Click(); }, false},
        {&picRemote, "picRemote", "picRemote", 320, [this] { mnuRemote_Click(); }, false},
        {&picA2P, "picA2P", "picA2P", 330, [this] { mnuReceive_Click(); }, true},
        {&picKunde, "picKunde", "picKunde", 60, [this] { mnuKunden->trigger(); }, false},
        {&picPruefen, "picPruefen", "picPruefen", 9930, [this] { mnuPruefen_Click(); }, true},
        {&picExit, "picExit", "picExit", 90, [this] { close(); }, false},
    };
    for (const Eintrag &e : eintraege) {
        auto *k = new BildKnopf(QString::fromLatin1(e.name), QString::fromLatin1(e.grau), picMenu);
        *e.knopf = k;
        m_knoepfe << k;
        connect(k, &BildKnopf::links, this, e.befehl);
        const int hilfe = e.hilfe;
        connect(k, &BildKnopf::rechts, this, [hilfe] { HilfeThema(hilfe); });
        lay->addWidget(k);
        if (e.trennerDanach)
            lay->addSpacing(12);
    }
    txtBezeichnung = feld(QStringLiteral("txtBezeichnung"), picMenu);
    // The bar's free width, and in any font room for the beginning of a
    // designation, by which designations are told apart.
    txtBezeichnung->setMinimumWidth(txtBezeichnung->fontMetrics().averageCharWidth() * 16);
    quickInfoAusBeiBewegung(txtBezeichnung);
    Image1 = bild(QStringLiteral("Image1"), 28, picMenu);
    new Klick(Image1, [this] { mnuKunden->trigger(); }, 980);
    lay->addWidget(txtBezeichnung, 1);
    lay->addWidget(Image1);
}

void frmMDITAD::statusleisteAnlegen()
{
    Picture1 = new QFrame;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    quickInfoAusBeiBewegung(Picture1);
    auto *lay = new QHBoxLayout(Picture1);
    lay->setContentsMargins(6, 2, 6, 2);
    lay->setSpacing(4);
    Image2 = bild(QStringLiteral("Image2"), 20, Picture1);
    new Klick(Image2, {}, 1080);
    txtCOM = feld(QStringLiteral("txtCOM"), Picture1);
    new Klick(txtCOM, [this] { mnuPort_Click(); }, 1080);
    Image3 = bild(QStringLiteral("Image3"), 20, Picture1);
    new Klick(Image3, {}, 1070);
    txtFirmWare = feld(QStringLiteral("txtFirmWare"), Picture1);
    quickInfoAusBeiBewegung(txtFirmWare);
    chkScharf = new QCheckBox(Picture1);
    chkScharf->setObjectName(QStringLiteral("chkScharf"));
    quickInfoAusBeiBewegung(chkScharf);
    new Klick(chkScharf, {}, 800);
    connect(chkScharf, &QCheckBox::clicked, this, [](bool an) {
        zustand().aendern([an](TADDaten &d) { d.Scharf = an ? 1 : 0; });
    });
    Image4 = bild(QStringLiteral("Image4"), 20, Picture1);
    new Klick(Image4, {}, 1085);
    txtStatus = feld(QStringLiteral("txtStatus"), Picture1);
    quickInfoAusBeiBewegung(txtStatus);
    imgPhone = bild(QStringLiteral("imgPhone"), 20, Picture1);
    imgNoPhone = bild(QStringLiteral("imgNoPhone"), 20, Picture1);
    for (QLabel *l : {imgPhone, imgNoPhone}) {
        new Klick(l, [] { EditorZeigen(Editor::Scall); }, 965);
        l->setFocusPolicy(Qt::TabFocus);
        fokusrahmenAnlegen(l);
    }
    imgPhone->hide();
    lblRegister = new QLabel(Picture1);
    lblRegister->setObjectName(QStringLiteral("lblRegister"));
    lblRegister->setTextFormat(Qt::PlainText);
    lblRegister->hide();
    lay->addWidget(Image2);
    lay->addWidget(txtCOM);
    lay->addSpacing(6);
    lay->addWidget(Image3);
    lay->addWidget(txtFirmWare);
    lay->addSpacing(6);
    lay->addWidget(chkScharf);
    lay->addSpacing(6);
    lay->addWidget(Image4);
    lay->addWidget(txtStatus, 1);
    lay->addWidget(lblRegister);
    lay->addWidget(imgPhone);
    lay->addWidget(imgNoPhone);
}

void frmMDITAD::menuesAnlegen()
{
    auto *hilfe = new MenueHilfe(this);
    auto menue = [&](QMenu *oben, int thema) {
        QMenu *m = oben ? oben->addMenu(QString()) : menuBar()->addMenu(QString());
        m->menuAction()->setProperty(kHilfeThema, thema);
        m->installEventFilter(hilfe);
        connect(m, &QMenu::aboutToShow, this, [] { TipAus(); });
        return m;
    };
    auto eintrag = [&](QMenu *m, int thema, std::function<void()> befehl,
                       const QKeySequence &taste = QKeySequence()) {
        QAction *a = m->addAction(QString());
        a->setProperty(kHilfeThema, thema);
        a->setShortcut(taste);
        connect(a, &QAction::triggered, this, [befehl] {
            TipAus();
            befehl();
        });
        return a;
    };
    auto editor = [](Editor e) { return [e] { EditorZeigen(e); }; };

    mnuDatei = menue(nullptr, 30);
    mnuLoad = eintrag(mnuDatei, 40, [this] { mnuLoad_Click(); }, QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuAnlagen = eintrag(mnuDatei, 4540, [this] { mnuAnlagen_Click(); });
    mnuSave = eintrag(mnuDatei, 50, [this] { mnuSave_Click(); }, QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuVergleichen = eintrag(mnuDatei, 9850, [this] { mnuVergleichen_Click(); });
    mnuSicherungen = eintrag(mnuDatei, 9860, [this] { mnuSicherungen_Click(); });
    mnuVerlauf = eintrag(mnuDatei, 4670, [this] { mnuVerlauf_Click(); });
    mnuDatei->addSeparator();
    mnuKunden = eintrag(mnuDatei, 60, editor(Editor::Kundendaten));
    mnuDatei->addSeparator();
    mnuPFont = eintrag(mnuDatei, 0, [this] { mnuPFont_Click(); });
    mnuDruck = menue(mnuDatei, 30);
    mnuDruckGrafik = eintrag(mnuDruck, 70, [this] { mnuDruckGrafik_Click(); });
    mnuDruckText = eintrag(mnuDruck, 80, [this] { mnuDruckText_Click(); });
    mnuVorschau = menue(mnuDatei, 30);
    mnuVorschauGrafik = eintrag(mnuVorschau, 70, [this] { mnuVorschauGrafik_Click(); });
    mnuVorschauText = eintrag(mnuVorschau, 80, [this] { mnuVorschauText_Click(); });
    mnuPruefungDrucken = eintrag(mnuDatei, 80, [this] { mnuPruefungDrucken_Click(); });
    mnuPruefungDrucken->setCheckable(true);
    mnuDatei->addSeparator();
    mnuEnd = eintrag(mnuDatei, 90, [this] { close(); });

    mnuTAD = menue(nullptr, 200);
    mnuTelefon = menue(mnuTAD, 200);
    mnuTelefonanschluss = eintrag(mnuTelefon, 210, editor(Editor::Telefonanschluss));
    mnuTelefonnummern = eintrag(mnuTelefon, 220, editor(Editor::Rufnummern));
    mnuRelais = eintrag(mnuTAD, 230, editor(Editor::Relais));
    mnuZeiten = eintrag(mnuTAD, 240, editor(Editor::Zeiten));
    mnuAlarmschleifen = eintrag(mnuTAD, 250, editor(Editor::Alarmschleifen));
    mnuMeldungen = menue(mnuTAD, 200);
    mnuTexte = eintrag(mnuMeldungen, 260, editor(Editor::Texte));
    mnuScall = eintrag(mnuMeldungen, 270, editor(Editor::Scall));
    mnuCodes = eintrag(mnuTAD, 280, editor(Editor::Codes));
    mnuTAD->addSeparator();
    mnuPruefen = eintrag(mnuTAD, 9930, [this] { mnuPruefen_Click(); });

    mnuDaten = menue(nullptr, 300);
    mnuSend = eintrag(mnuDaten, 310, [this] { mnuSend_Click(); });
    mnuRemote = eintrag(mnuDaten, 320, [this] { mnuRemote_Click(); });
    mnuDaten->addSeparator();
    mnuReceive = eintrag(mnuDaten, 330, [this] { mnuReceive_Click(); });

    mnuEinstell = menue(nullptr, 400);
    mnuPort = eintrag(mnuEinstell, 410, [this] { mnuPort_Click(); });
    mnuRegisterwahl = eintrag(mnuEinstell, 4730, [this] { mnuRegisterwahl_Click(); });
    mnuQuickInfo = eintrag(mnuEinstell, 420, [this] { mnuQuickInfo_Click(); });
    mnuQuickInfo->setCheckable(true);
    mnuLanguage = menue(mnuEinstell, 0);
    mnuDeutsch = eintrag(mnuLanguage, 0, [this] { spracheWaehlen(mnuDeutsch, 0); });
    mnuEnglisch = eintrag(mnuLanguage, 0, [this] { spracheWaehlen(mnuEnglisch, 10000); });
    mnuHolland = eintrag(mnuLanguage, 0, [this] { spracheWaehlen(mnuHolland, 10000); });
    for (QAction *a : {mnuDeutsch, mnuEnglisch, mnuHolland})
        a->setCheckable(true);

    mnuHelp = menue(nullptr, 0);
    mnuHelpWin = eintrag(mnuHelp, 10, [] { HilfeThema(500); });
    mnuHelpInh = eintrag(mnuHelp, 10, [] { dialoge().hilfeInhalt(); }, QKeySequence(Qt::Key_F1));
    mnuHelpSeek = eintrag(mnuHelp, 10, [] { dialoge().hilfeSuche(); });
    mnuHelp->addSeparator();
    mnuUeber = eintrag(mnuHelp, 0, [this] { mnuUeber_Click(); });
}

void frmMDITAD::Language_Update()
{
    const struct {
        QMenu *m;
        int n;
    } menues[] = {{mnuDatei, text::MenueDatei},
                  {mnuDruck, text::MenueDrucken},
                  {mnuVorschau, text::MenueDruckvorschau},
                  {mnuTAD, text::MenueEinstellungen},
                  {mnuTelefon, text::MenueTelefon},
                  {mnuMeldungen, text::MenueMeldungen},
                  {mnuDaten, text::MenueDatenuebertragung},
                  {mnuEinstell, text::MenueProgrammEinstellungen},
                  {mnuLanguage, text::MenueSprache},
                  {mnuHelp, text::MenueHilfe}};
    for (const auto &e : menues)
        e.m->setTitle(LadeText(e.n));
    const struct {
        QAction *a;
        int n;
    } eintraege[] = {{mnuLoad, text::MenueLaden},
                     {mnuAnlagen, text::MenueAnlagen},
                     {mnuSave, text::MenueSpeichern},
                     {mnuDruckGrafik, text::MenueGrafik},
                     {mnuDruckText, text::MenueText},
                     {mnuVorschauGrafik, text::MenueGrafik},
                     {mnuVorschauText, text::MenueText},
                     {mnuEnd, text::MenueEnde},
                     {mnuKunden, text::MenueKundendaten},
                     {mnuTelefonanschluss, text::MenueTelefonanschluss},
                     {mnuTelefonnummern, text::MenueTelefonnummern},
                     {mnuRelais, text::MenueRelais},
                     {mnuZeiten, text::MenueZeiten},
                     {mnuAlarmschleifen, text::MenueAlarmschleifen},
                     {mnuTexte, text::MenueTexte},
                     {mnuScall, text::MenueFunkruf},
                     {mnuCodes, text::MenueCodes},
                     {mnuSend, text::MenueProgrammierenLokal},
                     {mnuRemote, text::MenueProgrammierenFern},
                     {mnuReceive, text::MenueRuecklesenLokal},
                     {mnuPort, text::MenueSchnittstelle},
                     {mnuQuickInfo, text::MenueQuickinfo},
                     {mnuDeutsch, text::MenueDeutsch},
                     {mnuEnglisch, text::MenueEnglisch},
                     {mnuHolland, text::MenueHollaendisch},
                     {mnuUeber, text::MenueInfo},
                     {mnuVergleichen, text::MenueVergleichen},
                     {mnuSicherungen, text::MenueSicherungen},
                     {mnuVerlauf, text::MenueVerlauf},
                     {mnuPruefen, text::MenuePruefen},
                     {mnuPruefungDrucken, text::MenueTextMitPruefung}};
    for (const auto &e : eintraege)
        e.a->setText(LadeText(e.n));
    mnuPFont->setText(LadeText(text::MenueDruckerschriftart));
    mnuRegisterwahl->setText(LadeText(text::MenueRegisterwahl));
    mnuHelpWin->setText(LadeText(text::MenueHilfeBenutzen));
    mnuHelpInh->setText(LadeText(text::MenueInhalt));
    mnuHelpSeek->setText(LadeText(text::MenueSuchen));
    const struct {
        QWidget *w;
        int n;
    } tipps[] = {{picOpen, text::TippDateiOeffnen},
                 {picAnlagen, text::TippAnlagen},
                 {picSave, text::TippDateiSpeichern},
                 {picPrint, text::TippTextDrucken},
                 {picPrintGr, text::TippGrafikDrucken},
                 {picExit, text::TippBeenden},
                 {picP2A, text::TippSenden},
                 {picRemote, text::TippFernprogrammierung},
                 {picA2P, text::TippRuecklesen},
                 {picKunde, text::TippKundendaten},
                 {Image1, text::TippKundendaten},
                 {picPruefen, text::TippPruefen},
                 {txtCOM, text::TippSchnittstelle},
                 {imgPhone, text::TippScharfmeldung},
                 {imgNoPhone, text::TippScharfmeldung}};
    for (const auto &t : tipps)
        quickInfoSetzen(t.w, LadeText(t.n));
    txtStatus->setText(LadeText(text::KeineDateiGeladen));
    // "No file" whole, and of a file at least as much of its name's end.
    txtStatus->setMinimumWidth(feldTextBreite(txtStatus, txtStatus->text()));
    chkScharf->setText(LadeText(text::Scharf));
    // The two bars are announced as what they are where F6 lands in them.
    bereichBenennen(picMenu, QAccessible::ToolBar, LadeText(text::Werkzeugleiste));
    bereichBenennen(Picture1, QAccessible::StatusBar, LadeText(text::Statusleiste));
    // Fields without a tip: named by what they show, for screen readers.
    txtBezeichnung->setAccessibleName(LadeText(text::KdBezeichnung));
    txtFirmWare->setAccessibleName(LadeText(text::StatusFirmware).trimmed().remove(QLatin1Char(':')));
    txtStatus->setAccessibleName(LadeText(text::AktuelleDatei));
    // The pictures of the status bar say what they stand for; the telephone
    // says whether the report is on or off (one of the two is shown).
    Image2->setAccessibleName(LadeText(text::TippSchnittstelle));
    Image3->setAccessibleName(txtFirmWare->accessibleName());
    Image4->setAccessibleName(LadeText(text::AktuelleDatei));
    imgPhone->setAccessibleName(LadeText(text::ZugangElement).arg(LadeText(text::TippScharfmeldung), LadeText(text::AnzeigeEin)));
    imgNoPhone->setAccessibleName(LadeText(text::ZugangElement).arg(LadeText(text::TippScharfmeldung), LadeText(text::AnzeigeAus)));
}

} // namespace tad::ui
