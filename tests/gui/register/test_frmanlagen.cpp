// The register window offscreen: it fills from the folders off the UI
// thread and can be used meanwhile, lists every file (those that are no
// installation with their reason), searches, filters and sorts, opens by
// keyboard, makes a new installation, reads a folder again when it
// changes, and takes and drops folders of its own.

#include "registerdaten.h"
#include "umgebung.h"
#include "core/datenbank/journal.h"
#include "core/model/dateischreiben.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "gui/register/anlagenmodell.h"
#include "gui/register/frmanlagen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace tad;
using namespace tad::test;
using namespace tad::ui;

// Each case drives a shown register window over a folder that init() fills anew with three
// installations and one file too short to be one. anlage() writes the files, and fenster() builds
// the window with callbacks that only record what would be opened or created. gelesen() waits for
// the reading to end, and spalte() then gives the rows back as text. Files and settings have to be
// in place before fenster(), and rows are compared after gelesen(), because the list fills while
// the event loop runs. The recorded paths and the answer of the open callback are members that
// init() resets.
class TestFrmAnlagen : public QObject {
    Q_OBJECT
    std::unique_ptr<Umgebung> u;
    QString ordner;
    // Paths handed to the open callback and folders handed to the new callback, in the order of
    // the calls.
    QStringList geoeffnet, neuIn;
    // Answer of the open callback; false plays a refused open, after which the window has to stay.
    bool oeffnenGelingt = true;

