#pragma once
// The graphic overview: the whole record at a glance, inside the main
// window's MDI area.

#include <QWidget>

namespace tad::ui {

class frmAusgabe : public QWidget {
    Q_OBJECT
public:
    explicit frmAusgabe(QWidget *parent = nullptr);
    ~frmAusgabe() override;

    void Language_Update();
    void OverViewUpDate();
    void Update();
};

} // namespace tad::ui
