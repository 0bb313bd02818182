#include "programmstart.h"
#include "frmmditad.h"
#include "frmstart.h"
#include "gui/common/bildschirm.h"
#include "gui/link/linkbefehle.h"
#include "core/model/dateibefehle.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/vokabular.h"
#include "core/model/werkscode.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace tad::ui {

void deutschLaden()
{
    auto *t = new QTranslator(qApp);
    if (t->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(t);
    else
        delete t;
}

std::unique_ptr<frmMDITAD> programmStarten(const QString &ordner, const QString &name)
{
    // A small screen or a high desktop scale: no window larger than the screen.
    fensterStetsAufDemBildschirm(*qApp);
    QPointer<frmStart> splash = new frmStart;
    splash->show();
    // One pass so the splash is painted before the work starts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ProgrammzustandStartwerte();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/tad-remote.svg")));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProgrammPfadeSetzen(ordner, name);
    EinstellungenLesen();
    DatenStandard();
    // Nothing is unsaved yet: a unit of an unsupported level found by the
    // query below must not offer to save the fresh defaults.
    StandMerken();
    auto haupt = std::make_unique<frmMDITAD>();
    haupt->show();
    if (splash)
        splash->close();
    firmwareBeimStart();
    QApplication::restoreOverrideCursor();
    StandMerken();
    return haupt;
}

} // namespace tad::ui
