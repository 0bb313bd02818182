#pragma once
// frmPruefung: the result of the check after programming. Either "Gerät
// stimmt mit den Daten überein" or the table of differences (field, PC,
// unit); from here the commissioning record is printed. It opens over the
// send window, which keeps the main window locked.

#include "core/model/vergleich.h"
#include "core/report/bericht.h"

#include <QDateTime>
#include <QDialog>

class QLabel;
class QPushButton;

namespace tad::ui {

class Vergleichstabelle;

class frmPruefung : public QDialog {
    Q_OBJECT
public:
    // gesendet: the record sent to a unit of level stufe at zeit.
    frmPruefung(const TADDaten &gesendet, int stufe, const QList<VergleichsZeile> &zeilen, const QDateTime &zeit,
                QWidget *eltern = nullptr);

    bool stimmt() const { return gleich(m_zeilen); }
    // The commissioning record of this check.
    QList<BerichtZeile> protokoll() const;

    QLabel *lblErgebnis = nullptr;
    Vergleichstabelle *tabelle = nullptr;
    QPushButton *cmdProtokoll = nullptr, *cmdOk = nullptr, *cmdHelp = nullptr;

private:
    TADDaten m_gesendet;
    int m_stufe;
    QList<VergleichsZeile> m_zeilen;
    QDateTime m_zeit;
};

} // namespace tad::ui
