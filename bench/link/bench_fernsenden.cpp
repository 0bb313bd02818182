// Remote programming as the program runs it: the transfer window offscreen
// sends the remote key string of a level-7 record to tad-sim's local unit,
// which passes it on to its simulated distant unit. Prints the wall time
// from the first key to the end of the last interval against keys x 200 ms
// (target within 0.5 %) and the CPU time of this process against the wall
// time (target below 1 %). Its backup goes to a temporary folder, messages
// are answered by the test seam and printed, and a window nobody answers
// ends the run as failed.
//
//   bench_fernsenden      (about 35 s)
//
// TAD_ZEITMASS scales every interval as in the tests (CI runs it once at
// 0.1, in about 4 s).

#include "baupfad.h"
#include "fakedialoge.h"
#include "unerwartetefenster.h"
#include "core/link/zeitmass.h"
#include "core/model/profildatei.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/werkscode.h"
#include "gui/remote/frmfernsend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

using namespace tad;

namespace {

double cpuSekunden()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// Takes the moment cmdOk is enabled, the end of the send, and closes.
class Ende : public QObject {
public:
    explicit Ende(ui::frmFernSend &w) : m_w(w) { w.cmdOk()->installEventFilter(this); }
    std::function<void()> beiEnde;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::EnabledChange && m_w.cmdOk()->isEnabled()) {
            beiEnde();
            QMetaObject::invokeMethod(&m_w, &QDialog::accept, Qt::QueuedConnection);
        }
        return QObject::eventFilter(o, e);
    }

private:
    ui::frmFernSend &m_w;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and the backup of the send stay in here, not in the user's
    // folders.
    QTemporaryDir ordner;
    qputenv("TAD_PROGRAMMORDNER", QFile::encodeName(ordner.path()));
    QApplication app(argc, argv);
    QTextStream out(stdout);

    QProcess sim;
    sim.start(tad::test::bauPfad(TADSIM), {QStringLiteral("--fern"), QStringLiteral("7")});
    if (!sim.waitForReadyRead(10000)) {
        out << "tad-sim did not start\n";
        return 1;
    }
    ProgrammzustandStartwerte();
    DatenStandard();
    zustand().iniPfadSetzen(ordner.filePath(QStringLiteral("tad-remote.ini")));
    portGeraetSetzen(gIniPfad, 1, QString::fromUtf8(sim.readLine()).trimmed());
    zustand().portSetzen(1);

    tad::test::FakeDialoge dialoge;
    ui::dialogeSetzen(&dialoge);
    const bench::UnerwarteteFenster wache("tad::ui::frmFernSend");
    ui::frmFernSend w;
    QElapsedTimer uhr;
    double cpu0 = 0, wand = 0, cpu = 0;
    QObject::connect(&w.austausch().verbindung(), &Verbindung::zeichenGesendet, &w, [&](int i) {
        if (i == 0) {
            cpu0 = cpuSekunden();
            uhr.start();
        }
    });
    Ende ende(w);
    ende.beiEnde = [&] {
        wand = double(uhr.nsecsElapsed()) / 1e9;
        cpu = cpuSekunden() - cpu0;
    };
    w.exec();
    sim.kill();
    sim.waitForFinished();

    const qsizetype n = w.auftrag().text.size();
    const double soll = double(n) * skaliert(w.auftrag().intervall) / 1000.0;
    out << "keys:                  " << n << '\n'
        << "interval:              " << skaliert(w.auftrag().intervall) << " ms\n"
        << "every key went out:    " << (w.gesendet() ? "yes" : "no") << '\n'
        << "wall time:             " << QString::number(wand, 'f', 3) << " s\n"
        << "wall / (keys x int.):  " << QString::number(wand / soll, 'f', 4) << "  (target 0.995 to 1.005)\n"
        << "CPU time / wall time:  " << QString::number(100.0 * cpu / wand, 'f', 2) << " %  (target < 1 %)\n";
    for (const ui::Meldung &meldung : dialoge.meldungen)
        out << "message: " << meldung.titel << ": " << meldung.text << '\n';
    ui::dialogeSetzen(nullptr);
    return w.gesendet() && dialoge.meldungen.isEmpty() && wache.geschlossen().isEmpty() ? 0 : 1;
}
