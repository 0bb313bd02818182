// The register at scale, through the window (offscreen) and the core:
//
//     bench_register [DATEIEN [EINTRAEGE]]      (default 10000 and 100000)
//
// - the register window over DATEIEN settings files: its first rows and the
//   whole list, the first time (nothing cached) and when opened again;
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
#include <QLineEdit>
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

} // namespace

int main(int argc, char **argv)
{
    // As the program starts.
    ortszeitEinmalLesen();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
    std::printf("  opened in a program started anew (the cache from the database): first rows %.1f ms, whole list "
                "%.1f ms (median of 3)\n",
                w.ersteZeilen, median(wieder));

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
        std::printf("  register with that journal, opened %s: whole list %.1f ms (median of 3)\n",
                    neu ? "in a program started anew" : "again", median(wieder));
    }
    return erst.zeilen == dateien ? 0 : 1;
}
