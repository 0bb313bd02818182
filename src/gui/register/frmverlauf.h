#pragma once
// frmVerlauf: an installation's history. Its journal entries and the
// backups of its states, newest first, each with what it changed (the
// changes, a failure's message and the backup beneath it). A past state is
// loaded as a backup loads, any two states are compared side by side, and
// the history is printed (as PDF through the printer dialog).

#include "frmanlagen.h"
#include "core/register/verlauf.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tad::ui {

class LeerHinweis;

class frmVerlauf : public QDialog {
    Q_OBJECT
public:
    // datei: the installation's settings file. befehle.oeffnen loads the
    // file as it is now, befehle.standOeffnen a backup.
    frmVerlauf(QWidget *eltern, const QString &datei, Anlagenbefehle befehle);

    QTreeWidget *lstVerlauf = nullptr;
    QLabel *lblDatei = nullptr, *lblMeldung = nullptr;
    QPushButton *cmdStand = nullptr, *cmdVergleichen = nullptr, *cmdDrucken = nullptr, *cmdSchliessen = nullptr,
                *cmdHelp = nullptr;
    const Verlauf &verlauf() const { return m_verlauf; }

private:
    // The entries the selection stands for (a line beneath one selects it).
    QList<int> gewaehlt() const;
    void knoepfeSetzen();
    void standLaden();
    void vergleichen();
    void drucken();

    Anlagenbefehle m_befehle;
    Verlauf m_verlauf;
    LeerHinweis *m_leer = nullptr;
};

} // namespace tad::ui
