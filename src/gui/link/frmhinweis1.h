#pragma once
// The notice shown while the connected unit's firmware level is asked for.

#include <QWidget>

class QLabel;

namespace tad::ui {

class frmHinweis1 : public QWidget {
    Q_OBJECT
public:
    explicit frmHinweis1(QWidget *eltern = nullptr);
    QLabel *Label1() const { return m_label; }

protected:
    void closeEvent(QCloseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    QLabel *m_label;
};

} // namespace tad::ui
