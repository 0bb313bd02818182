// The register at scale, through the window (offscreen) and the core:
//
//     bench_register [DATEIEN [EINTRAEGE]]      (default 10000 and 100000)
//
// - the register window over DATEIEN settings files: its first rows and the
//   whole list, the first time (nothing cached) and when opened again: in
//   the same program, with the cache forgotten, and in programs started
//   anew (this benchmark started again as its own process, which opens
//   the register once over the same settings and database);
// - the search as you type at that many rows: the time of each keystroke;
// - the journal with EINTRAEGE entries over those files (and the backups of
//   one installation among those of others): the history of one
//   installation.
// Targets: first rows 100 ms, whole list 1 s the first time and 150 ms
// again, a keystroke 16 ms, a history 50 ms.

#include "beispielanlagen.h"
#include "core/datenbank/journal.h"
#include "core/model/ortszeit.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/sicherungen.h"
#include "core/model/werkscode.h"
#include "core/register/registerlauf.h"
#include "core/register/verlauf.h"
#include "gui/register/anlagenmodell.h"
#include "gui/register/frmanlagen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tad;

namespace {

struct Oeffnung {
    double ersteZeilen = 0, ganz = 0;   // ms
    int zeilen = 0;
};

// The window from its construction to its first rows and to the end of the reading.
Oeffnung registerOeffnen(std::unique_ptr<ui::frmAnlagen> &f)
{
    Oeffnung o;
    f.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QElapsedTimer uhr;
    uhr.start();
    f = std::make_unique<ui::frmAnlagen>(nullptr, ui::Anlagenbefehle{}, QString());
    const auto erste = [&] {
        if (o.ersteZeilen == 0 && f->modell()->rowCount() > 0)
            o.ersteZeilen = uhr.nsecsElapsed() / 1e6;
    };
    const QMetaObject::Connection eingefuegt =
        QObject::connect(f->modell(), &QAbstractItemModel::rowsInserted, f.get(), erste);
    const QMetaObject::Connection neu = QObject::connect(f->modell(), &QAbstractItemModel::modelReset, f.get(), erste);
    f->show();
    QEventLoop warten;
    QObject::connect(f.get(), &ui::frmAnlagen::gelesen, &warten, &QEventLoop::quit);
    warten.exec();
    QObject::disconnect(eingefuegt);
    QObject::disconnect(neu);
    o.ganz = uhr.nsecsElapsed() / 1e6;
    o.zeilen = f->modell()->gesamt();
    return o;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// How the started program is asked to open the register once and tell its
// figures ("first rows, whole list, rows" in ms).
constexpr char kNeuGestartet[] = "--neu-gestartet";

// The program's side: started with the settings and database of the
// benchmark (TAD_PROGRAMMORDNER), as a user opens the register in a
// program just started, whose main window is already on screen.
int neuGestartet()
{
    ProgrammzustandStartwerte();
    zustand().iniPfadSetzen(QDir(qEnvironmentVariable("TAD_PROGRAMMORDNER")).filePath(QStringLiteral("tad-remote.ini")));
    QLabel hauptfenster(QStringLiteral("TAD"));
    hauptfenster.show();
    QCoreApplication::processEvents();
    std::unique_ptr<ui::frmAnlagen> f;
    const Oeffnung o = registerOeffnen(f);
    std::printf("%.3f %.3f %d\n", o.ersteZeilen, o.ganz, o.zeilen);
    return 0;
}

// The register opened in runs programs started anew, one after the other.
struct Neustarts {
    std::vector<double> ersteZeilen, ganz;
    QString fehler;
};
Neustarts neuStarten(int runs, int zeilen)
{
    Neustarts n;
    for (int i = 0; i < runs && n.fehler.isEmpty(); ++i) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {QLatin1String(kNeuGestartet)});
        const bool beendet = p.waitForFinished(60000);
        const QStringList teile = QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char(' '));
        if (!beendet || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || teile.size() != 3
            || teile[2].trimmed().toInt() != zeilen) {
            n.fehler = QStringLiteral("the program started anew failed (%1)").arg(teile.join(QLatin1Char(' ')).trimmed());
            break;
        }
        n.ersteZeilen.push_back(teile[0].toDouble());
        n.ganz.push_back(teile[1].toDouble());
    }
    return n;
}

// "median M ms (A to B, of N)": the figure and its spread.
QString streuung(const std::vector<double> &v)
{
    if (v.empty())
        return QStringLiteral("-");
    const auto [klein, gross] = std::minmax_element(v.begin(), v.end());
    return QStringLiteral("%1 ms (median of %2, %3 to %4)")
        .arg(median(v), 0, 'f', 1)
        .arg(v.size())
        .arg(*klein, 0, 'f', 1)
        .arg(*gross, 0, 'f', 1);
}

} // namespace

