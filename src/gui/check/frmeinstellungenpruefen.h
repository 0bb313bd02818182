#pragma once
// frmEinstellungenPruefen: the findings of the check of the whole record by
// severity (icon, text, setting) and what the unit does on an alarm of each
// loop. As a window of its own it stays open beside the editors: Enter or a
// double click on a finding opens the editor that mends it in front (the
// window steps aside until the editor closes, then the list has the focus
// on the same row), and the list follows every change of the record. Before a transfer it asks instead
// whether to send anyway.

#include "core/check/einstellungspruefung.h"

#include <QDialog>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace tad::ui {

class frmEinstellungenPruefen : public QDialog {
    Q_OBJECT
public:
    enum class Art { Fenster, VorDemSenden };
    frmEinstellungenPruefen(QWidget *eltern, Art art);

    // The window of the menu command, modeless; one at a time.
    static void zeigen();
    // Before a local or remote programming: true when it may go on (the
    // check is switched off, finds no Fehler or Warnung, or the user chose
    // "Trotzdem senden").
    static bool vorDemSenden();

    QTableWidget *lstBefunde = nullptr;
    QPlainTextEdit *txtAblauf = nullptr;
    QCheckBox *chkVorDemSenden = nullptr;
    // Fenster: cmdOk closes, cmdDrucken prints the check on a page. VorDemSenden:
    // cmdOk sends anyway, cmdCancel stops.
    QPushButton *cmdOk = nullptr, *cmdCancel = nullptr, *cmdHelp = nullptr, *cmdDrucken = nullptr;

    const QList<Befund> &befunde() const { return m_befunde; }

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void aktualisieren();
    void editorOeffnen();
    // Back from the editor opened on that row.
    void zurListe(int zeile);

    QList<Befund> m_befunde;
};

} // namespace tad::ui
