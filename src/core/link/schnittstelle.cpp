#include "schnittstelle.h"
#include "core/model/profildatei.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"

namespace tad {

QString geraetFuerPort(int com) { return portGeraet(gIniPfad, com); }

bool schnittstelleOeffnen(QSerialPort &port, const QString &geraet, QString *systemFehler)
{
    port.setPortName(geraet);
    if (!port.open(QIODevice::ReadWrite)) {
        if (systemFehler)
            *systemFehler = port.errorString();
        return false;
    }
    // Settings after opening: some drivers only take them on an open device.
    const bool ok = port.setBaudRate(QSerialPort::Baud1200) && port.setDataBits(QSerialPort::Data8)
                    && port.setParity(QSerialPort::NoParity) && port.setStopBits(QSerialPort::OneStop)
                    && port.setFlowControl(QSerialPort::NoFlowControl);
    if (!ok) {
        if (systemFehler)
            *systemFehler = port.errorString();
        port.close();
        return false;
    }
    port.clear();
    return true;
}

QString meldungOeffnungsfehler(int com, const QString &systemFehler, int textBasis)
{
    return LadeText(textBasis) + zahlText(com) + LadeText(textBasis + 1) + kZeilenumbruch + QLatin1Char('"')
           + systemFehler + QLatin1Char('"');
}

} // namespace tad
