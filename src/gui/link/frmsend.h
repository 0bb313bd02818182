#pragma once
// frmSend: programming the unit on the serial cable. Opens the port,
// sends "P", the personal code and the key string with the progress shown,
// and tells what failed; after success only "Fertig" is left.

#include "core/link/austausch.h"
#include "core/link/programmieren.h"

#include "uebertragungsfenster.h"

class QCheckBox;
class QPushButton;

namespace tad::ui {

class Sendeanzeige;

class frmSend : public Uebertragungsfenster {
    Q_OBJECT
public:
    // code: the four characters typed in frmPin.
    explicit frmSend(const QString &code, QWidget *eltern = nullptr);

    // Shows the window modally over the main window, which stays locked.
    static void zeigen(const QString &code);

    Sendeanzeige *anzeige() const { return m_anzeige; }
    QPushButton *cmdOk, *cmdCancel;
    // Read the unit back and compare once it took the data (Main/Pruefen).
    QCheckBox *chkPruefen;

public slots:
    // Closing in any way while the transfer runs is the cancel.
    void reject() override;

protected:
    void ablauf() override;

private:
    void cmdCancel_Click();
    // After a successful programming: the backup and its journal entry,
    // then the check with its own.
    void nachDemSenden();
    void pruefen(const QDateTime &jetzt);

    Sendeanzeige *m_anzeige;
    Austausch m_austausch;
    QString m_code;
    TADDaten m_gesendet;
    Taktauftrag m_tasten;
    QString m_portFehler;   // the open error shown, empty when the port is open
    bool m_laeuft = false;
    bool m_abbruch = false;
};

// The command of the main window after the level check: the code entry,
// then, with four characters, the send window.
void ProgrammierenLokal();

} // namespace tad::ui
