#include "echtedialoge.h"
#include "druckvorschau.h"
#include "hilfefenster.h"
#include "core/model/stringtabelle.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLabel>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>

namespace tad::ui {

namespace {

// Most of the screen's height and a portrait page's width beside it, centred
// on the screen of the window it belongs to.
void vorschauGroesse(QWidget &dlg, QWidget *eltern)
{
    const QScreen *schirm = eltern ? eltern->screen() : QGuiApplication::primaryScreen();
    const QRect frei = schirm->availableGeometry();
    const int hoehe = frei.height() * 85 / 100;
    // Wide enough for every command of its bar, where the screen has room.
    const int bar = dlg.sizeHint().width() + 2 * dlg.style()->pixelMetric(QStyle::PM_ToolBarExtensionExtent);
    const QSize groesse(qMin(frei.width(), qMax(hoehe * 4 / 5, bar)), hoehe);
    dlg.resize(groesse);
    dlg.move(frei.center() - QPoint(groesse.width() / 2, groesse.height() / 2));
}

QMessageBox::Icon symbol(Symbol s)
{
    switch (s) {
    case Symbol::Stop: return QMessageBox::Critical;
    case Symbol::Ausrufezeichen: return QMessageBox::Warning;
    case Symbol::Frage: return QMessageBox::Question;
    case Symbol::Information: break;
    }
    return QMessageBox::Information;
}

// "Name (*.x)|*.x" as the program states its filters, in Qt's form.
QString qtFilter(const QString &filter)
{
    const QStringList teile = filter.split(QLatin1Char('|'));
    return teile.value(0);
}

} // namespace

Antwort EchteDialoge::meldung(QWidget *eltern, const Meldung &m)
{
    QMessageBox box(symbol(m.symbol), m.titel, QString(), QMessageBox::NoButton, eltern);
    // Messages carry paths, file contents and customer fields: shown as
    // they are, never as markup, and nothing in them is a link.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.setText(m.text);
    switch (m.knoepfe) {
    case Knoepfe::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Knoepfe::OkAbbrechen: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Knoepfe::JaNein: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Knoepfe::JaNeinAbbrechen:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    if (m.hilfeThema != 0) {
        // Help opens beside the message, which stays open for the answer.
        QPushButton *hilfe = box.addButton(QMessageBox::Help);
        QObject::disconnect(hilfe, &QAbstractButton::clicked, nullptr, nullptr);
        hilfeAnbinden(&box, m.hilfeThema, hilfe);
    }
    // With a help button beside it, a lone OK would not be taken as Esc.
    if (m.knoepfe == Knoepfe::Ok)
        box.setEscapeButton(QMessageBox::Ok);
    // The row of buttons hands its focus on to a button: a screen reader
    // would find the nameless row focused besides the button. Once the box
    // has given the button the focus, the button keeps it on its own.
    QTimer::singleShot(0, &box, [&box] {
        auto *knoepfe = box.findChild<QDialogButtonBox *>();
        QWidget *knopf = knoepfe ? knoepfe->focusProxy() : nullptr;
        if (!knopf)
            return;
        knoepfe->setFocusProxy(nullptr);
        knopf->setFocus(Qt::OtherFocusReason);
    });
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Cancel: return Antwort::Abbrechen;
    case QMessageBox::Yes: return Antwort::Ja;
    case QMessageBox::No: return Antwort::Nein;
    case QMessageBox::Ok: return Antwort::Ok;
    default: break;
    }
    return m.knoepfe == Knoepfe::Ok ? Antwort::Ok : Antwort::Abbrechen;
}

void EchteDialoge::piep() { QApplication::beep(); }

std::optional<QString> EchteDialoge::dateiOeffnen(QWidget *eltern, const DateiDialog &d)
{
    QFileDialog dlg(eltern, d.titel, d.ordner, qtFilter(d.filter));
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(d.mussExistieren ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dlg.setDefaultSuffix(d.endung);
    if (!d.name.isEmpty())
        dlg.selectFile(d.name);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().constFirst();
}

std::optional<QString> EchteDialoge::ordnerWaehlen(QWidget *eltern, const QString &titel, const QString &start)
{
    const QString ordner = QFileDialog::getExistingDirectory(eltern, titel, start);
    return ordner.isEmpty() ? std::nullopt : std::optional<QString>(ordner);
}

void EchteDialoge::ordnerZeigen(const QString &ordner) { QDesktopServices::openUrl(QUrl::fromLocalFile(ordner)); }

std::optional<QString> EchteDialoge::passwort(QWidget *eltern, const QString &titel, const QString &text)
{
    QInputDialog dlg(eltern);
    dlg.setWindowTitle(titel);
    dlg.setLabelText(text);
    dlg.setTextEchoMode(QLineEdit::Password);
    dlg.setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    // The server's message comes from outside: never markup.
    for (QLabel *l : dlg.findChildren<QLabel *>())
        l->setTextFormat(Qt::PlainText);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.textValue();
}

std::optional<QString> EchteDialoge::dateiSpeichern(QWidget *eltern, const DateiDialog &d)
{
    QFileDialog dlg(eltern, d.titel, d.ordner, qtFilter(d.filter));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setDefaultSuffix(d.endung);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !d.ueberschreibenFragen);
    if (!d.name.isEmpty())
        dlg.selectFile(d.name);
    for (;;) {
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return std::nullopt;
        const QString pfad = dlg.selectedFiles().constFirst();
        if (!d.anlegenFragen || QFileInfo::exists(pfad))
            return pfad;
        Meldung frage;
        frage.symbol = Symbol::Frage;
        frage.titel = d.titel;
        frage.text = pfad + QLatin1Char('\n') + LadeText(text::DateiErstellen);
        frage.knoepfe = Knoepfe::JaNein;
        // "No" goes back to the choice, as the overwrite question does.
        if (meldung(eltern, frage) == Antwort::Ja)
            return pfad;
    }
}

bool EchteDialoge::druckerWahl(QWidget *eltern, QPrinter *drucker, const QString &pdfDatei)
{
    QPrintDialog dlg(drucker, eltern);
    // The dialog offers "print.pdf" in the working folder on its own. Its
    // file field is set once it is shown, when the dialog has filled it.
    if (!pdfDatei.isEmpty() && drucker->outputFileName().isEmpty())
        QTimer::singleShot(0, &dlg, [&dlg, pdfDatei] {
            if (auto *feld = dlg.findChild<QLineEdit *>(QStringLiteral("filename")))
                feld->setText(pdfDatei);
        });
    return dlg.exec() == QDialog::Accepted;
}

void EchteDialoge::druckvorschau(QWidget *eltern, QPrinter *drucker, const std::function<void(QPrinter *)> &zeichnen)
{
    Druckvorschau dlg(drucker, zeichnen, eltern);
    // Left to itself the dialog takes its size from what it shows first, a
    // strip for a wide drawing: it opens tall enough for a whole page.
    vorschauGroesse(dlg, eltern);
    dlg.exec();
}

namespace {
// The family field of the font dialog takes typing: the family typed, or
// the first that begins with what is typed, is chosen in the list (the
// dialog's own field only mirrors the list).
void familieTippbar(QFontDialog &dlg)
{
    const QString aktuell = dlg.currentFont().family();
    for (QLineEdit *feld : dlg.findChildren<QLineEdit *>()) {
        auto *liste = qobject_cast<QListView *>(feld->focusProxy());
        QAbstractItemModel *modell = liste ? liste->model() : nullptr;
        if (!modell || modell->rowCount() == 0
            || modell->match(modell->index(0, 0), Qt::DisplayRole, aktuell, 1, Qt::MatchFixedString).isEmpty())
            continue;
        feld->setFocusProxy(nullptr);
        feld->setReadOnly(false);
        QObject::connect(feld, &QLineEdit::textEdited, feld, [feld, liste, modell](const QString &text) {
            // A whole name before the names it begins ("Sans" before "Sans Mono").
            QModelIndexList treffer = modell->match(modell->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchFixedString);
            if (treffer.isEmpty())
                treffer = modell->match(modell->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchStartsWith);
            if (treffer.isEmpty())
                return;
            const int stelle = feld->cursorPosition();
            liste->setCurrentIndex(treffer.first());
            liste->scrollTo(treffer.first());
            // The list writes its family into the field: the typing goes on.
            feld->setText(text);
            feld->setCursorPosition(stelle);
        });
        return;
    }
}
} // namespace

std::optional<QString> EchteDialoge::schriftWahl(QWidget *eltern, const QString &start)
{
    constexpr int kGroesse = 10;
    QFont vorgabe(start);
    vorgabe.setPointSize(kGroesse);
    QFontDialog dlg(vorgabe, eltern);
    dlg.setOptions(QFontDialog::ScalableFonts | QFontDialog::DontUseNativeDialog);
    dlg.setWindowTitle(LadeText(text::MenueDruckerschriftart).remove(QLatin1Char('&')));
    // The report prints at 10 pt: the size list is hidden, its field only
    // shows 10, and any other size springs back.
    for (QListView *liste : dlg.findChildren<QListView *>()) {
        bool zahl = false;
        if (liste->model() && liste->model()->rowCount() > 0)
            liste->model()->index(0, 0).data().toString().toInt(&zahl);
        liste->setHidden(zahl);
    }
    for (QLineEdit *feld : dlg.findChildren<QLineEdit *>())
        feld->setReadOnly(true);
    familieTippbar(dlg);
    QObject::connect(&dlg, &QFontDialog::currentFontChanged, &dlg, [&dlg](QFont f) {
        if (f.pointSize() != kGroesse) {
            f.setPointSize(kGroesse);
            dlg.setCurrentFont(f);
        }
    });
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.selectedFont().family();
}

namespace {
QPointer<HilfeFenster> offen;

HilfeFenster &hilfe()
{
    if (!offen) {
        offen = new HilfeFenster;
        offen->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *offen;
}
} // namespace

HilfeFenster *offenesHilfeFenster() { return offen; }

void EchteDialoge::hilfeThema(int thema) { hilfe().themaZeigen(thema); }
void EchteDialoge::hilfeInhalt() { hilfe().inhaltZeigen(); }
void EchteDialoge::hilfeSuche() { hilfe().sucheZeigen(); }
void EchteDialoge::hilfeSchliessen() { delete offen; }

} // namespace tad::ui
