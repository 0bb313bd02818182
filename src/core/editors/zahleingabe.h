#pragma once
// The numbers of the editors' value fields: reading a typed text and the
// range check of a text box and scroll bar pair, without a window.

#include <QString>

namespace tad {

// The leading number of a text: blanks are skipped, then an optional sign,
// digits and at most one decimal point are read up to the first other
// character. A text without a leading number is 0. "12,7" is 12, "12.7"
// is 12.7, "abc" is 0.
double zahlWert(const QString &text);

struct BereichsPruefung {
    bool ok = false;
    int wert = 0;       // the value rounded to a whole number, when ok
    QString titel;      // the message when not ok
    QString text;
};

// BereichPruefen's decision: ok with the whole value when the text's value
// lies in min..max, otherwise the message "Eingabefehler" naming the range.
BereichsPruefung bereichsPruefung(const QString &text, int min, int max);

} // namespace tad
