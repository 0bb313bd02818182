// tadtool's manual page and bash completion, as the build makes them: they
// know every command and option the help names, every value an option
// takes from a list, and complete files where a command takes them.
// Completion is asked of bash itself, with the generated script sourced.

#include "baupfad.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Paths are given relative to the build directory: "tools/tadtool/tadtool.1" becomes the folder
// bauPfad returns for BAU, a slash and that name.
QString bau(const char *datei) { return tad::test::bauPfad(BAU) + QLatin1Char('/') + QLatin1String(datei); }

// A file that cannot be opened gives an empty string instead of an error, so callers have to check
// the content; manSeite does so with its test for the .TH line.
QString lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The help's commands, each with the options its lines name.
QHash<QString, QSet<QString>> hilfeBefehle()
{
    // Neither start nor exit code is checked here. If the tool does not run, the output is empty
    // and so is the hash, which initTestCase rejects by its size.
    QProcess p;
    p.start(tad::test::bauPfad(TADTOOL), {QStringLiteral("--help")});
    p.waitForFinished(30000);
    QHash<QString, QSet<QString>> befehle;
    // Exactly two blanks, then lower-case letters up to a blank or the line's end: "  read FILE"
    // gives "read", while a deeper indented line or "  --help" gives no match.
    static const QRegularExpression befehl(QStringLiteral("^  ([a-z]+)( |$)"));
    // The lookarounds take an option only as a whole word: "--pdf-dir" is captured complete, never
    // as "--pdf", and the "-p" inside "a-p" is skipped.
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])(--[a-z][a-z-]*|-[a-z])(?![\\w-])"));
    QString aktuell;
    for (const QString &zeile : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // A command line sets the current command, lines with three or more blanks continue it,
        // and any other line, an empty one included, ends it. Without that reset, options from a
        // later general section would be counted for the last command.
        if (const QRegularExpressionMatch m = befehl.match(zeile); m.hasMatch())
            aktuell = m.captured(1);
        else if (!zeile.startsWith(QLatin1String("   ")))
            aktuell.clear();
        if (aktuell.isEmpty())
            continue;
        // The access creates the entry even if no option follows, so a command without options is
        // still a key that jederBefehl expects.
        auto &optionen = befehle[aktuell];
        for (auto it = option.globalMatch(zeile); it.hasNext();)
            optionen.insert(it.next().captured(1));
    }
    return befehle;
}

// What bash completes for the words (the last one being completed), in
// folder ordner.
QStringList vervollstaendigt(const QStringList &woerter, const QString &ordner = QDir::tempPath())
{
    // After -c and the script, bash takes the next argument as $0 and the one after it as $1, here
    // the completion file. The single quotes keep an empty word as an array element of its own; a
    // word must not contain a single quote itself.
    QString skript = QStringLiteral("source \"$1\"; COMP_WORDS=(");
    for (const QString &w : woerter)
        skript += QLatin1Char('\'') + w + QStringLiteral("' ");
    // COMP_CWORD is the index of the last word: for "tadtool", "show", "" it is 2. With no
    // completions printf still prints one blank line, which SkipEmptyParts drops below, so the
    // result is an empty list.
    skript += QStringLiteral("); COMP_CWORD=%1; _tadtool; printf '%s\\n' \"${COMPREPLY[@]}\"").arg(woerter.size() - 1);
    QProcess p;
    // Relative file names are completed from here, which is how werte offers its own files.
    p.setWorkingDirectory(ordner);
    p.start(QStringLiteral("bash"), {QStringLiteral("--norc"), QStringLiteral("-c"), skript, QStringLiteral("bash"),
                                     bau("tools/tadtool/tadtool.bash-completion")});
    p.waitForFinished(30000);
    QStringList out = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The order is by character code, capitals first, so expected lists read "B.DAT", "Ordner",
    // "a.dat".
    out.sort();
    return out;
}

} // namespace

// Qt Test runs initTestCase first and skips the tests if it fails, so the other slots, the data
// function of optionenJeBefehl included, can rely on a filled m_befehle.
class TestTadtoolDoku : public QObject {
    Q_OBJECT
    QHash<QString, QSet<QString>> m_befehle;

private slots:
    void initTestCase()
    {
        m_befehle = hilfeBefehle();
        // The loops over m_befehle would pass without checking anything if the help were parsed to
        // nothing; this lower bound prevents that.
        QVERIFY(m_befehle.size() >= 15);
        QVERIFY(m_befehle.contains(QStringLiteral("check")));
        QVERIFY(QFileInfo::exists(bau("tools/tadtool/tadtool.bash-completion")));
        QVERIFY(QFileInfo::exists(bau("tools/tadtool/tadtool.1")));
    }

    void syntaxFehlerfrei()
    {
        // With -n bash only parses the script. A bash that cannot be started gives a negative
        // result and fails the test as well.
        QCOMPARE(QProcess::execute(QStringLiteral("bash"), {QStringLiteral("-n"), bau("tools/tadtool/tadtool.bash-completion")}), 0);
    }

    void jederBefehl()
    {
        // QHash returns its keys in no fixed order; sorting makes them comparable with the sorted
        // completions.
        QStringList alle = m_befehle.keys();
        alle.sort();
        QCOMPARE(vervollstaendigt({QStringLiteral("tadtool"), QString()}), alle);
        // The 7 belongs to --firmware and must not be taken for the command, so "re" is still
        // completed as one. A new command beginning with "re" has to be added to this list.
        QCOMPARE(vervollstaendigt({QStringLiteral("tadtool"), QStringLiteral("--firmware"), QStringLiteral("7"),
                                   QStringLiteral("re")}),
                 (QStringList{"read", "remote", "report"}));
    }

