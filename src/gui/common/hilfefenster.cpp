#include "hilfefenster.h"
#include "bildschirm.h"
#include "dialoge.h"
#include "hauptfenster.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QStyle>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace tad::ui {

namespace {

const QString kOrdner = QStringLiteral(":/help/");
constexpr int kInhaltThema = 10;

// A plain widget that is a window is announced to assistive tools as a
// mere pane ("filler"); the help window is a window of its own.
QAccessibleInterface *alsFenster(const QString &klasse, QObject *o)
{
    if (klasse == QLatin1String(HilfeFenster::staticMetaObject.className()) && o && o->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(o), QAccessible::Window);
    return nullptr;
}

// The pages colour their headings for a light page; on the page colour of
// the desktop's palette (a dark one, too) the headings take its link
// colour, which the palette makes readable on its own page colour.
QString seiteInFarben(QString html, const QPalette &p)
{
    // The page's own heading colour goes: the first rule would win.
    static const QRegularExpression eigene(QStringLiteral("(h[1-6][^{]*\\{[^}]*?)color\\s*:\\s*[^;}]*;?"));
    html.replace(eigene, QStringLiteral("\\1"));
    const QString stil = QStringLiteral("<style>h1, h2, h3 { color: %1; }</style>").arg(p.color(QPalette::Link).name());
    const qsizetype kopfEnde = html.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive);
    return kopfEnde < 0 ? stil + html : html.insert(kopfEnde, stil);
}

// The page: Tab goes from link to link, selecting each whole; the link it
// is on is announced with its text (the page's description), Enter follows it.
class SeitenAnsicht : public QTextBrowser {
protected:
    bool focusNextPrevChild(bool next) override
    {
        const bool bleibt = QTextBrowser::focusNextPrevChild(next);
        const QTextCursor c = textCursor();
        QTextCursor erstes(document());
        erstes.setPosition(qMin(c.selectionStart() + 1, document()->characterCount() - 1));
        const bool verweis = bleibt && hasFocus() && c.hasSelection() && erstes.charFormat().isAnchor();
        setAccessibleDescription(verweis ? LadeText(text::HilfeVerweis).arg(c.selectedText()) : QString());
        return bleibt;
    }
};

QString seitenDatei(int n) { return kOrdner + QString::number(n) + QStringLiteral(".html"); }

void eintragen(QListWidget *liste, const Hilfeseite &s)
{
    auto *e = new QListWidgetItem(s.titel, liste);
    e->setData(Qt::UserRole, s.thema);
    // Titles longer than the list is wide wrap; the tip shows them whole.
    e->setToolTip(s.titel);
}

QListWidget *themenListe(const QString &name)
{
    auto *l = new QListWidget;
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setTextElideMode(Qt::ElideNone);
    return l;
}

} // namespace

const QMap<int, Hilfeseite> &hilfeIndex()
{
    static const QMap<int, Hilfeseite> index = [] {
        QMap<int, Hilfeseite> m;
        QFile f(kOrdner + QStringLiteral("index.txt"));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return m;
        for (const QString &zeile : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            if (zeile.startsWith(QLatin1Char('#')) || zeile.trimmed().isEmpty())
                continue;
            const QStringList teile = zeile.split(QLatin1Char('\t'));
            bool ok = false;
            Hilfeseite s;
            s.thema = teile.value(0).toInt(&ok);
            if (!ok || teile.size() < 2)
                continue;
            s.titel = teile.value(1).trimmed();
            for (const QString &w : teile.value(2).split(QLatin1Char(','), Qt::SkipEmptyParts))
                s.stichworte << w.trimmed();
            m.insert(s.thema, s);
        }
        return m;
    }();
    return index;
}

