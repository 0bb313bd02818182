#include "anhoerenknopf.h"
#include "core/model/stringtabelle.h"
#include "core/sprache/sprecher.h"
#include "dialoge.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace tad::ui {

namespace {
// Play or stop, drawn in a 16-point square at 1x and 2x. Not the icon
// theme's: a dark desktop's theme draws these light for its own dark
// buttons, while the overview's button keeps the drawing's light colours.
QIcon symbol(bool stopp, const QColor &farbe)
{
    QIcon icon;
    for (int faktor : {1, 2}) {
        QPixmap bild(16 * faktor, 16 * faktor);
        bild.setDevicePixelRatio(faktor);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath form;
        if (stopp) {
            form.addRect(QRectF(3, 3, 10, 10));
        } else {
            form.moveTo(4, 2);
            form.lineTo(14, 8);
            form.lineTo(4, 14);
            form.closeSubpath();
        }
        p.fillPath(form, farbe);
        p.end();
        icon.addPixmap(bild);
    }
    return icon;
}
} // namespace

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
    symbolSetzen();
    setToolTip(LadeText(text::AnhoerenMitHinweis).arg(ohneKuerzel(text), LadeText(text::AnhoerenSynthetisch)));
}

void AnhoerenKnopf::symbolSetzen()
{
    setIcon(symbol(m_spricht, palette().color(QPalette::Active, QPalette::ButtonText)));
}

// The colour comes with the parent's palette, which the button takes only
// once it is placed.
void AnhoerenKnopf::changeEvent(QEvent *e)
{
    QPushButton::changeEvent(e);
    if (m_nurSymbol && e->type() == QEvent::PaletteChange)
        symbolSetzen();
}

// The overview scales its button with the drawing: the picture follows,
// where one of the usual size hung out of a small button.
void AnhoerenKnopf::resizeEvent(QResizeEvent *e)
{
    QPushButton::resizeEvent(e);
    if (!m_nurSymbol)
        return;
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect innen = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    const int seite = std::max(1, std::min(innen.width(), innen.height()));
    setIconSize(QSize(seite, seite));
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
