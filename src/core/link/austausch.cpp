#include "austausch.h"
#include "schnittstelle.h"
#include "core/model/programmzustand.h"

namespace tad {

Austausch::Austausch(Leitungswaechter::Fehlerbox box)
    : m_waechter(&m_port, std::move(box)), m_verbindung(&m_port)
{
}

Austausch::~Austausch() { schliessen(); }

bool Austausch::oeffnen(const QString &geraet, QString *systemFehler)
{
    m_waechter.geraetSetzen(geraet);
    return schnittstelleOeffnen(m_port, geraet, systemFehler);
}

void Austausch::schliessen()
{
    m_verbindung.empfangSetzen(false);
    if (m_port.isOpen()) {
        // A character written last ("E" after a cancel) is still in the
        // port's buffer: hand it to the system before the port goes.
        m_port.flush();
        schnittstelleSchliessen(m_port);
    }
    m_verbindung.puffer().clear();
}

} // namespace tad
