// Paced sending of a 400-character key string to tad-sim over its
// pseudo-terminal, twice: through the link code alone, and through the
// send window frmSend (offscreen) with its display, as the program sends.
// Prints for each the wall time against characters x interval (target
// within 0.5 %) and the CPU time of this process against the wall time
// (target <= 1 %). The send window's check after programming is switched
// off (the read-back has its own benchmark), its backup goes to a
// temporary folder, and a window nobody answers ends the run as failed.
//
//   bench_senden [--intervall MS] [--zeichen N]
//                 (default 100 ms and 400 characters: about 2 x 40 s)
//
// TAD_ZEITMASS scales every interval as in the tests (CI runs it once at
// their 0.25 with a fresh record's 172 characters, in about 9 s).

#include "baupfad.h"
#include "fakedialoge.h"
#include "unerwartetefenster.h"
#include "core/link/programmieren.h"
#include "core/link/schnittstelle.h"
#include "core/link/verbindung.h"
#include "core/link/zeitmass.h"
#include "core/model/profildatei.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/model/werkscode.h"
#include "core/tasten/tastenfolge.h"
#include "gui/link/frmsend.h"
#include "gui/link/sendeanzeige.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>

using namespace tad;

namespace {

const QString kCode = QStringLiteral("2468");

double cpuSekunden()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// A level-7 record whose key string ("*#*", the sequence, "0") is zeichen
// long (or that of a fresh record, when that is longer): the phone numbers
// are filled until it has that length.
TADDaten aufzeichnung(int zeichen)
{
    const Vokabular v = vokabularFuer(7, Stringtabelle::eingebaut(), 0);
    TADDaten d = standardDaten(v.nh(), v.ns(), QStringLiteral("Kunde"), kCode);
    const auto laenge = [&] { return int(lokalerTastenstring(d, 7, v.haupt, v.schleife).text.size()); };
    for (int n = 0; n <= 9 && laenge() < zeichen; ++n) {
        const int frei = zeichen - laenge() + int(d.Rufnummer(n).trimmed().size());
        d.Rufnummer(n) = QString(qMin(40, frei), QLatin1Char('1'));
    }
    return d;
}

// Notes the moment a widget is shown.
class BeimZeigen : public QObject {
public:
    explicit BeimZeigen(std::function<void()> tu) : m_tu(std::move(tu)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            m_tu();
        return false;
    }

private:
    std::function<void()> m_tu;
};

struct Messung {
    bool ok = false;
    int zeichen = 0;
    double wand = 0, cpu = 0;
};

// intervall: as the program sets it; the link runs it at the time scale.
void ausgeben(QTextStream &out, const char *was, const Messung &m, int intervall)
{
    const double soll = double(m.zeichen) * skaliert(intervall) / 1000.0;
    out << was << '\n'
        << "  characters:            " << m.zeichen << '\n'
        << "  unit answered \"G\":     " << (m.ok ? "yes" : "no") << '\n'
        << "  wall time:             " << QString::number(m.wand, 'f', 3) << " s\n"
        << "  wall / (chars x int.): " << QString::number(m.wand / soll, 'f', 4) << "  (target 0.995 to 1.005)\n"
        << "  CPU time / wall time:  " << QString::number(100.0 * m.cpu / m.wand, 'f', 2) << " %  (target <= 1 %)\n";
}

// The link code alone: "P", the code, then the key string timed.
Messung verbindungAllein(const QString &geraet, int intervall, QTextStream &out)
{
    Messung m;
    QSerialPort port;
    QString fehler;
    if (!schnittstelleOeffnen(port, geraet, &fehler)) {
        out << geraet << ": " << fehler << '\n';
        return m;
    }
    Verbindung v(&port);
    v.empfangSetzen(true);
    if (!v.SendString(intervall, "P") || !v.SendString(intervall, kCode.toLatin1())) {
        out << "the unit refused the personal code\n";
        return m;
    }
    Taktauftrag a = lokalerTastenstring(Daten, 7, gWortHaupt, gWortSchleife);
    a.intervall = intervall;
    m.zeichen = int(a.text.size());
    const double cpu0 = cpuSekunden();
    QElapsedTimer uhr;
    uhr.start();
    m.ok = taktSenden(v, a);
    m.wand = double(uhr.nsecsElapsed()) / 1e9;
    m.cpu = cpuSekunden() - cpu0;
    return m;
}

// The send window as the program shows it: timed from the first character
// of the key string (the echo grows past "P****") to "Fertig".
Messung sendefenster(QTextStream &out)
{
    Messung m;
    m.zeichen = int(lokalerTastenstring(Daten, 7, gWortHaupt, gWortSchleife).text.size());
    QElapsedTimer uhr;
    double cpu0 = 0;
    ui::frmSend *fenster = nullptr;
    // "Fertig" appears when the unit has answered the last character.
    BeimZeigen fertig([&] {
        m.wand = double(uhr.nsecsElapsed()) / 1e9;
        m.cpu = cpuSekunden() - cpu0;
        m.ok = true;
        QTimer::singleShot(0, fenster->cmdOk, &QPushButton::click);
    });
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, &wache, [&] {
        fenster = qobject_cast<ui::frmSend *>(QApplication::activeModalWidget());
        if (!fenster)
            return;
        wache.stop();
        fenster->cmdOk->installEventFilter(&fertig);
        QObject::connect(fenster->anzeige()->txtOutput(), &QPlainTextEdit::textChanged, fenster, [&] {
            if (!uhr.isValid() && fenster->anzeige()->txtOutput()->toPlainText().size() > 5) {
                cpu0 = cpuSekunden();
                uhr.start();
            }
        });
    });
    wache.start(5);
    ui::frmSend::zeigen(kCode);
    if (!m.ok)
        out << "the send window did not finish\n";
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and the backup of the send stay in here, not in the user's
    // folders.
    QTemporaryDir ordner;
    qputenv("TAD_PROGRAMMORDNER", QFile::encodeName(ordner.path()));
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    const auto zahl = [&](const QString &option, int vorgabe) {
        const qsizetype i = args.indexOf(option);
        return i > 0 && i + 1 < args.size() ? qMax(1, args.at(i + 1).toInt()) : vorgabe;
    };
    const int intervall = zahl(QStringLiteral("--intervall"), kLokalIntervall);
    const int zeichen = zahl(QStringLiteral("--zeichen"), 400);

