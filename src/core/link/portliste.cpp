/*
 * Builds the list of serial ports from what Qt reports and finds the entry a stored name stands
 * for. A port starts out under its device node, may then be given the name of a link that leads to
 * it, and is later looked up by either. Links and nodes are matched by the canonical path both
 * lead to, which is empty for a file that does not exist.
 */
#include "portliste.h"
#include "core/model/stringtabelle.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

namespace tad {

QList<SeriellerPort> systemPorts()
{
    QList<SeriellerPort> l;
    for (const QSerialPortInfo &p : QSerialPortInfo::availablePorts())
        l << SeriellerPort{p.systemLocation(), p.systemLocation(), p.description(), p.manufacturer(),
                           p.serialNumber()};
    return l;
}

QList<SeriellerPort> stabileNamen(QList<SeriellerPort> ports, const QString &ordner)
{
    const QDir d(ordner);
    // QDir::System is needed because device nodes are neither regular files nor folders. Sorting
    // by name settles which link wins when several lead to one node.
    const QFileInfoList links = d.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (SeriellerPort &p : ports) {
        const QString echt = QFileInfo(p.systemPfad).canonicalFilePath();
        // The test for an empty path keeps a vanished node from matching a dangling link, whose
        // canonical path is empty too.
        for (const QFileInfo &l : links)
            if (l.isSymLink() && !echt.isEmpty() && l.canonicalFilePath() == echt) {
                p.geraet = l.absoluteFilePath();
                break;
            }
    }
    return ports;
}

const SeriellerPort *portZu(const QString &geraet, const QList<SeriellerPort> &ports)
{
    const QString echt = QFileInfo(geraet).canonicalFilePath();
    // The result points into ports, so it holds only as long as that list lives unchanged.
    for (const SeriellerPort &p : ports)
        if (p.geraet == geraet || p.systemPfad == geraet || QFileInfo(p.systemPfad).fileName() == geraet
            || (!echt.isEmpty() && QFileInfo(p.systemPfad).canonicalFilePath() == echt))
            return &p;
    return nullptr;
}

bool portVorhanden(const QString &geraet, const QList<SeriellerPort> &ports)
{
    // The canonical path lets a link to a pseudo-terminal count as well.
    return portZu(geraet, ports)
           || QFileInfo(geraet).canonicalFilePath().startsWith(QLatin1String("/dev/pts/"));
}

QString portAngaben(const SeriellerPort &p)
{
    QStringList teile;
    for (const QString &t : {p.beschreibung, p.hersteller})
        if (!t.trimmed().isEmpty() && !teile.contains(t.trimmed()))
            teile << t.trimmed();
    if (!p.seriennummer.trimmed().isEmpty())
        teile << LadeText(text::Seriennummer) + p.seriennummer.trimmed();
    return teile.join(QStringLiteral(", "));
}

} // namespace tad
