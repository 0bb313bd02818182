#pragma once
// frmSend: programming the unit on the serial cable. The transfer is the
// core's (core/uebertragung/programmierablauf.h); the window opens its port
// as it loads, shows the progress of "P", the code and the key string,
// asks whether to check the unit afterwards and shows that check; after
// success only "Fertig" is left.

#include "core/uebertragung/programmierablauf.h"

#include "uebertragungsfenster.h"

#include <memory>

class QCheckBox;
class QPushButton;

namespace tad::ui {

class Sendeanzeige;

class frmSend : public Uebertragungsfenster {
    Q_OBJECT
public:
    // code: the four characters typed in frmPin.
    explicit frmSend(const QString &code, QWidget *eltern = nullptr);
    ~frmSend() override;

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
    class Seite;
    void cmdCancel_Click();

    Sendeanzeige *m_anzeige;
    std::unique_ptr<Seite> m_seite;
    Programmierablauf m_ablauf;
    bool m_laeuft = false; // "P", the code or the keys are going out, or the check reads
    bool m_abbruch = false;
};

// The command of the main window after the level check: the code entry,
// then, with four characters, the send window.
void ProgrammierenLokal();

} // namespace tad::ui
