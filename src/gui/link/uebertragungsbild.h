#pragma once
// The picture of the transfer windows: the PC and the unit joined by a
// line, a bubble travelling on it and the unit's programming lamp.

#include <QWidget>

class QFrame;
class QLabel;

namespace tad::ui {

class Uebertragungsbild : public QWidget {
    Q_OBJECT
public:
    explicit Uebertragungsbild(QWidget *eltern = nullptr);

    // Puts the bubble's centre at Line1's start + i x its length / anzahl
    // (only the horizontal position changes).
    void BubbleMove(int i, int anzahl);
    void lampeZeigen(bool an);
    void lampeUmschalten();
    bool lampeAn() const;
    // The bubble's centre in this widget's coordinates, and Line1's ends.
    int bubbleMitte() const;
    int linieAnfang() const;
    int linieEnde() const;

private:
    QLabel *m_pc, *m_tad, *m_bubble, *m_lampe;
    QFrame *m_linie;
};

} // namespace tad::ui
