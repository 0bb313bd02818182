/*
 * Creates three captioned buttons as children of the dialog, ties help to its topic and returns
 * them with a row that has no parent until the caller adds it to a layout.
 */
#include "knopfleiste.h"
#include "dialoge.h"
#include "core/model/stringtabelle.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace tad::ui {

Knopfleiste knopfleiste(QWidget *dialog, int hilfeThema)
{
    const auto knopf = [dialog](const char *name, int text) {
        auto *k = new QPushButton(LadeText(text), dialog);
        k->setObjectName(QLatin1String(name));
        return k;
    };
    Knopfleiste l{knopf("cmdOk", text::Fertig), knopf("cmdCancel", text::Abbruch), knopf("cmdHelp", text::Hilfe),
                  new QHBoxLayout};
    l.cmdOk->setDefault(true);
    hilfeAnbinden(dialog, hilfeThema, l.cmdHelp);
    // Added before the buttons, the stretch takes the spare width and pushes them right.
    l.zeile->addStretch();
    for (QPushButton *k : {l.cmdOk, l.cmdCancel, l.cmdHelp})
        l.zeile->addWidget(k);
    return l;
}

} // namespace tad::ui
