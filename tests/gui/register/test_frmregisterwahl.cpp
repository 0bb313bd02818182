// Where the register is kept, chosen in its dialog: the choice stored in
// the program settings and shown again, TLS said by the host, a server
// without a host refused, and the check of the connection asking for the
// password through the dialog seam, which never lands in the settings.

#include "testserver.h"
#include "umgebung.h"
#include "core/datenbank/registerort.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "gui/register/frmregisterwahl.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace tad;
using namespace tad::test;
using namespace tad::ui;

class TestFrmRegisterwahl : public QObject {
    Q_OBJECT
    std::unique_ptr<Umgebung> u;

    QByteArray ini() const
    {
        QFile f(gIniPfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        u = std::make_unique<Umgebung>();
        qunsetenv("PGPASSFILE");
    }
    void cleanup() { u.reset(); }

    // Every note of the dialog shows whole, at the size it opens with and
    // on a small screen (a desktop scale of 2 leaves 640 x 400 points of a
    // 1280 x 800 one): a wrapping text is as high as its width needs, the
    // contents scroll instead, and the buttons stay in sight (the password
    // note was squeezed to two of its three lines).
    void hinweiseGanz_data()
    {
        QTest::addColumn<bool>("server");
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("on this computer") << false << QSize();
        QTest::newRow("on a server") << true << QSize();
        QTest::newRow("small screen") << true << QSize(520, 300);
        QTest::newRow("small and narrow") << false << QSize(400, 260);
    }
    void hinweiseGanz()
    {
        QFETCH(bool, server);
        QFETCH(QSize, groesse);
        Registerwahl w = registerWahl();
        w.server = server;
        w.host = QStringLiteral("db.example.org");
        QVERIFY(registerWahlSchreiben(w));
        frmRegisterwahl d(nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        if (groesse.isValid()) {
            d.setMinimumSize(0, 0);
            d.resize(groesse);
            QTRY_COMPARE(d.size(), groesse);
        }
        QApplication::processEvents();
        int hinweise = 0;
        for (QLabel *l : d.findChildren<QLabel *>()) {
            if (!l->wordWrap() || !l->isVisibleTo(&d) || l->text().isEmpty())
                continue;
            ++hinweise;
            QVERIFY2(l->height() >= l->heightForWidth(l->width()),
                     qPrintable(QStringLiteral("%1: %2 < %3").arg(l->text().left(30)).arg(l->height()).arg(l->heightForWidth(l->width()))));
        }
        QVERIFY(hinweise >= 2);
        for (QPushButton *b : {d.cmdOk, d.cmdCancel})
            QVERIFY(d.rect().contains(QRect(b->mapTo(&d, QPoint()), b->size())));
    }

    void wahlGespeichertUndWiederGezeigt()
    {
        {
            frmRegisterwahl dlg(nullptr);
            dlg.show();
            QVERIFY(dlg.optLokal->isChecked());
            QVERIFY(!dlg.txtHost->isEnabled());
            dlg.optServer->setChecked(true);
            QVERIFY(dlg.txtHost->isEnabled());
            dlg.txtHost->setText(QStringLiteral(" server.firma.de "));
            QCOMPARE(dlg.lblTls->text(), LadeText(text::RegisterwahlTlsNoetig));
            dlg.txtPort->setText(QStringLiteral("5433"));
            dlg.txtDatenbank->setText(QStringLiteral("firma"));
            dlg.txtBenutzer->setText(QStringLiteral("k_weber"));
            dlg.txtZertifikat->setText(QStringLiteral("/etc/ssl/firma.pem"));
            dlg.txtTechniker->setText(QStringLiteral("K. Weber"));
            dlg.cmdOk->click();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        const Registerwahl w = registerWahl();
        QVERIFY(w.server);
        QCOMPARE(w.host, QStringLiteral("server.firma.de"));
        QCOMPARE(w.port, 5433);
        QCOMPARE(w.datenbank, QStringLiteral("firma"));
        QCOMPARE(w.benutzer, QStringLiteral("k_weber"));
        QCOMPARE(w.stammzertifikat, QStringLiteral("/etc/ssl/firma.pem"));
        QCOMPARE(technikerName(), QStringLiteral("K. Weber"));
        const Datenbankort o = registerOrt();
        QVERIFY(o.istServer());
        QCOMPARE(o.tls, QStringLiteral("verify-full"));
        QVERIFY(!ini().contains("asswor"));

        // Shown again as stored; back to this machine, the server's fields are kept.
        frmRegisterwahl dlg(nullptr);
        dlg.show();
        QVERIFY(dlg.optServer->isChecked());
        QCOMPARE(dlg.txtHost->text(), QStringLiteral("server.firma.de"));
        QCOMPARE(dlg.txtTechniker->text(), QStringLiteral("K. Weber"));
        dlg.txtHost->setText(QStringLiteral("localhost"));
        QCOMPARE(dlg.lblTls->text(), LadeText(text::RegisterwahlTlsLokal));
        dlg.optLokal->setChecked(true);
        dlg.cmdOk->click();
        QVERIFY(!registerWahl().server);
        QCOMPARE(registerWahl().host, QStringLiteral("localhost"));
        QCOMPARE(registerOrt().treiber, QStringLiteral("QSQLITE"));
    }

    void serverOhneHost()
    {
        frmRegisterwahl dlg(nullptr);
        dlg.show();
        dlg.optServer->setChecked(true);
        dlg.txtHost->clear();
        dlg.cmdOk->click();
        QVERIFY(dlg.isVisible());
        QCOMPARE(u->dialoge.meldungen.size(), 1);
        QCOMPARE(u->dialoge.meldungen.at(0).text, LadeText(text::RegisterwahlHostFehlt));
        QVERIFY(!registerWahl().server);
    }

    // The check logs in: without a password the seam asks for one (each
    // time it is pressed); the right one connects, a wrong one says why.
    void pruefenFragtPasswort_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("verbunden");
        QTest::newRow("right password") << "richtig" << true;
        QTest::newRow("wrong password") << "falsch" << false;
        QTest::newRow("cancelled") << "" << false;
    }
    void pruefenFragtPasswort()
    {
        QFETCH(QString, antwort);
        QFETCH(bool, verbunden);
        const std::optional<Serveradresse> a = testServer();
        if (!a)
            QSKIP("TAD_TEST_POSTGRES names no server: run the tests through scripts/test.sh");
        const Datenbankort verwalter = leereServerDatenbank();
        const QString rolle = rolleMitPasswort(verwalter.name, QStringLiteral("richtig"));
        QVERIFY(!rolle.isEmpty());
        // A password file without the server: libpq finds none.
        QFile leer(u->ordner.filePath(QStringLiteral("pgpass")));
        QVERIFY(leer.open(QIODevice::WriteOnly));
        leer.close();
        qputenv("PGPASSFILE", QFile::encodeName(leer.fileName()));
        if (!antwort.isEmpty())
            u->dialoge.passwortAntwort = antwort;
        frmRegisterwahl dlg(nullptr);
        dlg.show();
        dlg.optServer->setChecked(true);
        dlg.txtHost->setText(a->host);
        dlg.txtPort->setText(QString::number(a->port));
        dlg.txtDatenbank->setText(verwalter.name);
        dlg.txtBenutzer->setText(rolle);
        dlg.cmdPruefen->click();
        QCOMPARE(u->dialoge.passwortFragen.size(), 1);
        const Datenbankort o = registerOrt(dlg.wahl());
        QVERIFY2(u->dialoge.passwortFragen.at(0).contains(o.anzeige()), qPrintable(u->dialoge.passwortFragen.at(0)));
        if (verbunden)
            QCOMPARE(dlg.lblErgebnis->text(), LadeText(text::RegisterwahlVerbunden).arg(o.anzeige()));
        else
            QVERIFY2(dlg.lblErgebnis->text().startsWith(LadeText(text::ServerAnmeldungAbgelehnt).arg(o.anzeige(), QString()).trimmed()),
                     qPrintable(dlg.lblErgebnis->text()));
        dlg.cmdOk->click();
        QVERIFY(!ini().contains(antwort.isEmpty() ? QByteArray("richtig") : antwort.toUtf8()));
    }
};

QTEST_MAIN(TestFrmRegisterwahl)
#include "test_frmregisterwahl.moc"
