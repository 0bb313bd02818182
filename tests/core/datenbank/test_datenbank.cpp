// The database of register and journal: created with the program's schema
// and for the user alone, a newer schema refused, and every way it can be
// unusable (no driver, damaged, read-only, locked) a status and a message,
// never a crash or a file replaced.

#include "core/datenbank/datenbank.h"
#include "core/datenbank/journal.h"
#include "core/datenbank/schema.h"
#include "core/model/stringtabelle.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace tad;

namespace {

constexpr uid_t kNiemand = 65534;

QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

// The database file may be read but not written while it lives: mode
// 0444, and for root (who may write anything) the ids of an unprivileged
// user, with the test's folders open to that user (as a user's own are).
class NurLesbar {
public:
    NurLesbar(const QStringList &ordner, const QString &datei)
    {
        ::chmod(QFile::encodeName(datei).constData(), 0444);
        m_root = ::geteuid() == 0;
        if (!m_root)
            return;
        for (const QString &o : ordner) {
            m_ordner << QFile::encodeName(o);
            ::chmod(m_ordner.last().constData(), 0777);
        }
        if (::setegid(kNiemand) != 0 || ::seteuid(kNiemand) != 0)
            qFatal("cannot take the ids of an unprivileged user");
    }
    ~NurLesbar()
    {
        if (m_root && (::seteuid(0) != 0 || ::setegid(0) != 0))
            qFatal("cannot take back the ids of root");
        for (const QByteArray &o : m_ordner)
            ::chmod(o.constData(), 0700);
    }

private:
    QList<QByteArray> m_ordner;
    bool m_root = false;
};

mode_t modus(const QString &pfad)
{
    struct stat st {};
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_mode & 0777 : mode_t(07777);
}

Uebertragung uebertragung(const QString &bezeichnung)
{
    Uebertragung u;
    u.vorgang = Vorgang::Ruecklesen;
    u.erledigt = true;
    u.stufe = 7;
    u.datei = QStringLiteral("/anlagen/kunde.dat");
    u.bezeichnung = bezeichnung;
    return u;
}

} // namespace

class TestDatenbank : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> ordner;
    Datenbankort ort;

    // A database with a few entries, closed, as a program leaves it.
    void mitEintraegen(int anzahl)
    {
        Datenbank db(ort);
        QVERIFY2(db.bereit(), qPrintable(db.meldung()));
        for (int i = 0; i < anzahl; ++i)
            QVERIFY(eintragSpeichern(db, journaleintrag(uebertragung(QStringLiteral("Kunde %1").arg(i)))));
    }

