#pragma once
// The splash window shown while the program loads.

#include <QWidget>

class QLabel;

namespace tad::ui {

class frmStart : public QWidget {
    Q_OBJECT
public:
    explicit frmStart(QWidget *parent = nullptr);
    QLabel *Label1 = nullptr;

protected:
    void paintEvent(QPaintEvent *e) override;
};

} // namespace tad::ui
