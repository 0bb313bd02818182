#pragma once
// frmReceive: reading the settings back from the unit on the serial cable.
// The transfer is the core's (core/uebertragung/rueckleseablauf.h); the
// window opens its port as it loads, shows the reception, and "Fertig"
// lets it decode the data and, after the personal code has been typed and
// matches, replace the record with them.

#include "core/link/pruefung.h"
#include "core/uebertragung/rueckleseablauf.h"

#include "uebertragungsfenster.h"

#include <QTimer>

#include <memory>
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
    // handed back (gelesen()), as the compare window wants it, read from a
    // unit of level stufe (0: the program's level) without touching the
    // program's level.
    explicit frmReceive(QWidget *eltern = nullptr, bool uebernehmen = true, quint8 stufe = 0);
    ~frmReceive() override;

    // Shows the window modally over the main window, which stays locked.
    static void zeigen();
    // The same, giving the record read (nothing when none was taken); its
    // word numbers count in the vocabularies of stufe.
    static std::optional<TADDaten> lesen(quint8 stufe = 0);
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
    class Seite;
    void cmdHex_Click();
    void anzeigen();
    void schritt();

    Uebertragungsbild *m_bild;
    std::unique_ptr<Seite> m_seite;
    Rueckleseablauf m_ablauf;
    QTimer m_timer3;
    int m_position = 0;
    bool m_empfang = false;
    std::optional<TADDaten> m_gelesen;
};

// The command of the main window after the level check.
void RuecklesenLokal();
// The compare window's read-back: the port check and the unit's level,
// then the window; Daten and the program's level stay as they are, also
// when the read fails or is cancelled.
std::optional<Geraetestand> geraetLesenOhneUebernahme();

} // namespace tad::ui
