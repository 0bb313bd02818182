#pragma once
// The program state of a link or window test in one object.

#include "fakedialoge.h"
#include "fakehauptfenster.h"
#include "simulator/ptysimulator.h"
#include "core/model/dateibefehle.h"
#include "core/model/profildatei.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/werkscode.h"

#include <QTemporaryDir>

#include <memory>

namespace tad::test {

// The whole program state of a test: fakes installed, the settings file in
// a temporary folder, Online at COM1 with a simulated unit when asked.
struct Umgebung {
    QTemporaryDir ordner;
    FakeDialoge dialoge;
    FakeHauptfenster fenster;
    std::unique_ptr<PtySimulator> einheit;

    Umgebung()
    {
        ProgrammzustandStartwerte();
        DatenStandard();
        StandMerken();
        zustand().iniPfadSetzen(ordner.filePath(QStringLiteral("tad-remote.ini")));
        // Backups go below it too, never into the user's own folder.
        qputenv("TAD_PROGRAMMORDNER", ordner.path().toLocal8Bit());
        ui::dialogeSetzen(&dialoge);
        ui::hauptfensterSetzen(&fenster);
    }
    ~Umgebung()
    {
        qunsetenv("TAD_PROGRAMMORDNER");
        ui::dialogeSetzen(nullptr);
        ui::hauptfensterSetzen(nullptr);
    }
    // A unit of this level on a fresh pseudo-terminal at COM1, Online.
    void geraet(int stufe, const Stoerungen &s = {}, const QString &code = QStringLiteral("1234"))
    {
        einheit = std::make_unique<PtySimulator>(Simulator(stufe, code, s));
        QString fehler;
        if (!einheit->starten(&fehler))
            qFatal("pty: %s", qPrintable(fehler));
        portGeraetSetzen(gIniPfad, 1, einheit->pfad());
        zustand().portSetzen(1);
    }
};

} // namespace tad::test
