#pragma once
// A control bound to one element of a record field. The dialog's frame
// fills every bound control from the record (EditorFenster::laden()) and
// on OK writes each back (before the dialog's own schreiben()).
//
// The one rule for a stored value the control cannot show (from a foreign
// file): it is kept unless the user changes the control. What the control
// showed when it was filled is remembered; a control that shows the same
// again, or shows no value at all, leaves the field as it is.

#include "core/model/feldtabelle.h"

#include <optional>

namespace tad::ui {

class Feldbindung {
public:
    Feldbindung(const Feld &f, int index) : m_feld(f), m_index(index) {}
    virtual ~Feldbindung() = default;
    Feldbindung(const Feldbindung &) = delete;
    Feldbindung &operator=(const Feldbindung &) = delete;

    void laden(const TADDaten &d);
    void schreiben(TADDaten &d) const;
    FeldElement gebunden() const { return {&m_feld, m_index}; }

protected:
    const Feld &feld() const { return m_feld; }
    // Shows a stored value, one the control has no state for included.
    virtual void zeigen(int wert) = 0;
    // The value the control's state stands for; none when it shows none.
    virtual std::optional<int> gezeigt() const = 0;

private:
    const Feld &m_feld;
    int m_index;
    std::optional<int> m_beimLaden;
};

} // namespace tad::ui
