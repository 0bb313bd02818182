// Renders the register's windows to PNG files for the documentation:
//   register-screenshots OUTPUT_FOLDER [--dunkel]
// register-window.png: a folder of installations, with their last
// transfers and two files that are no installation; register-search.png:
// the same searched for "weber"; history-window.png: one installation's
// history over a year. With --dunkel under a dark palette (register-dark.png,
// history-dark.png). QT_SCALE_FACTOR and a real display (QT_QPA_PLATFORM)
// are taken from the environment; offscreen otherwise.

#include "beispielanlagen.h"
#include "dunklepalette.h"
#include "core/datenbank/journal.h"
#include "core/model/dateischreiben.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "gui/register/frmanlagen.h"
#include "gui/register/frmverlauf.h"
#include "core/model/sicherungen.h"
#include "core/model/einstellungsdatei.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>

using namespace tad;

namespace {

// One sample customer, copied by anlagenSchreiben over the matching Kd fields of a generated
// installation. The strings are UTF-8, hence fromUtf8 there. An empty string also overwrites its
// field, so the school shows no person's name and Praxis Dr. Huber no firm.
struct Kunde {
    const char *bezeichnung, *firma, *vorname, *name, *ort, *telefon, *tad;
    // Shifts the number handed to beispielanlage: true gives a multiple of 3, false one more.
    bool nummern;
};
// The order is part of the data: row n becomes anlage<n>.dat, counted from 1, and both
// journalSchreiben and muellersVerlauf pick installations by that number. A row inserted at the
// front would move the transfers to other customers.
constexpr Kunde kKunden[] = {
    {"Müller, Bad Tölz", "Getränke Müller GmbH", "Hans", "Müller", "Bad Tölz", "08041 79120", "Keller", true},
    {"Weber Metallbau", "Weber Metallbau KG", "Petra", "Weber", "Rosenheim", "08031 445566", "Werkhalle", false},
    {"Schule Am Anger", "Gemeinde Kolbermoor", "", "", "Kolbermoor", "08031 2960", "Hausmeister", true},
    {"Praxis Dr. Huber", "", "Anna", "Huber", "Miesbach", "08025 12345", "Empfang", false},
    {"Kirche St. Martin", "Pfarramt St. Martin", "", "", "Holzkirchen", "08024 3030", "Sakristei", true},
    {"Autohaus Brandl", "Brandl GmbH", "Georg", "Brandl", "Wolfratshausen", "08171 99887", "Werkstatt", false},
};

void anlagenSchreiben(const QString &ordner)
{
    QDir().mkpath(ordner);
    int i = 0;
    for (const Kunde &k : kKunden) {
        // i still counts from 0 here, so Müller gets 0, Weber 1 * 3 + 1 = 4 and the school 2 * 3 =
        // 6; no two rows share a number.
        TADDaten d = bench::beispielanlage(i * 3 + (k.nummern ? 0 : 1));
        d.KdBezeichnung = QString::fromUtf8(k.bezeichnung);
        d.KdFirma = QString::fromUtf8(k.firma);
        d.KdVorname = QString::fromUtf8(k.vorname);
        d.KdName = QString::fromUtf8(k.name);
        d.KdOrt = QString::fromUtf8(k.ort);
        d.KdTelefon = QString::fromUtf8(k.telefon);
        d.KdTAD = QString::fromUtf8(k.tad);
        QString fehler;
        // The increment sits in the file name, after i was used above: the first customer is
        // written as anlage1.dat.
        bytesSicherSchreiben(QDir(ordner).filePath(QStringLiteral("anlage%1.dat").arg(++i)), datenZuBytes(d), &fehler);
    }
    // A real settings file cut to its first 800 bytes, next to a plain text file with the same
    // extension: the two entries that are no installation.
    QFile kurz(QDir(ordner).filePath(QStringLiteral("abgeschnitten.dat")));
    if (kurz.open(QIODevice::WriteOnly))
        kurz.write(datenZuBytes(bench::beispielanlage(0)).left(800));
    QFile fremd(QDir(ordner).filePath(QStringLiteral("notizen.dat")));
    if (fremd.open(QIODevice::WriteOnly))
        fremd.write("Notizen zum Kunden\n");
}

// Müller's installation over a year: read back at the first visit (before
// the journal), programmed twice with changes, one attempt that failed.
void muellersVerlauf(const QString &ordner)
{
    // Needs anlagenSchreiben to have run, since the present state is read back from its file.
    const QString datei = QDir(ordner).filePath(QStringLiteral("anlage1.dat"));
    const TADDaten jetzt = dateiLesen(datei).daten;
    const QDateTime t(QDate(2026, 5, 6), QTime(14, 20));
    // Each earlier state is a copy of the present one with a few fields changed, so the history's
    // differences stay limited to the fields set in the lambdas.
    const auto stand = [&](const std::function<void(TADDaten &)> &aendern) {
        TADDaten d = jetzt;
        aendern(d);
        return d;
    };
    const TADDaten erst = stand([](TADDaten &d) {
        d.Rufnummer(2) = QStringLiteral("089 7654321");
        d.Alarmdauer = 30;
        d.CodeNeu = QStringLiteral("4729");
    });
    const TADDaten zweit = stand([](TADDaten &d) {
        d.Rufnummer(2) = QStringLiteral("089 7654322");
        d.Alarmdauer = 30;
    });
    QString fehler;
    const int stufe = jetzt.FirmwareDatei;
    // Only a backup is made for this date, with no journal entry beside it.
    sicherungAnlegen(erst, stufe, SicherungsAktion::Gelesen, t, &fehler);
    // Days count from 6 May 2026: 130 is 13 September, 290 is 20 February 2027 and 310 is 12 March
    // 2027. The failed attempt has no data, so d is null and its entry names no backup.
    const struct {
        const TADDaten *d;
        int tage;
        bool erledigt;
    } schritte[] = {{&zweit, 130, true}, {nullptr, 290, false}, {&jetzt, 310, true}};
    Datenbank db;
    for (const auto &s : schritte) {
        Uebertragung u;
        u.vorgang = Vorgang::Programmieren;
        u.erledigt = s.erledigt;
        u.meldung = s.erledigt ? QString() : QStringLiteral("Ihre Codenummer wird vom Gerät nicht akzeptiert.");
        u.stufe = stufe;
        u.datei = datei;
        u.bezeichnung = jetzt.KdBezeichnung.trimmed();
        if (s.d)
            u.sicherung = sicherungAnlegen(*s.d, stufe, SicherungsAktion::Gesendet, t.addDays(s.tage), &fehler).value_or(QString());
        Journaleintrag j = journaleintrag(u);
        // Time, technician and computer are fixed by hand, so the pictures don't depend on when,
        // where or by whom they are made.
        j.zeit = t.addDays(s.tage);
        j.techniker = QStringLiteral("kweber");
        j.rechner = QStringLiteral("laptop-3");
        eintragSpeichern(db, j);
    }
    // ReadWrite keeps the contents, where WriteOnly alone would empty the file; setFileTime needs
    // it open. The file's date then agrees with the last successful step, not with the moment of
    // rendering.
    QFile f(datei);
    if (f.open(QIODevice::ReadWrite))
        f.setFileTime(t.addDays(310), QFileDevice::FileModificationTime);
}

void journalSchreiben(const QString &ordner)
{
    // The days below count back from here: -20 is 20 February 2027, -41 is 30 January.
    const QDateTime t(QDate(2027, 3, 12), QTime(10, 15));
    // Installations 3 and 6 are left out and so get no transfer here; 4 gets a failed one.
    const struct {
        int anlage;
        Vorgang v;
        bool erledigt;
        int tage;
    } eintraege[] = {{1, Vorgang::Programmieren, true, 0}, {2, Vorgang::Ruecklesen, true, -20},
                     {4, Vorgang::Programmieren, false, -3}, {5, Vorgang::Fernprogrammieren, true, -41}};
    Datenbank db;
    for (const auto &e : eintraege) {
        Uebertragung u;
        u.vorgang = e.v;
        u.erledigt = e.erledigt;
        u.meldung = e.erledigt ? QString() : QStringLiteral("Das Gerät antwortet nicht.");
        u.stufe = 7;
        // Built exactly as in anlagenSchreiben, because the entry refers to its installation by
        // this path.
        u.datei = QDir(ordner).filePath(QStringLiteral("anlage%1.dat").arg(e.anlage));
        Journaleintrag j = journaleintrag(u);
        j.zeit = t.addDays(e.tage);
        j.techniker = QStringLiteral("kweber");
        j.rechner = QStringLiteral("laptop-3");
        eintragSpeichern(db, j);
    }
}

// Saves a picture of the window once its reading is over; false when the file could not be
// written.
bool gelesenSpeichern(ui::frmAnlagen &f, const QString &datei)
{
    // Asked first, because a loop entered after gelesen was already emitted would wait for a
    // signal that has passed.
    if (f.liest()) {
        QEventLoop warten;
        QObject::connect(&f, &ui::frmAnlagen::gelesen, &warten, &QEventLoop::quit);
        warten.exec();
    }
    // Keeps the event loop running briefly, so that pending layout and painting are done before
    // the grab.
    QTest::qWait(50);
    return f.grab().save(datei);
}

} // namespace

