#pragma once
// Ctrl+C (SIGINT), SIGTERM and SIGHUP (the terminal or the session
// ended): from the start of the process they are noted instead of ending
// it, and delivered on the event loop, so a program ends them its own way:
// tadtool cancels its exchange with the unit, the window program closes as
// it would at a logout. Both share this one handler.

#include <QObject>
#include <memory>

class QSocketNotifier;

namespace tad {

// The first thing main does: the three signals are noted from now on.
void signaleUebernehmen();
// For a program that has nothing to end its own way: the signals end the
// process again, one that came meanwhile at once.
void signaleFreigeben();
// The file descriptor that becomes readable when a signal came (-1 while
// the signals are not taken over), for a wait on other input beside it.
int signalRohr();

class Endesignal : public QObject {
    Q_OBJECT
public:
    // Listens to the signals noted (taking them over when main has not).
    Endesignal();
    ~Endesignal() override;

    // A signal came, also before this object was made.
    bool eingetreten() const;
    // The signal that came first (0: none yet).
    int signal() const;

signals:
    // Once, on the event loop, for the first signal, also one that came
    // before this object was made and was not seen otherwise.
    void unterbrochen();

protected:
    // A signal seen some other way (a wait on signalRohr()): no
    // unterbrochen() follows for it.
    void eingetretenMerken() { m_eingetreten = true; }

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_eingetreten = false;
};

} // namespace tad
