#pragma once
// The font of tests that lay out pages: shipped in tests/data/schrift, so
// page breaks and word positions are the same on every machine, whatever
// fonts it has installed.

#include <QFontDatabase>
#include <QString>

namespace tad::test {

// Registers the shipped font once and gives its family; empty when the file
// is missing or unreadable (the caller's QVERIFY then says so).
inline QString testSchrift()
{
    static const QString familie = [] {
        const int id = QFontDatabase::addApplicationFont(qEnvironmentVariable("TAD_TESTDATEN")
                                                         + QStringLiteral("/schrift/DejaVuSans.ttf"));
        return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    return familie;
}

} // namespace tad::test