    // After a command, "--" completes every option its help names.
    void optionenJeBefehl_data()
    {
        QTest::addColumn<QString>("befehl");
        for (auto it = m_befehle.cbegin(); it != m_befehle.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key();
    }
    void optionenJeBefehl()
    {
        QFETCH(QString, befehl);
        // A single dash is the common prefix of short and long options, and the help parser
        // collects both.
        const QStringList liste = vervollstaendigt({QStringLiteral("tadtool"), befehl, QStringLiteral("-")});
        const QSet<QString> angeboten(liste.cbegin(), liste.cend());
        for (const QString &o : m_befehle.value(befehl))
            QVERIFY2(angeboten.contains(o), qPrintable(befehl + QLatin1Char(' ') + o));
        // Required for each command, whether or not its own help lines name it.
        QVERIFY(angeboten.contains(QStringLiteral("--help")));
    }

    void werte_data()
    {
        // The expected lists must be in sorted order, as the comparison is by position, and
        // folders carry a trailing slash.
        QTest::addColumn<QStringList>("woerter");
        QTest::addColumn<QStringList>("angeboten");
        QTest::newRow("levels") << QStringList{"tadtool", "show", "--firmware", ""}
                                << QStringList{"0", "1", "2", "3", "4", "5", "6", "7"};
        QTest::newRow("COM ports") << QStringList{"tadtool", "query", "--com", ""} << QStringList{"1", "2", "3", "4"};
        QTest::newRow("events") << QStringList{"tadtool", "ablauf", "a.dat", "--ereignis", "sch"}
                                << QStringList{"scharf", "schleife1", "schleife2", "schleife3"};
        QTest::newRow("settings files") << QStringList{"tadtool", "show", ""} << QStringList{"B.DAT", "Ordner/", "a.dat"};
        QTest::newRow("PDF") << QStringList{"tadtool", "report", "a.dat", "--pdf", ""} << QStringList{"Ordner/", "c.pdf"};
        QTest::newRow("PDF folder") << QStringList{"tadtool", "report", "--pdf-dir", ""} << QStringList{"Ordner/"};
        QTest::newRow("base") << QStringList{"tadtool", "read", "x.dat", "--base", ""} << QStringList{"B.DAT", "Ordner/", "a.dat"};
        QTest::newRow("program settings") << QStringList{"tadtool", "query", "--com", "1", "--ini", ""}
                                          << QStringList{"Ordner/", "d.ini"};
        QTest::newRow("after --, files") << QStringList{"tadtool", "show", "--", ""} << QStringList{"B.DAT", "Ordner/", "a.dat"};
        QTest::newRow("text takes numbers") << QStringList{"tadtool", "text", ""} << QStringList{};
        QTest::newRow("the register takes folders") << QStringList{"tadtool", "anlagen", ""} << QStringList{"Ordner/"};
        QTest::newRow("a search is any text") << QStringList{"tadtool", "anlagen", "--suche", ""} << QStringList{};
        QTest::newRow("a block is any file") << QStringList{"tadtool", "decode", ""}
                                             << QStringList{"B.DAT", "Ordner/", "a.dat", "c.pdf", "d.ini", "e.txt"};
    }
    void werte()
    {
        QFETCH(QStringList, woerter);
        QFETCH(QStringList, angeboten);
        // Each row gets a fresh folder with one subfolder and five empty files, so only the names
        // can decide what is offered.
        QTemporaryDir d;
        const QDir ordner(d.path());
        QVERIFY(ordner.mkdir(QStringLiteral("Ordner")));
        for (const char *name : {"a.dat", "B.DAT", "c.pdf", "d.ini", "e.txt"}) {
            QFile f(ordner.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QStringList bekommen = vervollstaendigt(woerter, d.path());
        // bash marks a folder by the -o filenames option, which this call
        // does not apply: a folder comes back by its name.
        for (QString &b : bekommen)
            if (QFileInfo(ordner.filePath(b)).isDir())
                b += QLatin1Char('/');
        QCOMPARE(bekommen, angeboten);
    }

    // Every command is an entry of its own, every option is named.
    void manSeite()
    {
        const QString seite = lesen(bau("tools/tadtool/tadtool.1"));
        QVERIFY(seite.startsWith(QLatin1String(".TH TADTOOL 1 ")));
        for (auto it = m_befehle.cbegin(); it != m_befehle.cend(); ++it) {
            // The closing \fR makes the name match as a whole: an entry for a longer command
            // beginning with the same letters does not count.
            QVERIFY2(seite.contains(QStringLiteral(".TP\n\\fB") + it.key() + QStringLiteral("\\fR")), qPrintable(it.key()));
            // The copy is needed because replace changes it: the page writes hyphens escaped, so
            // "--pdf-dir" is looked up as "\-\-pdf\-dir". The search covers the whole page, not
            // just the command's entry.
            for (QString o : it.value())
                QVERIFY2(seite.contains(o.replace(QLatin1Char('-'), QLatin1String("\\-"))), qPrintable(o));
        }
        // No "@" may appear anywhere in the generated page, so adding one to its text, even on
        // purpose, fails here.
        QVERIFY(!seite.contains(QLatin1Char('@')));
    }
};

QTEST_GUILESS_MAIN(TestTadtoolDoku)
#include "test_tadtool_doku.moc"
