#include "programmstart.h"
#include "core/model/dateibefehle.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/model/werkscode.h"
#include "frmmditad.h"
#include "frmstart.h"
#include "gui/common/bildablage.h"
#include "gui/common/bildschirm.h"
#include "gui/link/linkbefehle.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPointer>
#include <QThread>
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

// Read beside the UI thread before QApplication exists, each in a thread of
// its own (the font configuration takes longest); the splash's first text
// needs both.
struct Vorbereitung {
    std::future<void> texte, schriftkonfiguration;

    void abwarten()
    {
        for (std::future<void> *f : {&texte, &schriftkonfiguration})
            if (f->valid())
                f->get();
    }
};

Vorbereitung &vorbereitung()
{
    static Vorbereitung v;
    return v;
}

// Read beside the UI thread once QApplication exists, while the splash is
// built and shown: Qt's list of the installed fonts, which the splash's
// first text waits for, then what the main window's first icons wait for:
// the icon theme's index (read on the first look-up, the overview's play
// button) and the picture plugins (the style's own pictures of that
// button and of the menu bar). The UI thread uses neither icons nor
// pictures before the main window is built, and that waits for this. The
// icons only for the process's first windows: a window still open (a test
// starting the program again) may draw its icons meanwhile, and for a
// later start all is read already.
std::future<void> nachlesen()
{
    const bool symbole = QApplication::topLevelWidgets().isEmpty();
    return std::async(std::launch::async, [symbole] {
        QFontDatabase::families();
        if (symbole)
            QIcon::fromTheme(QStringLiteral("media-playback-start")).isNull();
        QImageReader::supportedImageFormats();
    });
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
    // Qt takes the first thread that asks for its thread data as the main
    // thread. Asked here first, before a worker's file makes Qt ask: else
    // now and then QApplication was made "not in the main thread", and the
    // process went on with a foreign main thread until it crashed.
    QThread::currentThread();
    Vorbereitung &v = vorbereitung();
    v.texte = std::async(std::launch::async, [] { Stringtabelle::eingebaut(); });
#ifdef TAD_FONTCONFIG
    // Reading the configuration and its caches is most of what the first
    // text of a window waits for; Qt then finds them loaded.
    v.schriftkonfiguration = std::async(std::launch::async, [] { FcInit(); });
#endif
}

void startVorbereitungAbwarten() { vorbereitung().abwarten(); }

std::unique_ptr<frmMDITAD> programmStarten(const QString &ordner, const QString &name)
{
    // Where the window system came up faster than the workers, waiting for
    // what is left of them beats Qt reading the configuration once more.
    startVorbereitungAbwarten();
    schritt("Vorbereitung abgewartet");
    std::future<void> nachgelesen = nachlesen();
    // The pictures as the last start drew them, read while the splash shows.
    if (const QString cache = benutzerCacheOrdner(); !cache.isEmpty())
        bildablageOeffnen(QDir(cache).filePath(QStringLiteral("bilder")));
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
    nachgelesen.get();
    auto haupt = std::make_unique<frmMDITAD>();
    schritt("Hauptfenster gebaut");
    haupt->show();
    schritt("Hauptfenster gezeigt");
    // Seen before the firmware query, which may wait for the unit; the icon
    // (four sizes drawn from its picture) would only have delayed it.
    gezeichnetAbwarten(haupt.get());
    schritt("Hauptfenster gezeichnet");
    bildablageSchliessen();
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
