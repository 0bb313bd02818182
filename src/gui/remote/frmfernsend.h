#pragma once
// "Daten an fernen TAD senden": opens the port, then sends the remote key
// string (core/remote/fernprogrammierung.h) with the progress of the shared
// send display. Cancel, Esc or closing the window while sending pauses,
// beeps and sends "E", which ends the call. A port closed under the send
// (Cancel on a line-error box, a vanished device) ends it as failed with the
// transfer-error message, never as done.

#include "core/link/austausch.h"
#include "core/link/taktsenden.h"
#include "gui/link/uebertragungsfenster.h"

class QPushButton;

namespace tad::ui {

class Sendeanzeige;

class frmFernSend : public Uebertragungsfenster {
    Q_OBJECT
public:
    // Builds the key string from the record and opens the port; when that
    // fails the open error is shown and the window closes as soon as it is
    // shown, without sending.
    explicit frmFernSend(QWidget *eltern = nullptr);

    // Every key went out (the window may still be open for OK).
    bool gesendet() const { return m_gesendet; }

    const Taktauftrag &auftrag() const { return m_auftrag; }
    Sendeanzeige *anzeige() const { return m_anzeige; }
    QPushButton *cmdOk() const { return m_cmdOk; }
    QPushButton *cmdCancel() const { return m_cmdCancel; }
    // The exchange, for tests that report line errors on its port.
    Austausch &austausch() { return m_austausch; }

    void done(int ergebnis) override;

private:
    void ablauf() override;
    void Send();
    void cmdCancel_Click();

    Austausch m_austausch;
    Taktauftrag m_auftrag;
    Sendeanzeige *m_anzeige;
    QPushButton *m_cmdOk, *m_cmdCancel;
    QString m_portFehler;       // the open error shown, empty when the port is open
    bool m_gesendet = false;
    bool m_abbruch = false;     // the user ended the send
    bool m_abbrechend = false;  // its pause and "E" are under way
};

} // namespace tad::ui
