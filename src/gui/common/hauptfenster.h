#pragma once
// What the other windows need of the main window, as free functions that
// forward to the one main window once it exists (tests may run without one).

#include <QString>


class QMdiArea;
class QPoint;
class QSize;
class QWidget;

namespace tad::ui {

// What the other windows ask of the main window. Its status fields follow
// the state owner by themselves.
class HauptfensterAnzeige {
public:
    virtual ~HauptfensterAnzeige() = default;
    // The lock of the main window's commands counts: a section inside a
    // locked one (the query inside a send) leaves the window locked until
    // the outermost one ends. Taken through Hauptsperre.
    void DisableMain();
    void EnableMain();
    int sperrTiefe() const { return m_sperren; }
    virtual void sanduhr(bool an) = 0;                              // hourglass cursor
    virtual void datenMenueZeigen(const QPoint &global) = 0;        // pop-up of mnuDaten
    virtual bool speichern() = 0;             // the Save command; false when cancelled or failed
    virtual void schliessen() = 0;                                  // close, ending the program
    virtual QWidget *fenster() = 0;                                 // parent for dialogs
    // The area that holds the overview and the editors (nothing in fakes).
    virtual QMdiArea *mdiBereich() { return nullptr; }
    // That area should be at least so large, as far as the screen allows
    // (an open editor's need); an empty size: its usual size again.
    virtual void bereichMindestens(const QSize &) {}

protected:
    // Shows the commands locked or free; called when the count leaves or reaches 0.
    virtual void sperreZeigen(bool gesperrt) = 0;

private:
    int m_sperren = 0;
};

void hauptfensterSetzen(HauptfensterAnzeige *h);   // nullptr when it closes
HauptfensterAnzeige *hauptfenster();
// The parent of a dialog the program opens: the main window, nothing without one.
QWidget *dialogEltern();

// Places a window centred over the main window (over the screen when there
// is none), as every dialog of the program opens.
void ueberHauptfensterMitte(QWidget &w);

// Locks the main window's commands while it lives (nothing without a main
// window). Frees only the window it locked, and only while that one is
// still the main window.
class Hauptsperre {
public:
    explicit Hauptsperre(HauptfensterAnzeige *haupt = hauptfenster());
    ~Hauptsperre();
    Hauptsperre(const Hauptsperre &) = delete;
    Hauptsperre &operator=(const Hauptsperre &) = delete;

private:
    HauptfensterAnzeige *m_haupt;
};

} // namespace tad::ui
