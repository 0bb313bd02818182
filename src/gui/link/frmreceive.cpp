/*
 * Builds the dialog for reading a unit's settings and drives the core's transfer, m_ablauf, which
 * calls back into Seite for the pointer, the animation and the wait for cmdOk. The constructor
 * opens the port and starts the animation; ablauf() runs the transfer and closes the window
 * according to its result. Both run under m_empfang, which lets arriving bytes refresh the text
 * box until the data are taken or the window is cancelled. The record ends in m_gelesen, from
 * which lesen() hands it to the compare command.
 */
#include "frmreceive.h"
#include "core/link/ruecklesen.h"
#include "core/model/dateibefehle.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/uebertragung/programmstand.h"
#include "fensterbedienung.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"
#include "gui/common/quickinfo.h"
#include "linkbefehle.h"
#include "uebertragungsbild.h"

#include <QEventLoop>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tad::ui {

namespace {
constexpr int kBreite = 7365, kHoehe = 2000, kBreiteExperte = 9384, kHoeheExperte = 6216; // twips
constexpr int kAnzahl = 255;      // the animation's scale
constexpr int kSchritt = 100;     // ms per animation step

QPushButton *knopf(const QString &name, int text, QWidget *e)
{
    auto *k = new QPushButton(LadeText(text), e);
    k->setObjectName(name);
    return k;
}

// The record a read at level stufe (0: the program's) goes over.
Rueckleseauftrag auftrag(bool uebernehmen, quint8 stufe)
{
    Rueckleseauftrag a;
    a.vorgang = uebernehmen ? Vorgang::Ruecklesen : Vorgang::Vergleichen;
    a.stand = programmStand(gPortOnline);
    // Level and vocabulary are replaced together, because the word numbers of the record count in
    // the vocabulary of its level. With 0 or the program's own level, programmStand() already
    // fits.
    if (stufe != 0 && stufe != gFirmware) {
        a.stand.stufe = stufe;
        a.stand.vokabular = vokabularFuer(stufe, Stringtabelle::eingebaut(), gSprache);
    }
    a.datei = aktuelleDatei();
    return a;
}
} // namespace

// The window as the read-back's front end: the busy pointer while the
// blocks come, then "Fertig" to evaluate them; its cancel closes it
// without a message.
class frmReceive::Seite final : public Fensterbedienung {
public:
    explicit Seite(frmReceive &w) : m_w(w) {}

    void abgebrochen(const Mitteilung &) override {}
    void empfangBeginnt() override { m_w.setCursor(Qt::BusyCursor); }
    void empfangEndet() override
    {
        m_w.unsetCursor();
        m_w.m_timer3.stop();
    }
    // Holds the transfer in a local event loop until the user decides: cmdOk ends it with 1,
    // closing the window with 0. cmdOk has no other connection, so it does nothing outside this
    // wait.
    bool empfangBestaetigt() override
    {
        // Position 0 is the PC's end of the line: the bubble comes to rest there.
        m_w.m_bild->BubbleMove(0, kAnzahl);
        m_w.m_bild->lampeZeigen(true);
        m_w.cmdOk->setEnabled(true);
        m_w.cmdOk->setDefault(true);
        m_w.cmdOk->setFocus();
        QEventLoop warten;
        connect(m_w.cmdOk, &QPushButton::clicked, &warten, [&warten] { warten.exit(1); });
        connect(&m_w, &QDialog::finished, &warten, [&warten] { warten.exit(0); });
        // The visibility test must come before exec(): a window closed earlier has already emitted
        // finished, and the loop would then wait for a signal that does not come again.
        const bool fertig = m_w.isVisible() && warten.exec() == 1;
        m_w.m_empfang = false;
        return fertig;
    }

private:
    frmReceive &m_w;
};

