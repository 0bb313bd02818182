// The installed programs: cmake --install into a prefix, then started from
// there offscreen with a fresh home folder, as an ordinary user and as
// root. Help, pictures and Qt's German texts must be found, the settings
// must land in the user's folder, and nothing may appear beside the
// programs or in the working folder.

#include "baupfad.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

class TestInstallation : public QObject {
    Q_OBJECT
    QTemporaryDir prefix;

    QString bin(const char *programm) const { return prefix.filePath(QStringLiteral("bin/") + QLatin1String(programm)); }

    // Every path below folder with its size and time, to see any change.
    static QStringList bestand(const QString &ordner)
    {
        QStringList liste;
        QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo f(it.next());
            liste << f.filePath() + QLatin1Char(' ') + QString::number(f.size()) + QLatin1Char(' ')
                         + QString::number(f.lastModified().toMSecsSinceEpoch());
        }
        liste.sort();
        return liste;
    }

    // Runs programm of the prefix as the user uid (the test's own user
    // when it is no root), with home and working folder of that user.
    struct Lauf {
        int ende = -1;
        QString ausgabe;
    };
    Lauf starten(uid_t uid, const QString &heim, const QString &arbeit, const QStringList &argumente)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *weg : {"TAD_PROGRAMMORDNER", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                "XDG_RUNTIME_DIR"})
            env.remove(QString::fromLatin1(weg));
        env.insert(QStringLiteral("HOME"), heim);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(arbeit);
        p.setProcessChannelMode(QProcess::MergedChannels);
        if (uid == ::geteuid()) {
            p.start(argumente.first(), argumente.mid(1));
        } else {
            const QString id = QString::number(uid);
            p.start(QStringLiteral("setpriv"),
                    QStringList{QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                                QStringLiteral("--clear-groups"), QStringLiteral("--")}
                        + argumente);
        }
        if (!p.waitForFinished(120000))
            p.kill();
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
    }

private slots:
    void initTestCase()
    {
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(CMAKE_PROGRAMM), {QStringLiteral("--install"), tad::test::bauPfad(BAUORDNER),
                                                        QStringLiteral("--prefix"), prefix.path()});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());
        // An ordinary user must reach the programs, as under /usr.
        QFile::setPermissions(prefix.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                 | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                 | QFileDevice::ReadOther | QFileDevice::ExeOther);
    }

    // What the package holds: the three programs and their files, no test,
    // benchmark or fuzz target.
    void nurDieProgrammeUndIhreDateien()
    {
        QStringList programme = QDir(prefix.filePath(QStringLiteral("bin"))).entryList(QDir::Files);
        programme.sort();
        QCOMPARE(programme, (QStringList{QStringLiteral("tad-remote"), QStringLiteral("tad-sim"),
                                         QStringLiteral("tadtool")}));
        for (const char *datei :
             {"share/man/man1/tad-remote.1.gz", "share/man/man1/tadtool.1.gz", "share/man/man1/tad-sim.1.gz",
              "share/bash-completion/completions/tadtool", "share/mime/packages/tad-remote.xml",
              "share/applications/tad-remote.desktop", "share/icons/hicolor/scalable/apps/tad-remote.svg",
              "share/doc/tad-remote/copyright", "share/doc/tad-remote/changelog.gz"})
            QVERIFY2(QFileInfo::exists(prefix.filePath(QLatin1String(datei))), datei);
        QVERIFY(!QDir(prefix.filePath(QStringLiteral("share/metainfo"))).entryList({QStringLiteral("*.metainfo.xml")}).isEmpty());
    }

    void installiertGestartet_data()
    {
        QTest::addColumn<bool>("alsRoot");
        QTest::newRow("gewöhnlicher Benutzer") << false;
        QTest::newRow("root (sudo tad-remote)") << true;
    }
    void installiertGestartet()
    {
        QFETCH(bool, alsRoot);
        uid_t uid = ::geteuid();
        if (alsRoot && uid != 0)
            QSKIP("Der Start als root wird nur geprüft, wenn der Test als root läuft.");
        if (!alsRoot && uid == 0) {
            const passwd *niemand = ::getpwnam("nobody");
            if (!niemand)
                QSKIP("Als root ohne den Benutzer nobody lässt sich kein gewöhnlicher Benutzer nachstellen.");
            uid = niemand->pw_uid;
        }
        QTemporaryDir heim, arbeit;
        for (const QTemporaryDir *d : {&heim, &arbeit})
            QCOMPARE(::chown(QFile::encodeName(d->path()).constData(), uid, uid), 0);
        const QStringList vorher = bestand(prefix.path());

        const Lauf l = starten(uid, heim.path(), arbeit.path(), {bin("tad-remote"), QStringLiteral("--pruefen")});
        QVERIFY2(l.ende == 0, qPrintable(l.ausgabe));
        for (const char *zeile : {"Hilfe: vorhanden", "Bilder: vorhanden", "Deutsche Qt-Texte: vorhanden"})
            QVERIFY2(l.ausgabe.contains(QString::fromUtf8(zeile)), qPrintable(l.ausgabe));
        const QString ini = heim.filePath(QStringLiteral(".config/tad-remote/tad-remote.ini"));
        QVERIFY2(l.ausgabe.contains(QStringLiteral("Programmeinstellungen: ") + ini), qPrintable(l.ausgabe));
        QVERIFY(QFileInfo::exists(ini));

        QCOMPARE(bestand(prefix.path()), vorher);
        QCOMPARE(bestand(arbeit.path()), QStringList());
        // The tools answer from the prefix as well.
        for (const char *werkzeug : {"tadtool", "tad-sim"}) {
            const Lauf v = starten(uid, heim.path(), arbeit.path(), {bin(werkzeug), QStringLiteral("--version")});
            QCOMPARE(v.ende, 0);
            QVERIFY2(v.ausgabe.startsWith(QLatin1String(werkzeug) + QLatin1Char(' ')), qPrintable(v.ausgabe));
        }
        QCOMPARE(bestand(prefix.path()), vorher);
    }
};

QTEST_GUILESS_MAIN(TestInstallation)
#include "test_installation.moc"
