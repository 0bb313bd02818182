#pragma once
// A screen of a given size for the offscreen platform, set before the
// application starts: tests that look at how windows fit a screen do not
// depend on the default of the platform plugin.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace tad::test {

// Makes the application that starts next see one screen of breite x hoehe
// pixels; its description is written into ordner, which must outlive the
// application.
inline void testBildschirm(const QTemporaryDir &ordner, int breite, int hoehe)
{
    const QString datei = ordner.filePath(QStringLiteral("bildschirm.json"));
    QFile f(datei);
    const QByteArray inhalt = QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2, )"
                                             R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                                  .arg(breite)
                                  .arg(hoehe)
                                  .toUtf8();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size())
        qFatal("cannot write %s", qPrintable(datei));
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(datei));
}

} // namespace tad::test
