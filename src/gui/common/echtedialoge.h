/*
 * Declares the class that answers requests made through the Dialoge interface with real windows on
 * the screen; where the user can cancel a choice, an empty optional or false comes back instead of
 * a value.
 */
#pragma once
// The seam's real implementation: Qt's standard dialogs and the help window.

#include "dialoge.h"

namespace tad::ui {

class HilfeFenster;
// The help window while it is open, else nullptr.
HilfeFenster *offenesHilfeFenster();

class EchteDialoge : public Dialoge {
public:
    Antwort meldung(QWidget *eltern, const Meldung &m) override;
    void piep() override;
    std::optional<QString> dateiOeffnen(QWidget *eltern, const DateiDialog &d) override;
    // With d.anlegenFragen set, a file that does not exist yet is asked about first, and No
    // returns to the file dialog.
    std::optional<QString> dateiSpeichern(QWidget *eltern, const DateiDialog &d) override;
    bool druckerWahl(QWidget *eltern, QPrinter *drucker, const QString &pdfDatei) override;
    void druckvorschau(QWidget *eltern, QPrinter *drucker, const std::function<void(QPrinter *)> &zeichnen) override;
    std::optional<QString> schriftWahl(QWidget *eltern, const QString &start) override;
    std::optional<QString> ordnerWaehlen(QWidget *eltern, const QString &titel, const QString &start) override;
    void ordnerZeigen(const QString &ordner) override;
    // Confirming an empty field gives an empty string; only cancelling gives std::nullopt.
    std::optional<QString> passwort(QWidget *eltern, const QString &titel, const QString &text) override;
    void hilfeThema(int thema) override;
    void hilfeInhalt() override;
    void hilfeSuche() override;
    void hilfeSchliessen() override;
};

} // namespace tad::ui
