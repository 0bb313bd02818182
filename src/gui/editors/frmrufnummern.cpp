#include "frmrufnummern.h"
#include "editorhelfer.h"
#include "feldsteuerelemente.h"
#include "core/editors/rufnummernregeln.h"
#include "core/editors/zeichenfilter.h"
#include "core/model/feldtabelle.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "gui/common/dialoge.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace tad::ui {

namespace {

constexpr int kHilfeThema = 220;

// The loop groups: numbers 1-3, 4-6, 7-9, and 0 for every loop.
const QColor kGruppenFarbe[4] = {QColor(255, 128, 128), QColor(128, 255, 128), QColor(255, 255, 128),
                                 QColor(255, 255, 255)};
const char *const kGruppenName[4] = {"1", "2", "3", "1/2/3"};

// Rows in reading order: numbers 1 to 9, then 0.
int nummerInZeile(int zeile) { return (zeile + 1) % frmRufnummern::kNummern; }

// A label's or box's background; gefuellt false leaves the surroundings
// showing (the plain colour of the dialog).
void hintergrund(QWidget *w, const QColor &farbe, QPalette::ColorRole rolle, bool gefuellt = true)
{
    QPalette p = w->palette();
    p.setColor(rolle, farbe);
    // Text that stays readable on it under any palette: the loop colours
    // are light, a dark palette's own colours are dark.
    const QColor schrift = farbe.lightnessF() > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
    // (A disabled control keeps its greyed text.)
    for (auto gruppe : {QPalette::Active, QPalette::Inactive})
        for (auto r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(gruppe, r, schrift);
    // A button (the check boxes) fills itself with its button colour.
    if (rolle == QPalette::Window)
        p.setColor(w->backgroundRole(), farbe);
    w->setPalette(p);
    w->setAutoFillBackground(rolle == QPalette::Window && gefuellt);
}

// Wide enough for a number of every digit the unit takes, in the widest
// character it may hold: the text, the cursor after it, and what the style's
// frame and the box's own margin (2 px each side, fixed in the line edit)
// take of the box's width.
int nummernBreite(const QLineEdit *box)
{
    const QFontMetrics fm = box->fontMetrics();
    int text = 0;
    for (const QChar c : QStringLiteral("0123456789*"))
        text = qMax(text, fm.horizontalAdvance(QString(rufnummerStellen(), c)));
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.rect = QRect(0, 0, 1000, box->sizeHint().height());
    opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
    const int rahmen = opt.rect.width() - box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box).width();
    constexpr int kBoxRand = 2;
    const QMargins tm = box->textMargins();
    return rahmen + 2 * kBoxRand + tm.left() + tm.right() + text
           + box->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, box);
}

} // namespace

