#pragma once
// frmReceive: reading the settings back from the unit on the serial cable.
// Asks for the data block, shows the reception, and on "Fertig" decodes
// it and, after the personal code has been typed and matches, replaces
// the record with it.

#include "core/link/austausch.h"
#include "core/model/taddaten.h"

#include "uebertragungsfenster.h"

#include <QTimer>

#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tad::ui {

class Uebertragungsbild;

class frmReceive : public Uebertragungsfenster {
    Q_OBJECT
public:
    // uebernehmen: the record read replaces Daten; otherwise it is only
    // handed back (gelesen()), as the compare window wants it.
    explicit frmReceive(QWidget *eltern = nullptr, bool uebernehmen = true);

    // Shows the window modally over the main window, which stays locked.
    static void zeigen();
    // The same, giving the record read (nothing when none was taken).
    static std::optional<TADDaten> lesen();
    const std::optional<TADDaten> &gelesen() const { return m_gelesen; }

    QPushButton *cmdOk, *cmdCancel, *cmdHex;
    QPlainTextEdit *txtInput;
    QLabel *Label1;
    Uebertragungsbild *bild() const { return m_bild; }

public slots:
    void reject() override;

protected:
    void ablauf() override;

private:
    void cmdOk_Click();
    void cmdHex_Click();
    void anzeigen();
    void schritt();
    // The record read, after the code check: kept as a backup, then taken.
    void datenNehmen(const TADDaten &d);

    Uebertragungsbild *m_bild;
    Austausch m_austausch;
    QTimer m_timer3;
    int m_position = 0;
    bool m_portFehler = false;
    bool m_empfang = false;
    bool m_uebernehmen;
    std::optional<TADDaten> m_gelesen;
};

// The command of the main window after the level check.
void RuecklesenLokal();
// The compare window's read-back: the port and level checks of the
// read-back, then the window; Daten stays as it is.
std::optional<TADDaten> geraetLesenOhneUebernahme();

} // namespace tad::ui
