// Files per second of tadtool show and report over many settings files in
// one call, at two batch sizes to show that the cost grows linearly, and
// one process per file for comparison; PDFs per second; and show, report
// and keys against cat of the same files (median of five runs side by side;
// target for show: at most 2 times cat).
//
//     bench_stapel [DATEIEN]      (default 10000)

#include "baupfad.h"
#include "core/model/dateibefehle.h"
#include "core/model/programmzustand.h"
#include "core/model/werkscode.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tad;

namespace {

// Seconds for one call of programm over the files (output discarded).
double lauf(const QString &programm, const QString &ordner, const QStringList &args)
{
    QProcess p;
    p.setWorkingDirectory(ordner);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(programm, args);
    p.waitForFinished(-1);
    if (p.exitCode() != 0)
        std::fprintf(stderr, "%s %s ended with %d\n", qPrintable(programm), qPrintable(args.value(0)), p.exitCode());
    return t.nsecsElapsed() / 1e9;
}

double lauf(const QString &ordner, const QStringList &args)
{
    return lauf(tad::test::bauPfad(TADTOOL), ordner, args);
}

// The median over five runs of a tadtool command against cat of the same
// files, in turns.
double gegenCat(const QString &ordner, const QString &befehl, const QStringList &dateien)
{
    std::vector<double> verhaeltnisse;
    for (int i = 0; i < 5; ++i) {
        const double t = lauf(ordner, QStringList{befehl} + dateien);
        verhaeltnisse.push_back(t / lauf(QStringLiteral("cat"), ordner, dateien));
    }
    std::sort(verhaeltnisse.begin(), verhaeltnisse.end());
    return verhaeltnisse[2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int anzahl = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    QTemporaryDir ordner;
    ProgrammzustandStartwerte();
    DatenStandard();
    QStringList dateien;
    for (int i = 0; i < anzahl; ++i) {
        // Installations differ in their numbers, times and texts.
        zustand().aendern([i](TADDaten &d) {
            d.Rufnummer(i % 10) = QStringLiteral("0%1 %2").arg(i % 900 + 100).arg(i);
            d.Alarmdauer = quint8(i % 200 + 1);
            d.Nummernzuordnung = quint8(i % 2);
            d.KdBezeichnung = QStringLiteral("Anlage %1").arg(i);
        });
        const QString name = QStringLiteral("%1.dat").arg(i, 5, 10, QLatin1Char('0'));
        QString fehler;
        if (!DateiSpeichern(QDir(ordner.path()).filePath(name), &fehler)) {
            std::fprintf(stderr, "%s\n", qPrintable(fehler));
            return 1;
        }
        dateien << name;
    }

    QTextStream out(stdout);
    out << "files: " << anzahl << "\n";
    for (const QString &befehl : {QStringLiteral("show"), QStringLiteral("report")}) {
        const QStringList zehntel = dateien.mid(0, qMax(1, anzahl / 10));
        const double klein = lauf(ordner.path(), QStringList{befehl} + zehntel);
        const double gross = lauf(ordner.path(), QStringList{befehl} + dateien);
        out << befehl << ": " << qRound(anzahl / gross) << " files/s in one call (" << gross << " s for "
            << anzahl << "; " << klein << " s for " << zehntel.size() << ", ratio "
            << gross / klein << " for " << double(anzahl) / zehntel.size() << " times the files)\n";
    }
    // PDFs are a page layout each: measured over a tenth of the files.
    const QStringList zehntel = dateien.mid(0, qMax(1, anzahl / 10));
    QDir(ordner.path()).mkdir(QStringLiteral("pdf"));
    const double pdfs = lauf(ordner.path(), QStringList{QStringLiteral("report"), QStringLiteral("--pdf-dir"),
                                                        QStringLiteral("pdf")} + zehntel);
    out << "report --pdf-dir: " << qRound(zehntel.size() / pdfs) << " files/s (" << zehntel.size() << " PDFs)\n";
    // Today's way: one process per file, over a sample.
    const int stichprobe = qMin(anzahl, 200);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < stichprobe; ++i)
        lauf(ordner.path(), {QStringLiteral("show"), dateien.at(i)});
    out << "show, one process per file: " << qRound(stichprobe / (t.nsecsElapsed() / 1e9)) << " files/s\n";
    out << "against cat of the same " << anzahl << " files (median of 5):";
    for (const QString &befehl : {QStringLiteral("show"), QStringLiteral("report"), QStringLiteral("keys")})
        out << ' ' << befehl << ' ' << QString::number(gegenCat(ordner.path(), befehl, dateien), 'f', 2);
    out << "  (target for show <= 2)\n";
    return 0;
}
