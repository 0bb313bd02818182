#pragma once
// A serial port in memory for protocol tests.

#include <QByteArray>
#include <QIODevice>
#include <QTimer>

#include <cstring>
#include <functional>

namespace tad::test {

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
            // A closed port receives nothing, as a serial port does not.
            if (!isOpen())
                return;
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

} // namespace tad::test
