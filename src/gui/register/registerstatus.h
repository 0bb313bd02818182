#pragma once
// The register on a firm's server as the main window shows it: the line
// of the status bar while the server cannot be reached ("Register nicht
// erreichbar — 3 Einträge warten"), and the server's password, asked once
// per run through the dialog seam when the server refuses the login. The
// queue is sent in the background from the start of the program on, and
// once more at its end.

#include "core/datenbank/datenbank.h"

#include <QObject>
#include <QString>

class QWidget;

namespace tad::ui {

class Registerstatus : public QObject {
    Q_OBJECT
public:
    explicit Registerstatus(QWidget *fenster);
    ~Registerstatus() override;
    // What the status bar shows; empty while all is well.
    QString text() const;

signals:
    void geaendert(const QString &text);

private:
    void abgleichGeaendert();

    QWidget *m_fenster;
    bool m_gefragt = false;   // the password of this run was asked
};

// Asks for the password of ort after the server refused the login with
// meldung; true when one was given (kept for this run only).
bool serverPasswortFragen(QWidget *eltern, const Datenbankort &ort, const QString &meldung);

} // namespace tad::ui
