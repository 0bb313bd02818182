/*
 * Runs each text on its own worker thread and reports back through calls queued to the Sprecher's
 * thread. A shared stop flag and a running number tie each worker to its text, so late messages
 * from a stopped one are dropped.
 */
#include "sprecher.h"
#include "synthese.h"
#include "wiedergabe.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

namespace tad {

namespace {
SprachErgebnis synthetisierenUndAbspielen(const QStringList &worte, const std::atomic<bool> &abbrechen,
                                          const std::function<void(int)> &wortBeginnt)
{
    Aufnahme aus;
    const SprachErgebnis e = synthetisieren(worte, aus, &abbrechen);
    return e.ok() ? abspielen(aus, &abbrechen, wortBeginnt) : e;
}
} // namespace

Sprecher &Sprecher::programm()
{
    // The QPointer turns null when the application deletes its child, so a later call creates a
    // new voice instead of using a dangling one.
    static QPointer<Sprecher> einer;
    if (!einer)
        einer = new Sprecher(QCoreApplication::instance());
    return *einer;
}

Sprecher::Sprecher(QObject *eltern) : QObject(eltern)
{
    qRegisterMetaType<tad::SprachErgebnis>();
}

Sprecher::~Sprecher()
{
    // Workers stopped earlier already have their flag set; only the current one still needs it
    // before the wait.
    if (m_abbrechen)
        m_abbrechen->store(true);
    for (QThread *t : m_arbeiter) {
        t->wait();
        delete t;
    }
}

void Sprecher::sprechen(const QStringList &worte)
{
    stoppen();
    // The worker holds its own share of the flag, which therefore outlives the reset in stoppen().
    auto abbrechen = std::make_shared<std::atomic<bool>>(false);
    m_abbrechen = abbrechen;
    const int lauf = ++m_lauf;
    QPointer<Sprecher> ich(this);
    QThread *arbeiter = QThread::create([ich, worte, abbrechen, lauf] {
        const SprachErgebnis e = synthetisierenUndAbspielen(worte, *abbrechen, [&](int wort) {
            QMetaObject::invokeMethod(
                ich,
                [ich, wort, lauf] {
                    // If text 1 is replaced by text 2, a queued word of 1 fails the number check.
                    // After a plain stop the number still matches, but the flag pointer is null.
                    if (ich && ich->m_lauf == lauf && ich->m_abbrechen)
                        emit ich->wortBeginnt(wort);
                },
                Qt::QueuedConnection);
        });
        QMetaObject::invokeMethod(
            ich,
            [ich, lauf, e] {
                if (ich)
                    ich->fertig(lauf, e);
            },
            Qt::QueuedConnection);
    });
    m_arbeiter << arbeiter;
    connect(arbeiter, &QThread::finished, this, [this, arbeiter] {
        m_arbeiter.removeOne(arbeiter);
        arbeiter->deleteLater();
    });
    arbeiter->start();
    emit gestartet();
}

void Sprecher::stoppen()
{
    if (!m_abbrechen)
        return;
    m_abbrechen->store(true);
    // Cleared before the signal, so that a slot already sees spricht() as false.
    m_abbrechen.reset();
    emit beendet({SprachStatus::Abgebrochen, {}});
}

void Sprecher::fertig(int lauf, const SprachErgebnis &e)
{
    // A text stopped before told its end then.
    if (lauf != m_lauf || !m_abbrechen)
        return;
    m_abbrechen.reset();
    emit beendet(e);
}

} // namespace tad
