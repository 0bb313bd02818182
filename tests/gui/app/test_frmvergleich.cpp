// The compare window: the loaded record against a file, driven through its
// buttons and keys offscreen; the record itself never changes.

#include "umgebung.h"
#include "dialogtreiber.h"
#include "ruecklesetreiber.h"
#include "gui/link/frmreceive.h"
#include "testdaten.h"
#include "core/model/feldanzeige.h"
#include "core/model/feldtabelle.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "gui/app/frmvergleich.h"
#include "gui/common/leerhinweis.h"
#include "gui/common/vergleichstabelle.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace tad;
using namespace tad::test;
using namespace tad::ui;

namespace {
// The field names of the visible rows, and of the highlighted (bold) ones.
QStringList sichtbar(const QTableWidget *t, bool nurFett = false)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        if (!t->isRowHidden(r) && (!nurFett || t->item(r, 0)->font().bold()))
            out << t->item(r, 0)->text();
    return out;
}

QString speichern(Umgebung &u, const QString &name)
{
    const QString pfad = u.ordner.filePath(name);
    QString fehler;
    if (!DateiSpeichern(pfad, &fehler))
        qFatal("cannot save");
    return pfad;
}
} // namespace

class TestFrmVergleich : public QObject {
    Q_OBJECT
private slots:
    void mitDatei()
    {
        Umgebung u;
        setzen("Alarmdauer=30; Rufnummer(2)=0711 5; CodeNeu=1357");
        const QString datei = speichern(u, QStringLiteral("anlage.dat"));
        setzen("Alarmdauer=45; Rufnummer(2)=; CodeNeu=2468; KdOrt=Ulm");
        const TADDaten vorher = Daten;
        int gefragt = 0;
        frmVergleich dlg(nullptr, [&] { ++gefragt; return std::optional<QString>(datei); }, {});
        dlg.show();
        QCOMPARE(u.fenster.sperrTiefe(), 1);
        QVERIFY(!dlg.cmdGeraet->isEnabled());

        dlg.cmdDatei->setFocus();
        QTest::keyClick(dlg.cmdDatei, Qt::Key_Space);
        QCOMPARE(gefragt, 1);
        const QTableWidget *t = dlg.tabelle->tabelle;
        const QStringList unterschiede{"Ort", "Rufnummer 2", "Alarmdauer", "persönliche Codenummer neu"};
        QCOMPARE(sichtbar(t), unterschiede);
        QCOMPARE(sichtbar(t, true), unterschiede);
        QVERIFY(!dlg.tabelle->lblLeer->isVisibleTo(&dlg));
        QCOMPARE(t->horizontalHeaderItem(1)->text(), LadeText(text::PC));
        QCOMPARE(t->horizontalHeaderItem(2)->text(), QStringLiteral("anlage.dat"));
        // Alarmdauer: PC 45 s, the file 30 s.
        const QList<QTableWidgetItem *> alarm = t->findItems("Alarmdauer", Qt::MatchExactly);
        QCOMPARE(alarm.size(), 1);
        QCOMPARE(t->item(alarm.at(0)->row(), 1)->text(), QStringLiteral("45 s"));
        QCOMPARE(t->item(alarm.at(0)->row(), 2)->text(), QStringLiteral("30 s"));

        // Unfolded, every row is there, the same ones highlighted.
        QTest::keyClick(dlg.tabelle->chkGleicheAus, Qt::Key_Space);
        QCOMPARE(sichtbar(t).size(), t->rowCount());
        QCOMPARE(sichtbar(t, true), unterschiede);

        // Copied as text: what is shown, codes masked.
        QTest::keyClick(dlg.tabelle->chkGleicheAus, Qt::Key_Space);
        QTest::keyClick(dlg.tabelle->cmdKopieren, Qt::Key_Space);
        const QString text = QApplication::clipboard()->text();
        QCOMPARE(text, dlg.tabelle->alsText());
        QCOMPARE(text.count('\n'), 5);
        QVERIFY(text.contains("45 s") && text.contains("30 s"));
        for (int row = 0; row < t->rowCount(); ++row)
            for (int c = 0; c < 3; ++c)
                QVERIFY(!t->item(row, c)->text().contains("1357") && !t->item(row, c)->text().contains("2468"));
        QVERIFY(!text.contains("1357") && !text.contains("2468"));

        QVERIFY(Daten == vorher);
        QTest::keyClick(dlg.cmdHelp, Qt::Key_Space);
        QCOMPARE(u.dialoge.hilfe, QList<int>{9850});
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(!dlg.isVisible());
    }

