// tadtool's argument handling on any command line: it ends with 0, 1 or 2;
// a wrong call (2) writes nothing but the message; a failure (1) says why;
// "show" and "decode" write JSON objects (one, or one per line). File arguments are mapped to
// four files of a scratch folder (a settings file, a block, noise, and a
// missing one), restored before every run; the register's commands look at
// that folder and keep their database there. The link commands (query,
// program, read, remote) are never formed: they would open the machine's
// serial ports and wait for a personal code.
//
// Input: the arguments, each ended by a NUL.

#include "fuzzhilfe.h"

#include "befehle.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Ablage {
    QTemporaryDir ordner{QDir::tempPath() + QStringLiteral("/tad-fuzz-XXXXXX")};
    QList<QPair<QString, QByteArray>> dateien;

    Ablage()
    {
        // The register's database and the program's settings stay in the
        // scratch folder too.
        qputenv("TAD_PROGRAMMORDNER", ordner.path().toLocal8Bit());
        // The seeds come from tadtool itself: a fresh file and its block.
        const QString dat = ordner.filePath(QStringLiteral("a.dat"));
        QTextStream still(stdout), fehler(stderr);
        QBuffer roh;
        roh.open(QIODevice::WriteOnly);
        tadtool::ausfuehren({QStringLiteral("new"), dat}, still, fehler, roh);
        tadtool::ausfuehren({QStringLiteral("block"), dat}, still, fehler, roh);
        dateien = {{dat, lesen(dat)},
                   {ordner.filePath(QStringLiteral("b.blk")), roh.data()},
                   {ordner.filePath(QStringLiteral("c.dat")), QByteArray(1437, '\x7f')}};
    }
    static QByteArray lesen(const QString &pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void herstellen()
    {
        for (const auto &[pfad, inhalt] : dateien) {
            QFile f(pfad);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(inhalt);
        }
        QFile::remove(ordner.filePath(QStringLiteral("d.dat")));
    }
    // Options, commands and short numbers stay (a number taken as a file
    // name lands in the scratch folder, current while the command runs);
    // anything else names one of the files.
    QString abbilden(const QByteArray &arg) const
    {
        static const QStringList woerter{u"new"_s, u"show"_s, u"keys"_s, u"report"_s, u"block"_s, u"decode"_s, u"convert"_s, u"diff"_s, u"text"_s,
                                         u"anlagen"_s, u"verlauf"_s, u"--json"_s, u"--suche"_s,
                                         u"--firmware"_s, u"--base"_s, u"--help"_s, u"-h"_s};
        // "-" alone would read the fuzzer's own standard input.
        static const QRegularExpression zahl(QStringLiteral("^(?!-$)[-+ 0-9]{0,4}$"));
        const QString s = QString::fromUtf8(arg);
        if (woerter.contains(s) || zahl.match(s).hasMatch())
            return s;
        static const char *const namen[] = {"a.dat", "b.blk", "c.dat", "d.dat"};
        int summe = 0;
        for (char c : arg)
            summe += quint8(c);
        return ordner.filePath(QLatin1String(namen[summe % 4]));
    }
    // Files a run made under another name (a number, a command word) go.
    void aufraeumen() const
    {
        QDir d(ordner.path());
        for (const QString &n : d.entryList(QDir::Files))
            if (n != QLatin1String("a.dat") && n != QLatin1String("b.blk") && n != QLatin1String("c.dat"))
                d.remove(n);
    }
    // The command as tadtool finds it: the first argument that is neither
    // an option nor an option's value.
    static QString befehl(const QStringList &args)
    {
        for (qsizetype i = 0; i < args.size(); ++i) {
            if (args.at(i) == QLatin1String("--firmware") || args.at(i) == QLatin1String("--base")
                || args.at(i) == QLatin1String("--suche"))
                ++i;
            else
                return args.at(i);
        }
        return {};
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::qtStarten();
    static Ablage ablage;
    fuzz::Eingabe in(data, size);
    QStringList args;
    while (!in.leer() && args.size() < 8)
        args << ablage.abbilden(in.bisNull());
    ablage.herstellen();

    QString out, err;
    QTextStream o(&out), e(&err);
    QBuffer roh;
    roh.open(QIODevice::WriteOnly);
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(ablage.ordner.path());
    const int ende = tadtool::ausfuehren(args, o, e, roh);
    QDir::setCurrent(vorher);
    o.flush();
    e.flush();
    ablage.aufraeumen();
    TAD_PRUEFEN(ende == 0 || ende == 1 || ende == 2);
    if (ende == 2)
        TAD_PRUEFEN(out.isEmpty() && roh.data().isEmpty() && !err.isEmpty());
    if (ende == 1)
        TAD_PRUEFEN(!err.isEmpty() || !out.isEmpty());
    // "show" of several files writes one object per line (as bytes, on the
    // raw channel; "decode" as text), and so do the register's commands
    // with --json.
    const QString b = Ablage::befehl(args);
    if (args.contains(QLatin1String("--json")) && (b == QLatin1String("anlagen") || b == QLatin1String("verlauf"))
        && !args.contains(QLatin1String("--help")) && !args.contains(QLatin1String("-h")))
        for (const QString &z : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            TAD_PRUEFEN(QJsonDocument::fromJson(z.toUtf8()).isObject());
    if (ende == 0 && (b == QLatin1String("show") || b == QLatin1String("decode"))
        && !args.contains(QLatin1String("--help")) && !args.contains(QLatin1String("-h"))) {
        const QByteArray json = out.toUtf8() + roh.data();
        const bool einzeln = QJsonDocument::fromJson(json).isObject();
        bool zeilen = !json.isEmpty();
        for (const QByteArray &z : json.split('\n'))
            zeilen = zeilen && (z.isEmpty() || QJsonDocument::fromJson(z).isObject());
        TAD_PRUEFEN(einzeln || zeilen);
    }
    return 0;
}
