// The firmware query ("P", "E", "V", "S") through an in-memory port, its
// wait windows in ticks of one event-loop turn. The other end is either the
// simulated unit with random faults (garbage before and inside answers, a
// line feed after "G", silence, a wrong version digit, the line dropped
// after N characters received or sent) or plain random answers; every answer comes after a random
// number of turns, in two random pieces, and the device may vanish after
// any character. The query always ends, writes only the commands in their
// order, never reports a level unless "P" was answered by a "G" alone,
// empties its buffer, and finds the unit's level when nothing is wrong.
//
// Input: mode (bit 0: random answers), unit level, faults (bit 0 silence,
// 1 line feed, 2 wrong version digit, 3 garbage inside and a drop after N
// characters sent), garbage length and garbage, with bit 3 the garbage
// inside likewise, the line-drop count, with bit 3 the drop count of sent
// characters, the vanishing count, then per answer a delay, a split point
// and (random answers) the answer up to a NUL.

#include "fuzzhilfe.h"

#include "core/link/firmwareabfrage.h"
#include "simulator/simulator.h"
#include "core/link/verbindung.h"

#include "fakeport.h"

#include <QTimer>
#include <functional>

using namespace tad;

namespace {

// Runs f after n turns of the event loop.
void nachRunden(QObject *ziel, int n, const std::function<void()> &f)
{
    QTimer::singleShot(0, ziel, [=] {
        if (n <= 0)
            f();
        else
            nachRunden(ziel, n - 1, f);
    });
}

// The tests' port in memory, answering each command after some turns and
// in two pieces.
class Speicherport : public test::FakePort {
public:
    fuzz::Eingabe *ablauf = nullptr;
    int wegNach = -1;   // the device vanishes after this many written characters
    QByteArray erstes;  // the first piece of the answer to "P"
    int langsamste = 0; // the longest delay of an answer, in turns

protected:
    qint64 writeData(const char *data, qint64 len) override
    {
        for (qint64 i = 0; i < len; ++i) {
            geschrieben += data[i];
            const QByteArray a = gegenstelle(data[i]);
            const int verzug = ablauf->byte() % 64;
            const int teilung = a.isEmpty() ? 0 : ablauf->byte() % (a.size() + 1);
            if (geschrieben.size() == 1)
                erstes = teilung > 0 ? a.left(teilung) : a;
            if (!a.isEmpty())
                langsamste = qMax(langsamste, verzug + 1);
            liefern(a.left(teilung), verzug);
            liefern(a.mid(teilung), verzug + 1);
        }
        if (geschrieben.size() == wegNach)
            QTimer::singleShot(0, this, [this] { close(); });
        return len;
    }

private:
    void liefern(const QByteArray &b, int runden)
    {
        if (!b.isEmpty())
            nachRunden(this, runden, [this, b] { ankommen(b); });
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::qtStarten();
    fuzz::Eingabe in(data, size);
    const bool zufall = in.byte() & 1;
    const int stufe = in.byte() % 10;
    const int fehler = in.byte();
    Stoerungen s;
    s.stumm = fehler & 1;
    s.zeilenvorschub = fehler & 2;
    s.falscheVersion = fehler & 4 ? (fehler >> 4) % 10 : -1;
    s.muell = in.stueck(in.byte() % 4);
    if (fehler & 8)
        s.muellDarin = in.stueck(in.byte() % 4);
    s.auflegenNach = in.byte() % 8;
    if (fehler & 8)
        s.auflegenNachGesendet = in.byte() % 8;
    const int wegNach = in.byte() % 8;

    Simulator einheit(stufe, QStringLiteral("4729"), s);
    Speicherport port;
    port.ablauf = &in;
    port.wegNach = wegNach == 0 ? -1 : wegNach;
    port.gegenstelle = [&](char c) { return zufall ? in.bisNull() : einheit.empfangen(c); };

    Verbindung v(&port);
    v.tickSetzen(0);
    const AbfrageErgebnis e = firmwareAbfragen(v);
    // Pieces still under way arrive into a finished exchange.
    QCoreApplication::processEvents();

    const QByteArray &w = port.geschrieben;
    TAD_PRUEFEN(QByteArray("PEVS").startsWith(w) && !w.isEmpty());
    TAD_PRUEFEN(v.puffer().isEmpty());
    TAD_PRUEFEN(e.stufe >= 0 && e.stufe <= 255);
    if (e.status != AbfrageStatus::Ok)
        TAD_PRUEFEN(e.stufe == 0);
    if (e.status == AbfrageStatus::KeineAntwort)
        TAD_PRUEFEN(w == "P");
    if (e.status == AbfrageStatus::Ok) {
        TAD_PRUEFEN(w.startsWith("PEV"));
        // The wait for "G" ends as soon as the buffer is exactly "G": what
        // follows in a later piece cannot undo it.
        TAD_PRUEFEN(port.erstes == "G");
    }
    if (e.status == AbfrageStatus::Abgebrochen)
        TAD_PRUEFEN(!port.isOpen());

    // A unit without faults on a line that holds, answering well within
    // the window: its level, asked for its block below level 3 (whose digit
    // then counts).
    const bool ungestoert = !zufall && !s.stumm && !s.zeilenvorschub && s.muell.isEmpty() && s.muellDarin.isEmpty()
                            && s.auflegenNach == 0 && s.auflegenNachGesendet == 0
                            && port.wegNach < 0 && port.langsamste <= 20;
    if (ungestoert) {
        TAD_PRUEFEN(e.status == AbfrageStatus::Ok);
        TAD_PRUEFEN(w == (stufe < 3 ? "PEVS" : "PEV"));
        TAD_PRUEFEN(e.stufe == (stufe < 3 && s.falscheVersion >= 0 ? s.falscheVersion : stufe));
    }
    return 0;
}