HilfeFenster::HilfeFenster(QWidget *parent) : QWidget(parent, Qt::Window)
{
    static const bool angemeldet = (QAccessible::installFactory(alsFenster), true);
    Q_UNUSED(angemeldet);
    setObjectName(QStringLiteral("HilfeFenster"));
    setWindowTitle(LadeText(text::HilfeFensterTitel));
    reiter = new QTabWidget;
    reiter->setAccessibleName(LadeText(text::HilfeThemen));
    lstInhalt = themenListe(QStringLiteral("lstInhalt"));
    lstInhalt->setAccessibleName(LadeText(text::HilfeAlleThemen));
    for (const Hilfeseite &s : hilfeIndex())
        eintragen(lstInhalt, s);
    reiter->addTab(lstInhalt, LadeText(text::HilfeInhalt));

    auto *suche = new QWidget;
    auto *sl = new QVBoxLayout(suche);
    auto *lblStichwort = new QLabel(LadeText(text::HilfeStichwort));
    sl->addWidget(lblStichwort);
    txtStichwort = new QLineEdit;
    txtStichwort->setObjectName(QStringLiteral("txtStichwort"));
    lblStichwort->setBuddy(txtStichwort);
    sl->addWidget(txtStichwort);
    lstTreffer = themenListe(QStringLiteral("lstTreffer"));
    lstTreffer->setAccessibleName(LadeText(text::HilfeTreffer));
    sl->addWidget(lstTreffer);
    reiter->addTab(suche, LadeText(text::HilfeSuchen));
    connect(txtStichwort, &QLineEdit::textChanged, this, &HilfeFenster::suchen);
    // Enter opens the first hit, as in any search field.
    connect(txtStichwort, &QLineEdit::returnPressed, this, [this] {
        if (lstTreffer->count() > 0)
            themaZeigen(lstTreffer->item(0)->data(Qt::UserRole).toInt());
    });
    // Whoever opens the search tab wants to type the keyword.
    connect(reiter, &QTabWidget::currentChanged, this, [this, suche](int) {
        if (reiter->currentWidget() == suche)
            txtStichwort->setFocus();
    });


    txtSeite = new SeitenAnsicht;
    txtSeite->setObjectName(QStringLiteral("txtSeite"));
    txtSeite->setSearchPaths({kOrdner});
    txtSeite->setOpenLinks(false);
    connect(txtSeite, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        bool ok = false;
        const int n = url.fileName().section(QLatin1Char('.'), 0, 0).toInt(&ok);
        if (ok)
            themaZeigen(n);
    });
    // A click opens a topic, and so does Enter on the one the arrow keys chose.
    for (QListWidget *l : {lstInhalt, lstTreffer})
        for (auto signal : {&QListWidget::itemClicked, &QListWidget::itemActivated})
            connect(l, signal, this, [this](QListWidgetItem *e) { themaZeigen(e->data(Qt::UserRole).toInt()); });

    auto *teiler = new QSplitter;
    teiler->addWidget(reiter);
    teiler->addWidget(txtSeite);
    teiler->setStretchFactor(1, 1);
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->addWidget(teiler);
    teiler->setSizes({220, 480});
    resize(760, 520);
}

void HilfeFenster::keyPressEvent(QKeyEvent *e)
{
    // Esc closes the window like a dialog, wherever in it the focus is.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void HilfeFenster::aufDenBildschirm()
{
    // First over the main window, as every window of the program opens,
    // then moved (and if need be made smaller) until it lies wholly on the
    // screen, title bar included.
    if (!m_platziert) {
        ueberHauptfensterMitte(*this);
        m_platziert = true;
    }
    ui::aufDenBildschirm(*this);
}

void HilfeFenster::themaZeigen(int n)
{
    QFile f(seitenDatei(n));
    if (!f.open(QIODevice::ReadOnly)) {
        m_thema = 0;
        reiter->setCurrentWidget(lstInhalt);
        txtSeite->setHtml(QStringLiteral("<p>%1 %2</p>").arg(LadeText(text::HilfeSeiteFehlt).toHtmlEscaped()).arg(n));
        txtSeite->setAccessibleName(windowTitle());
        txtSeite->setAccessibleDescription(QString());
        nachVorne();
        return;
    }
    m_thema = n;
    txtSeite->setHtml(seiteInFarben(QString::fromUtf8(f.readAll()), txtSeite->palette()));
    // The page is named by its topic, as the contents list it.
    const QString titel = hilfeIndex().value(n).titel;
    txtSeite->setAccessibleName(titel.isEmpty() ? windowTitle() : LadeText(text::HilfeSeite).arg(titel));
    txtSeite->setAccessibleDescription(QString());
    for (int i = 0; i < lstInhalt->count(); ++i)
        if (lstInhalt->item(i)->data(Qt::UserRole).toInt() == n)
            lstInhalt->setCurrentRow(i);
    nachVorne();
}

void HilfeFenster::inhaltZeigen()
{
    reiter->setCurrentWidget(lstInhalt);
    themaZeigen(kInhaltThema);
}

void HilfeFenster::sucheZeigen()
{
    inhaltZeigen();
    reiter->setCurrentIndex(1);
    txtStichwort->clear();
    suchen(QString());
    txtStichwort->setFocus();
}

void HilfeFenster::suchen(const QString &wort)
{
    lstTreffer->clear();
    const QString w = wort.trimmed();
    for (const Hilfeseite &s : hilfeIndex()) {
        bool passt = w.isEmpty() || s.titel.contains(w, Qt::CaseInsensitive);
        for (const QString &st : s.stichworte)
            passt = passt || st.contains(w, Qt::CaseInsensitive);
        if (passt)
            eintragen(lstTreffer, s);
    }
}

void HilfeFenster::nachVorne()
{
    // Asked for from a modal dialog, the page must take input too: it goes
    // on top of that dialog until it is closed.
    QWidget *modal = QApplication::activeModalWidget();
    const Qt::WindowModality soll = !modal ? Qt::NonModal
                                    : modal == this ? windowModality()
                                                    : Qt::ApplicationModal;
    if (soll != windowModality()) {
        hide();
        setWindowModality(soll);
    }
    aufDenBildschirm();
    show();
    aufDenBildschirm();
    raise();
    activateWindow();
}

} // namespace tad::ui
