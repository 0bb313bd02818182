#pragma once
// The one seam for everything that asks or tells the user outside the
// program's own windows: message boxes, the beep, file, printer and font
// dialogs, and help calls. The program installs the real one; tests install
// a fake that records the calls and answers them without a modal loop.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QAbstractButton;
class QWidget;
class QPrinter;

namespace tad::ui {

enum class Symbol { Stop, Ausrufezeichen, Information, Frage };
enum class Knoepfe { Ok, OkAbbrechen, JaNein, JaNeinAbbrechen };
enum class Antwort { Ok, Abbrechen, Ja, Nein };

struct Meldung {
    Symbol symbol = Symbol::Information;
    QString titel;
    QString text;
    Knoepfe knoepfe = Knoepfe::Ok;
    int hilfeThema = 0;   // offers help at this topic when not 0
};

struct DateiDialog {
    QString titel;
    QString filter;          // "TAD-Daten (*.dat)|*.dat"
    QString endung;          // default extension without dot
    QString ordner;          // start folder
    QString name;            // file name at opening
    bool mussExistieren = false;
    bool ueberschreibenFragen = false;
    bool anlegenFragen = false;
};

class Dialoge {
public:
    virtual ~Dialoge() = default;
    virtual Antwort meldung(QWidget *eltern, const Meldung &m) = 0;
    virtual void piep() = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> dateiOeffnen(QWidget *eltern, const DateiDialog &d) = 0;
    virtual std::optional<QString> dateiSpeichern(QWidget *eltern, const DateiDialog &d) = 0;
    // Printer set-up; false when cancelled. pdfDatei: the file name the
    // dialog suggests when the user prints into a PDF file.
    virtual bool druckerWahl(QWidget *eltern, QPrinter *drucker, const QString &pdfDatei) = 0;
    // Print preview of what zeichnen draws onto the printer; the user may
    // print from it. A fake that is never asked for one need not answer.
    virtual void druckvorschau(QWidget *, QPrinter *, const std::function<void(QPrinter *)> &) {}
    // Font choice (size fixed at 10 pt); nothing when cancelled.
    virtual std::optional<QString> schriftWahl(QWidget *eltern, const QString &start) = 0;
    // A folder chosen in the folder dialog, starting at start; nothing when
    // cancelled. A fake that is never asked for one need not answer.
    virtual std::optional<QString> ordnerWaehlen(QWidget *, const QString &, const QString &) { return std::nullopt; }
    // Shows the folder in the desktop's file manager.
    virtual void ordnerZeigen(const QString &) {}
    // A password, typed hidden; nothing when cancelled. text may hold a
    // server's message: it is shown as plain text.
    virtual std::optional<QString> passwort(QWidget *, const QString &, const QString &) { return std::nullopt; }
    virtual void hilfeThema(int thema) = 0;
    virtual void hilfeInhalt() = 0;
    virtual void hilfeSuche() = 0;
    virtual void hilfeSchliessen() = 0;
};

// The installed seam; the real dialogs unless a test set another one.
Dialoge &dialoge();
// Installs d (not owned); nullptr restores the real dialogs.
void dialogeSetzen(Dialoge *d);
// The program is ending from outside (a logout, kill), where nobody is
// there to answer: from now on every question is answered as its Cancel
// (No where it has none) without being shown, and nothing is chosen in a
// file, printer or font dialog, whatever seam was installed before.
void nurNochAbbrechen();

// The program title: caption of the main window and of its message boxes.
QString programmTitel();

// Shortcuts used throughout the windows.
Antwort meldung(QWidget *eltern, const Meldung &m);
void piep();
void HilfeThema(int thema);
// The printer set-up of the seam; a PDF file chosen there that would
// replace a settings file (or take their ending) is refused, and the set-up
// opens again with the choice as it was. False when cancelled.
bool druckerWahlGeprueft(QWidget *eltern, QPrinter *drucker, const QString &pdfDatei);
// F1 anywhere in fenster (and a click on its help button, if it has one)
// opens help at thema.
void hilfeAnbinden(QWidget *fenster, int thema, QAbstractButton *knopf = nullptr);

} // namespace tad::ui
