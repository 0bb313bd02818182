#pragma once
// The display of a paced send, shared by the local (frmSend) and the
// remote (frmFernSend) transfer windows: total and remaining time, the
// bubble moving from the PC to the unit in proportion to the characters
// sent, the programming lamp toggled every fifth character and steady at
// the end, and in expert mode the echo of what went out with the personal
// code as asterisks. What is sent, and how, is the Taktauftrag
// (core/link/taktsenden.h): interval, framing, whether an answer ends a
// wait, hidden positions. The window adds its buttons and caption and
// gives txtOutput its accessible name.
//
//   Sendeanzeige anzeige(text::FernGesamtzeit, text::FernRestzeit, this); // the times
//   Taktauftrag a = tastenstring("F*#*", Tastenfolge(), "0E");
//   a.intervall = 200;
//   a.takt = Verbindung::Takt::NurZeit;
//   verbindung.empfangSetzen(false);              // received data change nothing
//   anzeige.senden(verbindung, a);
//   ... cmdCancel: anzeige.abbrechen(verbindung); close the window

#include "core/link/taktsenden.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace tad::ui {

class Uebertragungsbild;

class Sendeanzeige : public QWidget {
    Q_OBJECT
public:
    // textGesamt/textRest: the texts of the two time headings
    // (text::SendenGesamtzeit and ...Restzeit, text::FernGesamtzeit and
    // ...Restzeit).
    Sendeanzeige(int textGesamt, int textRest, QWidget *eltern = nullptr);

    // Shows the times of a, sends it (taktSenden) with the progress shown,
    // the busy pointer over the window meanwhile; the lamp stays on at the
    // end. The result is taktSenden's.
    bool senden(Verbindung &v, const Taktauftrag &a);
    // The cancel: 100 ms pause, beep, "E"; a running senden() returns false.
    void abbrechen(Verbindung &v);
    // Appends characters that went out outside senden() to the echo (the
    // opening "P" and the code of local programming, already masked).
    void echo(const QString &zeichen);
    bool laeuft() const { return m_laeuft; }

    Uebertragungsbild *bild() const { return m_bild; }
    QLabel *lblZeit(int i) const { return i == 0 ? m_gesamt : m_rest; }
    QPlainTextEdit *txtOutput() const { return m_echo; }

private:
    void zeichenGesendet(const Taktauftrag &a, int i);

    Uebertragungsbild *m_bild;
    QLabel *m_gesamt, *m_rest;
    QPlainTextEdit *m_echo;
    bool m_laeuft = false;
};

} // namespace tad::ui
