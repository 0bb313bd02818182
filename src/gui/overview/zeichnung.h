#pragma once
// picOverView: the drawing area. Every element has a place in the drawing's
// own coordinates (640 x 427, the window's default size in pixels); the area
// scales the whole drawing, fonts included, to the window while keeping its
// proportions.

#include <QHash>
#include <QRect>
#include <QColor>
#include <QWidget>

namespace tad::ui {

inline constexpr int kZeichnungBreite = 640;
inline constexpr int kZeichnungHoehe = 427;
// The colour of the drawing's texts: dark on its light ground, whatever
// the desktop's palette.
inline const QColor kZeichnungText = QColor(0, 0, 0);

class Zeichnung : public QWidget {
    Q_OBJECT
public:
    explicit Zeichnung(QWidget *parent = nullptr);

    // Places w at ort (drawing coordinates); a font size in drawing pixels
    // (0 = keep the font) scales with the drawing. With einpassen the font
    // of a label or text box shrinks where its text would not fit (long
    // numbers, a main text of ten long words): cut text would hide values.
    void platzieren(QWidget *w, const QRect &ort, int schriftPixel = 0, bool einpassen = false);
    // Fits the fonts again after texts have changed.
    void textePassen();
    // The element with that objectName (nullptr if there is none).
    QWidget *element(const QString &name) const { return m_namen.value(name); }
    const QHash<QString, QWidget *> &elemente() const { return m_namen; }
    // Where the element of that name lies in drawing coordinates (empty if none).
    QRect ort(const QString &name) const;

    // The rectangle of a drawing rectangle at the current size.
    QRect abgebildet(const QRect &ort) const;

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    struct Platz {
        QWidget *w;
        QRect ort;
        int schriftPixel;
        bool einpassen;
    };
    void anwenden(const Platz &p);

    QList<Platz> m_plaetze;
    QHash<QString, QWidget *> m_namen;
    double m_massstab = 1.0;
    QPoint m_versatz;
};

} // namespace tad::ui
