#include "frmscall.h"
#include "editorhelfer.h"
#include "core/editors/eingaberegeln.h"
#include "core/model/feldtabelle.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tad::ui {

namespace {
constexpr int kTitel = 1600;
constexpr int kHilfe = 270;
constexpr int kEndezeichen = 9676, kNameEndezeichen = 9683;
} // namespace

frmScall::frmScall() : EditorFenster(QStringLiteral("frmScall"), kTitel, kHilfe)
{
    Frame7 = rahmen(QStringLiteral("Frame7"), 1610, this);
    txtScall = new QLineEdit(Frame7);
    txtScall->setObjectName(QStringLiteral("txtScall"));
    beschriften(txtScall, Frame7->title());
    lblScall = new QLineEdit(LadeText(kEndezeichen), Frame7);
    lblScall->setObjectName(QStringLiteral("lblScall"));
    lblScall->setReadOnly(true);
    lblScall->setFocusPolicy(Qt::NoFocus);
    lblScall->setMaximumWidth(28);
    beschriften(lblScall, LadeText(kNameEndezeichen));
    Text4 = hinweisPanel(QStringLiteral("Text4"), Frame7);
    Text4->setPlainText(TexteVerbinden(1611, 1619));
    auto *zeile = new QHBoxLayout;
    zeile->addWidget(txtScall);
    zeile->addWidget(lblScall);
    auto *nachricht = new QVBoxLayout(Frame7);
    nachricht->addLayout(zeile);
    nachricht->addWidget(Text4);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    chkScharf = new QCheckBox(LadeText(1630), Frame1);
    chkScharf->setObjectName(QStringLiteral("chkScharf"));
    beschriften(chkScharf, chkScharf->text());
    (new QVBoxLayout(Frame1))->addWidget(chkScharf);
    inhalt()->addWidget(Frame7, 1);
    inhalt()->addWidget(Frame1);

    txtScall->setText(Daten.Nachricht.trimmed());
    // After the stored text is in: it is shown as it is.
    zeichenFiltern(txtScall, nachrichtZeichen);
    auswahlBeiFokus(txtScall);
    chkScharf->setChecked(Daten.ScharfMeldung != 0);
    chkScharf->setEnabled(stufeHat(&TADDaten::ScharfMeldung, gFirmware));
}

void frmScall::schreiben(TADDaten &d) const
{
    d.Nachricht = txtScall->text();
    // A box the user did not change keeps the stored value, also one the
    // unit does not know (greyed below level 6, or a foreign value).
    if (chkScharf->isChecked() != (d.ScharfMeldung != 0))
        d.ScharfMeldung = chkScharf->isChecked() ? 1 : 0;
}

} // namespace tad::ui
