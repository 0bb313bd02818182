#include "frmreceive.h"
#include "frmpin.h"
#include "linkbefehle.h"
#include "uebertragungsbild.h"
#include "core/link/datenblock.h"
#include "core/link/ruecklesen.h"
#include "core/model/programmzustand.h"
#include "core/model/sicherungen.h"
#include "core/model/stringtabelle.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"
#include "gui/common/quickinfo.h"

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

QWidget *eltern() { return hauptfenster() ? hauptfenster()->fenster() : nullptr; }

QPushButton *knopf(const QString &name, int text, QWidget *e)
{
    auto *k = new QPushButton(LadeText(text), e);
    k->setObjectName(name);
    return k;
}
} // namespace

frmReceive::frmReceive(QWidget *e, bool uebernehmen, quint8 stufe)
    : Uebertragungsfenster(e), m_bild(new Uebertragungsbild(this)), m_austausch(leitungsFehlerBox),
      m_uebernehmen(uebernehmen), m_stufe(stufe != 0 ? stufe : gFirmware),
      m_vokabular(m_stufe == gFirmware ? zustand().vokabular()
                                       : vokabularFuer(m_stufe, Stringtabelle::eingebaut(), gSprache))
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
    connect(cmdOk, &QPushButton::clicked, this, &frmReceive::cmdOk_Click);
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
    m_portFehler = portOeffnen(m_austausch, text::EmpfangOeffnungsfehler);
    if (!m_portFehler.isEmpty())
        return;
    // After the link's own handler, which has put the characters into the
    // buffer by then.
    connect(&m_austausch.port(), &QIODevice::readyRead, this, &frmReceive::anzeigen);
    m_empfang = true;
    m_timer3.setInterval(kSchritt);
    connect(&m_timer3, &QTimer::timeout, this, &frmReceive::schritt);
    m_timer3.start();
    m_position = kAnzahl;
    m_bild->BubbleMove(m_position, kAnzahl);
    m_bild->lampeZeigen(false);
}

// The bubble walks from the unit to the PC in ten steps, over and over.
void frmReceive::schritt()
{
    m_bild->BubbleMove(m_position, kAnzahl);
    m_position -= kAnzahl / 10;
    if (m_position < 0)
        m_position = kAnzahl;
}

void frmReceive::anzeigen()
{
    if (m_empfang && txtInput->isVisible())
        txtInput->setPlainText(empfangsText(codeVerdeckt(m_austausch.verbindung().puffer(), m_stufe)));
}

void frmReceive::ablauf()
{
    TipAus();
    if (!m_portFehler.isEmpty()) {
        eintragen(false, m_portFehler);
        QDialog::reject();
        return;
    }
    setCursor(Qt::BusyCursor);
    datenAnfordern(m_austausch.verbindung(), m_stufe);
    if (!m_empfang)
        return;
    unsetCursor();
    if (m_austausch.geraetVerloren()) {
        m_empfang = false;
        m_timer3.stop();
        const QString text = meldungVerbindungVerloren(Verlustfolge::NichtsGelesen);
        linkMeldung(Symbol::Stop, LadeText(text::VerbindungVerlorenTitel), text);
        eintragen(false, text);
        QDialog::reject();
        return;
    }
    m_timer3.stop();
    m_bild->BubbleMove(0, kAnzahl);
    m_bild->lampeZeigen(true);
    cmdOk->setEnabled(true);
    cmdOk->setDefault(true);
    cmdOk->setFocus();
}

void frmReceive::cmdOk_Click()
{
    m_empfang = false;
    Verbindung &v = m_austausch.verbindung();
    v.stop();
    const QByteArray puffer = v.puffer();
    v.puffer().clear();
    Lesefragen fragen;
    fragen.versionAbweichend = [this](int version) {
        linkMeldung(Symbol::Stop, programmTitel(), meldungVersionAbweichend(m_stufe, version));
    };
    fragen.code = &frmPin::abfragen;
    const Rueckleseergebnis r = empfangUebernehmen(puffer, Daten, m_stufe, m_vokabular, fragen);
    if (r.status == RueckleseStatus::KeineDaten) {
        keineGueltigenDatenMelden();
        eintragen(false, meldungKeineGueltigenDaten());
    } else if (r.status == RueckleseStatus::CodeFalsch) {
        linkMeldung(Symbol::Ausrufezeichen, LadeText(text::EmpfangZugriffsschutz),
                    LadeText(text::EmpfangCodeAbgelehnt));
        eintragen(false, LadeText(text::EmpfangCodeAbgelehnt));
    } else {
        if (!r.korrekturen.isEmpty())
            linkMeldung(Symbol::Ausrufezeichen, programmTitel(), meldungUebernahmeKorrigiert(r.korrekturen));
        datenNehmen(r.daten);
    }
    accept();
}

void frmReceive::datenNehmen(const TADDaten &d)
{
    const QString sicherung = sicherungBehalten(d, m_stufe, SicherungsAktion::Gelesen);
    if (m_uebernehmen)
        zustand().datenErsetzen(d);
    m_gelesen = d;
    eintragen(true, QString(), sicherung);
}

void frmReceive::eintragen(bool erledigt, const QString &meldung, const QString &sicherung)
{
    if (m_eingetragen)
        return;
    m_eingetragen = true;
    journalEintragen(m_uebernehmen ? Vorgang::Ruecklesen : Vorgang::Vergleichen, erledigt, meldung, m_stufe, sicherung);
}

void frmReceive::cmdHex_Click()
{
    txtInput->setPlainText(hexAnsicht(codeVerdeckt(m_austausch.verbindung().puffer(), m_stufe)));
}

void frmReceive::reject()
{
    // Cancelled while the data came or before they were taken.
    if (m_portFehler.isEmpty())
        eintragen(false, LadeText(text::VomBenutzerAbgebrochen));
    m_empfang = false;
    m_austausch.verbindung().stop();
    m_austausch.verbindung().puffer().clear();
    QDialog::reject();
}

void frmReceive::zeigen()
{
    frmReceive dlg(eltern());
    modalZeigen(dlg);
}

std::optional<TADDaten> frmReceive::lesen(quint8 stufe)
{
    const Hauptsperre sperre;
    frmReceive dlg(eltern(), false, stufe);
    ueberHauptfensterMitte(dlg);
    dlg.exec();
    return dlg.gelesen();
}

void RuecklesenLokal() { frmReceive::zeigen(); }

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
