/*
 * Shows a paced send while it runs. senden() sets the start values and hands the job to
 * taktSenden(), which calls zeichenGesendet() as characters go out; that updates the remaining
 * time, the bubble, the lamp and the echo. The connection belongs to the caller, who passes it to
 * senden() and again to abbrechen().
 */
#include "sendeanzeige.h"
#include "uebertragungsbild.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "gui/common/dialoge.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>

namespace tad::ui {

namespace {
constexpr int kLampenTakt = 5;

QLabel *beschriftung(const QString &name, const QString &text, QWidget *eltern)
{
    auto *l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}
} // namespace

Sendeanzeige::Sendeanzeige(int textGesamt, int textRest, QWidget *eltern)
    : QWidget(eltern), m_bild(new Uebertragungsbild(this))
{
    setObjectName(QStringLiteral("Sendeanzeige"));
    auto *raster = new QGridLayout(this);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->addWidget(m_bild, 0, 0, 1, 3);
    auto *label1 = beschriftung(QStringLiteral("Label1"), LadeText(textGesamt), this);
    auto *label2 = beschriftung(QStringLiteral("Label2"), LadeText(textRest), this);
    m_gesamt = beschriftung(QStringLiteral("lblZeit_0"), QString(), this);
    m_rest = beschriftung(QStringLiteral("lblZeit_1"), QString(), this);
    for (QLabel *z : {m_gesamt, m_rest}) {
        z->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for four digits keeps the columns from shifting while the seconds count down.
        z->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000 s")));
    }
    // Each caption labels its time for a screen reader, which hears the
    // time itself as the field's name, as it counts down.
    label1->setBuddy(m_gesamt);
    label2->setBuddy(m_rest);
    raster->addWidget(label1, 1, 0);
    raster->addWidget(m_gesamt, 1, 1);
    raster->addWidget(label2, 2, 0);
    raster->addWidget(m_rest, 2, 1);
    raster->setColumnStretch(2, 1);

    m_echo = new QPlainTextEdit(this);
    m_echo->setObjectName(QStringLiteral("txtOutput"));
    m_echo->setReadOnly(true);
    m_echo->setFixedHeight(90);
    m_echo->setVisible(gExperte);
    raster->addWidget(m_echo, 3, 0, 1, 3);
    m_bild->lampeZeigen(false);
}

// The cursor goes to the end first, because a click in the box may have moved it.
// insertPlainText() then continues the line, where appending would start a new paragraph.
void Sendeanzeige::echo(const QString &zeichen)
{
    m_echo->moveCursor(QTextCursor::End);
    m_echo->insertPlainText(zeichen);
}

// i is the number of characters sent so far, so the newest one has position i - 1. At i = 5 the
// lamp toggles and the echo of position 4 is added.
void Sendeanzeige::zeichenGesendet(const Taktauftrag &a, int i)
{
    m_rest->setText(zeitRestText(a.restzeit(i)));
    m_bild->BubbleMove(i, int(a.text.size()));
    if (i % kLampenTakt == 0)
        m_bild->lampeUmschalten();
    echo(a.echo(i - 1));
}

bool Sendeanzeige::senden(Verbindung &v, const Taktauftrag &a)
{
    m_gesamt->setText(zeitGesamtText(a.gesamtzeit()));
    m_rest->setText(zeitGesamtText(a.gesamtzeit()));
    m_bild->BubbleMove(0, int(a.text.size()));
    window()->setCursor(Qt::BusyCursor);
    m_laeuft = true;
    // The guard runs on every way out, also after a cancel, so neither the busy pointer nor
    // m_laeuft is left behind.
    const auto ende = qScopeGuard([this] {
        m_laeuft = false;
        m_bild->lampeZeigen(true);
        window()->unsetCursor();
    });
    return taktSenden(v, a, [this, &a](int i) { zeichenGesendet(a, i); });
}

// The beep is passed as a callback, so taktAbbrechen() decides when in its sequence it sounds.
void Sendeanzeige::abbrechen(Verbindung &v)
{
    taktAbbrechen(v, [] { piep(); });
}

} // namespace tad::ui
