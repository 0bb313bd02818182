#pragma once
// frmReceive: reading the settings back from the unit on the serial cable.
// Asks for the data block, shows the reception, and on "Fertig" decodes
// it and, after the personal code has been typed and matches, replaces
// the record with it.

#include "core/link/austausch.h"
#include "core/link/pruefung.h"
#include "core/model/taddaten.h"
#include "core/model/vokabular.h"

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
    // handed back (gelesen()), as the compare window wants it, read from a
    // unit of level stufe (0: the program's level) without touching the
    // program's level.
    explicit frmReceive(QWidget *eltern = nullptr, bool uebernehmen = true, quint8 stufe = 0);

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
    void cmdOk_Click();
    void cmdHex_Click();
    void anzeigen();
    void schritt();
    // The record read, after the code check: kept as a backup, then taken.
    void datenNehmen(const TADDaten &d);
    // The journal entry of this read (a read-back, or the compare's).
    void eintragen(bool erledigt, const QString &meldung, const QString &sicherung = QString());

    Uebertragungsbild *m_bild;
    Austausch m_austausch;
    QTimer m_timer3;
    int m_position = 0;
    QString m_portFehler;    // the open error shown, empty when the port is open
    bool m_empfang = false;
    bool m_eingetragen = false;   // the journal has this read's entry
    bool m_uebernehmen;
    quint8 m_stufe;          // the level the unit is read with
    Vokabular m_vokabular;   // and its vocabularies
    std::optional<TADDaten> m_gelesen;
};

// The command of the main window after the level check.
void RuecklesenLokal();
// The compare window's read-back: the port check and the unit's level,
// then the window; Daten and the program's level stay as they are, also
// when the read fails or is cancelled.
std::optional<Geraetestand> geraetLesenOhneUebernahme();

} // namespace tad::ui
