#pragma once
// The program's one voice: speaks a list of words on a worker thread
// (synthesis, then playing), so the window that asked stays usable and the
// record's owner is never touched off the UI thread. One text at a time:
// speaking anew stops what is being spoken. Stopping never waits for the
// worker; it ends on its own within a piece of sound.

#include "sprachergebnis.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>

class QThread;

namespace tad {

class Sprecher : public QObject {
    Q_OBJECT
public:
    // The voice of the running application (a child of it).
    static Sprecher &programm();

    explicit Sprecher(QObject *eltern = nullptr);
    ~Sprecher() override; // stops and waits for the workers

    void sprechen(const QStringList &worte);
    void stoppen();
    bool spricht() const { return m_abbrechen != nullptr; }

signals:
    void gestartet();
    // Word i of the words asked for begins to sound.
    void wortBeginnt(int wort);
    // Played to the end, stopped (Abgebrochen), or why it could not speak.
    void beendet(const tad::SprachErgebnis &ergebnis);

private:
    void fertig(int lauf, const SprachErgebnis &e);

    int m_lauf = 0;                                 // the number of the text asked for last
    std::shared_ptr<std::atomic<bool>> m_abbrechen; // of the text being spoken; null when silent
    QList<QThread *> m_arbeiter;                    // workers not yet ended, the stopped ones too
};

} // namespace tad
