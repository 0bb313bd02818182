#include "anhoerenknopf.h"
#include "core/model/stringtabelle.h"
#include "core/sprache/sprecher.h"
#include "dialoge.h"

#include <QShortcut>
#include <QStyle>

namespace tad::ui {

AnhoerenKnopf::AnhoerenKnopf(std::function<QStringList()> worte, QWidget *eltern, bool nurSymbol)
    : QPushButton(eltern), m_worte(std::move(worte)), m_nurSymbol(nurSymbol)
{
    setObjectName(QStringLiteral("cmdAnhoeren"));
    setAutoDefault(false);
    // Said where the button is: the voice is not the unit's own.
    setToolTip(LadeText(text::AnhoerenSynthetisch));
    setAccessibleDescription(LadeText(text::AnhoerenSynthetisch));
    beschriften();
    Sprecher &s = Sprecher::programm();
    connect(this, &QPushButton::clicked, this, &AnhoerenKnopf::umschalten);
    connect(&s, &Sprecher::beendet, this, &AnhoerenKnopf::beendet);
}

void AnhoerenKnopf::beschriften()
{
    const QString text = LadeText(m_spricht ? text::AnhoerenStopp : text::AnhoerenKnopf);
    setAccessibleName(ohneKuerzel(text));
    if (!m_nurSymbol) {
        setText(text);
        return;
    }
    setIcon(style()->standardIcon(m_spricht ? QStyle::SP_MediaStop : QStyle::SP_MediaPlay));
    setToolTip(LadeText(text::AnhoerenMitHinweis).arg(ohneKuerzel(text), LadeText(text::AnhoerenSynthetisch)));
}

void AnhoerenKnopf::aktualisieren()
{
    setEnabled(m_spricht || !m_worte().isEmpty());
}

void AnhoerenKnopf::umschalten()
{
    if (m_spricht) {
        Sprecher::programm().stoppen();
        return;
    }
    const QStringList worte = m_worte();
    if (worte.isEmpty())
        return;
    Sprecher::programm().sprechen(worte);
    m_spricht = true;
    // Escape stops the voice first; the window's own Escape waits until then.
    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), window());
    m_escape->setContext(Qt::WindowShortcut);
    connect(m_escape, &QShortcut::activated, this, [] { Sprecher::programm().stoppen(); });
    beschriften();
}

void AnhoerenKnopf::beendet(const SprachErgebnis &e)
{
    if (!m_spricht)
        return;
    m_spricht = false;
    delete m_escape;
    m_escape = nullptr;
    beschriften();
    aktualisieren();
    if (const QString text = sprachMeldung(e); !text.isEmpty()) {
        Meldung m;
        m.symbol = Symbol::Ausrufezeichen;
        m.titel = LadeText(text::AnhoerenTitel);
        m.text = text;
        meldung(this, m);
    }
}

} // namespace tad::ui
