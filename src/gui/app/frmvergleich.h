#pragma once
// frmVergleich: the loaded record against a settings file or against the
// connected unit, side by side. Neither replaces the record.

#include "core/link/pruefung.h"
#include "core/model/taddaten.h"
#include "gui/common/hauptfenster.h"

#include <QDialog>

#include <functional>
#include <optional>

class QPushButton;

namespace tad::ui {

class Vergleichstabelle;

class frmVergleich : public QDialog {
    Q_OBJECT
public:
    // dateiWaehlen asks for the file; geraetLesen reads the unit without
    // taking its record (nothing when it failed; its messages are its own).
    frmVergleich(QWidget *eltern, std::function<std::optional<QString>()> dateiWaehlen,
                 std::function<std::optional<Geraetestand>()> geraetLesen);

    void mitDatei(const QString &pfad);
    void mitGeraet(const Geraetestand &gelesen);

    QPushButton *cmdDatei = nullptr, *cmdGeraet = nullptr, *cmdOk = nullptr, *cmdHelp = nullptr;
    Vergleichstabelle *tabelle = nullptr;

private:
    std::function<std::optional<QString>()> m_dateiWaehlen;
    std::function<std::optional<Geraetestand>()> m_geraetLesen;
    const Hauptsperre m_sperre;   // the main window waits while this one is open
};

} // namespace tad::ui
