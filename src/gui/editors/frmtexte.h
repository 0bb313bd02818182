#pragma once
// frmTexte: the main text (up to ten words) and the word of each loop.

#include "editorfenster.h"
#include "feldsteuerelemente.h"
#include "core/editors/haupttextliste.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tad::ui {

class AnhoerenKnopf;

class frmTexte : public EditorFenster {
    Q_OBJECT
public:
    // The unit's level first, so the lists hold its vocabulary.
    static constexpr bool kFirmwareAbfrage = true;

    frmTexte();

    QGroupBox *Frame6 = nullptr;
    QListWidget *lstHauptTextQuelle = nullptr, *lstHauptTextZiel = nullptr;
    QPushButton *cmdHauptTextAdd = nullptr, *cmdHauptTextRemove = nullptr, *cmdHauptTextUp = nullptr,
                *cmdHauptTextDown = nullptr, *cmdHauptTextClear = nullptr;
    QLineEdit *txtHauptText = nullptr;
    // Speaks the text as edited, with the loops' words chosen below.
    AnhoerenKnopf *cmdAnhoeren = nullptr;
    QLabel *lblSynthetisch = nullptr;
    // fraSchleifenText(1..3) and cboText(1..3) at index 0..2.
    QGroupBox *fraSchleifenText[3] = {};
    Auswahlfeld *cboText[3] = {};
    QLabel *Image1 = nullptr;

    // What a called person would hear with the dialog's texts (not yet written).
    QStringList anzuhoeren() const;

private:
    void schreiben(TADDaten &d) const override;
    QList<const Feld *> geschrieben() const override;
    void hinzufuegen();
    void entfernen();
    // Shows the list, its selection, the button states and the preview.
    void anzeigen();

    HaupttextListe m_liste;
    bool m_zeigt = false;   // anzeigen() is setting the selection
};

} // namespace tad::ui
