/*
 * Edits a main text as an ordered list of word numbers and picks one word for each of three loops.
 * m_liste holds the main text while it is edited: buttons, double clicks and selection changes
 * alter it, then call anzeigen(), which brings the widgets into line with it. The loops' words
 * stay in their bound boxes. Daten is only read here; schreiben() fills whichever record it is
 * handed, and anzuhoeren() uses it on a copy, so that listening follows edits not yet stored.
 */
#include "frmtexte.h"
#include "editorhelfer.h"
#include "feldsteuerelemente.h"
#include "core/model/feldtabelle.h"
#include "core/check/waehlfolge.h"
#include "core/model/programmzustand.h"
#include "gui/common/anhoerenknopf.h"
#include "gui/common/dialoge.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tad::ui {

namespace {

constexpr int kHilfe = 260;
constexpr int kRahmen[3] = {text::TexteSchleife1, text::TexteSchleife2, text::TexteSchleife3};

} // namespace

frmTexte::frmTexte() : EditorFenster(QStringLiteral("frmTexte"), text::TexteTitel, kHilfe)
{
    Frame6 = rahmen(QStringLiteral("Frame6"), text::TexteHaupttext, this);
    lstHauptTextQuelle = new QListWidget(Frame6);
    lstHauptTextQuelle->setObjectName(QStringLiteral("lstHauptTextQuelle"));
    beschriften(lstHauptTextQuelle, LadeText(text::TexteVerfuegbar));
    lstHauptTextZiel = new QListWidget(Frame6);
    lstHauptTextZiel->setObjectName(QStringLiteral("lstHauptTextZiel"));
    beschriften(lstHauptTextZiel, LadeText(text::TexteHaupttextWoerter));
    // Without a zugang text (0) the caption serves as accessible name too. Auto-default is off so
    // that Enter elsewhere in the dialog does not press one of these buttons.
    auto knopf = [this](const char *name, int text, int zugang = 0) {
        auto *k = new QPushButton(LadeText(text), Frame6);
        k->setObjectName(QString::fromLatin1(name));
        k->setAutoDefault(false);
        beschriften(k, zugang ? LadeText(zugang) : k->text());
        return k;
    };
    cmdHauptTextAdd = knopf("cmdHauptTextAdd", text::TexteAnhaengen, text::TexteWortAnhaengen);
    cmdHauptTextRemove = knopf("cmdHauptTextRemove", text::TexteEntfernen, text::TexteWortEntfernen);
    cmdHauptTextUp = knopf("cmdHauptTextUp", text::TexteNachOben);
    cmdHauptTextDown = knopf("cmdHauptTextDown", text::TexteNachUnten);
    cmdHauptTextClear = knopf("cmdHauptTextClear", text::TexteAllesLoeschen);
    txtHauptText = new QLineEdit(Frame6);
    txtHauptText->setObjectName(QStringLiteral("txtHauptText"));
    txtHauptText->setReadOnly(true);
    beschriften(txtHauptText, LadeText(text::TexteVorschau));

    // The button gets a callback, not a list of words, so each request sees the dialog as it
    // stands at that moment.
    cmdAnhoeren = new AnhoerenKnopf([this] { return anzuhoeren(); }, Frame6);
    lblSynthetisch = new QLabel(LadeText(text::AnhoerenSynthetisch), Frame6);
    lblSynthetisch->setObjectName(QStringLiteral("lblSynthetisch"));
    lblSynthetisch->setTextFormat(Qt::PlainText);
    lblSynthetisch->setWordWrap(true);

    // Tab follows the picture: words, buttons, the text, its preview, listening.
    QWidget *vorher = lstHauptTextQuelle;
    // Each widget is chained to the one before it. Left alone, Tab would follow the order of
    // creation and reach the target list before the buttons.
    for (QWidget *w : std::initializer_list<QWidget *>{cmdHauptTextAdd, cmdHauptTextRemove, cmdHauptTextUp,
                                                       cmdHauptTextDown, cmdHauptTextClear, lstHauptTextZiel,
                                                       txtHauptText, cmdAnhoeren}) {
        setTabOrder(vorher, w);
        vorher = w;
    }

    auto *knoepfe = new QVBoxLayout;
    knoepfe->addStretch();
    for (QPushButton *k : {cmdHauptTextAdd, cmdHauptTextRemove, cmdHauptTextUp, cmdHauptTextDown, cmdHauptTextClear})
        knoepfe->addWidget(k);
    knoepfe->addStretch();
    auto *haupt = new QGridLayout(Frame6);
    haupt->addWidget(lstHauptTextQuelle, 0, 0);
    haupt->addLayout(knoepfe, 0, 1);
    haupt->addWidget(lstHauptTextZiel, 0, 2);
    haupt->addWidget(txtHauptText, 1, 0, 1, 3);
    auto *hoeren = new QHBoxLayout;
    hoeren->addWidget(cmdAnhoeren);
    hoeren->addWidget(lblSynthetisch, 1);
    haupt->addLayout(hoeren, 2, 0, 1, 3);

    // A stored number outside the vocabulary (0, 200..254 from a foreign
    // file) is shown by its number, kept unless another word is chosen.
    const QStringList &wh = gWortHaupt, &ws = gWortSchleife;
    auto *schleifen = new QHBoxLayout;
    // The arrays count from 0, the loops from 1: i = 2 gives cboText[2], named cboText_3 and bound
    // to element 3 of Schleifentext.
    for (int i = 0; i < 3; ++i) {
        fraSchleifenText[i] = rahmen(QStringLiteral("fraSchleifenText_%1").arg(i + 1), kRahmen[i], this);
        cboText[i] = new Auswahlfeld(feldVon(&TADDaten::Schleifentext), i + 1, QStringLiteral("cboText_%1").arg(i + 1),
                                     1, fraSchleifenText[i]);
        cboText[i]->addItems(ws);
        // ws refers to the global vocabulary, but the capture copies the list, so foreign numbers
        // are named from the same words the box was filled with.
        cboText[i]->fremdBenennen([ws](int n) { return wortText(n, ws); });
        beschriften(cboText[i], fraSchleifenText[i]->title());
        // The spoken text includes the loops' words, so a new choice must refresh the listening
        // button as well. The button has to exist by now, as laden() below can already change the
        // index.
        connect(cboText[i], &QComboBox::currentIndexChanged, this, [this] { cmdAnhoeren->aktualisieren(); });
        (new QVBoxLayout(fraSchleifenText[i]))->addWidget(cboText[i]);
        schleifen->addWidget(fraSchleifenText[i]);
    }
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QIcon(QStringLiteral(":/pictures/tad-remote.svg")).pixmap(64, 64));
    beschriften(Image1, windowTitle());
    schleifen->addWidget(Image1);
    inhalt()->addWidget(Frame6, 1);
    inhalt()->addLayout(schleifen);

    // The record is shown before the main text's signals are connected, so that filling the lists
    // does not count as an edit by the user.
    laden();
    lstHauptTextQuelle->addItems(wh);
    // With a first row current, Add has a word to work on at once. In an empty vocabulary the
    // current row stays -1, which hinzufuegen() answers with a beep.
    lstHauptTextQuelle->setCurrentRow(0);
    m_liste = HaupttextListe::ausDaten(Daten);
    anzeigen();

    connect(cmdHauptTextAdd, &QPushButton::clicked, this, &frmTexte::hinzufuegen);
    // A double click gets here even while the matching button is greyed, so both slots must cope
    // with a list that refuses the change.
    connect(lstHauptTextQuelle, &QListWidget::itemDoubleClicked, this, &frmTexte::hinzufuegen);
    connect(cmdHauptTextRemove, &QPushButton::clicked, this, &frmTexte::entfernen);
    connect(lstHauptTextZiel, &QListWidget::itemDoubleClicked, this, &frmTexte::entfernen);
    connect(cmdHauptTextUp, &QPushButton::clicked, this, [this] {
        m_liste.hoch();
        anzeigen();
    });
    connect(cmdHauptTextDown, &QPushButton::clicked, this, [this] {
        m_liste.runter();
        anzeigen();
    });
    connect(cmdHauptTextClear, &QPushButton::clicked, this, [this] {
        m_liste.leeren();
        anzeigen();
    });
    connect(lstHauptTextZiel, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_zeigt)
            return;
        // The selected items are asked, not the current row, because clearSelection() leaves the
        // current row standing. No selection is passed on as -1.
        const QList<QListWidgetItem *> s = lstHauptTextZiel->selectedItems();
        m_liste.waehlen(s.isEmpty() ? -1 : lstHauptTextZiel->row(s.first()));
        anzeigen();
    });
}