frmRufnummern::frmRufnummern() : EditorFenster(QStringLiteral("frmRufnummern"), text::RufnummernTitel, kHilfeThema)
{
    const Feld &nummer = feldVon(&TADDaten::Rufnummer);
    Frame1 = rahmen(QStringLiteral("Frame1"), nummer.text, this);
    auto *raster = new QGridLayout(Frame1);
    raster->setHorizontalSpacing(2);   // room for a number of every digit
    raster->setContentsMargins(6, 4, 6, 6);
    raster->setVerticalSpacing(2);
    Label2 = new QLabel(LadeText(text::RufnummernLeitstellenbetrieb), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    // The caret points at the column below; a screen reader need not read it.
    Label2->setAccessibleName(QString(Label2->text()).remove(QLatin1Char('^')).trimmed());
    // The window's title says "Rufnummern", its menu item "Telefonnummern".
    setAccessibleDescription(ohneKuerzel(LadeText(text::MenueTelefonnummern)));
    raster->addWidget(Label2, 0, 2, 1, 3, Qt::AlignRight);
    // The coloured rectangles lie behind the rows of their group, the group's
    // name included, as one area: what lies on them is not filled.
    for (int k = 0; k < 4; ++k) {
        Shape1[k] = new QFrame(Frame1);
        Shape1[k]->setObjectName(QStringLiteral("Shape1_%1").arg(k));
        hintergrund(Shape1[k], kGruppenFarbe[k], QPalette::Window);
        raster->addWidget(Shape1[k], 1 + 3 * k, 0, k < 3 ? 3 : 1, 5);
        Label1[k] = new QLabel(QLatin1String(kGruppenName[k]), Frame1);
        Label1[k]->setObjectName(QStringLiteral("Label1_%1").arg(k));
        Label1[k]->setAlignment(Qt::AlignCenter);
        raster->addWidget(Label1[k], 1 + 3 * k, 4, k < 3 ? 3 : 1, 1);
    }
    for (int zeile = 0; zeile < kNummern; ++zeile) {
        const int i = nummerInZeile(zeile);
        lblNummer[i] = new QLabel(LadeText(text::RufnummernNr) + QStringLiteral(" &%1").arg(i), Frame1);
        lblNummer[i]->setObjectName(QStringLiteral("lblNummer_%1").arg(i));
        txtNummer[i] = new QLineEdit(Frame1);
        txtNummer[i]->setObjectName(QStringLiteral("txtNummer_%1").arg(i));
        txtNummer[i]->setMaxLength(nummer.breite);
        txtNummer[i]->setMinimumWidth(nummernBreite(txtNummer[i]));
        zeichenFiltern(txtNummer[i], rufnummerZeichenErlaubt);
        auswahlBeiFokus(txtNummer[i]);
        lblNummer[i]->setBuddy(txtNummer[i]);
        beschriften(txtNummer[i], lblNummer[i]->text());
        chkLST[i] = new QCheckBox(QStringLiteral(" "), Frame1);
        chkLST[i]->setObjectName(QStringLiteral("chkLST_%1").arg(i));
        beschriften(chkLST[i], LadeText(text::RufnummernLeitstellenkennung) + QLatin1Char(' ')
                                   + ohneKuerzel(lblNummer[i]->text()));
        raster->addWidget(lblNummer[i], 1 + zeile, 1);
        raster->addWidget(txtNummer[i], 1 + zeile, 2);
        raster->addWidget(chkLST[i], 1 + zeile, 3);
        connect(txtNummer[i], &QLineEdit::textChanged, this, [this, i] { nummerGeaendert(i); });
        connect(chkLST[i], &QCheckBox::toggled, this, [this, i] { markeGeklickt(i); });
    }
    raster->setColumnMinimumWidth(0, 4);
    raster->setRowStretch(kNummern + 1, 1);

    Text1 = hinweisPanel(QStringLiteral("Text1"), this);
    Text1->setPlainText(TexteVerbinden(text::RufnummernHinweis));

    const Feld &zuordnungsFeld = feldVon(&TADDaten::Nummernzuordnung);
    Frame3 = rahmen(QStringLiteral("Frame3"), zuordnungsFeld.text, this);
    auto *zuordnung = new QVBoxLayout(Frame3);
    zuordnung->setContentsMargins(6, 4, 6, 4);
    optZuordnung = new Optionsfeld(zuordnungsFeld, 0, QStringLiteral("optZuordnung"), Frame3, zuordnung);
    for (int k = 0; k < 3; ++k) {
        lblText[k] = new QLabel(LadeText(text::RufnummernSchleifen[k]), Frame3);
        lblText[k]->setObjectName(QStringLiteral("lblText_%1").arg(k));
        zuordnung->addWidget(lblText[k]);
    }
    zuordnung->addStretch();

    auto *rechts = new QVBoxLayout;
    rechts->addWidget(Text1, 1);
    rechts->addWidget(Frame3);
    auto *oben = new QHBoxLayout;
    oben->setSpacing(6);
    oben->addWidget(Frame1, 0, Qt::AlignTop);
    oben->addLayout(rechts, 1);
    inhalt()->addLayout(oben);

    connect(optZuordnung, &QButtonGroup::idToggled, this, [this] { faerben(); });

    for (int i = 0; i < kNummern; ++i)
        textSetzen(txtNummer[i], ohneRandLeer(Daten.Rufnummer(i).str()));
    laden();
    faerben();
}

void frmRufnummern::nummerGeaendert(int i)
{
    chkLST[i]->setChecked(istLeitstellennummer(txtNummer[i]->text()));
}

void frmRufnummern::markeGeklickt(int i)
{
    // Text and mark set each other; the second call finds them in step.
    const bool an = chkLST[i]->isChecked();
    if (istLeitstellennummer(txtNummer[i]->text()) == an)
        return;
    if (const std::optional<QString> neu = mitMarke(txtNummer[i]->text(), an)) {
        textSetzen(txtNummer[i], *neu);
        return;
    }
    Meldung m;
    m.symbol = Symbol::Ausrufezeichen;
    m.titel = markenWarnungTitel();
    m.text = markenWarnungText();
    meldung(window(), m);
    chkLST[i]->setChecked(false);
}

void frmRufnummern::faerben()
{
    const bool jeSchleife = optZuordnung->checkedId() == 1;
    // The dialog's own background stands for the button face.
    const QColor knopf = palette().color(QPalette::Window);
    const QColor feld = palette().color(QPalette::Base);
    for (int k = 0; k < 4; ++k) {
        Shape1[k]->setVisible(jeSchleife);
        Label1[k]->setVisible(jeSchleife);
        // On the colour area: its text colour goes with it.
        hintergrund(Label1[k], kGruppenFarbe[k], QPalette::Window, false);
    }
    for (int k = 0; k < 3; ++k)
        hintergrund(lblText[k], jeSchleife ? kGruppenFarbe[k] : knopf, QPalette::Window, jeSchleife);
    for (int i = 0; i < kNummern; ++i) {
        const QColor farbe = kGruppenFarbe[schleifenGruppe(i)];
        hintergrund(chkLST[i], jeSchleife ? farbe : knopf, QPalette::Window, jeSchleife);
        hintergrund(lblNummer[i], jeSchleife ? farbe : knopf, QPalette::Window, false);
        // Number 0 keeps its background: every loop dials it.
        if (i != 0)
            hintergrund(txtNummer[i], jeSchleife ? farbe : feld, QPalette::Base);
    }
}

void frmRufnummern::schreiben(TADDaten &d) const
{
    for (int i = 0; i < kNummern; ++i)
        d.Rufnummer(i) = ohneRandLeer(txtNummer[i]->text());
}

QList<const Feld *> frmRufnummern::geschrieben() const
{
    return felderVon(&TADDaten::Rufnummer);
}

} // namespace tad::ui