private slots:
    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        ort = sqliteOrt(ordner->filePath(QStringLiteral("daten/register.sqlite")));
        Datenbank::wartezeitSetzen(3000);
    }

    void neuMitSchemaUndNurFuerDenBenutzer()
    {
        {
            Datenbank db(ort);
            QVERIFY2(db.bereit(), qPrintable(db.meldung()));
            QSqlQuery q = db.abfrage();
            QVERIFY(q.exec(QStringLiteral("SELECT stand FROM tad_schema")));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), schemaStand());
            QVERIFY(!q.next());
            for (const char *tabelle : {"journal", "anlagen"})
                QVERIFY2(q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabelle))), tabelle);
        }
        QCOMPARE(modus(ort.datei), mode_t(0600));
        // Opened again, the schema is found, not made twice.
        Datenbank wieder(ort);
        QVERIFY(wieder.bereit());
        QSqlQuery q = wieder.abfrage();
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM tad_schema")) && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
    }

    // A file that others could read (made by hand, or by an older
    // version) is restricted when it is next opened; the rest of its mode stays.
    void fremdLesbareDateiWirdEingeschraenkt()
    {
        mitEintraegen(1);
        QVERIFY(QFile::setPermissions(ort.datei, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                     | QFile::ReadOther));
        Datenbank db(ort);
        QVERIFY(db.bereit());
        QCOMPARE(modus(ort.datei), mode_t(0600));
    }

    // A database of a newer program is left as it is: nothing read,
    // nothing written, a message with both stands.
    void neuererStandWirdAbgelehnt()
    {
        mitEintraegen(2);
        {
            Datenbank db(ort);
            QVERIFY(db.ausfuehren(QStringLiteral("UPDATE tad_schema SET stand = %1").arg(schemaStand() + 1)));
        }
        Datenbank db(ort);
        QVERIFY(!db.bereit());
        QCOMPARE(db.status(), DatenbankStatus::NeuererStand);
        QVERIFY(db.meldung().contains(ort.datei));
        QVERIFY(db.meldung().contains(QString::number(schemaStand() + 1)));
        QVERIFY(db.meldung().contains(QString::number(schemaStand())));
        QVERIFY(!journalEintragen(uebertragung(QStringLiteral("Neu")), ort).isEmpty());
        QSqlDatabase roh = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("roh"));
        {
            roh.setDatabaseName(ort.datei);
            QVERIFY(roh.open());
            QSqlQuery q(roh);
            QVERIFY(q.exec(QStringLiteral("SELECT stand FROM tad_schema")) && q.next());
            QCOMPARE(q.value(0).toInt(), schemaStand() + 1);
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM journal")) && q.next());
            QCOMPARE(q.value(0).toInt(), 2);
            roh.close();
        }
        roh = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("roh"));
    }

    // Every schema step runs on a database of the stand before it.
    void schritteFolgenAufeinander()
    {
        int vorher = 0;
        for (const Schemaschritt &s : schemaSchritte()) {
            QCOMPARE(s.stand, vorher + 1);
            QVERIFY(!s.anweisungen.empty());
            vorher = s.stand;
        }
        QCOMPARE(vorher, schemaStand());
    }

    void keinTreiber()
    {
        Datenbankort ohne = ort;
        ohne.treiber = QStringLiteral("QKEINTREIBER");
        Datenbank db(ohne);
        QCOMPARE(db.status(), DatenbankStatus::KeinTreiber);
        QVERIFY(db.meldung().contains(QLatin1String("QKEINTREIBER")));
        QVERIFY(!QFile::exists(ort.datei));
    }

    // However the file is damaged, opening and writing give a status and
    // a message naming it; the file is left as it is, for the user to
    // set aside.
    void beschaedigt_data()
    {
        QTest::addColumn<int>("art");
        QTest::newRow("no database at all") << 0;
        QTest::newRow("header overwritten") << 1;
        QTest::newRow("cut in the middle") << 2;
        QTest::newRow("pages overwritten") << 3;
    }
    void beschaedigt()
    {
        QFETCH(int, art);
        QDir().mkpath(QFileInfo(ort.datei).path());
        if (art == 0) {
            schreiben(ort.datei, QByteArray(8192, 'x'));
        } else {
            mitEintraegen(400);
            QByteArray b = lesen(ort.datei);
            QVERIFY(b.size() > 16384);
            if (art == 1)
                b.replace(0, 100, QByteArray(100, '\0'));
            else if (art == 2)
                b.truncate(b.size() / 2);
            else
                b.replace(4096, b.size() - 8192, QByteArray(b.size() - 8192, '\xa5'));
            schreiben(ort.datei, b);
        }
        const QByteArray vorher = lesen(ort.datei);
        const QString meldung = journalEintragen(uebertragung(QStringLiteral("Neu")), ort);
        bool gelesen = false;
        DatenbankStatus status = DatenbankStatus::Ok;
        {
            Datenbank db(ort);
            status = db.status();
            if (db.bereit()) {
                journalDerAnlage(db, QStringLiteral("/anlagen/kunde.dat"), QString(), &gelesen);
                status = db.status();
            }
        }
        QVERIFY(!meldung.isEmpty() || !gelesen);
        QCOMPARE(status, DatenbankStatus::Beschaedigt);
        if (!meldung.isEmpty())
            QVERIFY2(meldung.contains(ort.datei), qPrintable(meldung));
        if (art != 2 && art != 3)
            QCOMPARE(lesen(ort.datei), vorher);
    }

    // Read-only: what is there can still be read (the register, the
    // history); a new entry fails with its message.
    void nurLesbar()
    {
        mitEintraegen(3);
        const NurLesbar schutz({ordner->path(), QFileInfo(ort.datei).path()}, ort.datei);
        Datenbank db(ort);
        QVERIFY2(db.bereit(), qPrintable(db.meldung()));
        bool ok = false;
        QCOMPARE(journalDerAnlage(db, QStringLiteral("/anlagen/kunde.dat"), QString(), &ok).size(), 3);
        QVERIFY(ok);
        QVERIFY(!eintragSpeichern(db, journaleintrag(uebertragung(QStringLiteral("Neu")))));
        QCOMPARE(db.status(), DatenbankStatus::NurLesbar);
        QVERIFY(db.meldung().contains(ort.datei));
        QVERIFY(!journalEintragen(uebertragung(QStringLiteral("Neu")), ort).isEmpty());
    }

    // Another writer that holds its lock longer than we wait: the entry
    // fails with the locked message after the wait, it does not hang.
    void gesperrt()
    {
        mitEintraegen(1);
        Datenbank::wartezeitSetzen(200);
        Datenbank andere(ort);
        QVERIFY(andere.beginnen());
        QVERIFY(andere.ausfuehren(QStringLiteral("DELETE FROM anlagen")));
        QElapsedTimer uhr;
        uhr.start();
        Datenbank db(ort);
        QVERIFY(db.bereit());
        QVERIFY(!eintragSpeichern(db, journaleintrag(uebertragung(QStringLiteral("Neu")))));
        QCOMPARE(db.status(), DatenbankStatus::Gesperrt);
        QVERIFY(db.meldung().contains(ort.datei));
        QVERIFY(uhr.elapsed() < 60000);
        andere.verwerfen();
        // Once the lock is gone the entry goes in.
        QVERIFY(eintragSpeichern(db, journaleintrag(uebertragung(QStringLiteral("Neu")))));
    }

    // A folder that cannot be made: a message, no file.
    void nichtZuOeffnen()
    {
        schreiben(ordner->filePath(QStringLiteral("datei")), "x");
        const Datenbankort falsch = sqliteOrt(ordner->filePath(QStringLiteral("datei/register.sqlite")));
        Datenbank db(falsch);
        QVERIFY(!db.bereit());
        QCOMPARE(db.status(), DatenbankStatus::NichtZuOeffnen);
        QVERIFY(db.meldung().contains(falsch.datei));
    }
};

QTEST_GUILESS_MAIN(TestDatenbank)
#include "test_datenbank.moc"
