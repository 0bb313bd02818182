#pragma once
// Holds a text box to a character rule, for typed and pasted text alike:
// what the rule refuses is left out, with the beep.

#include "core/model/eingabefilter.h"

#include <QValidator>

class QLineEdit;

namespace tad::ui {

class EingabePruefer : public QValidator {
public:
    // Install after the box holds its stored text: that text is shown as
    // it is, only what is entered afterwards is held to the rule.
    static void anbringen(QLineEdit *feld, const ZeichenRegel &regel);

    State validate(QString &text, int &pos) const override;

private:
    EingabePruefer(QLineEdit *feld, const ZeichenRegel &regel);
    ZeichenRegel m_regel;
    mutable QString m_vorher;
};

} // namespace tad::ui