// m_seite is declared before m_ablauf, so it exists when m_ablauf receives it and is destroyed
// after it. Keep that order in the class.
frmReceive::frmReceive(QWidget *e, bool uebernehmen, quint8 stufe)
    : Uebertragungsfenster(e), m_bild(new Uebertragungsbild(this)), m_seite(std::make_unique<Seite>(*this)),
      m_ablauf(*m_seite, auftrag(uebernehmen, stufe))
{
    setObjectName(QStringLiteral("frmReceive"));
    setWindowTitle(LadeText(text::EmpfangTitel));
    cmdOk = knopf(QStringLiteral("cmdOk"), text::Fertig, this);
    cmdCancel = knopf(QStringLiteral("cmdCancel"), text::Abbruch, this);
    cmdHex = knopf(QStringLiteral("cmdHex"), text::EmpfangHex, this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtInput = new QPlainTextEdit(this);
    txtInput->setObjectName(QStringLiteral("txtInput"));
    txtInput->setReadOnly(true);
    txtInput->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtInput->setAccessibleName(windowTitle());
    txtInput->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtInput->setVisible(gExperte);
    cmdHex->setVisible(gExperte);
    cmdOk->setEnabled(false);
    connect(cmdCancel, &QPushButton::clicked, this, &frmReceive::reject);
    connect(cmdHex, &QPushButton::clicked, this, &frmReceive::cmdHex_Click);

    auto *knoepfe = new QVBoxLayout;
    knoepfe->addWidget(cmdOk);
    knoepfe->addWidget(cmdCancel);
    knoepfe->addWidget(cmdHex);
    knoepfe->addStretch();
    auto *links = new QVBoxLayout;
    links->addWidget(m_bild);
    links->addWidget(Label1);
    links->addWidget(txtInput, 1);
    auto *lay = new QHBoxLayout(this);
    lay->addLayout(links, 1);
    lay->addLayout(knoepfe);
    groesseFestlegen(gExperte ? kBreiteExperte : kBreite, gExperte ? kHoeheExperte : kHoehe);
    // When the port does not open, the window is complete but idle: no timer runs and m_empfang
    // stays false.
    if (!m_ablauf.oeffnen())
        return;
    // After the link's own handler, which has put the characters into the
    // buffer by then.
    connect(&m_ablauf.austausch().port(), &QIODevice::readyRead, this, &frmReceive::anzeigen);
    m_empfang = true;
    m_timer3.setInterval(kSchritt);
    connect(&m_timer3, &QTimer::timeout, this, &frmReceive::schritt);
    m_timer3.start();
    m_position = kAnzahl;
    m_bild->BubbleMove(m_position, kAnzahl);
    m_bild->lampeZeigen(false);
}

// Defined here because the unique_ptr needs the complete Seite to delete it, and the header only
// declares that class.
frmReceive::~frmReceive() = default;

// The bubble walks from the unit to the PC in ten steps, over and over.
void frmReceive::schritt()
{
    m_bild->BubbleMove(m_position, kAnzahl);
    // 255 / 10 is 25 in integers, so the position runs 255, 230 and so on down to 5; the next
    // value, -20, wraps to 255.
    m_position -= kAnzahl / 10;
    if (m_position < 0)
        m_position = kAnzahl;
}

// Rewrites the whole box from the buffer at each arrival, so a hex view chosen during reception
// gives way to text with the next bytes.
void frmReceive::anzeigen()
{
    if (m_empfang && txtInput->isVisible())
        txtInput->setPlainText(
            empfangsText(codeVerdeckt(m_ablauf.austausch().verbindung().puffer(), m_ablauf.stufe())));
}

void frmReceive::ablauf()
{
    TipAus();
    m_gelesen = m_ablauf.ausfuehren();
    m_empfang = false;
    // A cancel has already closed the window through reject(); closing it again here would be a
    // second result.
    if (!isVisible())
        return;
    if (m_gelesen)
        accept();
    else
        QDialog::reject();
}

void frmReceive::cmdHex_Click()
{
    txtInput->setPlainText(hexAnsicht(codeVerdeckt(m_ablauf.austausch().verbindung().puffer(), m_ablauf.stufe())));
}

// Order matters: the transfer is told to stop first, then the base class closes the window, whose
// finished signal releases the wait in empfangBestaetigt().
void frmReceive::reject()
{
    // Cancelled while the data came or before they were taken.
    m_empfang = false;
    m_ablauf.abbrechen();
    QDialog::reject();
}

void frmReceive::zeigen()
{
    frmReceive dlg(dialogEltern());
    modalZeigen(dlg);
}

// The record is returned by value, since dlg and its m_gelesen end with this function.
std::optional<TADDaten> frmReceive::lesen(quint8 stufe)
{
    const Hauptsperre sperre;
    frmReceive dlg(dialogEltern(), false, stufe);
    ueberHauptfensterMitte(dlg);
    dlg.exec();
    return dlg.gelesen();
}

void RuecklesenLokal() { frmReceive::zeigen(); }

// Port, level and record are obtained in turn, and the first one that fails gives nothing. The
// level read is passed on to the window and returned with the record, so both refer to the same
// vocabulary.
std::optional<Geraetestand> geraetLesenOhneUebernahme()
{
    TipAus();
    const Hauptsperre sperre;
    if (portOnlinePruefen())
        if (const std::optional<quint8> q = firmwareVorVergleich())
            if (const std::optional<TADDaten> d = frmReceive::lesen(*q))
                return Geraetestand{*d, *q};
    return std::nullopt;
}

} // namespace tad::ui
