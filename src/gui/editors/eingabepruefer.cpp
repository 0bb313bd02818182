#include "eingabepruefer.h"
#include "gui/common/dialoge.h"

#include <QLineEdit>

namespace tad::ui {

EingabePruefer::EingabePruefer(QLineEdit *feld, const ZeichenRegel &regel)
    : QValidator(feld), m_regel(regel), m_vorher(feld->text())
{
}

void EingabePruefer::anbringen(QLineEdit *feld, const ZeichenRegel &regel)
{
    feld->setValidator(new EingabePruefer(feld, regel));
}

QValidator::State EingabePruefer::validate(QString &text, int &pos) const
{
    // The box reports the text after the change; what is new is what lies
    // between the parts it shares with the text before.
    qsizetype vorn = 0;
    const qsizetype kuerzer = qMin(text.size(), m_vorher.size());
    while (vorn < kuerzer && text.at(vorn) == m_vorher.at(vorn))
        ++vorn;
    qsizetype hinten = 0;
    while (hinten < kuerzer - vorn && text.at(text.size() - 1 - hinten) == m_vorher.at(m_vorher.size() - 1 - hinten))
        ++hinten;
    const QString neu = text.mid(vorn, text.size() - vorn - hinten);
    if (!neu.isEmpty()) {
        const QString rest = m_vorher.left(vorn) + m_vorher.right(hinten);
        const Eingabe e = eingabeFiltern(rest, neu, m_regel);
        if (e.abgelehnt) {
            text = m_vorher.left(vorn) + e.text + m_vorher.right(hinten);
            pos = int(vorn + e.text.size());
            piep();
        }
    }
    m_vorher = text;
    return Acceptable;
}

} // namespace tad::ui
