#pragma once
// The access keys of a window as a person uses them: a key that several
// captions of one window share (the system's texts stay as they are) still
// reaches each of them, pressed again and again, and never presses a
// button; where a field shares its key with a button, the first press goes
// to the field. In menus a shared key highlights the items in turn and
// chooses none; Alt with a key the bar's menus share opens them in turn.
// zugriffstastenPruefen and menueTastenPruefen press every shared key and
// give one line per fault.

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QtTest>

namespace tad::test {

namespace zugriff {

// The caption's access key ("Wähl&art": A), 0 when it has none.
inline QChar taste(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text.at(i) == QLatin1Char('&')) {
            if (text.at(i + 1) != QLatin1Char('&'))
                return text.at(i + 1).toUpper();
            ++i;
        }
    return {};
}

// The controls of w that own an access key, with the widget the key
// leads to (a label's buddy, a frame's first control).
struct Eigner {
    QWidget *eigner;
    QString text;
};

inline QMap<QChar, QList<Eigner>> eigner(QWidget *fenster)
{
    QMap<QChar, QList<Eigner>> m;
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(fenster) || !w->isEnabled() || w->window() != fenster->window())
            continue;
        QString text;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            text = b->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            text = g->title();
        else if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy() && l->buddy()->isEnabled() && l->buddy()->isVisibleTo(fenster))
            text = l->text();
        if (const QChar k = taste(text); !k.isNull())
            m[k] << Eigner{w, text};
    }
    return m;
}

inline QString ohneKuerzelText(QString t) { return t.remove(QLatin1Char('&')); }

// Where a press of the key of e lands when it is e's turn.
inline bool erreicht(const Eigner &e, QWidget *fokus)
{
    if (!fokus)
        return false;
    if (auto *l = qobject_cast<QLabel *>(e.eigner))
        return fokus == l->buddy() || l->buddy()->isAncestorOf(fokus);
    return fokus == e.eigner || e.eigner->isAncestorOf(fokus);
}

} // namespace zugriff

inline QStringList zugriffstastenPruefen(QWidget *fenster)
{
    using namespace zugriff;
    QStringList fehler;
    const QMap<QChar, QList<Eigner>> alle = eigner(fenster);
    for (auto it = alle.cbegin(); it != alle.cend(); ++it) {
        const QList<Eigner> &teilen = it.value();
        if (teilen.size() < 2)
            continue;
        QStringList namen;
        QList<QSignalSpy *> klicks;
        for (const Eigner &e : teilen) {
            namen << e.text;
            if (auto *b = qobject_cast<QAbstractButton *>(e.eigner))
                klicks << new QSignalSpy(b, &QAbstractButton::clicked);
        }
        const QString wo = QStringLiteral("Alt+%1 (%2)").arg(it.key(), namen.join(QStringLiteral(", ")));
        QList<int> erreichtBei;
        QWidget *ersterFokus = nullptr;
        for (qsizetype druck = 0; druck < teilen.size(); ++druck) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : fenster,
                            it.key().toLatin1(), Qt::AltModifier);
            QTest::qWait(0);
            QWidget *f = QApplication::focusWidget();
            if (druck == 0)
                ersterFokus = f;
            for (qsizetype i = 0; i < teilen.size(); ++i)
                if (erreicht(teilen.at(i), f) && !erreichtBei.contains(int(i)))
                    erreichtBei << int(i);
        }
        if (erreichtBei.size() != teilen.size())
            fehler << QStringLiteral("zugriff: %1 reaches %2 of them").arg(wo).arg(erreichtBei.size());
        for (QSignalSpy *s : klicks) {
            if (!s->isEmpty())
                fehler << QStringLiteral("zugriff: %1 pressed a button").arg(wo);
            delete s;
        }
        const bool feldDabei = std::any_of(teilen.cbegin(), teilen.cend(),
                                           [](const Eigner &e) { return !qobject_cast<QPushButton *>(e.eigner); });
        if (feldDabei && qobject_cast<QPushButton *>(ersterFokus))
            fehler << QStringLiteral("zugriff: %1 goes to the button %2 first").arg(wo, ersterFokus->objectName());
    }
    return fehler;
}

namespace zugriff {

inline QMap<QChar, QList<QAction *>> menueTasten(const QList<QAction *> &eintraege)
{
    QMap<QChar, QList<QAction *>> m;
    for (QAction *a : eintraege)
        if (!a->isSeparator() && a->isVisible() && a->isEnabled())
            if (const QChar k = taste(a->text()); !k.isNull())
                m[k] << a;
    return m;
}

// Presses the key until every item sharing it was highlighted once; what
// was highlighted after each press comes from hier.
inline QStringList reihum(const QMap<QChar, QList<QAction *>> &tasten, const QString &wo,
                          const std::function<void(QChar)> &druecken, const std::function<QAction *()> &hier)
{
    QStringList fehler;
    for (auto it = tasten.cbegin(); it != tasten.cend(); ++it) {
        if (it.value().size() < 2)
            continue;
        QList<QSignalSpy *> gewaehlt;
        for (QAction *a : it.value())
            gewaehlt << new QSignalSpy(a, &QAction::triggered);
        QList<QAction *> erreicht;
        for (qsizetype i = 0; i < it.value().size(); ++i) {
            druecken(it.key());
            if (QAction *a = hier(); a && !erreicht.contains(a))
                erreicht << a;
        }
        QStringList namen;
        for (QAction *a : it.value())
            namen << a->text();
        const QString was = QStringLiteral("%1 %2 (%3)").arg(wo, it.key(), namen.join(QStringLiteral(", ")));
        if (erreicht.size() != it.value().size())
            fehler << QStringLiteral("zugriff: %1 reaches %2 of them").arg(was).arg(erreicht.size());
        for (QSignalSpy *s : gewaehlt) {
            if (!s->isEmpty())
                fehler << QStringLiteral("zugriff: %1 chose an item").arg(was);
            delete s;
        }
    }
    return fehler;
}

} // namespace zugriff

inline QStringList menueTastenPruefen(QMenuBar *leiste)
{
    using namespace zugriff;
    const auto ziel = [leiste]() -> QWidget * {
        return QApplication::activePopupWidget() ? QApplication::activePopupWidget() : leiste->window();
    };
    QStringList fehler = reihum(
        menueTasten(leiste->actions()), QStringLiteral("Alt+"),
        [&](QChar c) { QTest::keyClick(ziel(), c.toLatin1(), Qt::AltModifier); }, [leiste] { return leiste->activeAction(); });
    while (QApplication::activePopupWidget())
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    for (QMenu *m : leiste->findChildren<QMenu *>()) {
        if (!m->menuAction()->isVisible())
            continue;
        m->popup(leiste->mapToGlobal(QPoint()));
        if (!QTest::qWaitForWindowExposed(m))
            fehler << QStringLiteral("zugriff: menu %1 not shown").arg(m->title());
        fehler << reihum(
            menueTasten(m->actions()), ohneKuerzelText(m->title()), [m](QChar c) { QTest::keyClick(m, c.toLatin1()); },
            [m] { return m->activeAction(); });
        m->close();
    }
    return fehler;
}

} // namespace tad::test
