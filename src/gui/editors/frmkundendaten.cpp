#include "frmkundendaten.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "gui/common/dialoge.h"
#include "gui/common/hauptfenster.h"
#include "gui/common/quickinfo.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QValidator>

namespace tad::ui {

namespace {

constexpr int kHilfeThema = 60;
QPointer<frmKundenDaten> offen;

// Row i of the dialog and its field of the record.
struct Zeile {
    int text;
    int breite;
};
constexpr Zeile kZeilen[frmKundenDaten::kFelder] = {
    {2410, 40}, {2411, 40}, {2412, 40}, {2413, 40}, {2414, 40}, {2415, 40},
    {2416, 40}, {2417, 40}, {2418, 40}, {2419, 40}, {2420, 40}, {2421, 512}};

template <typename D, typename F>
void feldZugriff(D &d, int i, F &&f)
{
    switch (i) {
    case 0: f(d.KdBezeichnung); break;
    case 1: f(d.KdFirma); break;
    case 2: f(d.KdAbteilung); break;
    case 3: f(d.KdName); break;
    case 4: f(d.KdVorname); break;
    case 5: f(d.KdStrasse); break;
    case 6: f(d.KdPLZ); break;
    case 7: f(d.KdOrt); break;
    case 8: f(d.KdTelefon); break;
    case 9: f(d.KdFax); break;
    case 10: f(d.KdTAD); break;
    default: f(d.KdKommentar); break;
    }
}

// Blanks at both ends removed; other white space belongs to the text. Zero
// bytes count as blanks: files from elsewhere pad with them, and left in the
// field they would fill it so that nothing can be typed.
QString leerzeichenWeg(const QString &t)
{
    auto leer = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0); };
    qsizetype a = 0, b = t.size();
    while (a < b && leer(t.at(a)))
        ++a;
    while (b > a && leer(t.at(b - 1)))
        --b;
    return t.mid(a, b - a);
}

// The file keeps one Latin-1 byte per character; anything else would be
// saved as "?", so it is not taken in the first place.
class Latin1Pruefer : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &text, int &) const override
    {
        for (QChar c : text)
            if (c.unicode() > 0xFF)
                return Invalid;
        return Acceptable;
    }
};

} // namespace

frmKundenDaten::frmKundenDaten(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmKundenDaten"));
    setAttribute(Qt::WA_DeleteOnClose);
    TipAus();
    setWindowTitle(LadeText(2400));
    auto *raster = new QGridLayout;
    raster->setHorizontalSpacing(12);
    auto *pruefer = new Latin1Pruefer(this);
    for (int i = 0; i < kFelder; ++i) {
        Label1[i] = new QLabel(LadeText(kZeilen[i].text), this);
        txtkunden[i] = new QLineEdit(this);
        txtkunden[i]->setObjectName(QStringLiteral("txtkunden_%1").arg(i));
        txtkunden[i]->setMaxLength(kZeilen[i].breite);
        txtkunden[i]->setValidator(pruefer);
        // A refused character is told by the beep, not dropped silently; a
        // full field refuses quietly.
        connect(txtkunden[i], &QLineEdit::inputRejected, this, [feld = txtkunden[i]] {
            if (feld->text().size() < feld->maxLength())
                piep();
        });
        txtkunden[i]->installEventFilter(this);
        Label1[i]->setBuddy(txtkunden[i]);
        raster->addWidget(Label1[i], i, 0);
        raster->addWidget(txtkunden[i], i, 1);
        QString text;
        feldZugriff(Daten, i, [&](const auto &f) { text = leerzeichenWeg(f.str()); });
        txtkunden[i]->setText(text);
    }
    cmdOk = new QPushButton(LadeText(10), this);
    cmdCancel = new QPushButton(LadeText(20), this);
    cmdHelp = new QPushButton(LadeText(40), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        speichern();
        schliessen();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &frmKundenDaten::schliessen);
    connect(cmdHelp, &QPushButton::clicked, this, [] { HilfeThema(kHilfeThema); });
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    for (QPushButton *k : {cmdOk, cmdCancel, cmdHelp}) {
        k->setMinimumWidth(100);
        k->setAutoDefault(true);
        knoepfe->addWidget(k);
    }
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 16, 16, 12);
    lay->addLayout(raster);
    lay->addStretch();
    lay->addLayout(knoepfe);
    DisableMain();
}

frmKundenDaten::~frmKundenDaten() { EnableMain(); }

frmKundenDaten *frmKundenDaten::zeigen()
{
    if (offen) {
        offen->window()->raise();
        return offen;
    }
    auto *dlg = new frmKundenDaten;
    offen = dlg;
    HauptfensterAnzeige *h = hauptfenster();
    QMdiArea *bereich = h ? h->mdiBereich() : nullptr;
    if (!bereich) {
        dlg->show();
        return dlg;
    }
    QMdiSubWindow *sub = bereich->addSubWindow(dlg);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto abdecken = [bereich, sub] {
        if (!bereich->subWindowList().contains(sub))
            return;   // closing
        sub->setGeometry(bereich->viewport()->rect());
        sub->raise();
        bereich->setActiveSubWindow(sub);
    };
    sub->show();
    abdecken();
    // Another child window coming to the front sends it back on top.
    QObject::connect(bereich, &QMdiArea::subWindowActivated, sub, [sub, abdecken](QMdiSubWindow *w) {
        if (w && w != sub)
            QTimer::singleShot(0, sub, abdecken);
    });
    dlg->txtkunden[0]->setFocus();
    return dlg;
}

void frmKundenDaten::speichern()
{
    zustand().aendern([this](TADDaten &d) {
        for (int i = 0; i < kFelder; ++i) {
            const QString text = leerzeichenWeg(txtkunden[i]->text());
            feldZugriff(d, i, [&](auto &f) { f = text; });
        }
    });
}

void frmKundenDaten::schliessen()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}

void frmKundenDaten::keyPressEvent(QKeyEvent *e)
{
    // A field passes these keys on; a focused button takes Enter itself.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: cmdOk->click(); return;
    case Qt::Key_Escape: cmdCancel->click(); return;
    default: QWidget::keyPressEvent(e);
    }
}

bool frmKundenDaten::eventFilter(QObject *o, QEvent *e)
{
    auto *f = qobject_cast<QLineEdit *>(o);
    if (f && e->type() == QEvent::FocusIn) {
        // After the click that brought the focus, which would place the cursor.
        QTimer::singleShot(0, f, [f] { f->selectAll(); });
    } else if (f && e->type() == QEvent::FocusOut) {
        f->deselect();
        f->setCursorPosition(0);
    }
    return QWidget::eventFilter(o, e);
}

} // namespace tad::ui
