#pragma once
// A program or folder of this build tree (tadtool, tad-sim, the build
// folder itself), as its target names it: relative to the folder of the
// running test or benchmark. A relative name keeps the object file the same
// in every clone and build folder, so one compiler cache serves them all.

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace tad::test {

inline QString bauPfad(const char *relativ)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromUtf8(relativ));
}

} // namespace tad::test
