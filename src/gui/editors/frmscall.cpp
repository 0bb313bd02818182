#include "frmscall.h"
#include "eingabepruefer.h"
#include "core/model/programmzustand.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace tad::ui {

namespace {
constexpr int kTitel = 1600;
constexpr int kHilfe = 270;
constexpr int kEndezeichen = 9676, kNameEndezeichen = 9683, kNameHinweis = 9677;
constexpr int kMeldungAbStufe = 6;
} // namespace

frmScall::frmScall() : EditorBehelf("frmScall", kTitel, kHilfe)
{
    Frame7 = new QGroupBox(LadeText(1610), this);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    txtScall = new QLineEdit(Frame7);
    txtScall->setObjectName(QStringLiteral("txtScall"));
    txtScall->setAccessibleName(LadeText(1610).remove(QLatin1Char('&')));
    lblScall = new QLineEdit(LadeText(kEndezeichen), Frame7);
    lblScall->setObjectName(QStringLiteral("lblScall"));
    lblScall->setReadOnly(true);
    lblScall->setFocusPolicy(Qt::NoFocus);
    lblScall->setMaximumWidth(28);
    lblScall->setAccessibleName(LadeText(kNameEndezeichen));
    Text4 = new QPlainTextEdit(TexteVerbinden(1611, 1619), Frame7);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setReadOnly(true);
    Text4->setAccessibleName(LadeText(kNameHinweis));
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
    (new QVBoxLayout(Frame1))->addWidget(chkScharf);
    inhalt->addWidget(Frame7, 1);
    inhalt->addWidget(Frame1);

    txtScall->setMaxLength(kNachrichtRegel.maxLaenge);
    txtScall->setText(Daten.Nachricht.trimmed());
    EingabePruefer::anbringen(txtScall, kNachrichtRegel);
    txtScall->installEventFilter(this);
    chkScharf->setChecked(Daten.ScharfMeldung != 0);
    chkScharf->setEnabled(gFirmware >= kMeldungAbStufe);
}

bool frmScall::eventFilter(QObject *o, QEvent *e)
{
    if (o == txtScall && e->type() == QEvent::FocusIn) {
        // After the click that brought the focus, which would place the cursor.
        QTimer::singleShot(0, txtScall, [this] { txtScall->selectAll(); });
    } else if (o == txtScall && e->type() == QEvent::FocusOut) {
        txtScall->deselect();
        txtScall->setCursorPosition(0);
    }
    return EditorBehelf::eventFilter(o, e);
}

bool frmScall::uebernehmen()
{
    zustand().aendern([this](TADDaten &d) {
        d.Nachricht = txtScall->text();
        // A box the user did not change keeps the stored value, also one
        // the unit does not know (greyed below level 6, or a foreign value).
        if (chkScharf->isChecked() != (d.ScharfMeldung != 0))
            d.ScharfMeldung = chkScharf->isChecked() ? 1 : 0;
    });
    return true;
}

} // namespace tad::ui
