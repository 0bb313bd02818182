#pragma once
// A value pair: a text box with the number and a horizontal scroll bar
// beside it, bound to one byte of the record (feldbindung.h). The scroll
// bar runs over the field's range (0..199, steps 1 and 10); the pair's
// value is the confirmed one: set by scrolling or by a passing
// BereichPruefen, never by typing alone. A stored value outside the range (from a foreign file) is shown as
// it is, the scroll bar at its end, and kept unless the user changes it.

#include "feldbindung.h"

#include <QLineEdit>
#include <QWidget>

class QScrollBar;

namespace tad::ui {

// The text box of a pair. A screen reader meets it as a spin button: its
// value without the leading blank the box shows, its range as value and
// as description ("0 bis 199 s"), the access key of its caption; the text
// itself is read and edited as in any text box. Up and Down step the value
// by one, Page Up and Page Down by ten, as the scroll bar does.
class Wertfeld : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

class Wertepaar : public QWidget, public Feldbindung {
    Q_OBJECT
public:
    // Element index of field f; the controls are named txtName and hsbName.
    Wertepaar(const Feld &f, int index, const QString &txtName, const QString &hsbName, QWidget *eltern);

    Wertfeld *txt = nullptr;
    QScrollBar *hsb = nullptr;

    int wert() const { return m_wert; }
    // Whether the typed text would pass the range check (no message).
    bool passt() const;

    // The range check: false with the range message and the focus back in
    // the text box; true with the typed value taken.
    bool BereichPruefen();

    // Accessible names of both controls: the caption beside them (access
    // key removed); the key that reaches the box is the one of zugriff,
    // or of the caption itself.
    void beschriften(const QString &beschriftung, const QString &zugriff = {});

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void zeigen(int wert) override;
    std::optional<int> gezeigt() const override { return m_wert; }

private:
    int m_wert = 0;
};

} // namespace tad::ui
