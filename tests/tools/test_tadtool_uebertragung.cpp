// "tadtool program" and "tadtool read" as processes against tad-sim: the
// round trip at levels 5, 6 and 7 (with a main text that spells "EOF"), a
// refused or mistyped code, another level, a silent unit, Ctrl+C during
// the key string and at every other moment of an exchange, a dropped line,
// a second process that names the busy device otherwise.

#include "baupfad.h"
#include "ohnerechte.h"
#include "uebertragungsdaten.h"
#include "prozesssignal.h"
#include "core/link/datenblock.h"
#include "core/link/leitungsereignis.h"
#include "core/link/portzugriff.h"
#include "core/link/programmieren.h"
#include "core/link/schnittstelle.h"
#include "core/model/dateibefehle.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/werkscode.h"
#include "core/tasten/tastenfolge.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

using namespace tad;

namespace {

struct Lauf {
    int ende = -1;
    QString out, err;
};

class Sim {
public:
    explicit Sim(const QStringList &args)
    {
        m_p.start(tad::test::bauPfad(TADSIM), QStringList{QStringLiteral("--protokoll")} + args);
        if (m_p.waitForReadyRead(10000))
            m_pfad = QString::fromUtf8(m_p.readLine()).trimmed();
        // From now on what the unit receives is read, and waited for.
        m_p.setReadChannel(QProcess::StandardError);
    }
    ~Sim()
    {
        m_p.kill();
        m_p.waitForFinished();
    }
    QString pfad() const { return m_pfad; }
    // What the unit received so far (its protocol on stderr), and its
    // report lines.
    QString protokoll()
    {
        m_protokoll += QString::fromUtf8(m_p.readAllStandardError());
        return m_protokoll;
    }
    // Until the unit has received text, or the process that talks to it
    // has ended.
    void warten(const QString &text, const QProcess &solange)
    {
        while (!protokoll().contains(text) && solange.state() == QProcess::Running)
            m_p.waitForReadyRead(100);
    }

private:
    QProcess m_p;
    QString m_pfad, m_protokoll;
};

// Program settings and backups of every run in one folder of the test.
QTemporaryDir &programmOrdner()
{
    static QTemporaryDir ordner;
    return ordner;
}

QStringList sicherungsDateien()
{
    return QDir(programmOrdner().filePath(QStringLiteral("backups"))).entryList(QDir::Files, QDir::Name);
}

// Runs tadtool with stdin; when abbrechenBei is set, the signal (Ctrl+C
// unless another is given) once stderr shows it, or once the unit sim has
// received it. ohneRechte: as a user without rights on the device.
Lauf tadtool(const QStringList &args, const QByteArray &eingabe, const QString &abbrechenBei = {},
             bool ohneRechte = false, int signal = SIGINT, Sim *sim = nullptr)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAD_PROGRAMMORDNER"), programmOrdner().path());
    p.setProcessEnvironment(env);
    QString programm = tad::test::bauPfad(TADTOOL);
    std::optional<test::StartbarFuerNiemand> startbar;
    if (ohneRechte) {
        programm = startbar.emplace(programm).pfad();
        p.setChildProcessModifier(&test::OhneGeraeterechte::kindProzess);
    }
    p.setReadChannel(QProcess::StandardError);
    p.start(programm, args);
    if (!p.waitForStarted())
        return {-1, {}, p.errorString()};
    p.write(eingabe);
    p.waitForBytesWritten();
    p.closeWriteChannel();
    QString err;
    if (sim && !abbrechenBei.isEmpty()) {
        sim->warten(abbrechenBei, p);
        tad::test::signalSenden(p, signal);
    } else if (!abbrechenBei.isEmpty()) {
        while (!err.contains(abbrechenBei) && p.state() == QProcess::Running && p.waitForReadyRead(20000))
            err += QString::fromUtf8(p.readAllStandardError());
        tad::test::signalSenden(p, signal);
    }
    if (!p.waitForFinished(120000))
        qFatal("tadtool did not finish");
    err += QString::fromUtf8(p.readAllStandardError());
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            err};
}

