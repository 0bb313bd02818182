// Median time of the overview's complete refresh (Update), for a fresh
// record and for one with every option switched on. Target: below 5 ms.
//
//   bench_overview [CALLS]      (default 1000)

#include "beispieldaten.h"
#include "core/model/programmzustand.h"
#include "core/model/vokabular.h"
#include "core/model/werkscode.h"
#include "gui/overview/frmausgabe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {
// Times each Update() on its own, so a few slow calls hardly move the result. laeufe must be at
// least 1, since an element is read at the end.
double medianMs(tad::ui::frmAusgabe &f, int laeufe)
{
    std::vector<qint64> ns;
    ns.reserve(laeufe);
    QElapsedTimer t;
    for (int i = 0; i < laeufe; ++i) {
        t.start();
        f.Update();
        ns.push_back(t.nsecsElapsed());
    }
    // Only the element of rank laeufe / 2 has to be in place, so no full sort: with 1000 runs that
    // is index 500, the upper of the two middle values.
    std::nth_element(ns.begin(), ns.begin() + laeufe / 2, ns.end());
    return ns[laeufe / 2] / 1e6;
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int laeufe = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 1000;
    tad::ProgrammzustandStartwerte();
    tad::DatenStandard();
    tad::ui::frmAusgabe f;
    f.show();
    QTextStream out(stdout);
    out << "Update() median over " << laeufe << " calls, default record: " << medianMs(f, laeufe) << " ms\n";
    tad::zustand().aendern(tad::alleOptionenEinschalten);
    out << "Update() median over " << laeufe << " calls, every option on: " << medianMs(f, laeufe) << " ms\n";
    out << "target: < 5 ms\n";
    return 0;
}
