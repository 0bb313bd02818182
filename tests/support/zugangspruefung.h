#pragma once
// What a screen reader meets in a window, checked through Qt's
// accessibility interfaces (the same ones the desktop's accessibility bus
// is served from). Four rules:
//   unbenannt  a control that takes the focus has a name (its own, or the
//              label it is labelled by);
//   nurWert    a combo box says what it is: on Linux Qt gives a combo box
//              its current entry as name, so it needs a label it is
//              labelled by (a buddy, or the frame around it);
//   doppelt    two controls of one window that take the focus are told
//              apart: by name, or by a description, a label or a named
//              group around them;
//   uebersicht every element of the overview that shows a value announces
//              "caption: value", both non-empty, and takes the focus.
// zugangPruefen gives one line per fault: "rule: what, where".

#include "gui/overview/lesefolge.h"

#include <QAccessible>
#include <QMap>
#include <QStringList>
#include <QWidget>

namespace tad::test {

namespace zugang {

inline QString rolle(QAccessible::Role r)
{
    return QString::number(int(r), 16);
}

// How a fault names the control: its object name, or its class, and its
// window-relative path of object names.
inline QString ort(const QAccessibleInterface *i)
{
    QObject *o = i->object();
    QString name = o ? o->objectName() : QString();
    if (name.isEmpty() && o)
        name = QString::fromLatin1(o->metaObject()->className());
    QStringList pfad;
    for (QObject *p = o ? o->parent() : nullptr; p; p = p->parent()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            pfad.prepend(p->objectName());
        if (p->isWidgetType() && static_cast<QWidget *>(p)->isWindow())
            break;
    }
    pfad << name;
    return pfad.join(QLatin1Char('/')) + QStringLiteral(" (role 0x") + rolle(i->role()) + QLatin1Char(')');
}

// The texts of the labels a control is labelled by.
inline QStringList beschriftungen(const QAccessibleInterface *i)
{
    QStringList texte;
    for (const auto &[label, art] : i->relations(QAccessible::Label))
        if (label && !label->text(QAccessible::Name).trimmed().isEmpty())
            texte << label->text(QAccessible::Name).trimmed();
    return texte;
}

// What a screen reader says a control is: its labels, then its name (not
// for a combo box whose name is only its entry).
inline QString gehoerterName(const QAccessibleInterface *i)
{
    QStringList teile = beschriftungen(i);
    const QString name = i->text(QAccessible::Name).trimmed();
    const bool nurWert = i->role() == QAccessible::ComboBox && name == i->text(QAccessible::Value).trimmed();
    if (!name.isEmpty() && !teile.contains(name) && !nurWert)
        teile << name;
    return teile.join(QLatin1Char(' '));
}

// What tells two controls of the same name apart: the description and the
// names of the frames around them (a screen reader says a frame's title
// when the focus enters it; a pane without a role of its own it passes over).
inline QString umfeld(const QAccessibleInterface *i)
{
    QStringList teile{i->text(QAccessible::Description).trimmed()};
    for (QAccessibleInterface *p = i->parent(); p; p = p->parent()) {
        const QAccessible::Role r = p->role();
        if (r == QAccessible::Window || r == QAccessible::Dialog || r == QAccessible::Application)
            break;
        const QString name = p->text(QAccessible::Name).trimmed();
        if (!name.isEmpty() && (r == QAccessible::Grouping || r == QAccessible::PageTab))
            teile << name;
    }
    return teile.join(QLatin1Char('|'));
}

inline void sammeln(QAccessibleInterface *i, QList<QAccessibleInterface *> &alle)
{
    for (int k = 0; k < i->childCount(); ++k) {
        QAccessibleInterface *c = i->child(k);
        if (!c || c->state().invisible)
            continue;
        alle << c;
        sammeln(c, alle);
    }
}

// The overview element of i, when i is one.
inline const ui::LeseElement *uebersichtsElement(const QAccessibleInterface *i)
{
    QObject *o = i->object();
    if (!o || !o->isWidgetType())
        return nullptr;
    return ui::leseElementVon(static_cast<QWidget *>(o));
}

} // namespace zugang

// The tree of interfaces below w as lines (where, name, value, description,
// labels; F focusable, I invisible): printed with a fault.
inline void baumZeilen(QAccessibleInterface *i, int tiefe, QStringList &aus)
{
    const QAccessible::State s = i->state();
    aus << QString(tiefe * 2, QLatin1Char(' ')) + QStringLiteral("%1 name=\"%2\" value=\"%3\" desc=\"%4\" labels=%5 %6%7")
               .arg(zugang::ort(i), i->text(QAccessible::Name), i->text(QAccessible::Value),
                    i->text(QAccessible::Description).left(40), zugang::beschriftungen(i).join(QLatin1Char('|')),
                    s.focusable ? QStringLiteral("F") : QString(), s.invisible ? QStringLiteral("I") : QString());
    for (int k = 0; k < i->childCount(); ++k)
        if (QAccessibleInterface *c = i->child(k))
            baumZeilen(c, tiefe + 1, aus);
}
inline QString zugangBaum(QWidget *w)
{
    QStringList aus;
    baumZeilen(QAccessible::queryAccessibleInterface(w), 0, aus);
    return aus.join(QLatin1Char('\n'));
}

inline QStringList zugangPruefen(QWidget *fenster)
{
    using namespace zugang;
    QStringList fehler;
    QAccessibleInterface *wurzel = QAccessible::queryAccessibleInterface(fenster);
    if (!wurzel)
        return {QStringLiteral("no accessible interface: ") + fenster->objectName()};
    QList<QAccessibleInterface *> alle{wurzel};
    sammeln(wurzel, alle);
    QMap<QString, QList<QAccessibleInterface *>> jeName;
    for (QAccessibleInterface *i : std::as_const(alle)) {
        // The items of a list or table are told by their place in it.
        if (!i->object())
            continue;
        const QAccessible::State s = i->state();
        const QString gehoert = gehoerterName(i);
        if (s.focusable && gehoert.isEmpty() && i->role() != QAccessible::ComboBox)
            fehler << QStringLiteral("unbenannt: ") + ort(i);
        if (i->role() == QAccessible::ComboBox && gehoert.isEmpty())
            fehler << QStringLiteral("nurWert: ") + ort(i) + QStringLiteral(" \"") + i->text(QAccessible::Name) + QLatin1Char('"');
        if (s.focusable && !gehoert.isEmpty())
            jeName[gehoert + QLatin1Char('\n') + umfeld(i)] << i;
        if (const ui::LeseElement *e = uebersichtsElement(i)) {
            const QString name = i->text(QAccessible::Name);
            const QString vorn = e->beschriftung() + QStringLiteral(": ");
            if (!s.focusable)
                fehler << QStringLiteral("uebersicht: ") + ort(i) + QStringLiteral(" takes no focus");
            if (e->wert && (!name.startsWith(vorn) || name.mid(vorn.size()).trimmed().isEmpty()))
                fehler << QStringLiteral("uebersicht: ") + ort(i) + QStringLiteral(" \"") + name
                              + QStringLiteral("\" is not \"") + vorn + QStringLiteral("value\"");
        }
    }
    for (auto it = jeName.begin(); it != jeName.end(); ++it) {
        // A part of a control (the field of a combo box, the window inside
        // a frame) is told by the control it belongs to.
        const QList<QAccessibleInterface *> benannt = it.value();
        QList<QAccessibleInterface *> gleich;
        for (QAccessibleInterface *i : benannt) {
            bool teil = false;
            for (QAccessibleInterface *p = i->parent(); p && !teil; p = p->parent())
                teil = benannt.contains(p);
            if (!teil)
                gleich << i;
        }
        if (gleich.size() < 2)
            continue;
        QStringList orte;
        for (QAccessibleInterface *i : gleich)
            orte << ort(i);
        fehler << QStringLiteral("doppelt: \"") + it.key().section(QLatin1Char('\n'), 0, 0).simplified() + QStringLiteral("\" ")
                      + orte.join(QStringLiteral(", "));
    }
    return fehler;
}

} // namespace tad::test
