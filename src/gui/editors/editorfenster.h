#pragma once
// The frame of every settings dialog: it covers the main window's client
// area in front of the overview, locks the main window while open, has the
// buttons cmdOk (Enter), cmdCancel (Esc) and cmdHelp (F1), and writes the record
// only on OK, only after the dialog's checks passed.
//
// A dialog declares its controls and its own rules only:
//
//   class frmRelais : public EditorFenster {
//   public:
//       static constexpr bool kFirmwareAbfrage = false;  // ask the unit's level first?
//       frmRelais() : EditorFenster(QStringLiteral("frmRelais"), text::RelaisTitel, kHilfeThema)
//       {
//           // build the controls into inhalt() (it takes the whole height
//           // above the buttons: add a stretch if they do not fill it),
//           // connect the handlers the user's clicks run, then laden()
//       }
//   private:
//       bool pruefen() override;                 // optional: checks on OK; a failing
//                                                // check shows its message, focuses
//                                                // the field and returns false
//       void schreiben(TADDaten &d) const override;   // optional: fields no bound
//                                                     // control holds,
//       QList<const Feld *> geschrieben() const override; // and which they are
//   };
//
// and opens with editorOeffnen<frmRelais>(). Controls bound to a field,
// which the frame fills and writes back: Wertepaar (value pair), and
// Optionsfeld, Schalterfeld, Auswahlfeld of feldsteuerelemente.h. Others:
// rahmen(), hinweisPanel(), zeichenFiltern(), beschriften() of
// editorhelfer.h.

#include "core/model/feldtabelle.h"
#include "gui/common/hauptfenster.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace tad::ui {

class Feldbindung;
class Rollbereich;

class EditorFenster : public QWidget {
    Q_OBJECT
public:
    // titel: caption string, hilfe: help topic.
    EditorFenster(const QString &name, int titel, int hilfe);
    ~EditorFenster() override;

    // The open dialog, if any (there is at most one).
    static EditorFenster *offen();

    QPushButton *cmdOk = nullptr, *cmdCancel = nullptr, *cmdHelp = nullptr;

    // Closes without writing (Cancel, the close box).
    void schliessen();

    // The record's fields the dialog edits: those of its bound controls and
    // those its schreiben() writes.
    QList<const Feld *> felder() const;

    // The size that shows every control and text of the dialog uncut.
    QSize bedarf() const;

protected:
    // The area above the buttons, for the dialog's controls.
    QVBoxLayout *inhalt() const { return m_inhalt; }

    // Fills every bound control of the dialog from the record, through the
    // handlers their changes run.
    void laden();

    virtual bool pruefen() { return true; }
    // The dialog's fields that no bound control holds, and which they are.
    virtual void schreiben(TADDaten &) const {}
    virtual QList<const Feld *> geschrieben() const { return {}; }

    void keyPressEvent(QKeyEvent *e) override;

private:
    friend void editorAnzeigen(const std::function<EditorFenster *()> &, bool);
    void fertigstellen();
    void ersteEingabe();
    void okKlick();
    QList<Feldbindung *> bindungen() const;

    Rollbereich *m_rolle = nullptr;
    QVBoxLayout *m_inhalt = nullptr;
    QHBoxLayout *m_knoepfe = nullptr;
    int m_hilfe = 0;
    std::optional<Hauptsperre> m_sperre;   // taken once the dialog is shown
};

// Opens a dialog over the overview, or brings the open one to the front.
// With firmwareAbfrage the unit's level is asked (and reconciled) before
// the dialog is built, so it reads the level and record as they end up.
void editorAnzeigen(const std::function<EditorFenster *()> &bauen, bool firmwareAbfrage);

template <class T>
void editorOeffnen()
{
    editorAnzeigen([] { return new T; }, T::kFirmwareAbfrage);
}

} // namespace tad::ui
