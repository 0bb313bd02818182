#pragma once
// The file dialogs of the Load and Save commands: titles, filters, default
// extension, prompts, and the start folder and file name they remember.

#include "core/model/einstellungsdatei.h"

#include <QString>
#include <optional>

class QWidget;

namespace tad::ui {

class Dateiwahl {
public:
    // titel: the dialog's title when it is not the Load command's.
    std::optional<QString> laden(QWidget *eltern, const QString &titel = {});
    std::optional<QString> speichern(QWidget *eltern);
    // A file loaded another way (the command line) counts as chosen.
    void gewaehlt(const QString &pfad);
    // After a record that has no file of its own (a backup) was loaded:
    // Save offers a new file named after the customer designation in the
    // folder used last, never a file that exists (that of another record).
    void neuVorschlagen(const QString &kunde);
    // The folder of the file chosen last while it exists; else the program
    // folder when it holds settings files and can be written; else home.
    QString startOrdner() const;
    // Only the first of these: empty while no file was chosen.
    QString zuletztOrdner() const;

private:
    QString m_name;
};

// The stop box of a failed file operation, after a beep.
void dateiFehlerZeigen(QWidget *eltern, const QString &text);
// The one of a file that could not be loaded (unknown format, read error).
void ladeFehlerZeigen(QWidget *eltern, const QString &pfad, const LadeErgebnis &e);

} // namespace tad::ui
