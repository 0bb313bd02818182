#pragma once
// What a PDF holds, read with the poppler-utils tools (pdftotext, pdfinfo;
// installed by scripts/deps.sh): the text of each page, the page size and
// where each word sits.

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QtTest>

namespace tad::test::pdf {

inline QString werkzeug(const QString &programm, const QStringList &args)
{
    QProcess p;
    p.start(programm, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// "Pages:" and "Page size:" of pdfinfo.
inline int seiten(const QString &datei)
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(werkzeug(QStringLiteral("pdfinfo"), {datei}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}
// "Title:" of pdfinfo.
inline QString titel(const QString &datei)
{
    const auto m = QRegularExpression(QStringLiteral("Title:\\s+(.*)")).match(werkzeug(QStringLiteral("pdfinfo"), {datei}));
    return m.captured(1).trimmed();
}
// The names of the fonts embedded (pdffonts), without their subset prefix.
inline QStringList schriften(const QString &datei)
{
    QStringList l;
    const QStringList zeilen = werkzeug(QStringLiteral("pdffonts"), {datei}).split(QLatin1Char('\n'));
    for (qsizetype i = 2; i < zeilen.size(); ++i)
        if (const QString name = zeilen.at(i).section(QLatin1Char(' '), 0, 0); !name.isEmpty())
            l << name.section(QLatin1Char('+'), -1);
    return l;
}
inline QString seitengroesse(const QString &datei)
{
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+(.*)")).match(werkzeug(QStringLiteral("pdfinfo"), {datei}));
    return m.captured(1).trimmed();
}

struct Wort {
    int seite;      // 1-based
    double x, y;    // top-left corner in points from the page's top-left corner
    QString text;
};

// Every word in reading order.
inline QList<Wort> woerter(const QString &datei)
{
    const QString html = werkzeug(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), datei, QStringLiteral("-")});
    QList<Wort> out;
    int seite = 0;
    static const QRegularExpression marke(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = marke.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page")))
            ++seite;
        else
            out.append({seite, m.captured(1).toDouble(), m.captured(2).toDouble(),
                        m.captured(3).replace(QLatin1String("&quot;"), QLatin1String("\""))
                            .replace(QLatin1String("&lt;"), QLatin1String("<"))
                            .replace(QLatin1String("&gt;"), QLatin1String(">"))
                            .replace(QLatin1String("&amp;"), QLatin1String("&"))});
    }
    return out;
}

// The words of every line, in order, found one after the other in the PDF:
// empty when they are all there, else the first line that is missing.
inline QString fehlendeZeile(const QList<Wort> &inhalt, const QStringList &zeilen)
{
    qsizetype i = 0;
    for (const QString &zeile : zeilen) {
        for (const QString &w : zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            while (i < inhalt.size() && inhalt.at(i).text != w)
                ++i;
            if (i == inhalt.size())
                return zeile;
            ++i;
        }
    }
    return {};
}

inline constexpr double kPunktProMm = 72.0 / 25.4;

} // namespace tad::test::pdf
