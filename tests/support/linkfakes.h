#pragma once
// Stand-ins for the link tests: the dialog seam and the main window that
// record what they were asked, a port in memory, and a simulated unit on a
// real pseudo-terminal mapped to COM1 of a temporary settings file.

#include "core/link/ptysimulator.h"
#include "core/model/dateibefehle.h"
#include "core/model/profildatei.h"
#include "core/model/programmzustand.h"
#include "core/model/vokabular.h"
#include "core/model/werkscode.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"

#include <QIODevice>
#include <QList>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>
#include <functional>
#include <memory>

namespace linktest {

using namespace tad;
using namespace tad::ui;

class FakeDialoge : public Dialoge {
public:
    QList<Meldung> meldungen;
    QList<Antwort> antworten; // taken in order; afterwards OK (or Ja)
    int piepse = 0;
    QList<int> hilfe;
    std::function<void()> beiMeldung; // runs while a box would be open

    Antwort meldung(QWidget *, const Meldung &m) override
    {
        meldungen << m;
        if (beiMeldung)
            beiMeldung();
        if (!antworten.isEmpty())
            return antworten.takeFirst();
        return m.knoepfe == Knoepfe::JaNein || m.knoepfe == Knoepfe::JaNeinAbbrechen ? Antwort::Ja : Antwort::Ok;
    }
    void piep() override { ++piepse; }
    std::optional<QString> dateiOeffnen(QWidget *, const DateiDialog &) override { return {}; }
    std::optional<QString> dateiSpeichern(QWidget *, const DateiDialog &) override { return {}; }
    bool druckerWahl(QWidget *, QPrinter *) override { return false; }
    std::optional<QString> schriftWahl(QWidget *, const QString &) override { return {}; }
    void hilfeThema(int t) override { hilfe << t; }
    void hilfeInhalt() override {}
    void hilfeSuche() override {}
    void hilfeSchliessen() override {}

    QStringList titel() const
    {
        QStringList t;
        for (const Meldung &m : meldungen)
            t << m.titel;
        return t;
    }
};

class FakeHauptfenster : public HauptfensterAnzeige {
public:
    int gesperrt = 0;          // DisableMain minus EnableMain
    int sperrungen = 0;
    int portStatus = 0;
    bool speichernGelingt = true;
    int gespeichert = 0;
    int geschlossen = 0;
    QWidget *widget = nullptr;          // what fenster() gives
    std::function<void()> beimSchliessen; // what closing does to it
    bool geaendertBeimSchliessen = false; // the real window would ask about saving

    void DisableMain() override { ++gesperrt; ++sperrungen; }
    void EnableMain() override { --gesperrt; }
    void bezeichnungSetzen(const QString &) override {}
    void scharfSetzen(int) override {}
    void firmwareSetzen(const QString &, bool) override {}
    void telefonSetzen(bool) override {}
    void sanduhr(bool) override {}
    void datenMenueZeigen(const QPoint &) override {}
    void portStatusAktualisieren() override { ++portStatus; }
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

// A port in memory: what the code writes is kept, what a test lets
// "arrive" is delivered on the event loop like a serial port's data.
class FakePort : public QIODevice {
public:
    QByteArray geschrieben;
    // When set, answers each written character (delivered on the event loop).
    std::function<QByteArray(char)> gegenstelle;
    FakePort() { open(QIODevice::ReadWrite); }
    void ankommen(const QByteArray &b, int nachMs = 0)
    {
        QTimer::singleShot(nachMs, this, [this, b] {
            m_eingang += b;
            emit readyRead();
        });
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_eingang.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        const qint64 n = qMin<qint64>(max, m_eingang.size());
        std::memcpy(data, m_eingang.constData(), size_t(n));
        m_eingang.remove(0, n);
        return n;
    }
    qint64 writeData(const char *data, qint64 len) override
    {
        geschrieben.append(data, len);
        if (gegenstelle)
            for (qint64 i = 0; i < len; ++i)
                if (const QByteArray a = gegenstelle(data[i]); !a.isEmpty())
                    ankommen(a);
        return len;
    }

private:
    QByteArray m_eingang;
};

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
        gIniPfad = ordner.filePath(QStringLiteral("tad-remote.ini"));
        dialogeSetzen(&dialoge);
        hauptfensterSetzen(&fenster);
    }
    ~Umgebung()
    {
        dialogeSetzen(nullptr);
        hauptfensterSetzen(nullptr);
    }
    // A unit of this level on a fresh pseudo-terminal at COM1, Online.
    void geraet(int stufe, const Stoerungen &s = {}, const QString &code = QStringLiteral("1234"))
    {
        einheit = std::make_unique<PtySimulator>(Simulator(stufe, code, s));
        QString fehler;
        if (!einheit->starten(&fehler))
            qFatal("pty: %s", qPrintable(fehler));
        portGeraetSetzen(gIniPfad, 1, einheit->pfad());
        gPort = 1;
        gPortOnline = true;
    }
};

} // namespace linktest