// A settings file of this level with the shared transfer record.
QString datei(const QTemporaryDir &ordner, const QString &name, int stufe)
{
    ProgrammzustandStartwerte();
    zustand().firmwareSetzen(quint8(stufe));
    DatenStandard();
    TADDaten d = Daten;
    test::setzen(d, test::uebertragungsAenderungen(stufe));
    zustand().datenErsetzen(d);
    const QString pfad = ordner.filePath(name);
    QString fehler;
    if (!DateiSpeichern(pfad, &fehler))
        qFatal("cannot write %s", qPrintable(fehler));
    return pfad;
}

QString tastenstring(const QString &pfad)
{
    QProcess p;
    p.start(tad::test::bauPfad(TADTOOL), {QStringLiteral("keys"), pfad});
    p.waitForFinished(20000);
    return QStringLiteral("*#*") + ZeichenEntfernen(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), QLatin1Char(' '))
           + QStringLiteral("0");
}

} // namespace

class TestTadtoolUebertragung : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

private slots:
    void rundreise_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::newRow("level 5") << 5;
        QTest::newRow("level 6") << 6;
        QTest::newRow("level 7") << 7;
    }
    // Program with a new code, read back with it: the file read differs
    // from the one sent only in the code that is now valid. The progress
    // goes to stderr, the code nowhere.
    void rundreise()
    {
        QFETCH(int, stufe);
        Sim sim({QStringLiteral("--firmware"), QString::number(stufe), QStringLiteral("--code"), QStringLiteral("1234")});
        const QString a = datei(m_ordner, QStringLiteral("a%1.dat").arg(stufe), stufe);
        const Lauf p = tadtool({QStringLiteral("program"), a, QStringLiteral("--port"), sim.pfad()}, "1234\n");
        QVERIFY2(p.ende == 0, qPrintable(p.err));
        QCOMPARE(p.out.trimmed(), LadeText(text::TadProgrammiert));
        const QString n = QString::number(tastenstring(a).size());
        QVERIFY2(p.err.contains(QStringLiteral("%1/%1 ").arg(n)), qPrintable(p.err));
        QVERIFY(!p.err.contains(QStringLiteral("1234")) && !p.err.contains(QStringLiteral("4711")));

        const QString b = m_ordner.filePath(QStringLiteral("b%1.dat").arg(stufe));
        const Lauf r = tadtool({QStringLiteral("read"), b, QStringLiteral("--port"), sim.pfad(), QStringLiteral("--base"), a}, "4711\n");
        QVERIFY2(r.ende == 0, qPrintable(r.err));
        const Lauf d = tadtool({QStringLiteral("diff"), a, b}, {});
        QCOMPARE(d.out.section(QLatin1Char(':'), 0, 0), QStringLiteral("CodeAlt"));
        QVERIFY2(d.out.count(QLatin1Char('\n')) == 1, qPrintable(d.out));
    }

    // A target whose name holds a line feed is named escaped in the line
    // that reports it saved, as every other command names its files.
    void zielMitSteuerzeichen()
    {
        Sim sim({QStringLiteral("--firmware"), QStringLiteral("7"), QStringLiteral("--code"), QStringLiteral("1234")});
        const QString b = m_ordner.filePath(QStringLiteral("zeile\nzwei.dat"));
        const Lauf r = tadtool({QStringLiteral("read"), b, QStringLiteral("--port"), sim.pfad()}, "1234\n");
        QVERIFY2(r.ende == 0, qPrintable(r.err));
        QVERIFY(QFile::exists(b));
        QVERIFY2(r.out.contains(QStringLiteral("zeile\\nzwei.dat")), qPrintable(r.out));
        QVERIFY(!r.out.contains(QStringLiteral("zeile\nzwei")));
    }

    // The same backups as the program's windows: one for each record sent
    // or read, with its action in the name, none with --keine-sicherung.
    void sicherungen_data()
    {
        QTest::addColumn<bool>("ohne");
        QTest::newRow("kept") << false;
        QTest::newRow("--keine-sicherung") << true;
    }
    void sicherungen()
    {
        QFETCH(bool, ohne);
        QDir(programmOrdner().filePath(QStringLiteral("backups"))).removeRecursively();
        Sim sim({QStringLiteral("--code"), QStringLiteral("1234")});
        const QString a = datei(m_ordner, QStringLiteral("s.dat"), 7);
        const QStringList zusatz = ohne ? QStringList{QStringLiteral("--keine-sicherung")} : QStringList{};
        const Lauf p = tadtool(QStringList{QStringLiteral("program"), a, QStringLiteral("--port"), sim.pfad()} + zusatz,
                               "1234\n");
        QVERIFY2(p.ende == 0, qPrintable(p.err));
        const QString b = m_ordner.filePath(QStringLiteral("s-gelesen.dat"));
        const Lauf r = tadtool(QStringList{QStringLiteral("read"), b, QStringLiteral("--port"), sim.pfad()} + zusatz,
                               "4711\n");
        QVERIFY2(r.ende == 0, qPrintable(r.err));
        const QStringList dateien = sicherungsDateien();
        if (ohne) {
            QCOMPARE(dateien, QStringList());
            return;
        }
        QCOMPARE(dateien.size(), 2);
        QVERIFY2(dateien.at(0).endsWith(QStringLiteral("_gesendet.dat")) || dateien.at(1).endsWith(QStringLiteral("_gesendet.dat")),
                 qPrintable(dateien.join(QLatin1Char(' '))));
        QVERIFY2(dateien.at(0).endsWith(QStringLiteral("_gelesen.dat")) || dateien.at(1).endsWith(QStringLiteral("_gelesen.dat")),
                 qPrintable(dateien.join(QLatin1Char(' '))));
        // The backup read is the record written.
        for (const QString &d : dateien) {
            if (!d.endsWith(QStringLiteral("_gelesen.dat")))
                continue;
            const Lauf diff = tadtool({QStringLiteral("diff"), b,
                                       programmOrdner().filePath(QStringLiteral("backups/")) + d}, {});
            QVERIFY2(diff.ende == 0, qPrintable(diff.out));
        }
    }

    void abgelehnt_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<QByteArray>("eingabe");
        QTest::addColumn<int>("dateiStufe");
        QTest::addColumn<QString>("meldung");
        const QStringList s7{QStringLiteral("--firmware"), QStringLiteral("7"), QStringLiteral("--code"), QStringLiteral("1234")};
        QTest::newRow("program: code refused")
            << "program" << s7 << QByteArray("9999\n") << 7 << LadeText(text::CodeAbgelehnt);
        QTest::newRow("program: three digits")
            << "program" << s7 << QByteArray("123\n") << 7 << LadeText(text::CodeGenauVier);
        QTest::newRow("program: no code at all")
            << "program" << s7 << QByteArray() << 7 << LadeText(text::CodeGenauVier);
        // Digits of other scripts are no keys of the unit (they went out as "????").
        QTest::newRow("program: Arabic-Indic digits")
            << "program" << s7 << QStringLiteral("\u0661\u0662\u0663\u0664\n").toUtf8() << 7
            << LadeText(text::CodeGenauVier);
        QTest::newRow("program: fullwidth digits")
            << "program" << s7 << QStringLiteral("\uff11\uff12\uff13\uff14\n").toUtf8() << 7
            << LadeText(text::CodeGenauVier);
        QTest::newRow("read: fullwidth digits") << "read" << s7 << QStringLiteral("\uff11\uff12\uff13\uff14\n").toUtf8()
                                                << 7 << LadeText(text::CodeGenauVier);
        QTest::newRow("program: file of another level")
            << "program" << s7 << QByteArray("1234\n") << 6 << LadeText(text::FirmwareWarnungSenden[0]);
        QTest::newRow("program: silent unit") << "program" << QStringList{"--stumm"} << QByteArray("1234\n") << 7
                                              << LadeText(text::KeineGueltigenDaten[0]);
        QTest::newRow("read: wrong code")
            << "read" << s7 << QByteArray("4321\n") << 7 << LadeText(text::EmpfangCodeAbgelehnt);
        QTest::newRow("read: silent unit")
            << "read" << QStringList{"--stumm"} << QByteArray("1234\n") << 7 << LadeText(text::KeineGueltigenDaten[0]);
    }
    // Exit 1 with the message; nothing programmed, nothing written.
    void abgelehnt()
    {
        QFETCH(QString, befehl);
        QFETCH(QStringList, simArgs);
        QFETCH(QByteArray, eingabe);
        QFETCH(int, dateiStufe);
        QFETCH(QString, meldung);
        Sim sim(simArgs);
        const QString a = datei(m_ordner, QStringLiteral("x.dat"), dateiStufe);
        const QString ziel = m_ordner.filePath(QStringLiteral("nicht-geschrieben.dat"));
        const Lauf l = befehl == QLatin1String("program")
                           ? tadtool({befehl, a, QStringLiteral("--port"), sim.pfad()}, eingabe)
                           : tadtool({befehl, ziel, QStringLiteral("--port"), sim.pfad()}, eingabe);
        QCOMPARE(l.ende, 1);
        QVERIFY2(l.err.contains(meldung), qPrintable(l.err));
        QVERIFY(!QFile::exists(ziel));
        QTest::qWait(50);
        QVERIFY(!sim.protokoll().contains(LadeText(text::SimProgrammiert)));
        QVERIFY(!sim.protokoll().contains(QStringLiteral("*#*")) || befehl == QLatin1String("read"));
    }

    // A code line on standard input that never ends (a stream without a
    // line feed that stays open) is read no further than a few hundred
    // bytes: the message, exit 1, nothing programmed or written.
    void codezeileOhneEnde_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::newRow("program") << "program";
        QTest::newRow("read") << "read";
    }
    void codezeileOhneEnde()
    {
        QFETCH(QString, befehl);
        Sim sim({QStringLiteral("--code"), QStringLiteral("1234")});
        const QString a = datei(m_ordner, QStringLiteral("o.dat"), 7);
        const QString ziel = m_ordner.filePath(QStringLiteral("o-gelesen.dat"));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAD_PROGRAMMORDNER"), programmOrdner().path());
        p.setProcessEnvironment(env);
        p.start(tad::test::bauPfad(TADTOOL), {befehl, befehl == QLatin1String("program") ? a : ziel,
                                          QStringLiteral("--port"), sim.pfad()});
        QVERIFY(p.waitForStarted());
        p.write(QByteArray(64 * 1024, '7'));
        const bool fertig = p.waitForFinished(30000);
        if (!fertig)
            p.kill();
        QVERIFY2(fertig, "tadtool went on reading the code line");
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(err.contains(LadeText(text::CodeZeileOhneEnde).section(QStringLiteral("%1"), 0, 0)), qPrintable(err));
        QVERIFY(!QFile::exists(ziel));
        QTest::qWait(50);
        QVERIFY(!sim.protokoll().contains(QStringLiteral("*#*")) || befehl == QLatin1String("read"));
        QVERIFY(!sim.protokoll().contains(LadeText(text::SimProgrammiert)));
    }

    // Ctrl+C during the key string, and the signals that end a process
    // otherwise (kill, a closed terminal): the unit gets what was sent so
    // far and then "E"; the transfer-error message, exit 1, the port free.
    void strgC_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("Ctrl+C") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void strgC()
    {
        QFETCH(int, signal);
        Sim sim({QStringLiteral("--code"), QStringLiteral("1234")});
        const QString a = datei(m_ordner, QStringLiteral("c.dat"), 7);
        const QString tasten = tastenstring(a);
        const Lauf l = tadtool({QStringLiteral("program"), a, QStringLiteral("--port"), sim.pfad()}, "1234\n",
                               QStringLiteral("20/"), false, signal);
        QVERIFY2(l.ende == 1, qPrintable(l.err));
        QVERIFY2(l.err.contains(LadeText(text::Uebertragungsfehler)), qPrintable(l.err));
        QTest::qWait(100);
        const QString empfangen = sim.protokoll();
        QVERIFY2(empfangen.startsWith(QStringLiteral("PEVP1234*#*")), qPrintable(empfangen));
        QVERIFY(empfangen.endsWith(QLatin1Char('E')));
        const int k = int(empfangen.size()) - 9;
        QVERIFY(k >= 20 && k < tasten.size());
        QCOMPARE(empfangen, QStringLiteral("PEVP1234") + tasten.left(k) + QStringLiteral("E"));
        // Released: the next command opens the port and the unit answers.
        const Lauf abfrage = tadtool({QStringLiteral("query"), QStringLiteral("--port"), sim.pfad()}, {});
        QVERIFY2(abfrage.ende == 0, qPrintable(abfrage.err));
    }

    // A signal at each moment of an exchange, from the first: the firmware
    // query, "P" and the code of a programming (also once the unit took
    // the code), the data blocks of a read, the keys of a remote
    // programming. Each ends as cancelled: the unit gets "E", the cancel
    // message (never that of a refused code or a silent unit), exit 1, the
    // port free for the next command. The run goes at the real pace, and
    // where the unit's answer may come late (the query's windows, the
    // blocks) it comes late, so each moment lasts long enough to be hit.
    void signalImAustausch_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("bei");   // what the unit has received then
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("langsam");   // ms the unit takes to answer
        for (int signal : {SIGTERM, SIGHUP}) {
            const char *name = signal == SIGTERM ? "SIGTERM" : "SIGHUP";
            QTest::addRow("query, %s in the firmware query", name) << "query" << "P" << signal << 400;
            QTest::addRow("program, %s in the firmware query", name) << "program" << "P" << signal << 400;
            QTest::addRow("read, %s in the firmware query", name) << "read" << "P" << signal << 400;
            QTest::addRow("read, %s in the data blocks", name) << "read" << "PEVS" << signal << 400;
            QTest::addRow("remote, %s in the keys", name) << "remote" << "F*#*" << signal << 0;
        }
        QTest::newRow("program, Ctrl+C after P") << "program" << "PEVP" << int(SIGINT) << 0;
        QTest::newRow("program, SIGTERM after P") << "program" << "PEVP" << int(SIGTERM) << 0;
        QTest::newRow("program, SIGTERM inside the code") << "program" << "PEVP12" << int(SIGTERM) << 0;
        QTest::newRow("program, SIGHUP once the unit took the code") << "program" << "PEVP1234" << int(SIGHUP) << 0;
    }
    void signalImAustausch()
    {
        QFETCH(QString, befehl);
        QFETCH(QString, bei);
        QFETCH(int, signal);
        QFETCH(int, langsam);
        const QByteArray zeitmass = qgetenv("TAD_ZEITMASS");
        qputenv("TAD_ZEITMASS", "1");
        const auto zurueck = qScopeGuard([&] { qputenv("TAD_ZEITMASS", zeitmass); });
        Sim sim({QStringLiteral("--code"), QStringLiteral("1234"), QStringLiteral("--langsam"), QString::number(langsam)});
        const QString a = datei(m_ordner, QStringLiteral("sig.dat"), 7);
        const QString ziel = m_ordner.filePath(QStringLiteral("sig-gelesen.dat"));
        QStringList args{befehl};
        if (befehl != QLatin1String("query"))
            args << (befehl == QLatin1String("read") ? ziel : a);
        args << QStringLiteral("--port") << sim.pfad();
        if (befehl == QLatin1String("remote"))
            args << QStringLiteral("--yes");
        const Lauf l = tadtool(args, "1234\n", bei, false, signal, &sim);
        QVERIFY2(l.ende == 1, qPrintable(l.err));
        QVERIFY2(l.err.contains(LadeText(text::UebertragungsfehlerTitel) + QStringLiteral(": ")
                                + LadeText(text::Uebertragungsfehler)),
                 qPrintable(l.err));
        for (int nie : {text::CodeAbgelehnt, text::KeineAntwort[3], text::KeineGueltigenDaten[0]})
            QVERIFY2(!l.err.contains(LadeText(nie)), qPrintable(l.err));
        QVERIFY(!QFile::exists(ziel));
        QTRY_VERIFY2(sim.protokoll().endsWith(QLatin1Char('E')), qPrintable(sim.protokoll()));
        const QString empfangen = sim.protokoll();
        QVERIFY2(empfangen.startsWith(bei), qPrintable(empfangen));
        if (befehl == QLatin1String("program"))
            QVERIFY2(!empfangen.contains(QStringLiteral("*#*")), qPrintable(empfangen));
        QVERIFY2(empfangen.count(QLatin1Char('S')) <= 2, qPrintable(empfangen));
        QSerialPort frei;
        QString fehler;
        QVERIFY2(schnittstelleOeffnen(frei, sim.pfad(), &fehler), qPrintable(fehler));
    }

    // A second process on the device of a running programming, under each
    // name the device has: refused as busy, also for root, whom the
    // terminal's exclusive mode does not stop. The unit gets the key
    // string whole, with nothing of the other process in it.
    void zweiterProzess()
    {
        Sim sim({QStringLiteral("--code"), QStringLiteral("1234")});
        const QString a = datei(m_ordner, QStringLiteral("z.dat"), 7);
        QTemporaryDir links;
        const QString stabil = links.filePath(QStringLiteral("serial/by-id/usb-TAD_Adapter_0001-if00-port0"));
        QVERIFY(QDir().mkpath(QFileInfo(stabil).path()));
        QVERIFY(QFile::link(sim.pfad(), stabil));
        const QString nummer = sim.pfad().section(QLatin1Char('/'), -1);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAD_PROGRAMMORDNER"), programmOrdner().path());
        p.setProcessEnvironment(env);
        p.start(tad::test::bauPfad(TADTOOL), {QStringLiteral("program"), a, QStringLiteral("--port"), sim.pfad()});
        QVERIFY(p.waitForStarted());
        p.write("1234\n");
        p.waitForBytesWritten();
        p.closeWriteChannel();
        sim.warten(QStringLiteral("PEVP1234*#*"), p);
        for (const QString &name : {QStringLiteral("/dev//pts/") + nummer, QStringLiteral("/dev/pts/./") + nummer, stabil}) {
            const Lauf l = tadtool({QStringLiteral("query"), QStringLiteral("--port"), name}, {});
            QCOMPARE(p.state(), QProcess::Running);
            QVERIFY2(l.ende == 1, qPrintable(name + QStringLiteral(": ") + l.err + l.out));
            QVERIFY2(l.err.contains(LadeText(text::PortBelegt)), qPrintable(l.err));
        }
        QVERIFY(p.waitForFinished(120000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        QTRY_VERIFY(sim.protokoll().contains(LadeText(text::SimProgrammiert)));
        QCOMPARE(sim.protokoll().section(QLatin1Char('\n'), 0, 0), QStringLiteral("PEVP1234") + tastenstring(a));
    }

    // Ctrl+C (or SIGHUP, SIGTERM) at the code prompt on a terminal: the
    // echo is back, the call ends as cancelled (exit 1, not killed by the
    // signal), nothing sent after the query and nothing written. A terminal
    // that closes under the prompt ends it the same way, without a code.
    void strgCAmCodePrompt_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<int>("signal");   // 0: the terminal closes
        for (const char *befehl : {"program", "read"}) {
            QTest::addRow("%s, Ctrl+C", befehl) << befehl << int(SIGINT);
            QTest::addRow("%s, SIGHUP", befehl) << befehl << int(SIGHUP);
            QTest::addRow("%s, SIGTERM", befehl) << befehl << int(SIGTERM);
            QTest::addRow("%s, terminal closed", befehl) << befehl << 0;
        }
    }
    void strgCAmCodePrompt()
    {
        QFETCH(QString, befehl);
        QFETCH(int, signal);
        Sim sim({QStringLiteral("--code"), QStringLiteral("1234")});
        const QString a = datei(m_ordner, QStringLiteral("p.dat"), 7);
        const QString ziel = m_ordner.filePath(QStringLiteral("p-gelesen.dat"));
        // Not inherited by tadtool, so closing it here hangs the terminal up.
        const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        QVERIFY(master >= 0);
        QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
        const QString terminal = QString::fromLatin1(ptsname(master));
        const int slave = ::open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
        QVERIFY(slave >= 0);
        const auto echo = [slave] {
            termios t{};
            return tcgetattr(slave, &t) == 0 && (t.c_lflag & ECHO);
        };
        QVERIFY(echo());

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAD_PROGRAMMORDNER"), programmOrdner().path());
        p.setProcessEnvironment(env);
        p.setStandardInputFile(terminal);
        p.setReadChannel(QProcess::StandardError);
        p.start(tad::test::bauPfad(TADTOOL), {befehl, befehl == QLatin1String("program") ? a : ziel,
                                          QStringLiteral("--port"), sim.pfad()});
        QString err;
        while (!err.contains(LadeText(text::PinBitte)) && p.waitForReadyRead(20000))
            err += QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(err.contains(LadeText(text::PinBitte)), qPrintable(err));
        QTRY_VERIFY(!echo());
        if (signal == 0) {
            ::close(slave);
            ::close(master);
        } else {
            tad::test::signalSenden(p, signal);
        }
        QVERIFY(p.waitForFinished(20000));
        err += QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        if (signal != 0) {
            const bool echoDanach = echo();
            ::close(slave);
            ::close(master);
            QVERIFY(echoDanach);
            QVERIFY2(err.contains(LadeText(text::Uebertragungsfehler)), qPrintable(err));
        }
        QVERIFY(!QFile::exists(ziel));
        QTest::qWait(50);
        QVERIFY(!sim.protokoll().contains(QStringLiteral("*#*")));
    }

    // The line goes down with the device halfway through the keys (the
    // adapter pulled out): one message that the connection was lost and
    // the unit may be partly programmed, never the window's "OK or Cancel"
    // question; exit 1, no hang. The same for a read-back.
    void auflegen_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("wann");   // tad-sim's option and count (the query's "PEV" come first)
        QTest::addColumn<int>("folge");
        QTest::newRow("program, inside the keys") << "program" << "--auflegen-nach=40"
                                                  << int(Verlustfolge::TeilweiseProgrammiert);
        QTest::newRow("program, inside the code") << "program" << "--auflegen-nach=6"
                                                  << int(Verlustfolge::NichtsGesendet);
        QTest::newRow("read, inside the block") << "read" << "--auflegen-nach-gesendet=100"
                                                << int(Verlustfolge::NichtsGelesen);
    }
    void auflegen()
    {
        QFETCH(QString, befehl);
        QFETCH(QString, wann);
        QFETCH(int, folge);
        Sim sim({QStringLiteral("--code"), QStringLiteral("1234"), wann.section(QLatin1Char('='), 0, 0),
                 wann.section(QLatin1Char('='), 1)});
        const QString a = datei(m_ordner, QStringLiteral("d.dat"), 7);
        const QStringList args = befehl == QLatin1String("program")
                                     ? QStringList{befehl, a, QStringLiteral("--port"), sim.pfad()}
                                     : QStringList{befehl, m_ordner.filePath(QStringLiteral("neu.dat")),
                                                   QStringLiteral("--port"), sim.pfad()};
        const Lauf l = tadtool(args, "1234\n");
        QCOMPARE(l.ende, 1);
        const QString meldung = LadeText(text::VerbindungVerlorenTitel) + QStringLiteral(": ")
                                + meldungVerbindungVerloren(Verlustfolge(folge));
        QVERIFY2(l.err.contains(meldung), qPrintable(l.err));
        QVERIFY2(l.err.count(LadeText(text::VerbindungVerloren)) == 1, qPrintable(l.err));
        for (int nie : {text::LeitungsfehlerFrage, text::LeitungUnbekannt, text::Uebertragungsfehler})
            QVERIFY2(!l.err.contains(LadeText(nie)), qPrintable(l.err));
        QVERIFY(!QFile::exists(m_ordner.filePath(QStringLiteral("neu.dat"))));
    }

    // A damaged line: a stray byte during the keys stops programming with
    // "E" and its own message; a block damaged in one of the two reads is
    // no valid data, and nothing is written.
    void leitungsstoerung_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QStringList>("stoerung");   // tad-sim's option
        QTest::addColumn<QString>("meldung");
        QTest::newRow("program, noise inside the keys")
            << "program" << QStringList{"--rauschen-nach", "10"}
            << LadeText(text::UebertragungsfehlerTitel) + ": " + programmierMeldung(ProgrammierStatus::Stoerung);
        QTest::newRow("read, a bit flipped in the first block")
            << "read" << QStringList{"--kippen-einmal", "233"}
            << LadeText(text::KeineGueltigenDatenTitel) + ": " + meldungKeineGueltigenDaten();
        QTest::newRow("read, a bit flipped in every block")
            << "read" << QStringList{"--kippen", "21"}
            << LadeText(text::KeineGueltigenDatenTitel) + ": " + meldungKeineGueltigenDaten();
    }
    void leitungsstoerung()
    {
        QFETCH(QString, befehl);
        QFETCH(QStringList, stoerung);
        QFETCH(QString, meldung);
        Sim sim(QStringList{QStringLiteral("--code"), QStringLiteral("1234")} + stoerung);
        const QString a = datei(m_ordner, QStringLiteral("d.dat"), 7);
        const QString neu = m_ordner.filePath(QStringLiteral("neu.dat"));
        const Lauf l = tadtool({befehl, befehl == QLatin1String("program") ? a : neu, QStringLiteral("--port"), sim.pfad()},
                               "1234\n");
        QCOMPARE(l.ende, 1);
        QVERIFY2(l.err.contains(meldung), qPrintable(l.err));
        QVERIFY(!QFile::exists(neu));
        if (befehl == QLatin1String("program"))
            QTRY_VERIFY(sim.protokoll().endsWith(QLatin1Char('E')));
    }

    // A device the user may not open: the message names it, the group that
    // owns it and how to join that group.
    void keinZugriff()
    {
        Sim sim({QStringLiteral("--code"), QStringLiteral("1234")});
        const QString gruppe = geraeteGruppe(sim.pfad());
        const test::OhneGeraeterechte ohne(sim.pfad(), false);
        const Lauf l = tadtool({QStringLiteral("query"), QStringLiteral("--port"), sim.pfad()}, {}, {}, true);
        QCOMPARE(l.ende, 1);
        QVERIFY2(l.err.contains(meldungKeinZugriff(sim.pfad())), qPrintable(l.err));
        QVERIFY2(l.err.contains(QStringLiteral("sudo usermod -aG %1 $USER").arg(gruppe)), qPrintable(l.err));
    }
};

QTEST_GUILESS_MAIN(TestTadtoolUebertragung)
#include "test_tadtool_uebertragung.moc"
