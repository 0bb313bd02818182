#include "programmstart.h"
#include "core/model/dateibefehle.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/model/werkscode.h"
#include "frmmditad.h"
#include "frmstart.h"
#include "gui/common/bildschirm.h"
#include "gui/link/linkbefehle.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QLibraryInfo>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <future>

#ifdef TAD_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace tad::ui {

namespace {

// A window system may map a window late, or never (a start minimised):
// the start-up goes on after this long without its first paint.
constexpr int kHoechstensBisGezeichnet = 250; // ms

void (*schrittMelden)(const char *) = nullptr;

void schritt(const char *name)
{
    if (schrittMelden)
        schrittMelden(name);
}

std::future<void> &vorbereitung()
{
    static std::future<void> f;
    return f;
}

// Returns once the shown window w has been painted for the first time (its
// window's first expose, which paints it; some platforms expose it within
// show()), or after the bound.
void gezeichnetAbwarten(QWidget *w)
{
    QWindow *fenster = w->windowHandle();
    if (fenster->isExposed())
        return;
    QEventLoop schleife;
    class Erstes : public QObject {
    public:
        explicit Erstes(QEventLoop &s) : m_schleife(s) {}
        bool eventFilter(QObject *o, QEvent *e) override
        {
            // The loop ends after the expose is handled: the frame is drawn then.
            if (e->type() == QEvent::Expose && static_cast<QWindow *>(o)->isExposed())
                m_schleife.quit();
            return false;
        }

    private:
        QEventLoop &m_schleife;
    } erstes(schleife);
    fenster->installEventFilter(&erstes);
    QTimer::singleShot(kHoechstensBisGezeichnet, &schleife, &QEventLoop::quit);
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void deutschLaden()
{
    auto *t = new QTranslator(qApp);
    if (t->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(t);
    else
        delete t;
}

void startVorbereiten()
{
    vorbereitung() = std::async(std::launch::async, [] {
        // The splash's first text.
        Stringtabelle::eingebaut();
#ifdef TAD_FONTCONFIG
        // Reading the configuration and its caches is most of what the first
        // text of a window waits for; Qt then finds them loaded.
        FcInit();
#endif
    });
}

std::unique_ptr<frmMDITAD> programmStarten(const QString &ordner, const QString &name)
{
    // Where the window system came up faster than the worker, waiting for
    // what is left of it beats Qt reading the configuration once more.
    if (vorbereitung().valid())
        vorbereitung().get();
    schritt("Vorbereitung abgewartet");
    // A small screen or a high desktop scale: no window larger than the screen.
    fensterStetsAufDemBildschirm(*qApp);
    QPointer<frmStart> splash = new frmStart;
    schritt("Startbild gebaut");
    splash->show();
    schritt("Startbild gezeigt");
    // While the window system maps the splash: the program state and the
    // hourglass (the main window's first refresh shows it too).
    ProgrammzustandStartwerte();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProgrammPfadeSetzen(ordner, name);
    EinstellungenLesen();
    DatenStandard();
    // Nothing is unsaved yet: a unit of an unsupported level found by the
    // query below must not offer to save the fresh defaults.
    StandMerken();
    schritt("Startwerte");
    gezeichnetAbwarten(splash);
    schritt("Startbild gezeichnet");
    auto haupt = std::make_unique<frmMDITAD>();
    schritt("Hauptfenster gebaut");
    haupt->show();
    schritt("Hauptfenster gezeigt");
    // Seen before the firmware query, which may wait for the unit; the icon
    // (four sizes drawn from its picture) would only have delayed it.
    gezeichnetAbwarten(haupt.get());
    schritt("Hauptfenster gezeichnet");
    if (splash)
        splash->close();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/tad-remote.svg")));
    schritt("Symbol");
    firmwareBeimStart();
    QApplication::restoreOverrideCursor();
    StandMerken();
    schritt("Firmware");
    return haupt;
}

void startschritteMelden(void (*melden)(const char *schritt)) { schrittMelden = melden; }

} // namespace tad::ui
