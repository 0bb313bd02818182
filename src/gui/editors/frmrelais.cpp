#include "frmrelais.h"
#include "editorhelfer.h"
#include "core/editors/relaisregeln.h"
#include "core/model/feldtabelle.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tad::ui {

namespace {
constexpr int kTitel = 1200, kHilfeThema = 230;
constexpr int kAlarmanlage = 1202, kFernschaltung = 1203, kGehtest = 1215, kHinweisVon = 1220, kHinweisBis = 1224;
} // namespace

frmRelais::frmRelais() : EditorFenster(QStringLiteral("frmRelais"), kTitel, kHilfeThema), m_geladen(Daten)
{
    Frame4 = rahmen(QStringLiteral("Frame4"), feldVon(&TADDaten::Relais1).text, this);
    auto *lay = new QVBoxLayout(Frame4);
    optRelais1 = optionen(QStringLiteral("optRelais1"), {kAlarmanlage, kFernschaltung}, Frame4, lay);
    lay->addStretch();

    Frame5 = rahmen(QStringLiteral("Frame5"), feldVon(&TADDaten::Relais2).text, this);
    lay = new QVBoxLayout(Frame5);
    optRelais2 = optionen(QStringLiteral("optRelais2"), {kAlarmanlage, kFernschaltung}, Frame5, lay);
    chkRelais2 = new QCheckBox(LadeText(kGehtest), Frame5);
    chkRelais2->setObjectName(QStringLiteral("chkRelais2"));
    beschriften(chkRelais2, chkRelais2->text());
    // The walk test belongs to the alarm-system option, so it sits below it.
    auto *einrueck = new QHBoxLayout;
    einrueck->addSpacing(20);
    einrueck->addWidget(chkRelais2);
    lay->insertLayout(1, einrueck);
    setTabOrder(optRelais2->button(0), chkRelais2);
    setTabOrder(chkRelais2, optRelais2->button(1));
    lay->addStretch();

    // "für Alarmanlage" alone does not tell which relay: assistive tools
    // hear the frame's caption with each option.
    for (const auto &[rahmen, gruppe] : {std::pair{Frame4, optRelais1}, std::pair{Frame5, optRelais2}})
        for (QAbstractButton *o : gruppe->buttons())
            o->setAccessibleDescription(ohneKuerzel(rahmen->title()));

    Text3 = hinweisPanel(QStringLiteral("Text3"), this);
    Text3->setPlainText(TexteVerbinden(kHinweisVon, kHinweisBis));

    auto *oben = new QHBoxLayout;
    oben->setSpacing(12);
    oben->addWidget(Frame4);
    oben->addWidget(Frame5);
    inhalt()->addLayout(oben);
    inhalt()->addWidget(Text3);

    // Remote switching greys the walk test; its mark stays for the way back.
    connect(optRelais2->button(0), &QAbstractButton::toggled, chkRelais2, &QWidget::setEnabled);

    optionSetzen(optRelais1, Daten.Relais1);
    const Relais2Anzeige r2 = relais2Anzeige(Daten.Relais2);
    chkRelais2->setEnabled(true);
    chkRelais2->setChecked(r2.gehtest);
    optionSetzen(optRelais2, r2.option);
    chkRelais2->setEnabled(r2.option != 1);
}

void frmRelais::schreiben(TADDaten &d) const
{
    d.Relais1 = quint8(optionWert(optRelais1, m_geladen.Relais1));
    d.Relais2 = quint8(relais2Wert(optRelais2->checkedId(), chkRelais2->isChecked(), m_geladen.Relais2));
}

} // namespace tad::ui
