// tad-remote: the program.

#include "model/programmzustand.h"
#include "model/stringtabelle.h"
#include "model/vokabular.h"
#include "model/werkscode.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    // Qt needs the application object before any widget; being declared first, it also outlives
    // the window when both leave the stack.
    QApplication app(argc, argv);
    tad::ProgrammzustandStartwerte();
    tad::WortschatzLaden();
    tad::DatenStandard();
    QMainWindow w;
    w.setWindowTitle(tad::LadeText(30));
    w.resize(640, 427);
    w.show();
    return app.exec();
}
