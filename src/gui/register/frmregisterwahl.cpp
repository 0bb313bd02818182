/*
 * Lets the user choose between a local register and one on a server, and saves the choice. The
 * constructor fills the fields from registerWahl(), and wahl() reads them back for both the
 * connection test and OK. The test works on the entries as they stand and stores none of them;
 * cmdOk_Click() alone writes the settings. RegisterwahlZeigen() runs the dialog and starts the
 * matching of the data once a choice was saved.
 */
#include "frmregisterwahl.h"
#include "registerstatus.h"
#include "core/datenbank/abgleich.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"
#include "gui/common/knopfleiste.h"
#include "gui/common/optionsgruppe.h"
#include "gui/link/linkbefehle.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace tad::ui {

namespace {

constexpr int kHilfe = 4730;

// Plain text, so that angle brackets in a message from the database are shown and not read as
// markup.
QLabel *hinweis(const QString &text, QWidget *eltern)
{
    auto *l = new QLabel(text, eltern);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

frmRegisterwahl::frmRegisterwahl(QWidget *eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("frmRegisterwahl"));
    setWindowTitle(LadeText(text::RegisterwahlTitel));
    const Registerwahl w = registerWahl();

    optLokal = new QRadioButton(LadeText(text::RegisterwahlLokal), this);
    optLokal->setObjectName(QStringLiteral("optLokal"));
    optServer = new QRadioButton(LadeText(text::RegisterwahlServer), this);
    optServer->setObjectName(QStringLiteral("optServer"));
    auto *gruppe = new QButtonGroup(this);
    for (QRadioButton *o : {optLokal, optServer}) {
        beschriften(o, o->text());
        gruppe->addButton(o);
    }
    optionenTastatur(gruppe);

    QGroupBox *server = rahmen(QStringLiteral("fraServer"), text::RegisterwahlServerRahmen, this);
    auto *form = new QFormLayout(server);
    // Makes one row of the server's form; the caption also becomes the field's spoken name. The
    // frame is the parent, so the fields belong to it.
    const auto feld = [&](const char *name, int beschriftung, const QString &wert) {
        auto *t = new QLineEdit(wert, server);
        t->setObjectName(QString::fromLatin1(name));
        form->addRow(LadeText(beschriftung), t);
        beschriften(t, LadeText(beschriftung));
        return t;
    };
    txtHost = feld("txtHost", text::RegisterwahlHost, w.host);
    txtPort = feld("txtPort", text::RegisterwahlPort, QString::number(w.port));
    // The validator limits what can be typed, but an empty field or a 0 can still be there when OK
    // is pressed, so cmdOk_Click() checks the range again.
    txtPort->setValidator(new QIntValidator(1, 65535, txtPort));
    txtDatenbank = feld("txtDatenbank", text::RegisterwahlDatenbank, w.datenbank);
    txtBenutzer = feld("txtBenutzer", text::RegisterwahlBenutzer, w.benutzer);
    // A placeholder is not part of text(): a field left empty is read as empty and not as this
    // name.
    txtBenutzer->setPlaceholderText(anmeldename());
    // Built by hand, because the field shares its row with the button that picks a file.
    txtZertifikat = new QLineEdit(w.stammzertifikat, server);
    txtZertifikat->setObjectName(QStringLiteral("txtZertifikat"));
    beschriften(txtZertifikat, LadeText(text::RegisterwahlZertifikat));
    cmdZertifikat = new QPushButton(LadeText(text::RegisterwahlZertifikatWaehlen), server);
    cmdZertifikat->setObjectName(QStringLiteral("cmdZertifikat"));
    auto *zeile = new QHBoxLayout;
    zeile->addWidget(txtZertifikat, 1);
    zeile->addWidget(cmdZertifikat);
    form->addRow(LadeText(text::RegisterwahlZertifikat), zeile);
    // The captions' access keys lead to their fields.
    for (QLineEdit *t : {txtHost, txtPort, txtDatenbank, txtBenutzer})
        if (auto *l = qobject_cast<QLabel *>(form->labelForField(t)))
            l->setBuddy(t);
    // For a row whose field is a layout, addRow() sets no buddy, so the caption is tied to the
    // text field here.
    if (auto *l = qobject_cast<QLabel *>(form->labelForField(zeile)))
        l->setBuddy(txtZertifikat);
    lblTls = hinweis(QString(), server);
    lblTls->setObjectName(QStringLiteral("lblTls"));
    form->addRow(lblTls);
    form->addRow(hinweis(LadeText(text::RegisterwahlPasswortHinweis), server));

    auto *technikerZeile = new QFormLayout;
    // Stands outside the server's frame and is not touched by freigeben(), so the technician can
    // be entered for a local register too.
    txtTechniker = new QLineEdit(w.techniker, this);
    txtTechniker->setObjectName(QStringLiteral("txtTechniker"));
    txtTechniker->setPlaceholderText(anmeldename());
    technikerZeile->addRow(LadeText(text::RegisterwahlTechniker), txtTechniker);
    beschriften(txtTechniker, LadeText(text::RegisterwahlTechniker));
    if (auto *l = qobject_cast<QLabel *>(technikerZeile->labelForField(txtTechniker)))
        l->setBuddy(txtTechniker);

    cmdPruefen = new QPushButton(LadeText(text::RegisterwahlPruefen), this);
    cmdPruefen->setObjectName(QStringLiteral("cmdPruefen"));
    lblErgebnis = hinweis(QString(), this);
    lblErgebnis->setObjectName(QStringLiteral("lblErgebnis"));
    // The result can be selected, so a message can be copied.
    lblErgebnis->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Shown with a result only: empty, it would be a place without a name.
    lblErgebnis->hide();

    const Knopfleiste knoepfe = knopfleiste(this, kHilfe);
    cmdOk = knoepfe.cmdOk;
    cmdCancel = knoepfe.cmdCancel;
    connect(cmdOk, &QPushButton::clicked, this, &frmRegisterwahl::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdZertifikat, &QPushButton::clicked, this, &frmRegisterwahl::zertifikatWaehlen);
    connect(cmdPruefen, &QPushButton::clicked, this, &frmRegisterwahl::pruefen);
    // One button is enough to watch: the two exclude each other, so each switch toggles optServer
    // once.
    connect(optServer, &QRadioButton::toggled, this, &frmRegisterwahl::freigeben);
    connect(txtHost, &QLineEdit::textChanged, this, &frmRegisterwahl::tlsZeigen);

    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(optLokal);
    haupt->addWidget(optServer);
    haupt->addWidget(server);
    haupt->addLayout(technikerZeile);
    auto *pruefZeile = new QHBoxLayout;
    pruefZeile->addWidget(cmdPruefen);
    pruefZeile->addWidget(lblErgebnis, 1);
    haupt->addLayout(pruefZeile);
    haupt->addLayout(knoepfe.zeile);

    (w.server ? optServer : optLokal)->setChecked(true);
    // Called directly, since with a local choice optServer never toggles and the server's fields
    // would stay enabled.
    freigeben();
    // The host was filled in before its signal was connected, so the first text has to be set
    // here.
    tlsZeigen();
    (w.server ? optServer : optLokal)->setFocus(Qt::OtherFocusReason);
    resize(sizeHint().expandedTo(QSize(520, 0)));
}

// The entries without blanks at their ends. An empty port becomes 0, and no defaults are put in
// here; cmdOk_Click() adds them when it saves.
Registerwahl frmRegisterwahl::wahl() const
{
    Registerwahl w;
    w.server = optServer->isChecked();
    w.host = txtHost->text().trimmed();
    w.port = txtPort->text().toInt();
    w.datenbank = txtDatenbank->text().trimmed();
    w.benutzer = txtBenutzer->text().trimmed();
    w.stammzertifikat = txtZertifikat->text().trimmed();
    w.techniker = txtTechniker->text().trimmed();
    return w;
}

void frmRegisterwahl::freigeben()
{
    const bool server = optServer->isChecked();
    // The casts give the list one common type, which the braces cannot work out from different
    // widget classes.
    for (QWidget *w : {static_cast<QWidget *>(txtHost), static_cast<QWidget *>(txtPort),
                       static_cast<QWidget *>(txtDatenbank), static_cast<QWidget *>(txtBenutzer),
                       static_cast<QWidget *>(txtZertifikat), static_cast<QWidget *>(cmdZertifikat),
                       static_cast<QWidget *>(lblTls)})
        w->setEnabled(server);
    // A result belongs to the choice it was made for, so a switch takes it away.
    lblErgebnis->clear();
    lblErgebnis->hide();
}

// Runs with each change of the host. The name is trimmed as in wahl(), so the hint fits the host
// that will be saved.
void frmRegisterwahl::tlsZeigen()
{
    lblTls->setText(LadeText(lokalerHost(txtHost->text().trimmed()) ? text::RegisterwahlTlsLokal : text::RegisterwahlTlsNoetig));
}

void frmRegisterwahl::zertifikatWaehlen()
{
    DateiDialog d;
    d.titel = LadeText(text::RegisterwahlZertifikatTitel);
    d.filter = LadeText(text::RegisterwahlZertifikatFilter);
    d.name = txtZertifikat->text();
    d.mussExistieren = true;
    // A cancelled dialog returns no path and leaves the field as it was.
    if (const std::optional<QString> pfad = dialoge().dateiOeffnen(this, d))
        txtZertifikat->setText(*pfad);
}

void frmRegisterwahl::pruefen()
{
    const Registerwahl w = wahl();
    // A local register has no connection to try, so an earlier result is just cleared.
    if (!w.server) {
        lblErgebnis->clear();
        lblErgebnis->hide();
        return;
    }
    const Datenbankort ort = registerOrt(w);
    // Used for both attempts, with the same place. The wait cursor is taken back before the
    // function returns, so the password dialog does not open under it.
    const auto versuchen = [&ort] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        auto db = std::make_unique<Datenbank>(ort, Anlauf::Erneut);
        QApplication::restoreOverrideCursor();
        return db;
    };
    // There are at most two attempts. The second is made only when the server wants a login and
    // serverPasswortFragen() returned true; if it fails too, its message is shown and nothing more
    // is asked.
    std::unique_ptr<Datenbank> db = versuchen();
    // Here the user asked: the password is asked each time it is needed.
    if (db->status() == DatenbankStatus::Anmeldung && serverPasswortFragen(this, ort, db->meldung()))
        db = versuchen();
    // Shows the place reached, or else the message of the last attempt.
    lblErgebnis->setText(db->bereit() ? LadeText(text::RegisterwahlVerbunden).arg(ort.anzeige()) : db->meldung());
    lblErgebnis->show();
}

