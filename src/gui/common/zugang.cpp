/*
 * Gives combo boxes, tool bar buttons and plain widgets the names, descriptions and roles that
 * screen readers ask for. What must be remembered sits on the widgets as dynamic properties.
 * bereichBenennen stores a role there, and bereichZugang, the factory it registers with Qt, reads
 * it back when the widget's accessible interface is created.
 */
#include "zugang.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

namespace tad::ui {

namespace {
const char *const kNamensLabel = "tadNamensLabel";
const char *const kRolle = "tadRolle";

QAccessibleInterface *bereichZugang(const QString &, QObject *o)
{
    const QVariant rolle = o ? o->property(kRolle) : QVariant();
    // Null leaves an object without a stored role to Qt's other factories.
    return rolle.isValid() && o->isWidgetType() ? new QAccessibleWidget(static_cast<QWidget *>(o), QAccessible::Role(rolle.toInt()))
                                                 : nullptr;
}
} // namespace

void auswahlBenennen(QComboBox *c, const QString &name)
{
    c->setAccessibleName(name);
    if (QLineEdit *feld = c->lineEdit())
        feld->setAccessibleName(name);
    // The label is created on the first call and found again through the property, so naming a box
    // anew changes that label's text instead of adding another.
    auto *label = c->property(kNamensLabel).value<QLabel *>();
    if (!label) {
        label = new QLabel(c->parentWidget());
        label->setObjectName(c->objectName() + QStringLiteral("_name"));
        label->setTextFormat(Qt::PlainText);
        label->setBuddy(c);
        label->hide();
        c->setProperty(kNamensLabel, QVariant::fromValue(label));
    }
    label->setText(name);
}

void befehlZugaenglich(QAction *a, QToolBar *leiste)
{
    const QString name = ohneKuerzel(a->text());
    // Only a command's own button; a field placed on the bar keeps its ways.
    auto *knopf = qobject_cast<QToolButton *>(leiste->widgetForAction(a));
    if (!knopf)
        return;
    knopf->setFocusPolicy(Qt::TabFocus);
    const QString taste = a->shortcut().toString(QKeySequence::NativeText);
    a->setToolTip(taste.isEmpty() ? name : LadeText(text::BefehlMitTaste).arg(name, taste));
    knopf->setAccessibleDescription(taste.isEmpty() ? QString() : LadeText(text::BefehlTaste).arg(taste));
}

void bereichBenennen(QWidget *w, QAccessible::Role r, const QString &name)
{
    // The static initialiser registers the factory once, however many widgets are named.
    static const bool angemeldet = (QAccessible::installFactory(bereichZugang), true);
    Q_UNUSED(angemeldet);
    w->setProperty(kRolle, int(r));
    w->setAccessibleName(name);
}

} // namespace tad::ui
