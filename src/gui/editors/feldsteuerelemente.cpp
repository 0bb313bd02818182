/*
 * Translates between a stored number and the state of an option group, a check box or a combo box.
 * In each class zeigen() puts a value into the control and gezeigt() reads the control back as a
 * value. The group and the combo box answer nullopt for a state without a value; the check box
 * always answers 0 or 1.
 */
#include "feldsteuerelemente.h"
#include "editorhelfer.h"
#include "core/model/feldanzeige.h"
#include "gui/common/zugang.h"

#include <QAbstractButton>

namespace tad::ui {

Optionsfeld::Optionsfeld(const Feld &f, int index, const QString &name, const QList<int> &texte, QWidget *eltern,
                         QBoxLayout *lay)
    : QButtonGroup(eltern), Feldbindung(f, index)
{
    optionenFuellen(this, name, texte, eltern, lay);
}

namespace {
QList<int> wertTexte(const Feld &f)
{
    // The values index f.werte directly, so the range must begin at 0; max is included, so a max
    // of 2 gives three captions.
    Q_ASSERT(f.zeigt == Darstellung::Optionen && f.min == 0);
    QList<int> texte;
    for (int wert = 0; wert <= f.max; ++wert)
        texte << f.werte[wert];
    return texte;
}
} // namespace

Optionsfeld::Optionsfeld(const Feld &f, int index, const QString &name, QWidget *eltern, QBoxLayout *lay)
    : Optionsfeld(f, index, name, wertTexte(f), eltern, lay)
{
}

void Optionsfeld::zeigen(int wert)
{
    if (QAbstractButton *b = button(wert)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its last button.
    setExclusive(false);
    for (QAbstractButton *b : buttons())
        b->setChecked(false);
    setExclusive(true);
}

std::optional<int> Optionsfeld::gezeigt() const
{
    const int id = checkedId();
    return id >= 0 ? std::optional<int>(id) : std::nullopt;
}

Schalterfeld::Schalterfeld(const Feld &f, int index, const QString &name, const QString &text, QWidget *eltern, Ein ein)
    : QCheckBox(text, eltern), Feldbindung(f, index), m_ein(ein)
{
    setObjectName(name);
    beschriften(this, text);
}

// A stored 3 shows clear with nurEins and checked with nichtNull.
void Schalterfeld::zeigen(int wert) { setChecked(wert == 1 || (wert != 0 && m_ein == Ein::nichtNull)); }

std::optional<int> Schalterfeld::gezeigt() const { return isChecked() ? 1 : 0; }

Auswahlfeld::Auswahlfeld(const Feld &f, int index, const QString &name, int erster, QWidget *eltern)
    : QComboBox(eltern), Feldbindung(f, index), m_erster(erster)
{
    setObjectName(name);
    // Its entry is what a screen reader hears as its name: it is labelled
    // by what it sets.
    auswahlBenennen(this, feldBezeichnung({&f, index}));
}

void Auswahlfeld::zeigen(int wert)
{
    // The extra entry of an earlier call goes first, so that count() below covers the dialog's own
    // entries only.
    if (m_fremdEintrag) {
        removeItem(count() - 1);
        m_fremdEintrag = false;
    }
    const int k = wert - m_erster;
    if (k >= 0 && k < count()) {
        setCurrentIndex(k);
    } else if (m_fremdText) {
        addItem(m_fremdText(wert));
        m_fremdEintrag = true;
        setCurrentIndex(count() - 1);
    } else {
        setCurrentIndex(-1);
    }
}

std::optional<int> Auswahlfeld::gezeigt() const
{
    const int k = currentIndex();
    // With four own entries the extra one has index 4, which equals werte(), so it counts as no
    // value.
    return k >= 0 && k < werte() ? std::optional<int>(k + m_erster) : std::nullopt;
}

} // namespace tad::ui
