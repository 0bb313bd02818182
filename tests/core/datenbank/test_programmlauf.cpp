// Which runs of the register's rows have certainly ended: only runs of this
// machine that no longer run; a run of another machine, another space of
// process ids, or a name that tells too little never counts as ended.

#include "core/datenbank/programmlauf.h"

#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace tad;

namespace {

// A child that ends at once; reaped unless zombie is asked for.
pid_t beendeterProzess(bool reapen)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    if (reapen)
        ::waitpid(pid, nullptr, 0);
    else
        // Until it has ended, so the look at it sees what a crashed run leaves.
        while (::waitid(P_PID, id_t(pid), nullptr, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
        }
    return pid;
}

// When process pid started, as the system tells it (empty if it does not).
QString startVon(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray s = stat.readAll();
    return QString::fromLatin1(s.mid(s.lastIndexOf(')') + 1).simplified().split(' ').value(19));
}

// The name of this run with some of its parts (machine 0, boot 1, process
// ids 2, process 3, start 4) replaced.
QString mit(const QStringList &hier, std::initializer_list<std::pair<int, QString>> teile)
{
    QStringList t = hier;
    for (const auto &[teil, wert] : teile)
        t[teil] = wert;
    return t.join(QLatin1Char('/'));
}

} // namespace

class TestProgrammlauf : public QObject {
    Q_OBJECT
    QStringList hier;
    pid_t zombie = 0;

private slots:
    void initTestCase()
    {
        const QString k = laufKennung();
        if (k.isEmpty())
            QSKIP("this system tells no machine, boot or process identity");
        hier = k.split(QLatin1Char('/'));
        QCOMPARE(hier.size(), 5);
        QCOMPARE(hier.at(3), QString::number(::getpid()));
    }
    void cleanupTestCase()
    {
        if (zombie > 0)
            ::waitpid(zombie, nullptr, 0);
    }

    void beendet_data()
    {
        QTest::addColumn<QString>("kennung");
        QTest::addColumn<bool>("beendet");
        const QString tot = QString::number(beendeterProzess(true));
        zombie = beendeterProzess(false);
        const QString andereMaschine = QStringLiteral("0123456789abcdef0123456789abcdef");
        QTest::newRow("this run") << hier.join(QLatin1Char('/')) << false;
        QTest::newRow("its process is gone") << mit(hier, {{3, tot}}) << true;
        QTest::newRow("ended, not yet reaped") << mit(hier, {{3, QString::number(zombie)}, {4, startVon(zombie)}}) << true;
        QTest::newRow("its id now another process's")
            << mit(hier, {{4, QString::number(hier.at(4).toLongLong() + 1)}}) << true;
        QTest::newRow("an earlier boot") << mit(hier, {{1, QStringLiteral("00000000-0000-0000-0000-000000000000")}}) << true;
        QTest::newRow("another machine, process gone") << mit(hier, {{0, andereMaschine}, {3, tot}}) << false;
        QTest::newRow("another machine, another boot") << mit(hier, {{0, andereMaschine}, {1, QStringLiteral("x")}}) << false;
        QTest::newRow("other process ids, process gone") << mit(hier, {{2, QStringLiteral("1")}, {3, tot}}) << false;
        QTest::newRow("an older program's row") << QString() << false;
        QTest::newRow("too few parts") << QStringList(hier.mid(0, 4)).join(QLatin1Char('/')) << false;
        QTest::newRow("process id no number") << mit(hier, {{3, QStringLiteral("x")}}) << false;
        QTest::newRow("process id 0") << mit(hier, {{3, QStringLiteral("0")}}) << false;
        QTest::newRow("process id negative") << mit(hier, {{3, QStringLiteral("-1")}}) << false;
        QTest::newRow("process id too large") << mit(hier, {{3, QStringLiteral("99999999999")}}) << false;
    }
    void beendet()
    {
        QFETCH(QString, kennung);
        QFETCH(bool, beendet);
        QCOMPARE(laufBeendet(kennung), beendet);
    }

    // The first process of the machine runs, whoever's it is and whether
    // or not this user may look at it.
    void einLaufenderFremder()
    {
        QVERIFY(!laufBeendet(mit(hier, {{3, QStringLiteral("1")}, {4, startVon(1)}})));
    }
};

QTEST_GUILESS_MAIN(TestProgrammlauf)
#include "test_programmlauf.moc"
