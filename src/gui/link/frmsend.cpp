/*
 * Builds the dialog that programs a unit and runs the core's transfer, m_ablauf, which reaches the
 * display, the check box and the result window through Seite. The constructor opens the port, and
 * ablauf() then executes the transfer and either closes the window or leaves only cmdOk. Seite
 * keeps m_laeuft up to date as the phases change, and cmdCancel_Click() uses it to decide whether
 * the unit must be told of a cancel or the window just closes.
 */
#include "frmsend.h"
#include "core/link/codepruefen.h"
#include "core/model/dateibefehle.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/uebertragung/programmstand.h"
#include "fensterbedienung.h"
#include "frmpin.h"
#include "frmpruefung.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"
#include "gui/common/quickinfo.h"
#include "sendeanzeige.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tad::ui {

namespace {
constexpr int kBreite = 6705, kHoehe = 2000, kHoeheExperte = 3675; // twips
} // namespace

// The window as the programming's front end: its display, its check box
// and the check's result window.
class frmSend::Seite final : public Fensterbedienung {
public:
    explicit Seite(frmSend &w) : m_w(w) {}

    bool tastenSenden(Verbindung &v, const Taktauftrag &a) override { return m_w.m_anzeige->senden(v, a); }
    void echo(const QString &t) override { m_w.m_anzeige->echo(t); }
    void verbunden(Verbindung &) override { m_w.m_laeuft = true; }
    // m_laeuft is cleared before the base class takes the code, so a cancel from here on only
    // closes the window.
    void codeUebernehmen(const QString &code) override
    {
        m_w.m_laeuft = false;
        Fensterbedienung::codeUebernehmen(code);
    }
    // Read when the transfer asks, so the user can still change the box while the keys go out.
    bool pruefenGewuenscht() override { return m_w.chkPruefen->isChecked(); }
    // Cancel reaches the check's read as it reaches the keys.
    void pruefungBeginnt() override
    {
        // The choice has been used by now; a change would no longer affect this run.
        m_w.chkPruefen->setEnabled(false);
        m_w.setCursor(Qt::BusyCursor);
        m_w.m_laeuft = true;
    }
    void pruefungEndet() override
    {
        m_w.m_laeuft = false;
        m_w.unsetCursor();
    }
    void pruefungZeigen(const Pruefbericht &p) override
    {
        // The result window is a child of this one and runs modally, so the transfer continues
        // only after it is closed.
        frmPruefung ergebnis(p.gesendet, p.stufe, p.ergebnis.zeilen, p.zeit, &m_w);
        ueberHauptfensterMitte(ergebnis);
        ergebnis.exec();
    }

private:
    frmSend &m_w;
};

// As members are initialised in declaration order, m_seite must stay declared before m_ablauf,
// which takes a reference to it.
frmSend::frmSend(const QString &code, QWidget *e)
    : Uebertragungsfenster(e), m_anzeige(new Sendeanzeige(text::SendenGesamtzeit, text::SendenRestzeit, this)), m_seite(std::make_unique<Seite>(*this)),
      m_ablauf(*m_seite, {programmStand(gPortOnline), code, aktuelleDatei()})
{
    setObjectName(QStringLiteral("frmSend"));
    setWindowTitle(LadeText(text::SendenTitel));
    m_anzeige->txtOutput()->setAccessibleName(windowTitle());
    cmdOk = new QPushButton(LadeText(text::Fertig), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(LadeText(text::Abbruch), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdOk->hide();
    chkPruefen = new QCheckBox(LadeText(text::NachProgrammierenPruefen), this);
    chkPruefen->setObjectName(QStringLiteral("chkPruefen"));
    chkPruefen->setAccessibleName(ohneKuerzel(chkPruefen->text()));
    // Set before the signal is connected, so that showing the stored setting does not write it
    // back.
    chkPruefen->setChecked(nachProgrammierenPruefen());
    connect(chkPruefen, &QCheckBox::toggled, this, [](bool an) { nachProgrammierenPruefenSchreiben(an); });
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSend::cmdCancel_Click);

    auto *knoepfe = new QVBoxLayout;
    knoepfe->addWidget(cmdOk);
    knoepfe->addWidget(cmdCancel);
    knoepfe->addStretch();
    auto *oben = new QHBoxLayout;
    oben->addWidget(m_anzeige, 1);
    oben->addLayout(knoepfe);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(oben, 1);
    lay->addWidget(chkPruefen);
    groesseFestlegen(kBreite, gExperte ? kHoeheExperte : kHoehe);
    m_ablauf.oeffnen();
}

// Seite is complete only in this source, and deleting it through the unique_ptr needs that.
frmSend::~frmSend() = default;

void frmSend::ablauf()
{
    TipAus();
    const bool programmiert = m_ablauf.ausfuehren().programmiert;
    m_laeuft = false;
    if (!programmiert) {
        // The base class is called directly: the window's own reject() is the cancel command, and
        // the transfer has already ended.
        QDialog::reject();
        return;
    }
    cmdOk->show();
    cmdCancel->hide();
    cmdOk->setDefault(true);
    cmdOk->setFocus();
}

// m_abbruch lets the cancel go to the unit once only, even when the user presses again while it is
// being sent. When nothing is running, the window closes without touching the line.
void frmSend::cmdCancel_Click()
{
    if (m_laeuft && !m_abbruch) {
        m_abbruch = true;
        m_anzeige->abbrechen(m_ablauf.austausch().verbindung());
    }
    QDialog::reject();
}

// Escape and the title bar's close button arrive here, so they take the same path as cmdCancel.
void frmSend::reject() { cmdCancel_Click(); }

void frmSend::zeigen(const QString &code)
{
    frmSend dlg(code, dialogEltern());
    modalZeigen(dlg);
}

// The send window opens only for a code that CodePruefen() answers with 0; a dismissed entry or
// another result ends the command.
void ProgrammierenLokal()
{
    const std::optional<QString> code = frmPin::abfragen();
    if (code && CodePruefen(*code) == 0)
        frmSend::zeigen(*code);
}

} // namespace tad::ui
