#pragma once
// frmTexte: the main text (up to ten words) and the word of each loop.

#include "editorbehelf.h"
#include "core/model/haupttextliste.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace tad::ui {

class frmTexte : public EditorBehelf {
    Q_OBJECT
public:
    // Asks the unit for its level first, so the lists hold its vocabulary.
    frmTexte();

    QGroupBox *Frame6 = nullptr;
    QListWidget *lstHauptTextQuelle = nullptr, *lstHauptTextZiel = nullptr;
    QPushButton *cmdHauptTextAdd = nullptr, *cmdHauptTextRemove = nullptr, *cmdHauptTextUp = nullptr,
                *cmdHauptTextDown = nullptr, *cmdHauptTextClear = nullptr;
    QLineEdit *txtHauptText = nullptr;
    // fraSchleifenText(1..3) and cboText(1..3) at index 0..2.
    QGroupBox *fraSchleifenText[3] = {};
    QComboBox *cboText[3] = {};
    QLabel *Image1 = nullptr;

protected:
    bool uebernehmen() override;

private:
    void hinzufuegen();
    void entfernen();
    // Shows the list, its selection, the button states and the preview.
    void anzeigen();

    HaupttextListe m_liste;
    bool m_zeigt = false;   // anzeigen() is setting the selection
};

} // namespace tad::ui