int main(int argc, char **argv)
{
    // As the program starts.
    ortszeitEinmalLesen();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], kNeuGestartet) == 0)
        return neuGestartet();
    const int dateien = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int eintraege = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 100000;
    QTemporaryDir ordner;
    qputenv("TAD_PROGRAMMORDNER", ordner.path().toLocal8Bit());
    ProgrammzustandStartwerte();
    zustand().iniPfadSetzen(ordner.filePath(QStringLiteral("tad-remote.ini")));
    const QString kunden = ordner.filePath(QStringLiteral("Kunden"));
    bench::beispielanlagenSchreiben(kunden, dateien);
    anlagenordnerSchreiben({kunden});
    std::printf("register of %d settings files (the files in the system's cache)\n", dateien);

    std::unique_ptr<ui::frmAnlagen> f;
    const Oeffnung erst = registerOeffnen(f);
    std::printf("  first time, nothing cached: first rows %.1f ms, whole list %.1f ms (%d rows)\n", erst.ersteZeilen,
                erst.ganz, erst.zeilen);
    std::vector<double> wieder;
    Oeffnung w;
    for (int i = 0; i < 3; ++i) {
        w = registerOeffnen(f);
        wieder.push_back(w.ganz);
    }
    std::printf("  opened again: first rows %.1f ms, whole list %.1f ms (median of 3)\n", w.ersteZeilen,
                median(wieder));
    wieder.clear();
    for (int i = 0; i < 3; ++i) {
        registerspeicherLeeren();
        w = registerOeffnen(f);
        wieder.push_back(w.ganz);
    }
    std::printf("  opened again with the cache forgotten (loaded from the database anew): first rows %.1f ms, whole "
                "list %.1f ms (median of 3)\n",
                w.ersteZeilen, median(wieder));
    constexpr int kNeustarts = 7;
    const auto neustartZeigen = [&](const char *wie) {
        const Neustarts n = neuStarten(kNeustarts, erst.zeilen);
        if (!n.fehler.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(n.fehler));
            return false;
        }
        std::printf("  %s, opened in a program started anew: first rows %s, whole list %s\n", wie,
                    qPrintable(streuung(n.ersteZeilen)), qPrintable(streuung(n.ganz)));
        return true;
    };
    bool gut = neustartZeigen("register");

    // Each keystroke of a search, as typed.
    std::vector<double> tasten;
    for (const QString &text : {QStringLiteral("muller tolz"), QStringLiteral("0171 5000")}) {
        f->txtSuche->clear();
        for (const QChar c : text) {
            QElapsedTimer uhr;
            uhr.start();
            QTest::keyClick(f->txtSuche, c.toLatin1());
            tasten.push_back(uhr.nsecsElapsed() / 1e6);
        }
    }
    std::printf("  search at %d rows: %.2f ms per keystroke (median), %.2f ms at most\n", f->modell()->gesamt(),
                median(tasten), *std::max_element(tasten.begin(), tasten.end()));
    f.reset();

    // The journal: entries spread over the files, ten backups of one
    // installation among a hundred of others.
    {
        Datenbank db;
        db.beginnen();
        for (int i = 0; i < eintraege; ++i) {
            Uebertragung u;
            u.vorgang = i % 2 ? Vorgang::Programmieren : Vorgang::Ruecklesen;
            u.erledigt = i % 7 != 0;
            u.stufe = 7;
            u.datei = QDir(kunden).filePath(QStringLiteral("anlage%1.dat").arg(i % dateien, 5, 10, QLatin1Char('0')));
            u.bezeichnung = bench::beispielanlage(i % dateien).KdBezeichnung.trimmed();
            Journaleintrag e = journaleintrag(u);
            e.zeit = QDateTime::currentDateTime().addSecs(-qint64(eintraege - i) * 60);
            eintragSpeichern(db, e);
        }
        db.abschliessen();
    }
    QString fehler;
    const QDateTime t0 = QDateTime::currentDateTime().addDays(-200);
    for (int i = 0; i < 110; ++i)
        sicherungAnlegen(bench::beispielanlage(i < 10 ? 0 : i), 7, SicherungsAktion::Gesendet, t0.addDays(i), &fehler);
    const QString eine = QDir(kunden).filePath(QStringLiteral("anlage00000.dat"));
    std::vector<double> verlauf;
    int zeilen = 0;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        zeilen = int(verlaufLesen(eine).eintraege.size());
        verlauf.push_back(uhr.nsecsElapsed() / 1e6);
    }
    std::printf("journal of %d entries: the history of one installation (%d rows) %.1f ms (median of 5)\n", eintraege,
                zeilen, median(verlauf));
    for (const bool neu : {false, true}) {
        wieder.clear();
        for (int i = 0; i < 3; ++i) {
            if (neu)
                registerspeicherLeeren();
            wieder.push_back(registerOeffnen(f).ganz);
        }
        std::printf("  register with that journal, opened again%s: whole list %.1f ms (median of 3)\n",
                    neu ? " with the cache forgotten" : "", median(wieder));
    }
    gut = neustartZeigen("register with that journal") && gut;
    return gut && erst.zeilen == dateien ? 0 : 1;
}
