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

// Begins, in threads of their own, what the start-up needs for its first
// window and can do without the window system: the string table and the font
// configuration. Called in main() just before QApplication is made, they run
// while the connection to the window system is set up. The calling thread
// stays Qt's main thread.
void startVorbereiten();
// Returns once what startVorbereiten began is done (at once when it was not
// called); programmStarten does so before its first window.
void startVorbereitungAbwarten();

// Runs the whole start-up for a program named name (without extension)
// whose settings live in ordner (or TAD_PROGRAMMORDNER); returns the shown
// and refreshed main window. The splash is painted before the main window
// is made (what needs no window is done while the window system maps it),
// and the main window before its icon is set and the firmware is queried.
std::unique_ptr<frmMDITAD> programmStarten(const QString &ordner, const QString &name);

// For a benchmark that times the start-up: melden is called with the name of
// each of programmStarten's steps as it ends (nullptr: nobody is told).
void startschritteMelden(void (*melden)(const char *schritt));

} // namespace tad::ui
