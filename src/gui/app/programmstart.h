#pragma once
// Start-up of the program: splash, program state, program settings,
// vocabularies, defaults, the main window with the overview, the firmware
// query, and the final refresh.

#include <QString>
#include <memory>

namespace tad::ui {

class frmMDITAD;

// Qt's own dialogs and buttons in German.
void deutschLaden();

// Runs the whole start-up for a program named name (without extension)
// whose settings live in ordner (or TAD_PROGRAMMORDNER); returns the shown
// and refreshed main window.
std::unique_ptr<frmMDITAD> programmStarten(const QString &ordner, const QString &name);

} // namespace tad::ui
