#pragma once
// "Daten an fernen TAD senden": the transfer is the core's
// (core/uebertragung/fernablauf.h); the window opens its port as it loads
// and shows the progress of the remote key string on the shared send
// display. Cancel, Esc or closing the window while sending pauses,
// beeps and sends "E", which ends the call. A port closed under the send
// (Cancel on a line-error box, a vanished device) ends it as failed with the
// transfer-error message, never as done.

#include "core/uebertragung/fernablauf.h"
#include "gui/link/uebertragungsfenster.h"

#include <memory>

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
    ~frmFernSend() override;

    // Every key went out (the window may still be open for OK).
    bool gesendet() const { return m_gesendet; }

    const Taktauftrag &auftrag() const { return m_ablauf.tasten(); }
    Sendeanzeige *anzeige() const { return m_anzeige; }
    QPushButton *cmdOk() const { return m_cmdOk; }
    QPushButton *cmdCancel() const { return m_cmdCancel; }
    // The exchange, for tests that report line errors on its port.
    Austausch &austausch() { return m_ablauf.austausch(); }

    void done(int ergebnis) override;

private:
    class Seite;
    void ablauf() override;
    void cmdCancel_Click();

    Sendeanzeige *m_anzeige;
    std::unique_ptr<Seite> m_seite;
    Fernablauf m_ablauf;
    QPushButton *m_cmdOk, *m_cmdCancel;
    bool m_gesendet = false;
    bool m_abbruch = false;     // the user ended the send
    bool m_abbrechend = false;  // its pause and "E" are under way
};

} // namespace tad::ui
