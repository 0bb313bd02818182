#pragma once
// frmMDITAD: the main window. Menu bar, tool bar of picture buttons, the
// area that holds the overview and the editors, and the status bar.
// frmmditad.cpp holds the frame, size and status fields, hauptleisten.cpp
// builds the bars and menus, hauptbefehle.cpp runs their commands.

#include "gui/common/bildknopf.h"
#include "dateiwahl.h"
#include "gui/common/hauptfenster.h"
#include "core/datenbank/geoeffnet.h"
#include "gui/register/frmanlagen.h"

#include <QList>
#include <QMainWindow>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace tad::ui {

// The width a field of the bars needs to show text whole in its font.
int feldTextBreite(const QLineEdit *f, const QString &text);

class frmMDITAD : public QMainWindow, public HauptfensterAnzeige {
    Q_OBJECT
public:
    // The Load event: builds the window, restores its position, sets every
    // text and the port status and puts the overview into it. Registers
    // itself as the main window.
    explicit frmMDITAD(QWidget *parent = nullptr);
    ~frmMDITAD() override;

    // HauptfensterAnzeige
    void sanduhr(bool an) override;
    void datenMenueZeigen(const QPoint &global) override;
    bool speichern() override;
    void schliessen() override;
    QWidget *fenster() override { return this; }
    QMdiArea *mdiBereich() override { return MDIArea; }
    void bereichMindestens(const QSize &groesse) override;

    // The program is ended from outside (SIGTERM, SIGHUP, Ctrl+C: a
    // logout, kill): unsaved changes go into a backup, the open windows
    // close as their Cancel does, and the program ends as after "Beenden"
    // without a question (so the register forgets its open installation).
    void vonAussenBeenden();

    void Language_Update();
    void SizeMe();
    // Deletes and recreates the overview (the expert mode changed).
    void uebersichtNeuAufbauen();

    // The commands of the menus and buttons (hauptbefehle.cpp).
    void mnuLoad_Click();
    void mnuAnlagen_Click();
    void mnuSave_Click();
    void mnuVergleichen_Click();
    void mnuSicherungen_Click();
    void mnuRegisterwahl_Click();
    void mnuVerlauf_Click();
    // Loads a known file as Load does (also the command line): DateiLaden
    // with the level query of the link, the path in the status field, the
    // notice of values brought into range; false when the file was refused.
    bool dateiLaden(const QString &pfad);
    void mnuPFont_Click();
    void mnuDruckGrafik_Click();
    void mnuDruckText_Click();
    void mnuVorschauGrafik_Click();
    void mnuVorschauText_Click();
    void mnuPruefen_Click();
    void mnuPruefungDrucken_Click();
    void mnuSend_Click();
    void mnuRemote_Click();
    void mnuReceive_Click();
    void mnuPort_Click();
    void mnuQuickInfo_Click();
    void mnuUeber_Click();
    // The hidden language menu: offset 0 German, 10000 the others.
    void spracheWaehlen(QAction *eintrag, int offset);

    // Controls, named as the program names them.
    QFrame *picMenu = nullptr;
    BildKnopf *picOpen = nullptr, *picAnlagen = nullptr, *picSave = nullptr, *picPrint = nullptr, *picPrintGr = nullptr,
              *picExit = nullptr, *picP2A = nullptr, *picRemote = nullptr, *picA2P = nullptr,
              *picKunde = nullptr, *picPruefen = nullptr;
    QLineEdit *txtBezeichnung = nullptr;
    QLabel *Image1 = nullptr;
    QMdiArea *MDIArea = nullptr;
    QFrame *Picture1 = nullptr;
    QLineEdit *txtCOM = nullptr, *txtFirmWare = nullptr, *txtStatus = nullptr;
    QCheckBox *chkScharf = nullptr;
    QLabel *imgPhone = nullptr, *imgNoPhone = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;