void frmTexte::hinzufuegen()
{
    // Rows count from 0 and word numbers from 1, so row 4 adds word 5. Row -1 (nothing current)
    // stops at the first test and never reaches the list.
    const int zeile = lstHauptTextQuelle->currentRow();
    if (zeile < 0 || !m_liste.hinzufuegen(zeile + 1))
        piep();
    anzeigen();
}

void frmTexte::entfernen()
{
    if (!m_liste.entfernen())
        piep();
    anzeigen();
}

void frmTexte::anzeigen()
{
    // Clearing, filling and selecting below make the list widget signal selection changes. The
    // flag keeps its handler from writing such a passing state, -1 after clear() for instance,
    // back into m_liste and from calling this method again.
    m_zeigt = true;
    const QStringList &wh = gWortHaupt;
    QStringList woerter;
    for (int n : m_liste.nummern())
        woerter << wortText(n, wh);
    QStringList bisher;
    for (int i = 0; i < lstHauptTextZiel->count(); ++i)
        bisher << lstHauptTextZiel->item(i)->text();
    // The items are rebuilt only when the words differ. After a mere change of selection they
    // stay, as clear() would delete them while the widget is still handling the click on one of
    // them.
    if (bisher != woerter) {
        lstHauptTextZiel->clear();
        lstHauptTextZiel->addItems(woerter);
    }
    if (m_liste.auswahl() >= 0)
        lstHauptTextZiel->setCurrentRow(m_liste.auswahl(), QItemSelectionModel::ClearAndSelect);
    else
        lstHauptTextZiel->clearSelection();
    cmdHauptTextAdd->setEnabled(m_liste.addAktiv());
    cmdHauptTextRemove->setEnabled(m_liste.removeAktiv());
    cmdHauptTextUp->setEnabled(m_liste.upAktiv());
    cmdHauptTextDown->setEnabled(m_liste.downAktiv());
    txtHauptText->setText(haupttextVorschau(m_liste.nummern(), wh));
    // Comes after m_liste has its new state, since the button's callback reads the words from
    // there.
    cmdAnhoeren->aktualisieren();
    m_zeigt = false;
}

QStringList frmTexte::anzuhoeren() const
{
    // A copy takes the edits: first the loops' words from their boxes, then the main text through
    // schreiben(). Daten stays untouched, so Cancel still discards everything after listening.
    TADDaten d = Daten;
    for (const Auswahlfeld *c : cboText)
        if (c)   // asked while the dialog is still being built, too
            c->schreiben(d);
    schreiben(d);
    return anhoerWorte(d, zustand().vokabular(), std::nullopt);
}

void frmTexte::schreiben(TADDaten &d) const
{
    // Only the main text is written here, as it has no bound box of its own. geschrieben() names
    // the same field and has to change together with this method.
    d.Haupttext = haupttextSpeichern(m_liste.nummern(), gWortHaupt);
}

QList<const Feld *> frmTexte::geschrieben() const
{
    return felderVon(&TADDaten::Haupttext);
}

} // namespace tad::ui