    QProcess sim;
    sim.start(tad::test::bauPfad(TADSIM), {QStringLiteral("--code"), kCode});
    if (!sim.waitForReadyRead(10000)) {
        out << "tad-sim did not start\n";
        return 1;
    }
    const QString geraet = QString::fromUtf8(sim.readLine()).trimmed();
    ProgrammzustandStartwerte();
    zustand().datenErsetzen(aufzeichnung(zeichen));
    tad::test::FakeDialoge dialoge;
    ui::dialogeSetzen(&dialoge);

    const Messung allein = verbindungAllein(geraet, intervall, out);
    ausgeben(out, "link code alone", allein, intervall);
    out.flush();

    // The window sends at the program's own interval.
    zustand().iniPfadSetzen(ordner.filePath(QStringLiteral("tad-remote.ini")));
    portGeraetSetzen(gIniPfad, 1, geraet);
    zustand().portSetzen(1);
    nachProgrammierenPruefenSchreiben(false);
    const bench::UnerwarteteFenster wache("tad::ui::frmSend");
    const Messung fenster = sendefenster(out);
    ausgeben(out, "send window (frmSend, offscreen)", fenster, kLokalIntervall);
    for (const ui::Meldung &meldung : dialoge.meldungen)
        out << "message: " << meldung.titel << ": " << meldung.text << '\n';

    ui::dialogeSetzen(nullptr);
    sim.kill();
    sim.waitForFinished();
    return allein.ok && fenster.ok && dialoge.meldungen.isEmpty() && wache.geschlossen().isEmpty() ? 0 : 1;
}
