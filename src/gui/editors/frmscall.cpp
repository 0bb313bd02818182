#include "frmscall.h"
#include "editorhelfer.h"
#include "feldsteuerelemente.h"
#include "core/editors/eingaberegeln.h"
#include "core/model/feldtabelle.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tad::ui {

namespace {
constexpr int kHilfe = 270;
} // namespace

frmScall::frmScall() : EditorFenster(QStringLiteral("frmScall"), text::NachrichtTitel, kHilfe)
{
    Frame7 = rahmen(QStringLiteral("Frame7"), text::NachrichtNumerisch, this);
    txtScall = new QLineEdit(Frame7);
    txtScall->setObjectName(QStringLiteral("txtScall"));
    beschriften(txtScall, Frame7->title());
    lblScall = new QLineEdit(LadeText(text::NachrichtEndezeichen), Frame7);
    lblScall->setObjectName(QStringLiteral("lblScall"));
    lblScall->setReadOnly(true);
    lblScall->setFocusPolicy(Qt::NoFocus);
    lblScall->setMaximumWidth(28);
    beschriften(lblScall, LadeText(text::NachrichtEndezeichenName));
    Text4 = hinweisPanel(QStringLiteral("Text4"), Frame7);
    Text4->setPlainText(TexteVerbinden(text::NachrichtHinweis));
    auto *zeile = new QHBoxLayout;
    zeile->addWidget(txtScall);
    zeile->addWidget(lblScall);
    auto *nachricht = new QVBoxLayout(Frame7);
    nachricht->addLayout(zeile);
    nachricht->addWidget(Text4);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // A frame without a caption: named for screen readers, as the window's title names it.
    Frame1->setAccessibleName(LadeText(text::ScallScharfmeldungRahmen));
    // Greyed below the level that has it, and for a foreign value, the box
    // keeps what is stored unless the user changes it.
    chkScharf = new Schalterfeld(feldVon(&TADDaten::ScharfMeldung), 0, QStringLiteral("chkScharf"),
                                 LadeText(text::NachrichtScharfmeldung), Frame1, Schalterfeld::Ein::nichtNull);
    (new QVBoxLayout(Frame1))->addWidget(chkScharf);
    inhalt()->addWidget(Frame7, 1);
    inhalt()->addWidget(Frame1);

    txtScall->setText(Daten.Nachricht.trimmed());
    // After the stored text is in: it is shown as it is.
    zeichenFiltern(txtScall, nachrichtZeichen);
    auswahlBeiFokus(txtScall);
    laden();
    chkScharf->setEnabled(stufeHat(&TADDaten::ScharfMeldung, gFirmware));
}

void frmScall::schreiben(TADDaten &d) const
{
    // Blanks at the ends were dropped on display, so even an untouched message is handed over
    // without them.
    d.Nachricht = txtScall->text();
}

QList<const Feld *> frmScall::geschrieben() const
{
    return felderVon(&TADDaten::Nachricht);
}

} // namespace tad::ui
