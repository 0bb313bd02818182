#pragma once
// frmRegisterwahl: where the register and the journal are kept, one of the
// program's settings. On this machine (the SQLite file of this user, the
// default) or on a firm's PostgreSQL server: host, port, database, role,
// the root certificate its certificate is checked against, and the name
// of the technician in every entry. The password is never one of the
// settings: "Verbindung prüfen" asks for it when the server wants one and
// the user's ~/.pgpass has none, and keeps it for this run only.

#include "core/datenbank/registerort.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tad::ui {

class frmRegisterwahl : public QDialog {
    Q_OBJECT
public:
    explicit frmRegisterwahl(QWidget *eltern);

    QRadioButton *optLokal = nullptr, *optServer = nullptr;
    QLineEdit *txtHost = nullptr, *txtPort = nullptr, *txtDatenbank = nullptr, *txtBenutzer = nullptr,
              *txtZertifikat = nullptr, *txtTechniker = nullptr;
    QPushButton *cmdZertifikat = nullptr, *cmdPruefen = nullptr, *cmdOk = nullptr, *cmdCancel = nullptr;
    QLabel *lblTls = nullptr, *lblErgebnis = nullptr;

    // The choice as the controls show it.
    Registerwahl wahl() const;

private:
    void freigeben();
    void tlsZeigen();
    void zertifikatWaehlen();
    void pruefen();
    void cmdOk_Click();
};

// Shows the dialog over the main window (locked meanwhile); true when the
// choice was stored.
bool RegisterwahlZeigen();

} // namespace tad::ui
