#include "editorhelfer.h"
#include "core/model/stringtabelle.h"
#include "gui/common/dialoge.h"

#include <QBoxLayout>
#include <QEvent>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QValidator>

namespace tad::ui {

namespace {

constexpr int kHinweis = 9650;
const char *const kOhneFilter = "tadOhneFilter";   // set while the program puts a text in

// Typing, pasting, dropping and undo all pass a line edit's validator with
// the whole new text; the rule then decides per inserted character.
class Filter : public QValidator {
public:
    Filter(QLineEdit *box, ZeichenRegel regel)
        : QValidator(box), m_box(box), m_regel(std::move(regel)), m_bisher(box->text())
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString &t) { m_bisher = t; });
    }
    State validate(QString &text, int &pos) const override
    {
        if (m_box->property(kOhneFilter).toBool())
            return Acceptable;
        const QString neu = gefiltert(m_bisher, text, m_regel);
        if (neu != text) {
            pos = qBound(0, pos - int(text.size() - neu.size()), int(neu.size()));
            text = neu;
            piep();
        }
        return Acceptable;
    }

private:
    QLineEdit *m_box;
    ZeichenRegel m_regel;
    QString m_bisher;   // the text before the edit being validated
};

class Auswahl : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *box = static_cast<QLineEdit *>(o);
        if (e->type() == QEvent::FocusIn) {
            // After the click that brought the focus, which would place the cursor.
            QTimer::singleShot(0, box, [box] {
                if (box->hasFocus())
                    box->selectAll();
            });
        } else if (e->type() == QEvent::FocusOut) {
            box->deselect();
            box->setCursorPosition(0);
        }
        return false;
    }
};

// The option an arrow key leads to: the nearest in its direction as the
// options are laid out; past the last one in that direction the next (or,
// up and left, the previous) in the group's order, round the end.
QAbstractButton *optionNachPfeil(QButtonGroup *g, QAbstractButton *von, int taste)
{
    QList<QAbstractButton *> erreichbar;
    for (QAbstractButton *b : g->buttons())
        if (b == von || (b->isEnabled() && b->isVisible()))
            erreichbar << b;
    const QPoint ziel = von->mapToGlobal(von->rect().center());
    QAbstractButton *bester = nullptr;
    qint64 besterAbstand = 0;
    for (QAbstractButton *b : erreichbar) {
        const QPoint p = b->mapToGlobal(b->rect().center());
        const bool richtung = (taste == Qt::Key_Up && p.y() < ziel.y()) || (taste == Qt::Key_Down && p.y() > ziel.y())
                              || (taste == Qt::Key_Left && p.x() < ziel.x()) || (taste == Qt::Key_Right && p.x() > ziel.x());
        const qint64 dx = p.x() - ziel.x(), dy = p.y() - ziel.y(), abstand = dx * dx + dy * dy;
        if (b != von && richtung && (!bester || abstand < besterAbstand)) {
            bester = b;
            besterAbstand = abstand;
        }
    }
    if (bester || erreichbar.size() < 2)
        return bester;
    const qsizetype i = erreichbar.indexOf(von);
    const qsizetype schritt = taste == Qt::Key_Up || taste == Qt::Key_Left ? -1 : 1;
    return erreichbar.at((i + schritt + erreichbar.size()) % erreichbar.size());
}

// Keyboard in an option group as on every desktop: entering the group by
// Tab (or when the dialog opens) reaches its selected option, the arrow
// keys select the next option and move the focus with it.
class Optionsgruppe : public QObject {
public:
    explicit Optionsgruppe(QButtonGroup *g) : QObject(g), m_gruppe(g) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *b = static_cast<QAbstractButton *>(o);
        if (e->type() == QEvent::FocusIn) {
            const Qt::FocusReason grund = static_cast<QFocusEvent *>(e)->reason();
            QWidget *ziel = fokusZiel(b);
            if (ziel != b && (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason || grund == Qt::OtherFocusReason))
                ziel->setFocus(grund);
        } else if (e->type() == QEvent::KeyPress) {
            const int taste = static_cast<QKeyEvent *>(e)->key();
            if (taste != Qt::Key_Up && taste != Qt::Key_Down && taste != Qt::Key_Left && taste != Qt::Key_Right)
                return false;
            // Selected first: the focus then finds it the group's choice.
            if (QAbstractButton *neu = optionNachPfeil(m_gruppe, b, taste)) {
                if (!neu->isChecked())
                    neu->click();
                neu->setFocus(taste == Qt::Key_Up || taste == Qt::Key_Left ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            }
            return true;
        }
        return false;
    }

private:
    QButtonGroup *m_gruppe;
};

// A frame's access key reaches its first control; an option there stands
// for its group, which is entered at the selected option (the frame would
// otherwise return to whichever control of it had the focus last).
class Rahmenkuerzel : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Shortcut)
            return false;
        auto *rahmen = static_cast<QWidget *>(o);
        for (QWidget *w = rahmen->nextInFocusChain(); w && w != rahmen; w = w->nextInFocusChain()) {
            if (rahmen->isAncestorOf(w) && w->isVisibleTo(rahmen) && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
                fokusZiel(w)->setFocus(Qt::ShortcutFocusReason);
                return true;
            }
        }
        return false;
    }
};

} // namespace

QWidget *fokusZiel(QWidget *w)
{
    auto *b = qobject_cast<QAbstractButton *>(w);
    QButtonGroup *g = b ? b->group() : nullptr;
    QAbstractButton *gewaehlt = g ? g->checkedButton() : nullptr;
    return gewaehlt && gewaehlt != b && gewaehlt->isEnabled() && gewaehlt->isVisibleTo(w->window()) ? gewaehlt : w;
}

void auswahlBeiFokus(QLineEdit *box) { box->installEventFilter(new Auswahl(box)); }

void beschriften(QWidget *w, const QString &beschriftung) { w->setAccessibleName(ohneKuerzel(beschriftung)); }

QGroupBox *rahmen(const QString &name, int textNr, QWidget *eltern)
{
    auto *r = new QGroupBox(LadeText(textNr), eltern);
    r->setObjectName(name);
    beschriften(r, r->title());
    r->installEventFilter(new Rahmenkuerzel(r));
    return r;
}

void optionenFuellen(QButtonGroup *gruppe, const QString &name, const QList<int> &texte, QWidget *eltern,
                     QBoxLayout *lay)
{
    auto *tastatur = new Optionsgruppe(gruppe);
    for (int k = 0; k < texte.size(); ++k) {
        auto *o = new QRadioButton(LadeText(texte[k]), eltern);
        o->setObjectName(QStringLiteral("%1_%2").arg(name).arg(k));
        beschriften(o, o->text());
        gruppe->addButton(o, k);
        o->installEventFilter(tastatur);
        lay->addWidget(o);
    }
}

QPlainTextEdit *hinweisPanel(const QString &name, QWidget *eltern)
{
    auto *p = new QPlainTextEdit(eltern);
    p->setObjectName(name);
    p->setReadOnly(true);
    p->setTabChangesFocus(true);
    p->setFocusPolicy(Qt::TabFocus);
    beschriften(p, LadeText(kHinweis));
    return p;
}

void zeichenFiltern(QLineEdit *box, ZeichenRegel regel) { box->setValidator(new Filter(box, std::move(regel))); }

void textSetzen(QLineEdit *box, const QString &text)
{
    // A line edit runs its validator on setText too.
    box->setProperty(kOhneFilter, true);
    box->setText(text);
    box->setProperty(kOhneFilter, false);
}

} // namespace tad::ui
