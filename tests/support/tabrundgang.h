#pragma once
// A window walked with Tab as a keyboard user walks it: every control that
// takes the focus by Tab is reached, and the walk comes back round to where
// it began (no control keeps the focus, no part of the window is left out
// of the round). Of the options of one group Tab reaches one, as the
// toolkit does (the arrow keys go to the others); the parts of a control
// (the field of a combo box or spin box) count as the control.
// tabRundgangPruefen gives one line per fault: "tab: what".

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QRadioButton>
#include <QStringList>
#include <QtTest>

namespace tad::test {

namespace tab {

// What the toolkit treats as one stop: the group of an option, else the control.
inline const QObject *stopVon(QWidget *w)
{
    if (auto *o = qobject_cast<QRadioButton *>(w); o && o->autoExclusive())
        return o->group() ? static_cast<const QObject *>(o->group()) : o->parentWidget();
    return w;
}

inline QString ortVon(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The controls of fenster that Tab should reach: shown, enabled, taking
// Tab; a part of another such control inside fenster is left to it.
inline QList<QWidget *> ziele(QWidget *fenster)
{
    const auto nimmtTab = [fenster](QWidget *w) {
        return w->window() == fenster->window() && (w->focusPolicy() & Qt::TabFocus) && w->isVisible()
               && w->isEnabled() && !w->focusProxy();
    };
    QList<QWidget *> z;
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        if (!nimmtTab(w))
            continue;
        bool teil = false;
        for (QWidget *p = w->parentWidget(); p && p != fenster && !teil; p = p->parentWidget())
            teil = nimmtTab(p);
        if (!teil)
            z << w;
    }
    return z;
}

} // namespace tab

inline QStringList tabRundgangPruefen(QWidget *fenster)
{
    using namespace tab;
    const QList<QWidget *> soll = ziele(fenster);
    if (soll.isEmpty())
        return {};
    QWidget *start = QApplication::focusWidget();
    if (!start || !(start == fenster || fenster->isAncestorOf(start))) {
        soll.first()->setFocus(Qt::TabFocusReason);
        start = QApplication::focusWidget();
    }
    if (!start)
        return {QStringLiteral("tab: no control of %1 takes the focus").arg(ortVon(fenster))};
    QList<const QObject *> erreicht;
    bool rundum = false;
    // Twice as many presses as there are places that take the focus at all
    // (a window may lead Tab through places of its own) is room for every detour.
    const QList<QWidget *> alle = fenster->findChildren<QWidget *>();
    const qsizetype orte =
        std::count_if(alle.cbegin(), alle.cend(), [](const QWidget *w) { return w->focusPolicy() != Qt::NoFocus; });
    for (qsizetype i = 0; i < 2 * orte + 4 && !rundum; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *f = QApplication::focusWidget();
        if (!f)
            break;
        rundum = f == start;
        // The stop it is on, and the controls it is a part of.
        for (QWidget *w = f; w && w != fenster->parentWidget(); w = w->parentWidget())
            if (!erreicht.contains(stopVon(w)))
                erreicht << stopVon(w);
    }
    QStringList fehler;
    if (!rundum)
        fehler << QStringLiteral("tab: the walk from %1 does not come back to it").arg(ortVon(start));
    QStringList fehlen;
    for (QWidget *w : soll)
        if (!erreicht.contains(stopVon(w)) && !fehlen.contains(ortVon(w)))
            fehlen << ortVon(w);
    if (!fehlen.isEmpty())
        fehler << QStringLiteral("tab: not reached: ") + fehlen.join(QStringLiteral(", "));
    start->setFocus(Qt::OtherFocusReason);
    return fehler;
}

} // namespace tad::test
