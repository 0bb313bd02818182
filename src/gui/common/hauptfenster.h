#pragma once
// What the other windows need of the main window, as free functions that
// forward to the one main window once it exists (tests may run without one).

#include <QString>


class QMdiArea;
class QPoint;
class QWidget;

namespace tad::ui {

// The status and tool-bar fields that the overview refresh sets.
class HauptfensterAnzeige {
public:
    virtual ~HauptfensterAnzeige() = default;
    virtual void DisableMain() = 0;
    virtual void EnableMain() = 0;
    virtual void bezeichnungSetzen(const QString &text) = 0;        // txtBezeichnung
    virtual void scharfSetzen(int wert) = 0;                        // chkScharf (no command)
    virtual void firmwareSetzen(const QString &text, bool rot) = 0; // txtFirmWare
    virtual void telefonSetzen(bool scharfMeldung) = 0;             // imgPhone / imgNoPhone
    virtual void sanduhr(bool an) = 0;                              // hourglass cursor
    virtual void datenMenueZeigen(const QPoint &global) = 0;        // pop-up of mnuDaten
    virtual void portStatusAktualisieren() = 0;                     // txtCOM and gPortOnline from gPort
    virtual bool speichern() = 0;             // the Save command; false when cancelled or failed
    virtual void schliessen() = 0;                                  // close, ending the program
    virtual QWidget *fenster() = 0;                                 // parent for dialogs
    // The area that holds the overview and the editors (nothing in fakes).
    virtual QMdiArea *mdiBereich() { return nullptr; }
};

void hauptfensterSetzen(HauptfensterAnzeige *h);   // nullptr when it closes
HauptfensterAnzeige *hauptfenster();

// Places a window centred over the main window (over the screen when there
// is none), as every dialog of the program opens.
void ueberHauptfensterMitte(QWidget &w);

// Lock and unlock the main window's commands (nothing without a main window).
void DisableMain();
void EnableMain();

// The printer font choice: true when the user chose a font (then stored in
// gPFont and the program settings file).
bool PrinterFontWahl();

} // namespace tad::ui
