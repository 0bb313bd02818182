#include "frmfernintro.h"
#include "core/model/stringtabelle.h"
#include "gui/common/fensterposition.h"
#include "gui/common/hauptfenster.h"
#include "gui/common/knopfleiste.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tad::ui {

namespace {
constexpr int kHilfeFern = 320;
constexpr int kBreite = 7020, kHoehe = 5880; // twips
} // namespace

frmFernIntro::frmFernIntro(QWidget *eltern) : QDialog(eltern), m_txtPin(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmFernIntro"));
    setWindowTitle(LadeText(text::FernAnleitungTitel));

    m_txtPin->setObjectName(QStringLiteral("txtPin"));
    m_txtPin->setAccessibleName(LadeText(text::FernAnleitungTitel));
    m_txtPin->setReadOnly(true);
    m_txtPin->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The steps are indented with blanks: they line up only in a fixed font.
    m_txtPin->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_txtPin->setPlainText(TexteZeilenweise(text::FernAnleitung));
    // Tab leaves the text for the buttons instead of being typed.
    m_txtPin->setTabChangesFocus(true);

    const Knopfleiste knoepfe = knopfleiste(this, kHilfeFern);
    connect(knoepfe.cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(knoepfe.cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(m_txtPin);
    haupt->addLayout(knoepfe.zeile);

    // The twips of the layout, wider when the longest line of the
    // instructions needs it.
    const QFontMetrics fm(m_txtPin->font());
    int breite = 0;
    for (const QString &zeile : m_txtPin->toPlainText().split(QLatin1Char('\n')))
        breite = qMax(breite, fm.horizontalAdvance(zeile));
    resize(qMax(twipsZuPixel(this, kBreite), breite + 60), twipsZuPixel(this, kHoehe));
    knoepfe.cmdOk->setFocus();
    ueberHauptfensterMitte(*this);
}

} // namespace tad::ui
