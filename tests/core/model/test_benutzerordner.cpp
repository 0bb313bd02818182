// The home folder when the environment names none: taken from the user
// database, or, where that names none either, no per-user folder at all
// (no backup, the settings beside the program), never one below "/".

#include "core/model/benutzerordner.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/sicherungen.h"
#include "core/model/stringtabelle.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

using namespace tad;

namespace {

// The variables a case changes, as they were before it.
class Umgebungsvariablen {
public:
    Umgebungsvariablen()
    {
        for (const char *name : {"HOME", "TAD_PROGRAMMORDNER"})
            m_vorher.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    ~Umgebungsvariablen()
    {
        for (const auto &[name, gesetzt, wert] : m_vorher)
            gesetzt ? qputenv(name, wert) : qunsetenv(name);
    }

private:
    struct Variable {
        const char *name;
        bool gesetzt;
        QByteArray wert;
    };
    QList<Variable> m_vorher;
};

// What the user database names as the running user's home ("" for none).
QString heimatLautDatenbank()
{
    const passwd *p = ::getpwuid(::geteuid());
    const QString h = p && p->pw_dir ? QDir::cleanPath(QString::fromLocal8Bit(p->pw_dir)) : QString();
    return h == QLatin1String("/") ? QString() : h;
}

} // namespace

class TestBenutzerordner : public QObject {
    Q_OBJECT
private slots:
    void ohneHome_data()
    {
        QTest::addColumn<bool>("leer");   // HOME set but empty, else unset
        QTest::newRow("HOME unset") << false;
        QTest::newRow("HOME empty") << true;
    }
    // The home of the user database, for this and every later look-up.
    void ohneHome()
    {
        QFETCH(bool, leer);
        const Umgebungsvariablen zurueck;
        leer ? qputenv("HOME", "") : qunsetenv("HOME");
        qunsetenv("TAD_PROGRAMMORDNER");
        const QString heimat = heimatLautDatenbank();
        QCOMPARE(heimatordnerSetzen(), !heimat.isEmpty());
        if (heimat.isEmpty()) {
            QCOMPARE(benutzerOrdner(QStandardPaths::AppLocalDataLocation), QString());
            QCOMPARE(sicherungsOrdner(), QString());
            return;
        }
        QCOMPARE(qEnvironmentVariable("HOME"), heimat);
        QCOMPARE(QDir::homePath(), heimat);
        for (const QString &ordner : {benutzerOrdner(QStandardPaths::AppLocalDataLocation),
                                      benutzerOrdner(QStandardPaths::AppConfigLocation), sicherungsOrdner()})
            QVERIFY2(ordner.startsWith(heimat + QLatin1Char('/')) && !ordner.startsWith(QLatin1String("//")),
                     qPrintable(ordner));
    }

    // A HOME that is set is the user's choice and stays.
    void homeBleibt()
    {
        const Umgebungsvariablen zurueck;
        QTemporaryDir ordner;
        qputenv("HOME", QFile::encodeName(ordner.path()));
        QVERIFY(heimatordnerSetzen());
        QCOMPARE(qEnvironmentVariable("HOME"), ordner.path());
        QVERIFY(benutzerOrdner(QStandardPaths::AppLocalDataLocation).startsWith(ordner.path() + QLatin1Char('/')));
    }

    // A user the database does not know, without HOME: no backup (the
    // message says why), and the settings stay beside the program instead
    // of going below "/". Only root can take the ids of such a user.
    void unbekannterBenutzer()
    {
        if (::geteuid() != 0)
            QSKIP("only root can take the ids of a user the database does not know");
        uid_t fremd = 4000000;
        while (::getpwuid(fremd))
            ++fremd;
        const Umgebungsvariablen zurueck;
        QTemporaryDir programm;
        qunsetenv("HOME");
        qunsetenv("TAD_PROGRAMMORDNER");
        QVERIFY(::seteuid(fremd) == 0);
        const auto wieder = qScopeGuard([] {
            if (::seteuid(0) != 0)
                qFatal("cannot take back the ids of root");
        });
        QVERIFY(!heimatordnerSetzen());
        QVERIFY(!qEnvironmentVariableIsSet("HOME"));
        QCOMPARE(benutzerOrdner(QStandardPaths::AppConfigLocation), QString());
        QString fehler;
        const TADDaten d = standardDaten(32, 32, QStringLiteral("K"), QStringLiteral("4729"));
        QVERIFY(!sicherungAnlegen(d, 7, SicherungsAktion::Gesendet, QDateTime::currentDateTime(), &fehler));
        QCOMPARE(fehler, meldungKeinHeimatordner());
        QCOMPARE(fehler, LadeText(text::KeinHeimatordner));
        QVERIFY(sicherungen().isEmpty());
        // The program's folder is root's, not this user's.
        ProgrammPfadeSetzen(programm.path(), QStringLiteral("tad-remote"));
        QCOMPARE(gIniPfad, QDir(programm.path()).filePath(QStringLiteral("tad-remote.ini")));
    }
};

QTEST_GUILESS_MAIN(TestBenutzerordner)
#include "test_benutzerordner.moc"