    // A file equal to the record: the folded table says there is no
    // difference (also to assistive tools) instead of showing nothing;
    // unfolded, the identical rows are there and the notice is gone.
    void ohneUnterschiede()
    {
        Umgebung u;
        setzen("Alarmdauer=30; KdOrt=Ulm");
        const QString datei = speichern(u, QStringLiteral("gleich.dat"));
        frmVergleich dlg(nullptr, [&] { return std::optional<QString>(datei); }, {});
        dlg.show();
        QVERIFY(!dlg.tabelle->lblLeer->isVisibleTo(&dlg));   // nothing compared yet
        QTest::keyClick(dlg.cmdDatei, Qt::Key_Space);
        const QTableWidget *t = dlg.tabelle->tabelle;
        QVERIFY(t->rowCount() > 0);
        QVERIFY(sichtbar(t).isEmpty());
        QVERIFY(dlg.tabelle->lblLeer->isVisibleTo(&dlg));
        QCOMPARE(dlg.tabelle->lblLeer->text(), QStringLiteral("Keine Unterschiede"));
        QCOMPARE(t->accessibleDescription(), dlg.tabelle->lblLeer->text());
        QTest::keyClick(dlg.tabelle->chkGleicheAus, Qt::Key_Space);
        QCOMPARE(sichtbar(t).size(), t->rowCount());
        QVERIFY(!dlg.tabelle->lblLeer->isVisibleTo(&dlg));
        QVERIFY(t->accessibleDescription().isEmpty());
    }

