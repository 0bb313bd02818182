#pragma once
// The real main window after a real start-up, for the tests of what runs
// inside it: the dialog seam answered by a fake, the editors reached
// through their menu items.

#include "fakedialoge.h"
#include "gui/app/frmmditad.h"
#include "gui/app/programmstart.h"
#include "gui/editors/editorfenster.h"

#include <QAction>
#include <QHash>
#include <QtTest>

#include <memory>

namespace tad::test {

struct Hauptfenstertest {
    FakeDialoge fake;
    std::unique_ptr<ui::frmMDITAD> haupt;

    // Starts the program with a fresh fake (in the folder TAD_PROGRAMMORDNER names).
    void starten()
    {
        fake = FakeDialoge();
        ui::dialogeSetzen(&fake);
        haupt = ui::programmStarten(QString(), QStringLiteral("tad-remote"));
    }
    // Closes an open editor, then the program, answering "Nein" to what it asks.
    void beenden()
    {
        if (ui::EditorFenster *d = ui::EditorFenster::offen())
            d->schliessen();
        QTest::qWait(0);
        fake.antwort = ui::Antwort::Nein;
        haupt.reset();
        ui::dialogeSetzen(nullptr);
    }
    // The menu items of the editors by their names (menu items are members
    // without object names).
    QHash<QString, QAction *> editorMenues() const
    {
        return {{"mnuTelefonanschluss", haupt->mnuTelefonanschluss}, {"mnuTelefonnummern", haupt->mnuTelefonnummern},
                {"mnuRelais", haupt->mnuRelais}, {"mnuZeiten", haupt->mnuZeiten}, {"mnuKunden", haupt->mnuKunden},
                {"mnuAlarmschleifen", haupt->mnuAlarmschleifen}, {"mnuTexte", haupt->mnuTexte},
                {"mnuScall", haupt->mnuScall}, {"mnuCodes", haupt->mnuCodes}};
    }
    static QStringList editorMenueNamen()
    {
        return {"mnuTelefonanschluss", "mnuTelefonnummern", "mnuRelais", "mnuZeiten", "mnuKunden",
                "mnuAlarmschleifen", "mnuTexte", "mnuScall", "mnuCodes"};
    }
};

} // namespace tad::test
