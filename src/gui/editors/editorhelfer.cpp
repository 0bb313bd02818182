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

} // namespace

void auswahlBeiFokus(QLineEdit *box) { box->installEventFilter(new Auswahl(box)); }

void optionenFuellen(QButtonGroup *gruppe, const QString &name, const QList<int> &texte, QWidget *eltern,
                     QBoxLayout *lay)
{
    for (int k = 0; k < texte.size(); ++k) {
        auto *o = new QRadioButton(LadeText(texte[k]), eltern);
        o->setObjectName(QStringLiteral("%1_%2").arg(name).arg(k));
        beschriften(o, o->text());
        gruppe->addButton(o, k);
        lay->addWidget(o);
    }
    optionenTastatur(gruppe);
}

void optionenBeschreiben(QButtonGroup *g, const QGroupBox *rahmen)
{
    for (QAbstractButton *o : g->buttons())
        o->setAccessibleDescription(ohneKuerzel(rahmen->title()));
}

QPlainTextEdit *hinweisPanel(const QString &name, QWidget *eltern)
{
    auto *p = new QPlainTextEdit(eltern);
    p->setObjectName(name);
    p->setReadOnly(true);
    p->setTabChangesFocus(true);
    p->setFocusPolicy(Qt::TabFocus);
    beschriften(p, LadeText(text::EditorHinweis));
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
