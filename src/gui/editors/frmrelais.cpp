#include "frmrelais.h"
#include "editorhelfer.h"
#include "feldsteuerelemente.h"
#include "core/editors/relaisregeln.h"
#include "core/model/feldtabelle.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tad::ui {

namespace {
constexpr int kHilfeThema = 230;

// Relais2 shown as two options and the walk-test box (relaisregeln.h); the
// box counts for the value only with the alarm-system option.
class Relais2Optionen : public Optionsfeld {
public:
    Relais2Optionen(QWidget *eltern, QBoxLayout *lay)
        : Optionsfeld(feldVon(&TADDaten::Relais2), 0, QStringLiteral("optRelais2"),
                      {text::RelaisFuerAlarmanlage, text::RelaisFuerFernschaltung}, eltern, lay)
    {
        gehtest = new QCheckBox(LadeText(text::RelaisGehtest), eltern);
        gehtest->setObjectName(QStringLiteral("chkRelais2"));
        beschriften(gehtest, gehtest->text());
    }
    QCheckBox *gehtest;

protected:
    void zeigen(int wert) override
    {
        const Relais2Anzeige r2 = relais2Anzeige(wert);
        gehtest->setChecked(r2.gehtest);
        Optionsfeld::zeigen(r2.option);
    }
    std::optional<int> gezeigt() const override { return relais2Wert(checkedId(), gehtest->isChecked()); }
};

} // namespace

frmRelais::frmRelais() : EditorFenster(QStringLiteral("frmRelais"), text::RelaisTitel, kHilfeThema)
{
    Frame4 = rahmen(QStringLiteral("Frame4"), feldVon(&TADDaten::Relais1).text, this);
    auto *lay = new QVBoxLayout(Frame4);
    optRelais1 = new Optionsfeld(feldVon(&TADDaten::Relais1), 0, QStringLiteral("optRelais1"), Frame4, lay);
    lay->addStretch();

    Frame5 = rahmen(QStringLiteral("Frame5"), feldVon(&TADDaten::Relais2).text, this);
    lay = new QVBoxLayout(Frame5);
    auto *relais2 = new Relais2Optionen(Frame5, lay);
    optRelais2 = relais2;
    chkRelais2 = relais2->gehtest;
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
    optionenBeschreiben(optRelais1, Frame4);
    optionenBeschreiben(optRelais2, Frame5);

    Text3 = hinweisPanel(QStringLiteral("Text3"), this);
    Text3->setPlainText(TexteVerbinden(text::RelaisHinweis));

    auto *oben = new QHBoxLayout;
    oben->setSpacing(12);
    oben->addWidget(Frame4);
    oben->addWidget(Frame5);
    inhalt()->addLayout(oben);
    inhalt()->addWidget(Text3);

    // Remote switching greys the walk test; its mark stays for the way back.
    connect(optRelais2->button(0), &QAbstractButton::toggled, chkRelais2, &QWidget::setEnabled);

    laden();
    chkRelais2->setEnabled(optRelais2->checkedId() != 1);
}

} // namespace tad::ui