    QMenu *mnuDatei = nullptr, *mnuDruck = nullptr, *mnuVorschau = nullptr, *mnuTAD = nullptr, *mnuTelefon = nullptr,
          *mnuMeldungen = nullptr, *mnuDaten = nullptr, *mnuEinstell = nullptr, *mnuLanguage = nullptr,
          *mnuHelp = nullptr;
    QAction *mnuLoad = nullptr, *mnuAnlagen = nullptr, *mnuSave = nullptr, *mnuKunden = nullptr, *mnuPFont = nullptr,
            *mnuDruckGrafik = nullptr, *mnuDruckText = nullptr, *mnuVorschauGrafik = nullptr,
            *mnuVorschauText = nullptr, *mnuEnd = nullptr,
            *mnuTelefonanschluss = nullptr, *mnuTelefonnummern = nullptr, *mnuRelais = nullptr,
            *mnuZeiten = nullptr, *mnuAlarmschleifen = nullptr, *mnuTexte = nullptr, *mnuScall = nullptr,
            *mnuCodes = nullptr, *mnuSend = nullptr, *mnuRemote = nullptr, *mnuReceive = nullptr,
            *mnuPort = nullptr, *mnuQuickInfo = nullptr, *mnuDeutsch = nullptr, *mnuEnglisch = nullptr,
            *mnuHolland = nullptr, *mnuHelpWin = nullptr, *mnuHelpInh = nullptr, *mnuHelpSeek = nullptr,
            *mnuUeber = nullptr, *mnuVergleichen = nullptr, *mnuSicherungen = nullptr, *mnuVerlauf = nullptr, *mnuPruefen = nullptr,
            *mnuPruefungDrucken = nullptr, *mnuRegisterwahl = nullptr;
    // The status bar's line about a firm's register (hidden while all is well).
    QLabel *lblRegister = nullptr;

    QList<BildKnopf *> knoepfe() const { return m_knoepfe; }

protected:
    void closeEvent(QCloseEvent *e) override;
    void sperreZeigen(bool gesperrt) override;
    void changeEvent(QEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void uebersichtAnlegen();
    // Tab goes from the overview through the status bar to the tool bar;
    // F6 and Shift+F6 jump between the three (frmmditad.cpp).
    void tabFolgeSetzen();
    void bereichWechseln(bool vor);
    // The status fields (designation, armed box, telephone, port, level)
    // from the record and the program state; follows every change.
    void statusZeigen();
    // The overview as it is on the screen (drawing or expert display), for
    // the graphic print.
    QWidget *uebersichtBild() const;
    // hauptleisten.cpp
    void menuesAnlegen();
    void werkzeugleisteAnlegen();
    void statusleisteAnlegen();
    // hauptbefehle.cpp. The frame shared by the commands that need the
    // serial port.
    void mitSchnittstelle(const std::function<void()> &arbeit);
    bool ungespeichertePruefen();
    bool offenenDialogVerlassen();
    // The register's "Neu": a fresh record saved as a new file in ordner.
    bool neueAnlage(const QString &ordner);
    // The record now belongs to the file aktuelleDatei() (loaded, saved,
    // made; none: a backup): the register is told, and who else has it
    // open is said.
    void anlageGeoeffnet();
    // A backup loaded as Load does (after the question about unsaved
    // changes), and Save then offers a new file, never the backup.
    bool sicherungLaden(const QString &pfad);
    // What the register and the history ask of this window.
    Anlagenbefehle anlagenbefehle(bool *neu);

    QList<BildKnopf *> m_knoepfe;
    QMdiSubWindow *m_uebersicht = nullptr;
    Dateiwahl m_dateiwahl;
    int m_sanduhr = 0;
    QSize m_bereichBedarf;   // what an open editor needs of the client area
    Anwesenheit m_anwesenheit;
    // Ending from outside: no question any more; how often an open window
    // was asked to close, every kSchliessabstandMs, at most kSchliessversuche times.
    void offeneFensterSchliessen();
    static constexpr int kSchliessabstandMs = 100;
    static constexpr int kSchliessversuche = 100;
    bool m_vonAussen = false;
    int m_schliessversuche = 0;
};

} // namespace tad::ui
