#pragma once
// The main window for tests: records the hourglass, the data menu, Save
// and close; the lock counts as the real window's does.

#include "core/model/dateibefehle.h"
#include "gui/common/hauptfenster.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

namespace tad::test {

struct FakeHauptfenster : ui::HauptfensterAnzeige {
    QList<bool> sanduhrFolge;
    QList<QPoint> datenMenue;
    int sperrungen = 0;                   // times the lock was taken from free
    bool speichernGelingt = true;
    int gespeichert = 0;
    int geschlossen = 0;
    QWidget *widget = nullptr;            // what fenster() gives
    std::function<void()> beimSchliessen; // what closing does to it
    bool geaendertBeimSchliessen = false; // the real window would ask about saving

    void sperreZeigen(bool gesperrt) override { sperrungen += gesperrt ? 1 : 0; }
    void sanduhr(bool an) override { sanduhrFolge.append(an); }
    void datenMenueZeigen(const QPoint &p) override { datenMenue.append(p); }
    bool speichern() override
    {
        ++gespeichert;
        if (speichernGelingt)
            StandMerken(); // as saving the file does
        return speichernGelingt;
    }
    void schliessen() override
    {
        ++geschlossen;
        geaendertBeimSchliessen = DatenGeaendert();
        if (beimSchliessen)
            beimSchliessen();
    }
    QWidget *fenster() override { return widget; }
};

} // namespace tad::test