    // Builds a record from a list of "field=value" changes and saves it to the given folder, or to
    // the default one if none is given. A failed write ends the run through qFatal: QVERIFY
    // expands to a plain return, which a function with a result cannot use.
    QString anlage(const QString &name, const QString &aenderungen, const QString &in = QString())
    {
        TADDaten d = anlagenDaten(aenderungen);
        // The record's own level is passed on, so a change "FirmwareDatei=5" is saved as level 5
        // and shows as 5 in the list.
        zumSpeichernVorbereiten(d, d.FirmwareDatei);
        const QString pfad = QDir(in.isEmpty() ? ordner : in).filePath(name);
        QString fehler;
        if (!bytesSicherSchreiben(pfad, datenZuBytes(d), &fehler))
            qFatal("%s", qPrintable(fehler));
        return pfad;
    }
    // The callbacks capture the fixture, which outlives the window. The window is shown before it
    // is returned, since the cases check visibility and focus. The second argument is the folder
    // the window falls back on when the settings name none.
    std::unique_ptr<frmAnlagen> fenster(const QString &ersatz = QString())
    {
        Anlagenbefehle b;
        b.oeffnen = [this](const QString &p) {
            geoeffnet << p;
            return oeffnenGelingt;
        };
        b.neu = [this](const QString &o) {
            neuIn << o;
            return true;
        };
        auto f = std::make_unique<frmAnlagen>(nullptr, b, ersatz);
        f->show();
        return f;
    }
    // Returns at once if the reading is over: the signal would not come again, and the wait would
    // run into its 30 seconds.
    static void gelesen(frmAnlagen &f)
    {
        if (!f.liest())
            return;
        QSignalSpy spy(&f, &frmAnlagen::gelesen);
        QVERIFY(spy.wait(30000));
    }
    // Takes the text in the order of the model's rows, after search, filter and sorting, so one
    // comparison checks both which files are listed and their order. A cell without data gives an
    // empty string.
    static QStringList spalte(const frmAnlagen &f, int s)
    {
        QStringList out;
        for (int r = 0; r < f.modell()->rowCount(); ++r)
            out << f.modell()->index(r, s).data().toString();
        return out;
    }

private slots:
    // The environment comes first, because the folder lies in it and the settings are written
    // after it is set up. The records differ in place, phone and level, so that a search or filter
    // can single out one of them.
    void init()
    {
        u = std::make_unique<Umgebung>();
        ordner = u->ordner.filePath(QStringLiteral("Kunden"));
        QDir().mkpath(ordner);
        QVERIFY(anlagenordnerSchreiben({ordner}));
        anlage(QStringLiteral("mueller.dat"),
               QStringLiteral("KdBezeichnung=Müller; KdFirma=Getränke Müller; KdVorname=Hans; KdName=Müller; "
                              "KdOrt=Bad Tölz; KdTelefon=08041 79120; KdTAD=Keller"));
        anlage(QStringLiteral("weber.dat"), QStringLiteral("KdBezeichnung=Weber; KdOrt=Rosenheim; FirmwareDatei=5"));
        // The only record with a first number to dial: the search for that number and the filter
        // for Fehler both rely on it.
        anlage(QStringLiteral("anger.dat"), QStringLiteral("KdBezeichnung=Anger; KdOrt=Kolbermoor; Rufnummer(1)=08031 2960"));
        // Five bytes are too few for an installation, and the check column is expected to say 5 of
        // 1437. They are flushed when f is destroyed at the end of init(), before a case opens its
        // window.
        QFile f(QDir(ordner).filePath(QStringLiteral("kaputt.dat")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("TAD04");
        geoeffnet.clear();
        neuIn.clear();
        oeffnenGelingt = true;
    }
    // The windows are locals of the cases, so they are gone before the environment is taken down.
    void cleanup() { u.reset(); }

    // The journal entry for mueller.dat is made before the window opens. The row of that file then
    // has a last transfer to show, while anger.dat, which has no entry, shows none.
    void zeilenUndSpalten()
    {
        Uebertragung e;
        e.vorgang = Vorgang::Programmieren;
        e.erledigt = true;
        e.datei = QDir(ordner).filePath(QStringLiteral("mueller.dat"));
        QVERIFY(journalEintragen(e).isEmpty());
        auto f = fenster();
        gelesen(*f);
        QCOMPARE(f->modell()->rowCount(), 4);
        // By designation; what is no installation after the others, named by its file.
        QCOMPARE(spalte(*f, Anlagenmodell::Bezeichnung), (QStringList{"Anger", "Müller", "Weber", "kaputt.dat"}));
        // Row 1 is Müller, after Anger in row 0. Company and person share the column, joined by "
        // / ".
        QCOMPARE(f->modell()->index(1, Anlagenmodell::FirmaName).data().toString(), QStringLiteral("Getränke Müller / Hans Müller"));
        QCOMPARE(f->modell()->index(1, Anlagenmodell::Ort).data().toString(), QStringLiteral("Bad Tölz"));
        QCOMPARE(f->modell()->index(1, Anlagenmodell::Telefon).data().toString(), QStringLiteral("08041 79120"));
        QCOMPARE(f->modell()->index(1, Anlagenmodell::TAD).data().toString(), QStringLiteral("Keller"));
        QCOMPARE(spalte(*f, Anlagenmodell::Stufe), (QStringList{"7", "7", "5", ""}));
        // Who did it: the technician the program settings name, the login name by default.
        QVERIFY(f->modell()
                    ->index(1, Anlagenmodell::Letzte)
                    .data()
                    .toString()
                    .endsWith(LadeText(text::VorgangVon).arg(LadeText(text::VorgangProgrammiert), technikerName())
                              + QStringLiteral(", ") + LadeText(text::Erledigt)));
        QVERIFY(f->modell()->index(0, Anlagenmodell::Letzte).data().toString().isEmpty());
        QCOMPARE(f->modell()->index(3, Anlagenmodell::Pruefung).data().toString(),
                 LadeText(text::AnlageUnvollstaendig).arg(5).arg(1437));
        // Italics set the file that is no installation apart; a readable installation carries an
        // icon for its check result instead.
        QVERIFY(f->modell()->index(3, Anlagenmodell::Pruefung).data(Qt::FontRole).value<QFont>().italic());
        QVERIFY(!f->modell()->index(1, Anlagenmodell::Pruefung).data(Qt::DecorationRole).value<QIcon>().isNull());
        QCOMPARE(spalte(*f, Anlagenmodell::Datei), (QStringList{"anger.dat", "mueller.dat", "weber.dat", "kaputt.dat"}));
        // Compared in canonical form, because the temporary folder may itself be reached through a
        // symbolic link.
        QCOMPARE(f->modell()->index(0, Anlagenmodell::Datei).data(Qt::ToolTipRole).toString(),
                 QFileInfo(QDir(ordner).filePath(QStringLiteral("anger.dat"))).canonicalFilePath());
        // The broken file counts as read too, hence four of four. Only the start is compared, as
        // the text may go on.
        QVERIFY(f->lblFortschritt->text().startsWith(LadeText(text::AnlagenGelesen).arg(4).arg(4)));
        QVERIFY(!f->cmdAbbrechen->isVisible());
        // Headers and controls are named for a screen reader.
        QCOMPARE(f->grdAnlagen->accessibleName(), QStringLiteral("Anlagen"));
        QCOMPARE(f->modell()->headerData(Anlagenmodell::Pruefung, Qt::Horizontal, Qt::DisplayRole).toString(),
                 LadeText(text::AnlagenPruefung));
        // The casts give the list one element type; a braced list of different widget pointers has
        // none that could be deduced.
        for (QWidget *w : {static_cast<QWidget *>(f->txtSuche), static_cast<QWidget *>(f->cboStufe),
                           static_cast<QWidget *>(f->cboOrdner), static_cast<QWidget *>(f->chkFehler)})
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }

    // Level -1 means no choice of level. The expected files stand in list order, by designation
    // with the broken file last.
    void suchenUndFiltern_data()
    {
        QTest::addColumn<QString>("suche");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<bool>("nurFehler");
        QTest::addColumn<QStringList>("dateien");
        // The words are looked for one by one, without regard to umlauts: "tolz" is found in the
        // place and "muller" in the name, though they are typed the other way round from the
        // columns.
        QTest::newRow("accents, order") << "tolz muller" << -1 << false << QStringList{"mueller.dat"};
        QTest::newRow("phone without blanks") << "0804179120" << -1 << false << QStringList{"mueller.dat"};
        QTest::newRow("number the unit dials") << "08031 2960" << -1 << false << QStringList{"anger.dat"};
        QTest::newRow("file name") << "kaputt" << -1 << false << QStringList{"kaputt.dat"};
        QTest::newRow("level 5") << "" << 5 << false << QStringList{"weber.dat"};
        // Each condition alone matches a file, but mueller.dat has level 7 and weber.dat is no
        // Müller. The empty result also covers the label shown instead of rows and the disabled
        // load button.
        QTest::newRow("search and level") << "muller" << 5 << false << QStringList();
        QTest::newRow("with Fehler") << "" << -1 << true
                                     << QStringList{"anger.dat", "mueller.dat", "weber.dat", "kaputt.dat"};
    }
    void suchenUndFiltern()
    {
        QFETCH(QString, suche);
        QFETCH(int, stufe);
        QFETCH(bool, nurFehler);
        QFETCH(QStringList, dateien);
        // A fresh record dials no number: every installation but the one
        // with a first number has its Fehler.
        if (nurFehler)
            dateien.removeAll(QStringLiteral("anger.dat"));
        auto f = fenster();
        gelesen(*f);
        // Typed key by key as a user would, so the search also runs on each unfinished word.
        QTest::keyClicks(f->txtSuche, suche);
        f->cboStufe->setCurrentIndex(f->cboStufe->findData(stufe));
        f->chkFehler->setChecked(nurFehler);
        QCOMPARE(spalte(*f, Anlagenmodell::Datei), dateien);
        QCOMPARE(f->findChild<QLabel *>(QStringLiteral("lblLeer"))->isVisible(), dateien.isEmpty());
        if (dateien.isEmpty())
            QCOMPARE(f->findChild<QLabel *>(QStringLiteral("lblLeer"))->text(), LadeText(text::AnlagenNichtsPasst));
        QCOMPARE(f->cmdLaden->isEnabled(), !dateien.isEmpty());
    }

    // A click on a header sorts by that column, again the other way; the
    // cursor stays on its file.
    void sortieren()
    {
        auto f = fenster();
        gelesen(*f);
        // Sorting by place moves Müller from row 1 to row 0; the current entry is therefore
        // checked by its designation, not by its row.
        f->grdAnlagen->setCurrentIndex(f->modell()->index(1, 0));   // Müller
        f->grdAnlagen->sortByColumn(Anlagenmodell::Ort, Qt::AscendingOrder);
        QCOMPARE(spalte(*f, Anlagenmodell::Ort), (QStringList{"Bad Tölz", "Kolbermoor", "Rosenheim", ""}));
        QCOMPARE(f->aktuelle()->feld(Kunde::Bezeichnung), QStringLiteral("Müller"));
        f->grdAnlagen->sortByColumn(Anlagenmodell::Stufe, Qt::DescendingOrder);
        // The file without a level stays last in descending order as well: 7, 7, 5, then the empty
        // one.
        QCOMPARE(spalte(*f, Anlagenmodell::Stufe).last(), QString());
        QCOMPARE(spalte(*f, Anlagenmodell::Stufe).at(2), QStringLiteral("5"));
    }

    // Keyboard only: type, go down into the list, Enter opens the file
    // under the cursor and closes the register; a refused open keeps it.
    void tastatur()
    {
        auto f = fenster();
        gelesen(*f);
        // Only weber.dat lies in Rosenheim, so Enter can hit no other file.
        QTest::keyClicks(f->txtSuche, QStringLiteral("rosenheim"));
        QTest::keyClick(f->txtSuche, Qt::Key_Down);
        QVERIFY(f->grdAnlagen->hasFocus());
        oeffnenGelingt = false;
        QTest::keyClick(f->grdAnlagen, Qt::Key_Return);
        QCOMPARE(geoeffnet, QStringList{QFileInfo(QDir(ordner).filePath(QStringLiteral("weber.dat"))).canonicalFilePath()});
        QVERIFY(f->isVisible());
        oeffnenGelingt = true;
        QTest::keyClick(f->grdAnlagen, Qt::Key_Return);
        // The same file is handed over a second time: a refusal does not keep the window from
        // asking again.
        QCOMPARE(geoeffnet.size(), 2);
        QCOMPARE(f->result(), int(QDialog::Accepted));
        QVERIFY(!f->isVisible());
    }

    // The folder shown is expected in canonical form, whereas the callback for a new installation
    // gets it as written in the settings. That callback returns true, which closes the window as
    // accepted.
    void neuUndOrdnerZeigen()
    {
        auto f = fenster();
        gelesen(*f);
        f->grdAnlagen->setCurrentIndex(f->modell()->index(0, 0));
        QTest::mouseClick(f->cmdOrdnerZeigen, Qt::LeftButton);
        QCOMPARE(u->dialoge.gezeigteOrdner, QStringList{QFileInfo(ordner).canonicalFilePath()});
        QTest::mouseClick(f->cmdNeu, Qt::LeftButton);
        QCOMPARE(neuIn, QStringList{ordner});
        QCOMPARE(f->result(), int(QDialog::Accepted));
    }

    // A file saved into the folder, one removed: the list shows them soon,
    // the cursor stays where it was.
    void ordnerAendertSich()
    {
        auto f = fenster();
        gelesen(*f);
        f->grdAnlagen->setCurrentIndex(f->modell()->index(2, 0));   // Weber
        QSignalSpy spy(f.get(), &frmAnlagen::gelesen);
        anlage(QStringLiteral("neu.dat"), QStringLiteral("KdBezeichnung=Brandl"));
        QFile::remove(QDir(ordner).filePath(QStringLiteral("anger.dat")));
        // The new file and the removed one may be noticed in separate readings, so both are polled
        // for together instead of waiting for one signal.
        QTRY_VERIFY_WITH_TIMEOUT(spalte(*f, Anlagenmodell::Bezeichnung).contains(QStringLiteral("Brandl"))
                                     && !spalte(*f, Anlagenmodell::Bezeichnung).contains(QStringLiteral("Anger")),
                                 30000);
        QCOMPARE(f->aktuelle()->feld(Kunde::Bezeichnung), QStringLiteral("Weber"));
    }

    // Folders of the installer's own: the one of the last file loaded
    // stays among them; removing all goes back to it.
    void ordnerWaehlen()
    {
        // With no folder in the settings the window falls back on the one passed to fenster(), and
        // that one cannot be removed.
        QVERIFY(anlagenordnerSchreiben({}));
        const QString zweiter = u->ordner.filePath(QStringLiteral("Filiale"));
        QDir().mkpath(zweiter);
        anlage(QStringLiteral("filiale.dat"), QStringLiteral("KdBezeichnung=Filiale"), zweiter);
        auto f = fenster(ordner);
        gelesen(*f);
        QCOMPARE(f->modell()->gesamt(), 4);
        QVERIFY(!f->cmdEntfernen->isEnabled());
        // The answer has to be set before the click, which asks for the folder through the dialog
        // seam.
        u->dialoge.ordnerAntwort = zweiter;
        QTest::mouseClick(f->cmdHinzufuegen, Qt::LeftButton);
        QCOMPARE(u->dialoge.ordnerStart, ordner);
        gelesen(*f);
        // Four files of the first folder and one of the second. Adding a folder also writes the
        // fall-back into the settings, so two are stored.
        QCOMPARE(f->modell()->gesamt(), 5);
        QCOMPARE(anlagenordner(), (QStringList{ordner, zweiter}));
        QCOMPARE(f->cboOrdner->currentText(), zweiter);
        // The folder just added is the one selected in the box, so it is the one removed.
        QTest::mouseClick(f->cmdEntfernen, Qt::LeftButton);
        QCOMPARE(anlagenordner(), QStringList{ordner});
        gelesen(*f);
        QCOMPARE(f->modell()->gesamt(), 4);
    }

    // The list may be used while it fills: a search typed at once applies
    // to what comes later; a cancel keeps what came.
    void waehrendDesLesens()
    {
        // File names are padded to four digits, designations are not: number 149 is viele0149.dat
        // but "Viele 149". With the four files from init() this makes 1504.
        for (int i = 0; i < 1500; ++i)
            anlage(QStringLiteral("viele%1.dat").arg(i, 4, 10, QLatin1Char('0')),
                   QStringLiteral("KdBezeichnung=Viele %1").arg(i));
        {
            auto f = fenster();
            // Typed before anything is waited for, so the filter is set while rows still arrive.
            // "0149" occurs only in one file name, which leaves one row, while gesamt() still
            // counts all 1504.
            QTest::keyClicks(f->txtSuche, QStringLiteral("viele 0149"));
            gelesen(*f);
            QCOMPARE(spalte(*f, Anlagenmodell::Bezeichnung), QStringList{"Viele 149"});
            QCOMPARE(f->modell()->gesamt(), 1504);
        }
        auto f = fenster();
        // Connected before the event loop runs again, so the first rows to arrive trigger the
        // cancel. The click is made only while the button shows, and the window as context object
        // ends the connection with it.
        QObject::connect(f->modell(), &QAbstractItemModel::rowsInserted, f.get(), [&] {
            if (f->cmdAbbrechen->isVisible())
                QTest::mouseClick(f->cmdAbbrechen, Qt::LeftButton);
        });
        gelesen(*f);
        // How many files came before the cancel depends on timing, so only an upper bound is
        // checked, and of the progress text only the part before the colon.
        QVERIFY(f->modell()->gesamt() < 1504);
        QVERIFY(
            f->lblFortschritt->text().startsWith(LadeText(text::AnlagenAbgebrochen).section(QLatin1Char(':'), 0, 0)));
        QVERIFY(!f->liest());
    }

    // A folder that is gone is a row of its own; there is no file to open.
    void ordnerFehlt()
    {
        // The folder is never created. Its single row carries the reason, set into the message
        // about an unreadable folder.
        QVERIFY(anlagenordnerSchreiben({u->ordner.filePath(QStringLiteral("weg"))}));
        auto f = fenster();
        gelesen(*f);
        QCOMPARE(f->modell()->rowCount(), 1);
        QCOMPARE(f->modell()->index(0, Anlagenmodell::Pruefung).data().toString(),
                 LadeText(text::AnlageOrdnerNichtLesbar).arg(LadeText(text::AnlageNichtVorhanden)));
        QVERIFY(!f->cmdLaden->isEnabled());
    }
};

QTEST_MAIN(TestFrmAnlagen)
#include "test_frmanlagen.moc"
