// The line watcher of an exchange on a real serial port (a pseudo-terminal),
// fed random reports: line events handed to it directly, or errors as the
// port signals them, with the device there or gone; the error box answers
// OK or Cancel at random and more reports may arrive while it is open, as
// a failing line repeats them. The watcher shows a box only for the kinds
// of the error table, with their text, never two at once, each kind once;
// after Cancel or a vanished device the port is closed and nothing more is
// shown; a vanished device shows no box and counts as a lost connection,
// not as a cancel; an ignored kind changes nothing.
//
// Input: flags (bit 0: the device path is known, bit 1: it is gone, bit 2:
// no box at all, which counts as Cancel), then reports, one byte each (bit
// 7: as a port error, the rest its code; else a line event, bit 6: the
// device is gone), each answer of the box one byte (bit 0: Cancel, bits
// 1..2: reports that arrive while it is open).

#include "fuzzhilfe.h"

#include "core/link/leitungsereignis.h"
#include "core/model/texte.h"
#include "simulator/ptysimulator.h"

#include <QSet>

using namespace tad;

namespace {

constexpr int kArten = int(Leitungsereignis::Unbekannt) + 1;
constexpr int kPortfehler = int(QSerialPort::UnknownError) + 1;

// The device the port opens: the simulated unit's pseudo-terminal, up for
// the whole run.
const QString &geraet()
{
    static PtySimulator *einheit = [] {
        auto *e = new PtySimulator(Simulator(7, QStringLiteral("1234")));
        QString fehler;
        if (!e->starten(&fehler)) {
            std::fprintf(stderr, "no pseudo-terminal: %s\n", qPrintable(fehler));
            std::abort();
        }
        return e;
    }();
    static const QString pfad = einheit->pfad();
    return pfad;
}

struct Lauf {
    Lauf(fuzz::Eingabe &e, QSerialPort &p) : in(e), port(p) {}
    fuzz::Eingabe &in;
    QSerialPort &port;
    Leitungswaechter *waechter = nullptr;
    bool geraetWeg = false;       // what the watcher can find out about the device
    bool ohneBox = false;         // every error counts as Cancel
    bool fehlerBeiOffen = false;  // an error of the table reached the open port, the device there
    bool boxOffen = false;
    bool abgebrochen = false;     // a box was answered Cancel
    QSet<int> gezeigt;
    int berichte = 0;

    // One report from the input; true while there was one.
    bool melden()
    {
        if (in.leer() || ++berichte > 64)
            return false;
        const int b = in.byte();
        const bool offen = port.isOpen();
        const int vorher = gezeigt.size();
        bool schliesst = false;   // the rules say the port must close
        bool ignoriert = false;
        if (b & 0x80) {
            const auto f = QSerialPort::SerialPortError((b & 0x7f) % kPortfehler);
            const auto e = ereignisAusFehler(f);
            ignoriert = !e || fehlerText(*e) == 0;
            schliesst = !ignoriert && geraetWeg
                        && (f == QSerialPort::ResourceError || f == QSerialPort::ReadError
                            || f == QSerialPort::WriteError);
            emit port.errorOccurred(f);
        } else {
            const auto e = Leitungsereignis((b & 0x3f) % kArten);
            const bool weg = b & 0x40;
            ignoriert = fehlerText(e) == 0;
            schliesst = !ignoriert && weg;
            waechter->melden(e, weg);
        }
        if (ignoriert) {
            TAD_PRUEFEN(port.isOpen() == offen);
            TAD_PRUEFEN(gezeigt.size() == vorher);
        }
        if (offen && schliesst) {
            // Gone is gone: closed at once, told as a lost connection.
            TAD_PRUEFEN(!port.isOpen());
            TAD_PRUEFEN(waechter->geraetVerloren());
            TAD_PRUEFEN(gezeigt.size() == vorher);
        } else if (offen && !ignoriert) {
            fehlerBeiOffen = true;
            if (ohneBox)
                TAD_PRUEFEN(waechter->abgebrochen() && !port.isOpen());
        }
        if (!offen)
            TAD_PRUEFEN(gezeigt.size() == vorher);
        return true;
    }

    bool box(int nummer)
    {
        TAD_PRUEFEN(!boxOffen);
        TAD_PRUEFEN(!abgebrochen);
        TAD_PRUEFEN(nummer == text::LeitungCts || nummer == text::LeitungDsr || nummer == text::LeitungUeberlauf
                    || nummer == text::LeitungTraeger || nummer == text::LeitungEmpfangspuffer
                    || nummer == text::LeitungSendepuffer || nummer == text::LeitungUnbekannt);
        TAD_PRUEFEN(!gezeigt.contains(nummer));
        gezeigt << nummer;
        boxOffen = true;
        const int antwort = in.byte();
        for (int i = (antwort >> 1) & 3; i > 0 && melden(); --i)
            ;
        boxOffen = false;
        abgebrochen = antwort & 1;
        return abgebrochen;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::qtStarten();
    fuzz::Eingabe in(data, size);
    const int flags = in.byte();

    // One port for the run, opened again when an input closed it: opening
    // costs more than the rest of an input.
    static QSerialPort port;
    if (!port.isOpen()) {
        port.setPortName(geraet());
        TAD_PRUEFEN(port.open(QIODevice::ReadWrite));
    }
    port.clearError();
    Lauf lauf(in, port);
    Leitungswaechter::Fehlerbox box;
    lauf.ohneBox = flags & 4;
    if (!lauf.ohneBox)
        box = [&lauf](int text) { return lauf.box(text); };
    Leitungswaechter waechter(&port, box);
    lauf.waechter = &waechter;
    if (flags & 1) {
        lauf.geraetWeg = flags & 2;
        waechter.geraetSetzen(lauf.geraetWeg ? QStringLiteral("/nonexistent/tty") : geraet());
    }

    bool zuletztOffen = true;
    while (lauf.melden()) {
        // Once closed, the port stays closed: no rule opens it again.
        TAD_PRUEFEN(zuletztOffen || !port.isOpen());
        zuletztOffen = port.isOpen();
        if (lauf.abgebrochen || waechter.abgebrochen() || waechter.geraetVerloren())
            TAD_PRUEFEN(!port.isOpen());
    }
    TAD_PRUEFEN(waechter.abgebrochen() == (lauf.ohneBox ? lauf.fehlerBeiOffen : lauf.abgebrochen));
    return 0;
}
