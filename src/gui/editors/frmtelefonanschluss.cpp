#include "frmtelefonanschluss.h"
#include "editorhelfer.h"
#include "feldsteuerelemente.h"
#include "wertepaar.h"
#include "core/editors/telefonregeln.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

namespace tad::ui {

namespace {
constexpr int kHilfeThema = 210;
} // namespace

frmTelefonanschluss::frmTelefonanschluss()
    : EditorFenster(QStringLiteral("frmTelefonanschluß"), text::TelefonTitel, kHilfeThema)
{
    const Feld &verfahren = feldVon(&TADDaten::Waehlverfahren);
    fraWaehlverfahren = rahmen(QStringLiteral("fraWählverfahren"), verfahren.text, this);
    auto *lay = new QVBoxLayout(fraWaehlverfahren);
    optWaehlverfahren =
        new Optionsfeld(verfahren, 0, QStringLiteral("optWaehlverfahren"), fraWaehlverfahren, lay);

    const Feld &art = feldVon(&TADDaten::Waehlart);
    fraWaehlart = rahmen(QStringLiteral("fraWählart"), art.text, this);
    lay = new QVBoxLayout(fraWaehlart);
    optWaehlart = new Optionsfeld(art, 0, QStringLiteral("optWaehlart"), fraWaehlart, lay);

    const Feld &annahme = feldVon(&TADDaten::Rufannahme);
    frmRufannahme = rahmen(QStringLiteral("frmRufannahme"), annahme.text, this);
    auto *ruf = new QGridLayout(frmRufannahme);
    auto *optionenRuf = new QVBoxLayout;
    optRufannahme =
        new Optionsfeld(annahme, 0, QStringLiteral("optRufannahme"),
                        {text::TelefonKeineRufannahme, text::TelefonKeineRufannahme}, frmRufannahme, optionenRuf);
    // The count is stored minus one: the entries "1" to "10" stand for 0..9.
    // A count beyond the list selects none; the option names it as stored.
    const Feld &rufe = feldVon(&TADDaten::RufannahmeRufe);
    cboRufanzahl = new Auswahlfeld(rufe, 0, QStringLiteral("cboRufanzahl"), rufe.min, frmRufannahme);
    for (int k = rufe.min; k <= rufe.max; ++k)
        cboRufanzahl->addItem(QString::number(k + 1));
    beschriften(cboRufanzahl, LadeText(text::TelefonRufanzahl));
    ruf->addLayout(optionenRuf, 0, 0);
    ruf->addWidget(cboRufanzahl, 0, 1, Qt::AlignBottom);

    fraRepeat = rahmen(QStringLiteral("fraRepeat"), feldVon(&TADDaten::Wahlwiederholung).text, this);
    auto *rep = new QGridLayout(fraRepeat);
    // A foreign value shows the box clear.
    chkRepeat = new Schalterfeld(feldVon(&TADDaten::Wahlwiederholung), 0, QStringLiteral("chkRepeat"),
                                 LadeText(text::TelefonUnendlicheWiederholung), fraRepeat);
    lblWait = new QLabel(LadeText(text::TelefonWaehlpause), fraRepeat);
    lblWait->setObjectName(QStringLiteral("lblWait"));
    Wait = new Wertepaar(feldVon(&TADDaten::Waehlpause), 0, QStringLiteral("txtWait"), QStringLiteral("hsbWait"),
                         fraRepeat);
    lblWait->setBuddy(Wait->txt);
    Wait->beschriften(lblWait->text());
    txtRepeat = hinweisPanel(QStringLiteral("txtRepeat"), fraRepeat);
    rep->addWidget(chkRepeat, 0, 0);
    rep->addWidget(lblWait, 0, 1, Qt::AlignRight);
    rep->addWidget(Wait, 0, 2);
    rep->addWidget(txtRepeat, 1, 0, 1, 3);
    rep->setColumnStretch(2, 1);
    rep->setRowStretch(1, 1);

    // Line type and method left, answering right, repetition across below.
    auto *raster = new QGridLayout;
    raster->setSpacing(6);
    raster->addWidget(fraWaehlverfahren, 0, 0);
    raster->addWidget(fraWaehlart, 1, 0);
    raster->addWidget(frmRufannahme, 0, 1, Qt::AlignTop);
    raster->addWidget(fraRepeat, 2, 0, 1, 2);
    raster->setRowStretch(2, 1);
    raster->setColumnStretch(1, 1);
    inhalt()->addLayout(raster);

    connect(cboRufanzahl, &Auswahlfeld::currentIndexChanged, this, &frmTelefonanschluss::rufanzahlGewaehlt);
    connect(optRufannahme->button(1), &QAbstractButton::toggled, cboRufanzahl, &QWidget::setEnabled);
    connect(chkRepeat, &Schalterfeld::toggled, this, &frmTelefonanschluss::wiederholungUmschalten);

    // From the record, through the handlers the user's choices run.
    laden();
    rufanzahlGewaehlt(Daten.RufannahmeRufe);   // also for a count beyond the list, named as stored
    cboRufanzahl->setEnabled(optRufannahme->checkedId() == 1);
    wiederholungUmschalten();
    // Hidden below the level that has it; its values are written back all the same.
    fraRepeat->setVisible(stufeHat(&TADDaten::Wahlwiederholung, gFirmware));
}

void frmTelefonanschluss::rufanzahlGewaehlt(int k)
{
    if (k >= 0)
        optRufannahme->button(1)->setText(rufannahmeText(k));
    beschriften(optRufannahme->button(1), optRufannahme->button(1)->text());
}

void frmTelefonanschluss::wiederholungUmschalten()
{
    const bool an = chkRepeat->isChecked();
    QPalette p = txtRepeat->palette();
    p.setColor(QPalette::Text, an ? QColor(255, 255, 255) : palette().color(QPalette::WindowText));
    // The dialog's own background stands for the button face.
    p.setColor(QPalette::Base, an ? QColor(255, 0, 0) : palette().color(QPalette::Window));
    txtRepeat->setPalette(p);
    txtRepeat->setPlainText(wiederholungsHinweis(an));
    for (QWidget *w : {static_cast<QWidget *>(lblWait), static_cast<QWidget *>(Wait)})
        w->setEnabled(an);
    // Once the panel has its size and has wrapped the new text.
    if (an)
        QTimer::singleShot(0, this, &frmTelefonanschluss::warnungZeigen);
}

void frmTelefonanschluss::warnungZeigen()
{
    // The charges warning is the hint's last paragraph, below what the panel
    // shows first: scroll to the end, then back to its start should the
    // panel be too short for all of it.
    if (!chkRepeat->isChecked())
        return;
    const QString text = txtRepeat->toPlainText();
    const qsizetype absatz = text.lastIndexOf(QStringLiteral("\n\n"), text.size() - 2);
    txtRepeat->moveCursor(QTextCursor::End);
    txtRepeat->ensureCursorVisible();
    QTextCursor anfang(txtRepeat->document());
    anfang.setPosition(int(absatz < 0 ? 0 : absatz + 2));
    txtRepeat->setTextCursor(anfang);
    txtRepeat->ensureCursorVisible();
}

bool frmTelefonanschluss::pruefen()
{
    // The pause is checked even when hidden or switched off; a stored value
    // out of range (from a foreign file) would otherwise bar OK for good, so
    // the frame and the pair are shown to let the user correct it.
    if (!Wait->passt()) {
        fraRepeat->setVisible(true);
        lblWait->setEnabled(true);
        Wait->setEnabled(true);
    }
    return Wait->BereichPruefen();
}

} // namespace tad::ui
