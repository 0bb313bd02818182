#pragma once
// A label of lines (the phone numbers): a line too long for the box shrinks
// on its own, down to a readable size, and is cut with "…" only below that;
// the other lines keep the drawing's font. The full text of a cut line is
// added to the label's quick-info. text() is always the full text.
// Lines are drawn from the top left.

#include <QLabel>
#include <QList>

#include <optional>

namespace tad::ui {

class ZeilenLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    struct Zeile {
        QString gezeigt;   // as drawn, "…" at the end when cut
        int pixel;         // font size it is drawn in
        bool gekuerzt;
    };
    // The lines as drawn at the current size.
    QList<Zeile> zeilen() const;
    // The smallest size a line is shrunk to before it is cut.
    int kleinstePixel() const;
    // The distance from one line to the next.
    int zeilenabstand() const;

    void zeilenSetzen(const QString &text);
    // The quick-info text; cut lines are added to it.
    void tippSetzen(const QString &basis);

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void tippAnwenden();
    QString m_tipp;
    // The lines as last measured, with what they were measured for: each
    // refresh asks for them twice and each paint once, and measuring every
    // line at each size was the most of a refresh.
    struct Gemessen {
        QString text;
        QFont schrift;
        int breite;
        QList<Zeile> zeilen;
    };
    mutable std::optional<Gemessen> m_gemessen;
};

} // namespace tad::ui
