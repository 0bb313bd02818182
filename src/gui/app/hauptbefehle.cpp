// The commands of the main window's menus and buttons, and ending the
// program. The bars that run them are built in hauptleisten.cpp.

#include "frmmditad.h"
#include "gui/common/dialoge.h"
#include "gui/common/fensterposition.h"
#include "frmsicherungen.h"
#include "frmueber.h"
#include "frmvergleich.h"
#include "gui/check/frmeinstellungenpruefen.h"
#include "gui/common/quickinfo.h"
#include "gui/link/frmreceive.h"
#include "gui/link/frmsend.h"
#include "gui/link/linkbefehle.h"
#include "gui/print/druckbefehle.h"
#include "gui/editors/editoren.h"
#include "gui/register/frmanlagen.h"
#include "gui/register/frmverlauf.h"
#include "gui/register/frmregisterwahl.h"
#include "gui/remote/fernprogrammierung.h"
#include "core/model/dateibefehle.h"
#include "core/model/feldgrenzen.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/sicherungen.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "core/model/werkscode.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTextStream>
#include <QTimer>

namespace tad::ui {

namespace {
// A box of the main window's own, under the program title.
Antwort melden(QWidget *fenster, Symbol symbol, const QString &text, Knoepfe knoepfe = Knoepfe::Ok)
{
    Meldung m;
    m.symbol = symbol;
    m.titel = programmTitel();
    m.text = text;
    m.knoepfe = knoepfe;
    return meldung(fenster, m);
}
} // namespace

void frmMDITAD::mnuLoad_Click()
{
    TipAus();
    // Loading replaces the record: unsaved edits are not thrown away unasked.
    if (!ungespeichertePruefen())
        return;
    if (const std::optional<QString> pfad = m_dateiwahl.laden(this))
        dateiLaden(*pfad);
}

bool frmMDITAD::dateiLaden(const QString &pfad)
{
    m_dateiwahl.gewaehlt(pfad);
    LadeAblauf ablauf = firmwareLadeAblauf();
    ablauf.uebernommen = [this, &pfad] { txtStatus->setText(pfad); };
    const LadeErgebnis e = DateiLaden(pfad, ablauf);
    if (e.status != LadeStatus::Ok) {
        ladeFehlerZeigen(this, pfad, e);
        return false;
    }
    // Values no unit takes were brought into range: the user checks them.
    if (!e.korrekturen.isEmpty())
        melden(this, Symbol::Ausrufezeichen, meldungKorrigiert(e.korrekturen));
    anlageGeoeffnet();
    return true;
}

void frmMDITAD::anlageGeoeffnet()
{
    const QList<Oeffnung> andere = m_anwesenheit.oeffnen(aktuelleDatei());
    if (andere.isEmpty())
        return;
    QStringList zeilen;
    for (const Oeffnung &o : andere)
        zeilen << oeffnungText(o);
    zeilen << QString() << LadeText(text::AnlageSchonGeoeffnetRat);
    Meldung m;
    m.symbol = Symbol::Information;
    m.titel = LadeText(text::AnlageSchonGeoeffnetTitel);
    m.text = zeilen.join(QLatin1Char('\n'));
    meldung(this, m);
}

void frmMDITAD::mnuRegisterwahl_Click()
{
    TipAus();
    RegisterwahlZeigen();
}

Anlagenbefehle frmMDITAD::anlagenbefehle(bool *neu)
{
    Anlagenbefehle befehle;
    befehle.oeffnen = [this](const QString &pfad) { return ungespeichertePruefen() && dateiLaden(pfad); };
    befehle.neu = [this, neu](const QString &ordner) { return *neu = neueAnlage(ordner); };
    befehle.standOeffnen = [this](const QString &pfad) { return sicherungLaden(pfad); };
    return befehle;
}

void frmMDITAD::mnuAnlagen_Click()
{
    TipAus();
    bool neu = false;
    const Anlagenbefehle befehle = anlagenbefehle(&neu);
    // The folder of the last file loaded while the settings name none.
    const QString ersatz = aktuelleDatei().isEmpty() ? m_dateiwahl.zuletztOrdner()
                                                      : QFileInfo(aktuelleDatei()).absolutePath();
    {
        frmAnlagen dlg(this, befehle, ersatz);
        ueberHauptfensterMitte(dlg);
        if (dlg.exec() != QDialog::Accepted)
            return;
    }
    // A new installation begins with its customer.
    if (neu)
        EditorZeigen(Editor::Kundendaten);
}

bool frmMDITAD::neueAnlage(const QString &ordner)
{
    if (!ungespeichertePruefen())
        return false;
    Dateiwahl wahl = m_dateiwahl;
    wahl.gewaehlt(QDir(ordner).filePath(LadeText(text::NeueAnlage) + QStringLiteral(".dat")));
    wahl.neuVorschlagen(LadeText(text::NeueAnlage));
    const std::optional<QString> pfad = wahl.speichern(this);
    if (!pfad)
        return false;
    DatenStandard();
    QString fehler;
    if (!DateiSpeichern(*pfad, &fehler)) {
        dateiFehlerZeigen(this, meldungSchreibfehler(*pfad, fehler));
        return false;
    }
    m_dateiwahl = wahl;
    txtStatus->setText(*pfad);
    anlageGeoeffnet();
    return true;
}

void frmMDITAD::mnuVergleichen_Click()
{
    TipAus();
    // The file compared with is not the one Save offers next.
    Dateiwahl wahl = m_dateiwahl;
    // The file compared with is not loaded: its choice says so in its title.
    frmVergleich dlg(this, [this, &wahl] { return wahl.laden(this, LadeText(text::VergleichDateiTitel)); },
                     [] { return geraetLesenOhneUebernahme(); });
    dlg.exec();
}

void frmMDITAD::mnuSicherungen_Click()
{
    TipAus();
    QString pfad;
    {
        frmSicherungen dlg(this);
        if (dlg.exec() != QDialog::Accepted)
            return;
        pfad = dlg.gewaehlt();
    }
    sicherungLaden(pfad);
}

bool frmMDITAD::sicherungLaden(const QString &pfad)
{
    if (!ungespeichertePruefen())
        return false;
    // Loaded as Load does, but Save offers neither the backup nor the file
    // loaded before (another customer's, perhaps): a new one named after
    // the backup's customer.
    const Dateiwahl vorher = m_dateiwahl;
    const bool geladen = dateiLaden(pfad);
    m_dateiwahl = vorher;
    if (geladen) {
        // The record has no file of its own: the journal names none for it.
        dateiVergessen();
        anlageGeoeffnet();
        m_dateiwahl.neuVorschlagen(Daten.KdBezeichnung.trimmed());
    }
    return geladen;
}

void frmMDITAD::mnuVerlauf_Click()
{
    TipAus();
    if (aktuelleDatei().isEmpty()) {
        melden(this, Symbol::Information, LadeText(text::VerlaufOhneDatei));
        return;
    }
    bool neu = false;
    frmVerlauf dlg(this, aktuelleDatei(), anlagenbefehle(&neu));
    ueberHauptfensterMitte(dlg);
    dlg.exec();
}

void frmMDITAD::mnuSave_Click()
{
    TipAus();
    speichern();
}

bool frmMDITAD::speichern()
{
    std::optional<QString> pfad;
    for (;;) {
        pfad = m_dateiwahl.speichern(this);
        if (!pfad)
            return false;
        // The file dialog's overwrite question does not know that another
        // program changed the file since: this one names the change. "No"
        // goes back to the choice, as the dialog's own question does.
        const Fremdaenderung a = DateiFremdGeaendert(*pfad);
        if (!a.geaendert() || melden(this, Symbol::Frage, meldungFremdGeaendert(*pfad, a), Knoepfe::JaNein) == Antwort::Ja)
            break;
    }
    QString fehler;
    if (DateiSpeichern(*pfad, &fehler)) {
        txtStatus->setText(*pfad);
        anlageGeoeffnet();
        return true;
    }
    dateiFehlerZeigen(this, meldungSchreibfehler(*pfad, fehler));
    return false;
}

void frmMDITAD::mnuPFont_Click() { PrinterFontWahl(); }

void frmMDITAD::mnuDruckGrafik_Click() { druckGrafik(this, uebersichtBild(), txtStatus->text()); }
void frmMDITAD::mnuDruckText_Click() { druckText(this, txtStatus->text()); }
void frmMDITAD::mnuVorschauGrafik_Click() { vorschauGrafik(this, uebersichtBild()); }
void frmMDITAD::mnuVorschauText_Click() { vorschauText(this, txtStatus->text()); }

void frmMDITAD::mitSchnittstelle(const std::function<void()> &arbeit)
{
    TipAus();
    const Hauptsperre sperre(this);
    if (portOnlinePruefen())
        arbeit();
}

void frmMDITAD::mnuPruefen_Click()
{
    TipAus();
    frmEinstellungenPruefen::zeigen();
}

void frmMDITAD::mnuSend_Click()
{
    mitSchnittstelle([] {
        // A differing level is only reported: the user reviews the settings
        // and sends again. What can never work is shown before anything goes out.
        if (firmwareVorSenden() && frmEinstellungenPruefen::vorDemSenden())
            ProgrammierenLokal();
    });
}

void frmMDITAD::mnuRemote_Click()
{
    mitSchnittstelle([] {
        if (frmEinstellungenPruefen::vorDemSenden())
            FernProgrammieren();
    });
}

void frmMDITAD::mnuReceive_Click()
{
    mitSchnittstelle([this] {
        // The unit's data replace the record: unsaved edits are not thrown
        // away unasked, as on Load.
        if (ungespeichertePruefen() && firmwareVorRuecklesen())
            RuecklesenLokal();
    });
}

void frmMDITAD::mnuPort_Click()
{
    TipAus();
    PortWahlZeigen();
}

void frmMDITAD::mnuQuickInfo_Click()
{
    TipAus();
    zustand().quickinfoSetzen(!gQuickinfo);
    mnuQuickInfo->setChecked(gQuickinfo);
    EinstellungenSchreiben();
}

// The menu shows what the settings file holds, also after a failed write.
void frmMDITAD::mnuPruefungDrucken_Click()
{
    if (!pruefungDruckenSchreiben(mnuPruefungDrucken->isChecked()))
        einstellungsFehlerZeigen(this);
    mnuPruefungDrucken->setChecked(pruefungDrucken());
}

void frmMDITAD::mnuUeber_Click()
{
    frmueber dlg(this, [this] { uebersichtNeuAufbauen(); });
    dlg.exec();
}

bool frmMDITAD::ungespeichertePruefen()
{
    if (!DatenGeaendert())
        return true;
    switch (melden(this, Symbol::Frage, LadeText(text::UngespeicherteAenderungen), Knoepfe::JaNeinAbbrechen)) {
    case Antwort::Ja: return speichern();
    case Antwort::Nein: return true;
    default: return false;
    }
}

bool frmMDITAD::offenenDialogVerlassen()
{
    // Locked means a dialog is open; the close box is the one way out that
    // the lock leaves, and a stray click must not drop its entries unasked.
    if (sperrTiefe() == 0)
        return true;
    return melden(this, Symbol::Frage, LadeText(text::DialogNochOffen), Knoepfe::JaNein) == Antwort::Ja;
}

void frmMDITAD::vonAussenBeenden()
{
    if (m_vonAussen)
        return;
    m_vonAussen = true;
    // Nobody is there to say whether to save: the record goes where the
    // user finds it again (the backups), and the way is said on stderr,
    // which a session keeps in its log.
    if (DatenGeaendert()) {
        QString fehler;
        const std::optional<QString> pfad =
            sicherungAnlegen(Daten, gFirmware, SicherungsAktion::Ungespeichert, QDateTime::currentDateTime(), &fehler);
        QTextStream(stderr) << (pfad ? LadeText(text::VonAussenBeendetGesichert).arg(*pfad)
                                     : LadeText(text::VonAussenBeendetNichtGesichert).arg(fehler))
                            << '\n';
    }
    nurNochAbbrechen();
    offeneFensterSchliessen();
}

void frmMDITAD::offeneFensterSchliessen()
{
    // A transfer's window ends as its Cancel does ("E" to the unit, the
    // port freed), a question as its Cancel; each returns to the code that
    // opened it, which may open the next one: so again, until none is left
    // or the time is up.
    if (QWidget *w = QApplication::activeModalWidget(); w && w != this && m_schliessversuche++ < kSchliessversuche) {
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
        else
            w->close();
        QTimer::singleShot(kSchliessabstandMs, this, [this] { offeneFensterSchliessen(); });
        return;
    }
    close();
    QCoreApplication::quit();
}

void frmMDITAD::closeEvent(QCloseEvent *e)
{
    TipAus();
    if (!m_vonAussen && (!offenenDialogVerlassen() || !ungespeichertePruefen())) {
        e->ignore();
        return;
    }
    quickInfoEntladen();
    delete m_uebersicht;
    m_uebersicht = nullptr;
    dialoge().hilfeSchliessen();
    PositionSpeichern(this, objectName());
    e->accept();
}

void frmMDITAD::spracheWaehlen(QAction *eintrag, int offset)
{
    for (QAction *a : {mnuDeutsch, mnuEnglisch, mnuHolland})
        a->setChecked(a == eintrag);
    zustand().spracheSetzen(qint16(offset));
    Language_Update();
}

} // namespace tad::ui
