#pragma once
// frmSicherungen: the automatic backups, newest first (date, action,
// customer, level); the chosen one is loaded by the caller as Load does.

#include "core/model/sicherungen.h"
#include "gui/common/hauptfenster.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace tad::ui {

class frmSicherungen : public QDialog {
    Q_OBJECT
public:
    explicit frmSicherungen(QWidget *eltern);

    // The backup chosen with "Laden" (empty when closed otherwise).
    QString gewaehlt() const { return m_gewaehlt; }

    QTableWidget *grdSicherungen = nullptr;
    QPushButton *cmdLaden = nullptr, *cmdCancel = nullptr, *cmdHelp = nullptr;

private:
    void laden();

    QList<Sicherung> m_liste;
    QString m_gewaehlt;
    const Hauptsperre m_sperre;   // the main window waits while this one is open
};

} // namespace tad::ui
