// The safe-save path when a save is killed midway: the temporary file it
// leaves is the user's alone, and the next save of the same target removes
// it. Only such leftovers go; no other file is touched, not one named
// almost alike, not another target's, not one a running save still writes.
//
// A save is killed midway for real: a child process under a file-size
// limit dies of SIGXFSZ inside its write, with part of the bytes written.

#include "core/model/dateischreiben.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tad;

namespace {

const QByteArray kInhalt = QByteArray("TAD04") + QByteArray(1432, '4');

QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int modus(const QString &pfad)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Saves kInhalt to pfad in a child that dies in the middle of the write;
// the names in the folder afterwards, the target's own left out.
QStringList abgebrochen(const QString &pfad, Zugriff zugriff)
{
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::umask(022);
        const rlimit keinKern{0, 0}, klein{100, 100};
        ::setrlimit(RLIMIT_CORE, &keinKern);
        ::setrlimit(RLIMIT_FSIZE, &klein);
        std::signal(SIGXFSZ, SIG_DFL);
        QString fehler;
        bytesSicherSchreiben(pfad, kInhalt, &fehler, zugriff);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGXFSZ)
        return {QStringLiteral("the save was not killed midway")};
    const QFileInfo ziel(pfad);
    QStringList namen = QDir(ziel.absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    namen.removeAll(ziel.fileName());
    return namen;
}

} // namespace

class TestDateischreiben : public QObject {
    Q_OBJECT
private slots:
    // Killed in the middle of its write: the old file is whole, whatever is
    // left beside it (part of the codes) is the user's alone, and the next
    // save of the target removes it; the target keeps its mode.
    void abgebrochenesSpeichern_data()
    {
        QTest::addColumn<int>("vorher");   // the target's mode before, -1: none yet
        QTest::addColumn<bool>("nurBenutzer");
        QTest::newRow("new file") << -1 << false;
        QTest::newRow("existing file 0644") << 0644 << false;
        QTest::newRow("new backup") << -1 << true;
    }
    void abgebrochenesSpeichern()
    {
        QFETCH(int, vorher);
        QFETCH(bool, nurBenutzer);
        const Zugriff zugriff = nurBenutzer ? Zugriff::NurBenutzer : Zugriff::WieUmask;
        QTemporaryDir d;
        const QString pfad = d.filePath(QStringLiteral("kunde.dat"));
        QString fehler;
        if (vorher >= 0) {
            QVERIFY(bytesSicherSchreiben(pfad, "alt", &fehler));
            QVERIFY(::chmod(QFile::encodeName(pfad).constData(), mode_t(vorher)) == 0);
        }
        const QStringList rest = abgebrochen(pfad, zugriff);
        for (const QString &name : rest)
            QVERIFY2(modus(d.filePath(name)) == 0600, qPrintable(name));
        QCOMPARE(lesen(pfad), vorher >= 0 ? QByteArray("alt") : QByteArray());

        QVERIFY2(bytesSicherSchreiben(pfad, kInhalt, &fehler, zugriff), qPrintable(fehler));
        QCOMPARE(lesen(pfad), kInhalt);
        QCOMPARE(QDir(d.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"kunde.dat"});
        QCOMPARE(modus(pfad), vorher >= 0 ? vorher : nurBenutzer ? 0600 : 0644);
    }

