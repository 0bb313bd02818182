#pragma once
// frmReceive: reading the settings back from the unit on the serial cable.
// Asks for the data block, shows the reception, and on "Fertig" decodes
// it and, after the personal code has been typed and matches, replaces
// the record with it.

#include "core/link/austausch.h"

#include "uebertragungsfenster.h"

#include <QTimer>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tad::ui {

class Uebertragungsbild;

class frmReceive : public Uebertragungsfenster {
    Q_OBJECT
public:
    explicit frmReceive(QWidget *eltern = nullptr);

    // Shows the window modally over the main window, which stays locked.
    static void zeigen();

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

    Uebertragungsbild *m_bild;
    Austausch m_austausch;
    QTimer m_timer3;
    int m_position = 0;
    bool m_portFehler = false;
    bool m_empfang = false;
};

// The command of the main window after the level check.
void RuecklesenLokal();

} // namespace tad::ui
