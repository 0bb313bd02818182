#pragma once
// A tool-bar button drawn from three pictures: Up (normal), Dn (held) and
// Disable (grey). A left click runs its command, a right click its help.
// It is a Tab stop: Space and Enter run the command, F1 and the
// context-menu key open its help, the arrow keys go to the neighbouring
// button.

#include <QWidget>

#include <array>

namespace tad::ui {

class BildKnopf : public QWidget {
    Q_OBJECT
public:
    enum class Bild { Up, Dn, Disable };

    // name: the picture files "<name>Up.svg", "<name>Dn.svg" and the grey one
    // "<grau>Disable.svg" under :/pictures/toolbar.
    BildKnopf(const QString &name, const QString &grau, QWidget *parent = nullptr);

    void bildSetzen(Bild b);
    Bild bild() const { return m_bild; }
    QSize sizeHint() const override;

signals:
    void links();
    void rechts();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    bool event(QEvent *e) override;

private:
    // The picture files of the states, drawn when first shown (bildablage.h):
    // most buttons are never held or greyed before the window is up.
    std::array<QString, 3> m_dateien;
    Bild m_bild = Bild::Up;
};

} // namespace tad::ui