int main(int argc, char **argv)
{
    // Has to precede QApplication, whose constructor loads the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The folder has to come first, before --dunkel, and must exist: nothing here creates it, and
    // saving into a missing one fails.
    const QDir ziel(args.size() > 1 ? args.at(1) : QStringLiteral("."));
    const bool dunkel = args.contains(QStringLiteral("--dunkel"));
    if (dunkel)
        QApplication::setPalette(test::dunklePalette());
    // Declared before the windows, so it is destroyed after them; its destructor deletes the
    // sample data.
    QTemporaryDir ordner;
    qputenv("TAD_PROGRAMMORDNER", ordner.path().toLocal8Bit());
    ProgrammzustandStartwerte();
    zustand().iniPfadSetzen(ordner.filePath(QStringLiteral("tad-remote.ini")));
    const QString kunden = ordner.filePath(QStringLiteral("Kunden"));
    // Files, journal and folder list are all in place before the window that shows them is
    // created.
    anlagenSchreiben(kunden);
    journalSchreiben(kunden);
    anlagenordnerSchreiben({kunden});

    ui::frmAnlagen f(nullptr, {}, QString());
    f.resize(1240, 460);
    f.show();
    bool gut = gelesenSpeichern(f, ziel.filePath(dunkel ? QStringLiteral("register-dark.png")
                                                        : QStringLiteral("register-window.png")));
    if (!dunkel) {
        QTest::keyClicks(f.txtSuche, QStringLiteral("weber"));
        // The call stands left of &&, so this picture is still taken when the first one failed.
        gut = gelesenSpeichern(f, ziel.filePath(QStringLiteral("register-search.png"))) && gut;
    }
    // Runs only after the register's pictures are saved, so the extra entries and the changed file
    // date don't appear in them.
    muellersVerlauf(kunden);
    ui::frmVerlauf v(nullptr, QDir(kunden).filePath(QStringLiteral("anlage1.dat")), {});
    v.resize(860, 470);
    v.show();
    QTest::qWait(50);
    gut = v.grab().save(ziel.filePath(dunkel ? QStringLiteral("history-dark.png") : QStringLiteral("history-window.png")))
          && gut;
    return gut ? 0 : 1;
}
