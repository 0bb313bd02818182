#pragma once
// Where a test's sound goes, the same on every machine (with a sound card
// or without, on a desktop with a sound server or in CI): no sound server,
// and the sound card library either without any device or with a device
// that takes the sound and plays it into nothing. The player keeps the
// real pace itself, so a played text takes its real time there too.
// Programs the test starts inherit the choice.

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace tad::test {

class Audioumgebung {
public:
    Audioumgebung()
    {
        qputenv("PULSE_SERVER", "unix:/nonexistent");
        schreiben(QStringLiteral("leer.conf"), {});
        schreiben(QStringLiteral("null.conf"), "pcm.!default {\n  type null\n}\n");
        keinGeraet();
    }
    ~Audioumgebung()
    {
        qunsetenv("PULSE_SERVER");
        qunsetenv("ALSA_CONFIG_PATH");
    }
    void keinGeraet() { qputenv("ALSA_CONFIG_PATH", m_ordner.filePath(QStringLiteral("leer.conf")).toLocal8Bit()); }
    void insLeere() { qputenv("ALSA_CONFIG_PATH", m_ordner.filePath(QStringLiteral("null.conf")).toLocal8Bit()); }

private:
    void schreiben(const QString &name, const QByteArray &inhalt)
    {
        QFile f(m_ordner.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
            qFatal("audio test configuration not written");
    }
    QTemporaryDir m_ordner;
};

} // namespace tad::test
