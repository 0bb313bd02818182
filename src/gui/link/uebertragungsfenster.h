#pragma once
// What the transfer windows share: their exchange starts once the window
// is on screen, and they are shown modally over the locked main window;
// their size.

#include <QDialog>

namespace tad::ui {

class Uebertragungsfenster : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // Shows w modally over the main window, which stays locked meanwhile.
    static void modalZeigen(QDialog &w);

protected:
    void showEvent(QShowEvent *e) override;
    // The exchange, run once when the window has been shown.
    virtual void ablauf() = 0;
    // Fixed at breite x hoehe twips, or at what the contents need.
    void groesseFestlegen(int breite, int hoehe);

private:
    bool m_gestartet = false;
};

} // namespace tad::ui