void frmRegisterwahl::cmdOk_Click()
{
    const Registerwahl w = wahl();
    // The host is the one entry without a default, and only a server needs it. The dialog stays
    // open with the cursor in that field.
    if (w.server && w.host.isEmpty()) {
        Meldung m;
        m.symbol = Symbol::Ausrufezeichen;
        m.titel = LadeText(text::RegisterwahlTitel);
        m.text = LadeText(text::RegisterwahlHostFehlt);
        meldung(this, m);
        txtHost->setFocus(Qt::OtherFocusReason);
        return;
    }
    Registerwahl gespeichert = w;
    // An empty port arrives as 0 and is saved as 5432; an empty database name becomes "tad". This
    // happens for a local choice too, so the server's entries are kept for a later switch.
    if (gespeichert.port < 1 || gespeichert.port > 65535)
        gespeichert.port = 5432;
    if (gespeichert.datenbank.isEmpty())
        gespeichert.datenbank = QStringLiteral("tad");
    // When writing fails the dialog stays open, so the entries are not lost.
    if (!registerWahlSchreiben(gespeichert)) {
        einstellungsFehlerZeigen(this);
        return;
    }
    accept();
}

bool RegisterwahlZeigen()
{
    // The inner function ends the dialog and the lock before the matching is started. The lock is
    // declared first and so outlives the dialog.
    const bool ok = [] {
        const Hauptsperre sperre;
        frmRegisterwahl dlg(dialogEltern());
        return dlg.exec() == QDialog::Accepted;
    }();
    // The new place is tried at once: the status bar says how it is.
    if (ok)
        abgleich().anstossen();
    // True means the choice was saved, since accept() is reached only after a successful write.
    return ok;
}

} // namespace tad::ui
