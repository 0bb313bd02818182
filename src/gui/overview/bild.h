#pragma once
// A picture of the overview drawing: one SVG from the overview's pictures,
// scaled to the widget. The resource name is kept in the property "bild"
// (empty = no picture), so a picture can be exchanged and its state read.

#include <QWidget>

namespace tad::ui {

// Resource path of a picture of the overview.
QString bildPfad(const QString &name);

class Bild : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString bild READ bild WRITE setBild)
public:
    explicit Bild(const QString &name, QWidget *parent = nullptr);

    QString bild() const { return m_bild; }
    // name: file name without folder and ".svg", e.g. "iwv".
    void setBild(const QString &name);
    // Draws the picture at the left edge, at full height: a click area that
    // also takes in the value written beside its symbol.
    void setLinks(bool links) { m_links = links; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_bild;
    bool m_links = false;
};

} // namespace tad::ui
