/*
 * Carries one field element between record and control.
 */
#include "feldbindung.h"

namespace tad::ui {

void Feldbindung::laden(const TADDaten &d)
{
    zeigen(feldByte(d, m_feld, m_index));
    // Read back from the control: a value it cannot show is remembered as none.
    m_beimLaden = gezeigt();
}

void Feldbindung::schreiben(TADDaten &d) const
{
    const std::optional<int> jetzt = gezeigt();
    if (jetzt && jetzt != m_beimLaden)
        feldByteSetzen(d, m_feld, m_index, *jetzt);
}

} // namespace tad::ui
