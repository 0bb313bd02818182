#pragma once
// frmEinstellungenPruefen: the findings of the check of the whole record by
// severity (icon, text, setting) and, for a chosen event, what the unit
// does: its statements with their bases and its timeline. As a window of
// its own it stays open beside the editors: Enter or a double click on a
// finding or a statement opens the editor of its setting in front (the
// window steps aside until the editor closes, then the list has the focus
// on the same row), and both lists follow every change of the record.
// Before a transfer it asks instead
// whether to send anyway.

#include "core/check/einstellungspruefung.h"
#include "core/check/verhalten.h"
#include "gui/editors/editoren.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace tad::ui {

class AnhoerenKnopf;
class Zeitleistenbild;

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
    // The event (its titles in alleEreignisse() order), its statements, its timeline.
    QComboBox *cboEreignis = nullptr;
    QTableWidget *lstAblauf = nullptr;
    Zeitleistenbild *picZeitleiste = nullptr;
    // Speaks what a called person hears on the chosen loop's alarm.
    AnhoerenKnopf *cmdAnhoeren = nullptr;
    QCheckBox *chkVorDemSenden = nullptr;
    // Fenster: cmdOk closes, cmdDrucken prints the check on a page. VorDemSenden:
    // cmdOk sends anyway, cmdCancel stops.
    QPushButton *cmdOk = nullptr, *cmdCancel = nullptr, *cmdHelp = nullptr, *cmdDrucken = nullptr;

    const QList<Befund> &befunde() const { return m_befunde; }
    Ereignis ereignis() const;
    const QList<Aussage> &aussagen() const { return m_aussagen; }

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void aktualisieren();
    void ablaufZeigen();
    void editorOeffnen();
    void ablaufEditorOeffnen();
    // Opens e in front of this window, back to liste once it is closed.
    void editorVorne(Editor e, QTableWidget *liste);
    void zurListe(QTableWidget *liste, int zeile);

    QList<Befund> m_befunde;
    QList<Aussage> m_aussagen;
};

} // namespace tad::ui
