#pragma once
// frmueber: the information dialog with the program's name and version. A
// double click on its small image while Shift and Ctrl are held on the
// button switches the hidden expert display mode.

#include "gui/common/hauptfenster.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace tad::ui {

class frmueber : public QDialog {
    Q_OBJECT
public:
    // neuAufbauen rebuilds the overview after the mode changed.
    frmueber(QWidget *hauptfenster, std::function<void()> neuAufbauen);

    QLabel *Text2 = nullptr, *Text1 = nullptr, *Image1 = nullptr, *Image2 = nullptr;
    QLabel *Label1[3] = {};
    QPushButton *cmdCancel = nullptr;

protected:
    void paintEvent(QPaintEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    std::function<void()> m_neuAufbauen;
    bool m_scharf = false;   // Shift and Ctrl held on cmdCancel
    const Hauptsperre m_sperre;   // the main window waits while this one is open
};

// "V1.0.104" style text of a version.
QString versionText(int major, int minor, int revision);

} // namespace tad::ui
