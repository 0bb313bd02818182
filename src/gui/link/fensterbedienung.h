#pragma once
// The windows' side of a transfer (core/uebertragung/bedienung.h): the
// port of gPort, messages in boxes over the main window, the line-error
// box, the query's notice and hourglass with the main window locked, the
// code entry, and what is taken over written into the program state. A
// transfer window derives from it for its own display and questions.

#include "core/uebertragung/bedienung.h"
#include "gui/common/hauptfenster.h"

#include <memory>

namespace tad::ui {

class frmHinweis1;

class Fensterbedienung : public Bedienung {
public:
    Fensterbedienung();
    ~Fensterbedienung() override;

    std::optional<QString> geraet(QString *fehler) override;
    QString oeffnungsfehler(const QString &systemFehler, Textlauf texte) const override;
    bool leitungsfehler(int textNr) override;
    void melden(const Mitteilung &m) override;
    void sicherungFehlt(const QString &fehler) override;
    void journalFehlt(const QString &fehler) override;

    // Nothing when Offline. A unit above the supported levels ends the
    // program (after offering to save unsaved changes); when saving is
    // cancelled or fails the program stays and no level was obtained.
    std::optional<int> stufeErfragen() override;
    void abfrageBeginnt() override;
    void abfrageEndet(const std::optional<Mitteilung> &fehler) override;

    Codeantwort code() override;
    void codeUebernehmen(const QString &code) override;
    QString datenUebernehmen(const TADDaten &d, int stufe) override;

private:
    std::unique_ptr<frmHinweis1> m_hinweis;
    std::optional<Hauptsperre> m_sperre;
};

} // namespace tad::ui
