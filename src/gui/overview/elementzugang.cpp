/*
 * Presents the overview to assistive technology. The factory zugangFuer gives the drawing an
 * interface whose children follow the reading order, and gives each element of that order one that
 * behaves as a button, check box or menu button. Pressing it runs linksAusfuehren, the same path
 * as a left click. Names come from a widget property that elementBenennen maintains. The factory
 * has to be installed before Qt builds interfaces for these widgets, because Qt keeps an interface
 * once it is made.
 */
#include "elementzugang.h"
#include "bild.h"
#include "elementaktionen.h"
#include "lesefolge.h"
#include "zeichnung.h"
#include "zeilenlabel.h"
#include "core/model/programmzustand.h"

#include <QAccessibleWidget>

namespace tad::ui {

namespace {

const char *const kName = "tadZugangsName";

// The drawing: its children are the elements in reading order.
class ZeichnungZugang : public QAccessibleWidget {
public:
    explicit ZeichnungZugang(Zeichnung *z) : QAccessibleWidget(z, QAccessible::Pane) {}

    int childCount() const override { return int(kinder().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> k = kinder();
        return index >= 0 && index < k.size() ? QAccessible::queryAccessibleInterface(k.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(kinder().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    // Built anew at each call. Names without a widget are skipped, so indices have no gaps and no
    // entry is null; the named picture comes last.
    QList<QWidget *> kinder() const
    {
        auto *z = static_cast<Zeichnung *>(widget());
        QList<QWidget *> k;
        for (const LeseElement &e : lesefolge())
            if (QWidget *w = z->element(e.name))
                k << w;
        if (QWidget *w = z->element(QLatin1String(kBenanntesBild)))
            k << w;
        return k;
    }
};

// An element: pressed as it is clicked.
class ElementZugang : public QAccessibleWidget {
public:
    ElementZugang(QWidget *w, QAccessible::Role r) : QAccessibleWidget(w, r) {}

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        // Only the name is replaced; description and other texts come from the widget as usual.
        return t == QAccessible::Name ? elementName(widget()) : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (role() == QAccessible::CheckBox) {
            s.checkable = true;
            // Read from the record at each query, as the widget holds no checked state of its own.
            s.checked = Daten.Scharf != 0;
        }
        if (role() == QAccessible::ButtonMenu)
            s.hasPopup = true;
        return s;
    }
    QStringList actionNames() const override
    {
        switch (role()) {
        case QAccessible::CheckBox: return {toggleAction()};
        case QAccessible::ButtonMenu: return {showMenuAction()};
        default: return {pressAction()};
        }
    }
    void doAction(const QString &aktion) override
    {
        // Only the one action offered for the role is accepted. With no pointer position to go by,
        // a menu opens at the element's centre.
        if (widget()->isEnabled() && actionNames().contains(aktion))
            linksAusfuehren(widget(), widget()->mapToGlobal(widget()->rect().center()));
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// The role is fixed when the interface is built, so aktivieren must have run by then; otherwise
// the element is a plain button.
QAccessible::Role rolleVon(const QWidget *w)
{
    const ElementAktion *a = aktionVon(w);
    if (a && a->links == Linksklick::ScharfUmschalten)
        return QAccessible::CheckBox;
    if (a && a->links == Linksklick::DatenMenue)
        return QAccessible::ButtonMenu;
    return QAccessible::Button;
}

// Qt calls this with the object's class name and then those of its base classes. Returning null
// lets it go on to its standard interfaces, as for pictures outside the reading order.
QAccessibleInterface *zugangFuer(const QString &klasse, QObject *o)
{
    if (!o || !o->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(o);
    if (klasse == QLatin1String(Zeichnung::staticMetaObject.className()))
        return new ZeichnungZugang(static_cast<Zeichnung *>(w));
    const bool element = klasse == QLatin1String(Bild::staticMetaObject.className())
                         || klasse == QLatin1String(ZeilenLabel::staticMetaObject.className())
                         || klasse == QLatin1String(ElementLabel::staticMetaObject.className());
    if (!element)
        return nullptr;
    if (leseElementVon(w))
        return new ElementZugang(w, rolleVon(w));
    if (w->objectName() == QLatin1String(kBenanntesBild))
        return new QAccessibleWidget(w, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void elementBenennen(QWidget *w, const QString &name, const QString &beschreibung)
{
    // An unchanged name sends no event, so a refresh does not make a screen reader repeat it. The
    // property is set first because a listener may ask for the name during the event.
    if (elementName(w) != name) {
        w->setProperty(kName, name);
        QAccessibleEvent e(w, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
    if (w->accessibleDescription() != beschreibung)
        w->setAccessibleDescription(beschreibung);
}

QString elementName(const QWidget *w) { return w->property(kName).toString(); }

void uebersichtZugangAnmelden()
{
    // The static is initialised once, so further calls do not install the factory again.
    static const bool angemeldet = (QAccessible::installFactory(zugangFuer), true);
    Q_UNUSED(angemeldet);
}

} // namespace tad::ui
