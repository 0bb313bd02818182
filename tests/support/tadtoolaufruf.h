#pragma once
// tadtool run as a script runs it: its exit code and both outputs as text.
// The test target names tadtool as TADTOOL_PFAD (tad_bauprogramme).

#include "baupfad.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tad::test {

struct Lauf {
    int ende = -1;
    QString out;
    QString err;
};

inline Lauf tadtool(const QStringList &args)
{
    QProcess p;
    p.start(tad::test::bauPfad(TADTOOL_PFAD), args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        qFatal("tadtool did not finish");
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace tad::test