    // A save removes what saves of the same target left behind, by the
    // exact names it gives its temporaries ("kunde.dat.tad-0" to "-7"), as
    // files of the user's own that no save has open. Everything else stays
    // as it was.
    void nurEigeneResteWerdenEntfernt()
    {
        QTemporaryDir d;
        const QDir ordner(d.path());
        const QStringList reste{QStringLiteral("kunde.dat.tad-0"), QStringLiteral("kunde.dat.tad-3"),
                                QStringLiteral("kunde.dat.tad-7")};
        const QString laufend = QStringLiteral("kunde.dat.tad-1");
        const QString verweis = QStringLiteral("kunde.dat.tad-2");
        const QStringList fremd{QStringLiteral("kunde.dat.tad-8"), QStringLiteral("kunde.dat.tad-01"),
                                QStringLiteral("kunde.dat.tad-"), QStringLiteral("kunde.dat.tad-a"),
                                QStringLiteral("kunde.dat.backup"), QStringLiteral("kunde.dat.AbCdEf"),
                                QStringLiteral(".kunde.dat.tad-0"), QStringLiteral("andere.dat.tad-0"),
                                QStringLiteral("xkunde.dat.tad-0"), QStringLiteral("andere.dat")};
        for (const QString &name : reste + fremd + QStringList{laufend}) {
            QFile f(ordner.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(name.toUtf8());
            f.close();
            QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
        // A link of that name, to a file of the user's: neither goes.
        QVERIFY(QFile::link(ordner.filePath(QStringLiteral("andere.dat")), ordner.filePath(verweis)));
        // A save running in another process holds its temporary locked.
        const int offen = ::open(QFile::encodeName(ordner.filePath(laufend)).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(offen >= 0);
        QCOMPARE(::flock(offen, LOCK_EX | LOCK_NB), 0);

        QString fehler;
        QVERIFY2(bytesSicherSchreiben(ordner.filePath(QStringLiteral("kunde.dat")), kInhalt, &fehler),
                 qPrintable(fehler));
        ::close(offen);
        QStringList bleibt = fremd + QStringList{laufend, verweis, QStringLiteral("kunde.dat")};
        bleibt.sort();
        QStringList da = ordner.entryList(QDir::Files | QDir::Hidden | QDir::System);
        da.sort();
        QCOMPARE(da, bleibt);
        for (const QString &name : fremd + QStringList{laufend})
            QCOMPARE(lesen(ordner.filePath(name)), name.toUtf8());
        QCOMPARE(QFileInfo(ordner.filePath(verweis)).symLinkTarget(), ordner.filePath(QStringLiteral("andere.dat")));
        QCOMPARE(lesen(ordner.filePath(QStringLiteral("kunde.dat"))), kInhalt);
    }

    // Every name taken by what is no leftover of this user's (links here):
    // the save fails with its reason, the old file and the names as they were.
    void alleNamenBelegt()
    {
        QTemporaryDir d;
        const QDir ordner(d.path());
        const QString pfad = ordner.filePath(QStringLiteral("kunde.dat"));
        QString fehler;
        QVERIFY(bytesSicherSchreiben(pfad, "alt", &fehler));
        for (int k = 0; k < 8; ++k)
            QVERIFY(QFile::link(pfad, pfad + QStringLiteral(".tad-%1").arg(k)));
        QVERIFY(!bytesSicherSchreiben(pfad, kInhalt, &fehler));
        QCOMPARE(fehler, QStringLiteral("Die Namen der Zwischendateien zum Speichern (kunde.dat.tad-0 bis "
                                        "kunde.dat.tad-7) sind alle belegt."));
        QCOMPARE(lesen(pfad), QByteArray("alt"));
        QCOMPARE(ordner.entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 9);
    }
    // A target that is no regular file (a pipe, a device such as /dev/null)
    // is never replaced by a file: renaming over it would take the pipe or
    // the device node away. The save fails, the target stays what it was
    // and no temporary file is left; a link to it is followed the same way.
    void keineGewoehnlicheDatei_data()
    {
        QTest::addColumn<bool>("ueberLink");
        QTest::newRow("pipe") << false;
        QTest::newRow("link to a pipe") << true;
    }
    void keineGewoehnlicheDatei()
    {
        QFETCH(bool, ueberLink);
        QTemporaryDir d;
        const QDir ordner(d.path());
        const QString rohr = ordner.filePath(QStringLiteral("rohr"));
        QCOMPARE(::mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
        QString ziel = rohr;
        if (ueberLink) {
            ziel = ordner.filePath(QStringLiteral("link.dat"));
            QVERIFY(QFile::link(rohr, ziel));
        }
        QString fehler;
        QVERIFY(!bytesSicherSchreiben(ziel, kInhalt, &fehler));
        QCOMPARE(fehler, QStringLiteral("Das ist keine gewöhnliche Datei."));
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(rohr).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
        QCOMPARE(ordner.entryList(QDir::Files | QDir::Hidden | QDir::System).size(), ueberLink ? 2 : 1);
    }
};

QTEST_APPLESS_MAIN(TestDateischreiben)
#include "test_dateischreiben.moc"
