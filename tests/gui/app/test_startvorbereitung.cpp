// The work the start-up begins before QApplication exists: it leaves the
// calling thread Qt's main thread, whichever thread touches Qt first after it
// (its own workers read a file; Qt takes the first thread that makes a Qt
// object as its main thread).

#include "core/model/stringtabelle.h"
#include "gui/app/programmstart.h"

#include <QApplication>
#include <QtTest>

#include <future>

namespace {

QStringList &meldungen()
{
    static QStringList m;
    return m;
}

void merken(QtMsgType, const QMessageLogContext &, const QString &text)
{
    meldungen() << text;
}

} // namespace

class TestStartvorbereitung : public QObject {
    Q_OBJECT
private slots:
    void hauptthreadBleibt()
    {
        // Qt says so when the application is made in another thread than
        // the one it took as its main thread.
        const QStringList fremd = meldungen().filter(QStringLiteral("main() thread"));
        QVERIFY2(fremd.isEmpty(), qPrintable(fremd.join(QLatin1Char('\n'))));
        QCOMPARE(tad::LadeText(tad::text::SoftwareWirdGeladen),
                 QStringLiteral("Bitte warten, die Software wird geladen."));
    }
};

int main(int argc, char **argv)
{
    tad::ui::startVorbereiten();
    tad::ui::startVorbereitungAbwarten();
    // Another thread makes a Qt object before the application is made and
    // lives on meanwhile, as the start-up's own workers may.
    std::promise<void> bereit, ende;
    std::thread anderer([&] {
        QObject o;
        bereit.set_value();
        ende.get_future().wait();
    });
    bereit.get_future().wait();
    const QtMessageHandler vorher = qInstallMessageHandler(merken);
    int ergebnis = 0;
    {
        QApplication app(argc, argv);
        qInstallMessageHandler(vorher);
        TestStartvorbereitung t;
        ergebnis = QTest::qExec(&t, argc, argv);
    }
    ende.set_value();
    anderer.join();
    return ergebnis;
}

#include "test_startvorbereitung.moc"
