#pragma once
// Opening a settings dialog in a test: through the program's own opener,
// with the fakes of umgebung.h as main window and dialog seam, and the
// dialog's window active so that focus and keys behave as for a person.

#include "umgebung.h"
#include "core/model/feldtabelle.h"
#include "gui/editors/editorfenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

namespace editortest {

using namespace tad;
using namespace tad::ui;

template <class T>
T *oeffnen()
{
    editorOeffnen<T>();
    auto *d = qobject_cast<T *>(EditorFenster::offen());
    if (!d)
        return nullptr;
    d->activateWindow();
    if (!QTest::qWaitForWindowActive(d))
        return nullptr;
    return d;
}

// Closes the open dialog (if any) and lets its deletion run.
inline void schliessen()
{
    if (EditorFenster *d = EditorFenster::offen())
        d->schliessen();
    QTest::qWait(0);
}

// The names of the fields in which two records differ.
inline QStringList geaendert(const TADDaten &vorher, const TADDaten &nachher)
{
    QStringList namen;
    for (const FeldUnterschied &u : unterschiede(vorher, nachher))
        namen << u.name;
    return namen;
}

// Replaces a box's text as typing it would: select all, then the keys.
inline void tippen(QLineEdit *box, const QString &text)
{
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
}

// A click on an option or check box where a person clicks: its mark, not
// the empty space beside a short caption (which does not count).
inline void klicken(QAbstractButton *b)
{
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, b->height() / 2));
}

// Texts of the messages shown, in order.
inline QStringList texte(const test::FakeDialoge &d)
{
    QStringList t;
    for (const Meldung &m : d.meldungen)
        t << m.text;
    return t;
}

} // namespace editortest
