#pragma once
// cmdAnhoeren: "Anhören" speaks the words a called person hears with the
// program's synthetic voice; while it speaks the button reads "Stopp", and
// it or Escape in its window stops it. Without speech (no synthesizer, no
// German voice, no audio device) the click says why, in a message, and
// everything else goes on as before.

#include <QPushButton>
#include <QStringList>

#include <functional>

class QShortcut;

namespace tad {
struct SprachErgebnis;
}

namespace tad::ui {

class AnhoerenKnopf : public QPushButton {
    Q_OBJECT
public:
    // worte: what to speak, asked at each click and by aktualisieren(),
    // which the owner calls once worte can answer. With nurSymbol the button shows a play or stop
    // picture instead of its caption (the caption stays its accessible name),
    // drawn in the button's own text colour and as large as the button's
    // contents leave room for.
    AnhoerenKnopf(std::function<QStringList()> worte, QWidget *eltern, bool nurSymbol = false);

    // Enabled exactly when there is something to speak.
    void aktualisieren();
    bool spricht() const { return m_spricht; }

protected:
    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void umschalten();
    void beendet(const tad::SprachErgebnis &e);
    void beschriften();
    void symbolSetzen();

    std::function<QStringList()> m_worte;
    bool m_nurSymbol;
    bool m_spricht = false;
    QShortcut *m_escape = nullptr;
};

} // namespace tad::ui
