#pragma once
// picZeitleiste: the timeline of one event beside its statements. The
// main line runs from the event's moment through its waits (drawn as bars
// whose length grows with the time, not in proportion: seconds and
// minutes share one axis; none shorter than its caption) and its steps
// without a time (markers in their order); a duration (a relay for the
// alarm duration) is a bar of its own lane below, from where it starts to
// where its time ends on the same axis. The times of the axis are written
// at every wait's end. A screen reader reads the timeline in words (its
// accessible description).

#include "core/check/verhalten.h"
#include "core/check/zeitleiste.h"

#include <QWidget>

namespace tad::ui {

class Zeitleistenbild : public QWidget {
    Q_OBJECT
public:
    explicit Zeitleistenbild(QWidget *eltern = nullptr);

    void setzen(const QString &beginn, const QList<Aussage> &aussagen);

    // Where time t of the axis is drawn, for the current width.
    double xFuer(int sekunden) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    // One piece of the main line: a wait from abS to bisS, or a step at abS.
    struct Abschnitt {
        int punkt;     // index into m_punkte
        double x0, x1; // drawn from, to
    };
    void anordnen();
    double schrittBreite(const QString &kurz) const;

    QString m_beginn;
    QList<Aussage> m_aussagen;
    QList<Zeitpunkt> m_punkte;
    QList<Abschnitt> m_abschnitte; // the main line in order
    QList<int> m_nebenher;         // the durations, each a lane
    double m_ende = 0;             // right end of the main line
    double m_mass = 1;             // drawn length per natural length
    int m_endeS = 0;               // the last second the main line reaches
};

} // namespace tad::ui