    // A file that is no settings file gets Load's message; the table stays.
    void schlechteDatei()
    {
        Umgebung u;
        const QString datei = u.ordner.filePath(QStringLiteral("kaputt.dat"));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("kein TAD");
        f.close();
        frmVergleich dlg(nullptr, [&] { return std::optional<QString>(datei); }, {});
        dlg.cmdDatei->click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen.at(0).text, meldungUnbekanntesFormat(datei));
        QCOMPARE(u.dialoge.piepse, 1);
        QCOMPARE(dlg.tabelle->tabelle->rowCount(), 0);
    }

    // Against the unit only the fields its level carries count.
    void mitGeraet()
    {
        Umgebung u;
        zustand().firmwareSetzen(5);
        TADDaten gelesen = Daten;
        setzen(gelesen, "ImpulsdauerR2=9; KdName=Fremd; Relais1=1");
        frmVergleich dlg(nullptr, {}, [&] { return std::optional<Geraetestand>({gelesen, 5}); });
        QVERIFY(dlg.cmdGeraet->isEnabled());
        dlg.cmdGeraet->click();
        QCOMPARE(sichtbar(dlg.tabelle->tabelle), QStringList{"Relais 1"});
        QCOMPARE(dlg.tabelle->tabelle->horizontalHeaderItem(2)->text(), LadeText(text::Geraet));
    }

    // Against the unit a row differs only where the record would put
    // something else into it: numbers as the unit takes them (no blanks).
    // Another level is a row of its own, and what the unit's level does
    // not carry is listed as dropped. The record and the level stay.
    void geraetTabelle_data()
    {
        QTest::addColumn<int>("geraetStufe");
        QTest::addColumn<QString>("pc");        // changes of the record (level 7)
        QTest::addColumn<QString>("geraet");    // changes of what the unit holds
        QTest::addColumn<QStringList>("zeilen"); // the differing rows: "Feld|PC|Gerät"
        const QString entfaellt = LadeText(text::Entfaellt);
        auto zeile = [](const char *feld, int index, const QString &pc, const QString &geraet) {
            return feldBezeichnung({feldNamens(QString::fromLatin1(feld)), index}) + '|' + pc + '|' + geraet;
        };
        QTest::newRow("blanks in a number") << 7 << "Rufnummer(2)=0 12 34*" << "Rufnummer(2)=01234*" << QStringList{};
        QTest::newRow("a number that differs") << 7 << "Rufnummer(2)=0 12 34*" << "Rufnummer(2)=01235*"
                                               << QStringList{zeile("Rufnummer", 2, "0 12 34*", "01235*")};
        QTest::newRow("a level-5 unit")
            << 5 << "ScharfMeldung=1; Ausloesung=1,0,1; Waehlpause=4; Wahlwiederholung=1; ImpulsdauerR2=5"
            << ""
            << QStringList{LadeText(text::Firmwarestand) + "|7|5",
                           zeile("Waehlpause", 0, "4 min", entfaellt),
                           zeile("ScharfMeldung", 0, "ein", entfaellt),
                           zeile("Wahlwiederholung", 0, "ein", entfaellt),
                           zeile("Ausloesung", 1, "Zustandsauslösung", entfaellt),
                           zeile("Ausloesung", 2, "Impulsauslösung", entfaellt),
                           zeile("Ausloesung", 3, "Zustandsauslösung", entfaellt),
                           zeile("ImpulsdauerR2", 0, "5 s", entfaellt)};
    }
    void geraetTabelle()
    {
        QFETCH(int, geraetStufe);
        QFETCH(QString, pc);
        QFETCH(QString, geraet);
        QFETCH(QStringList, zeilen);
        Umgebung u;
        zustand().firmwareSetzen(7);
        setzen(pc);
        const Vokabular v = vokabularFuer(geraetStufe, Stringtabelle::eingebaut(), 0);
        TADDaten einheit = standardDaten(v.nh(), v.ns(), QStringLiteral("Kunde"), Daten.CodeNeu.str());
        setzen(einheit, QStringLiteral("KdBezeichnung=%1;%2").arg(Daten.KdBezeichnung.str(), geraet));
        einheit.CodeAlt = Daten.CodeAlt;
        const TADDaten vorher = Daten;
        frmVergleich dlg(nullptr, {}, [&] { return std::optional<Geraetestand>({einheit, geraetStufe}); });
        dlg.cmdGeraet->click();
        const QTableWidget *t = dlg.tabelle->tabelle;
        QStringList gezeigt;
        for (int r = 0; r < t->rowCount(); ++r)
            if (!t->isRowHidden(r))
                gezeigt << t->item(r, 0)->text() + '|' + t->item(r, 1)->text() + '|' + t->item(r, 2)->text();
        QCOMPARE(gezeigt, zeilen);
        QCOMPARE(sichtbar(t, true), sichtbar(t));
        QVERIFY(Daten == vorher);
        QCOMPARE(int(gFirmware), 7);
    }

    // With the simulated unit: its record read back with the code check,
    // compared, the record in the PC and its level untouched, whatever the
    // unit's level and however the read ends.
    void mitSimuliertemGeraet_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("ende");   // 0 read, 1 receive window cancelled, 2 wrong code
        QTest::addColumn<bool>("verglichen");
        for (int stufe : {7, 5}) {
            QTest::addRow("level %d, read", stufe) << stufe << 0 << true;
            QTest::addRow("level %d, cancelled", stufe) << stufe << 1 << false;
            QTest::addRow("level %d, wrong code", stufe) << stufe << 2 << false;
        }
    }
    void mitSimuliertemGeraet()
    {
        QFETCH(int, stufe);
        QFETCH(int, ende);
        QFETCH(bool, verglichen);
        Umgebung u;
        u.geraet(stufe);
        zustand().firmwareSetzen(7);
        setzen("ScharfMeldung=1; Ausloesung=1,0,1");
        TADDaten einheit = u.einheit->simulator().einstellungen();
        setzen(einheit, "Alarmdauer=33");
        u.einheit->simulator().einstellungenSetzen(einheit);
        const TADDaten vorher = Daten;
        if (ende == 1) {
            beiDialog<frmReceive>(QStringLiteral("frmReceive"), [](frmReceive *d) { return d->cmdOk->isEnabled(); },
                                  [](frmReceive *d) { QTest::mouseClick(d->cmdCancel, Qt::LeftButton); });
        } else {
            empfangenAbwarten();
            codeEingeben(ende == 2 ? QStringLiteral("9999") : QStringLiteral("1234"));
        }
        frmVergleich dlg(nullptr, {}, [] { return geraetLesenOhneUebernahme(); });
        dlg.cmdGeraet->click();
        QCOMPARE(u.fenster.sperrTiefe(), 1);   // still locked while the window is open
        const QStringList z = sichtbar(dlg.tabelle->tabelle);
        QCOMPARE(z.contains("Alarmdauer"), verglichen);
        QCOMPARE(z.contains(LadeText(text::Firmwarestand)), verglichen && stufe != 7);
        QCOMPARE(u.dialoge.meldungen.size(), ende == 2 ? 1 : 0);
        QVERIFY(Daten == vorher);
        QCOMPARE(int(gFirmware), 7);
    }
};

QTEST_MAIN(TestFrmVergleich)
#include "test_frmvergleich.moc"
