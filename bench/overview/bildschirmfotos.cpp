// Renders the overview to PNG files for the documentation:
//   overview-screenshots OUTPUT_FOLDER
// overview-default.png (a fresh record), overview-all.png (every option on)
// overview-large.png (every option on, window 1.5 times the default) and
// overview-expert.png (the key sequence of the expert display mode).

#include "beispieldaten.h"
#include "core/model/programmzustand.h"
#include "core/model/vokabular.h"
#include "core/model/werkscode.h"
#include "gui/overview/frmausgabe.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

namespace {
bool speichern(tad::ui::frmAusgabe &f, const QSize &groesse, const QString &datei)
{
    f.resize(groesse);
    f.Update();
    return f.grab().save(datei);
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir ziel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    tad::ProgrammzustandStartwerte();
    tad::DatenStandard();

    tad::ui::frmAusgabe f;
    f.show();
    bool gut = speichern(f, QSize(640, 427), ziel.filePath(QStringLiteral("overview-default.png")));
    tad::zustand().aendern(tad::alleOptionenEinschalten);
    gut = speichern(f, QSize(640, 427), ziel.filePath(QStringLiteral("overview-all.png"))) && gut;
    gut = speichern(f, QSize(960, 640), ziel.filePath(QStringLiteral("overview-large.png"))) && gut;

    // The expert mode is read when the window is made.
    tad::zustand().experteSetzen(true);
    tad::ui::frmAusgabe experte;
    experte.show();
    gut = speichern(experte, QSize(640, 427), ziel.filePath(QStringLiteral("overview-expert.png"))) && gut;
    QTextStream(stderr) << (gut ? "written to " : "could not write to ") << ziel.absolutePath() << '\n';
    return gut ? 0 : 1;
}
