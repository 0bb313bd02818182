#include "frmtelefonanschluss.h"
#include "editorhelfer.h"
#include "wertepaar.h"
#include "core/editors/telefonregeln.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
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
constexpr int kTitel = 1000, kHilfeThema = 210;
constexpr int kWiederholung = 1026, kWaehlpause = 1027, kRufanzahl = 9651;
constexpr int kRingListe = 10;   // the list's items "1" to "10"
} // namespace

frmTelefonanschluss::frmTelefonanschluss()
    : EditorFenster(QStringLiteral("frmTelefonanschluß"), kTitel, kHilfeThema), m_geladen(Daten)
{
    fraWaehlverfahren = rahmen(QStringLiteral("fraWählverfahren"), feldVon(&TADDaten::Waehlverfahren).text, this);
    auto *lay = new QVBoxLayout(fraWaehlverfahren);
    optWaehlverfahren = optionen(QStringLiteral("optWaehlverfahren"), {1002, 1003}, fraWaehlverfahren, lay);

    fraWaehlart = rahmen(QStringLiteral("fraWählart"), feldVon(&TADDaten::Waehlart).text, this);
    lay = new QVBoxLayout(fraWaehlart);
    optWaehlart = optionen(QStringLiteral("optWaehlart"), {1011, 1012, 1013}, fraWaehlart, lay);

    frmRufannahme = rahmen(QStringLiteral("frmRufannahme"), feldVon(&TADDaten::Rufannahme).text, this);
    auto *ruf = new QGridLayout(frmRufannahme);
    auto *optionenRuf = new QVBoxLayout;
    optRufannahme = optionen(QStringLiteral("optRufannahme"), {1021, 1021}, frmRufannahme, optionenRuf);
    cboRufanzahl = new QComboBox(frmRufannahme);
    cboRufanzahl->setObjectName(QStringLiteral("cboRufanzahl"));
    for (int k = 1; k <= kRingListe; ++k)
        cboRufanzahl->addItem(QString::number(k));
    beschriften(cboRufanzahl, LadeText(kRufanzahl));
    ruf->addLayout(optionenRuf, 0, 0);
    ruf->addWidget(cboRufanzahl, 0, 1, Qt::AlignBottom);

    fraRepeat = rahmen(QStringLiteral("fraRepeat"), feldVon(&TADDaten::Wahlwiederholung).text, this);
    auto *rep = new QGridLayout(fraRepeat);
    chkRepeat = new QCheckBox(LadeText(kWiederholung), fraRepeat);
    chkRepeat->setObjectName(QStringLiteral("chkRepeat"));
    beschriften(chkRepeat, chkRepeat->text());
    lblWait = new QLabel(LadeText(kWaehlpause), fraRepeat);
    lblWait->setObjectName(QStringLiteral("lblWait"));
    Wait = new Wertepaar(feldVon(&TADDaten::Waehlpause), 0, QStringLiteral("txtWait"), QStringLiteral("hsbWait"),
                         fraRepeat);
    lblWait->setBuddy(Wait->txt);
    Wait->beschriften(ohneKuerzel(lblWait->text()));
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

    connect(cboRufanzahl, &QComboBox::currentIndexChanged, this, &frmTelefonanschluss::rufanzahlGewaehlt);
    connect(optRufannahme->button(1), &QAbstractButton::toggled, cboRufanzahl, &QWidget::setEnabled);
    connect(chkRepeat, &QCheckBox::toggled, this, &frmTelefonanschluss::wiederholungUmschalten);

    // From the record, through the handlers the user's choices run.
    const int rufe = Daten.RufannahmeRufe;
    cboRufanzahl->setCurrentIndex(rufe < kRingListe ? rufe : -1);
    rufanzahlGewaehlt(rufe);   // also for a count beyond the list, named as stored
    optionSetzen(optWaehlverfahren, Daten.Waehlverfahren);
    optionSetzen(optWaehlart, Daten.Waehlart);
    optionSetzen(optRufannahme, Daten.Rufannahme);
    cboRufanzahl->setEnabled(optRufannahme->checkedId() == 1);
    Wait->laden(Daten);
    chkRepeat->setChecked(Daten.Wahlwiederholung == 1);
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

void frmTelefonanschluss::schreiben(TADDaten &d) const
{
    // A ring count beyond the list stays as stored until one is chosen.
    const int k = cboRufanzahl->currentIndex();
    d.RufannahmeRufe = quint8(k >= 0 ? k : m_geladen.RufannahmeRufe);
    d.Waehlverfahren = quint8(optionWert(optWaehlverfahren, m_geladen.Waehlverfahren));
    d.Waehlart = quint8(optionWert(optWaehlart, m_geladen.Waehlart));
    d.Rufannahme = quint8(optionWert(optRufannahme, m_geladen.Rufannahme));
    Wait->schreiben(d);
    // A foreign value other than 0 and 1 stays unless the box was changed.
    const bool gesetzt = m_geladen.Wahlwiederholung == 1;
    d.Wahlwiederholung = chkRepeat->isChecked() == gesetzt ? m_geladen.Wahlwiederholung : quint8(chkRepeat->isChecked());
}

} // namespace tad::ui
