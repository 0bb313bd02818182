#pragma once
// A serial port in memory for protocol tests.

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QTimer>

#include <cstring>
#include <functional>
#include <utility>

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
        QTimer::singleShot(nachMs, this, [this, b] { sofortAnkommen(b); });
    }
    // b arrives now, inside the caller (a test's timer that stands for the
    // line): not a turn of the event loop later, where a wait's timer due
    // at the same moment, after the machine held the test up, would come
    // first.
    void sofortAnkommen(const QByteArray &b)
    {
        // A closed port receives nothing, as a serial port does not.
        if (!isOpen())
            return;
        m_eingang += b;
        emit readyRead();
    }
    // b arrives once n characters have been written in all: an answer
    // placed by what the code sent, not by the clock.
    void ankommenNach(int n, const QByteArray &b) { m_nachZeichen.append({n, b}); }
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
        for (qint64 i = 0; i < len; ++i) {
            geschrieben.append(data[i]);
            if (gegenstelle)
                if (const QByteArray a = gegenstelle(data[i]); !a.isEmpty())
                    ankommen(a);
            for (const auto &[n, b] : std::as_const(m_nachZeichen))
                if (n == geschrieben.size())
                    ankommen(b);
        }
        return len;
    }

private:
    QByteArray m_eingang;
    QList<std::pair<int, QByteArray>> m_nachZeichen;
};

} // namespace tad::test
