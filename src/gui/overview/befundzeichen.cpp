#include "befundzeichen.h"
#include "elemente.h"
#include "zeichnung.h"
#include "core/model/feldanzeige.h"
#include "core/model/stringtabelle.h"
#include "gui/common/quickinfo.h"

#include <QMap>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace tad::ui {

namespace {
constexpr int kGroesse = 13;   // drawing pixels
const QString kVorsilbe = QStringLiteral("imgBefund_");
} // namespace

QString uebersichtElement(const FeldElement &e)
{
    static const QHash<QString, QString> einzeln = {
        {u"Rufnummer"_s, u"lblTnummer"_s},       {u"Nummernzuordnung"_s, u"lblTnummer"_s},
        {u"Nachricht"_s, u"lblScall"_s},         {u"Haupttext"_s, u"txtHauptText"_s},
        {u"Schleifentext"_s, u"lblTextS"_s},     {u"Bestaetigungscode"_s, u"lblBestaetigungscode"_s},
        {u"Aktivierungscode"_s, u"lblAktivierungscode"_s}, {u"ImpulsdauerR2"_s, u"lblImpuls"_s},
        {u"Wahlwiederholung"_s, u"lblWait"_s},   {u"Waehlpause"_s, u"lblWait"_s},
        {u"ScharfMeldung"_s, u"imgPhone"_s},     {u"Scharf"_s, u"txtScharf"_s},
    };
    // Loop arrays: one element per loop.
    static const QHash<QString, const char *> jeSchleife = {
        {u"Schleifenmodus"_s, "picSAlert"}, {u"Ausloeseverz"_s, "lblZeit"}, {u"Ausloesung"_s, "imgSImp"}};
    const QString name = QString::fromLatin1(e.feld->name);
    if (const auto i = jeSchleife.constFind(name); i != jeSchleife.constEnd())
        return feldName(*i, e.index);
    return einzeln.value(name);
}

Befundzeichen::Befundzeichen(const QString &element)
{
    setObjectName(kVorsilbe + element);
    setFocusPolicy(Qt::NoFocus);
}

void Befundzeichen::setzen(Schwere s, const QString &bezeichnung, const QStringList &texte)
{
    m_schwere = s;
    const QString text = texte.join(kZeilenumbruch);
    quickInfoSetzen(this, text);
    setAccessibleName(schwereText(s) + QStringLiteral(": ") + bezeichnung);
    setAccessibleDescription(text);
    update();
}

void Befundzeichen::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal w = r.width();
    QColor grund, zeichen = Qt::white;
    QPainterPath umriss;
    if (m_schwere == Schwere::Warnung) {
        grund = QColor(0xf0, 0xb0, 0x00);
        zeichen = Qt::black;
        umriss.moveTo(r.center().x(), r.top());
        umriss.lineTo(r.bottomRight());
        umriss.lineTo(r.bottomLeft());
        umriss.closeSubpath();
    } else {
        grund = m_schwere == Schwere::Fehler ? QColor(0xd0, 0x20, 0x20) : QColor(0x2a, 0x62, 0xb8);
        umriss.addEllipse(r);
    }
    p.setPen(QPen(grund.darker(140), 1));
    p.setBrush(grund);
    p.drawPath(umriss);
    // "!" for Fehler and Warnung, "i" for a Hinweis: a bar and a dot, no font needed.
    p.setPen(Qt::NoPen);
    p.setBrush(zeichen);
    const qreal x = r.center().x(), b = w * 0.14;
    const bool hinweis = m_schwere == Schwere::Hinweis;
    const qreal oben = r.top() + w * (hinweis ? 0.45 : 0.3), unten = r.top() + w * (hinweis ? 0.8 : 0.64);
    p.drawRect(QRectF(x - b / 2, oben, b, unten - oben));
    const qreal punkt = hinweis ? r.top() + w * 0.28 : r.top() + w * 0.78;
    p.drawEllipse(QPointF(x, punkt), b * 0.6, b * 0.6);
}

void befundeZeigen(Zeichnung *z, const QList<Befund> &befunde)
{
    QMap<QString, QList<Befund>> jeElement;
    for (const Befund &b : befunde)
        if (const QString e = uebersichtElement(b.feld); !e.isEmpty())
            jeElement[e] << b;
    for (auto it = z->elemente().begin(); it != z->elemente().end(); ++it)
        if (it.key().startsWith(kVorsilbe) && !jeElement.contains(it.key().mid(kVorsilbe.size())))
            it.value()->hide();
    for (auto it = jeElement.begin(); it != jeElement.end(); ++it) {
        QWidget *element = z->element(it.key());
        if (!element)
            continue;
        auto *zeichen = static_cast<Befundzeichen *>(z->element(kVorsilbe + it.key()));
        if (!zeichen) {
            zeichen = new Befundzeichen(it.key());
            const QRect ort = z->ort(it.key());
            z->platzieren(zeichen, QRect(ort.right() - kGroesse / 2, ort.top() - kGroesse / 3, kGroesse, kGroesse));
        }
        QStringList texte;
        Schwere schwerste = Schwere::Hinweis;
        for (const Befund &b : it.value()) {
            texte << schwereText(b.schwere) + QStringLiteral(": ") + b.text;
            schwerste = std::min(schwerste, b.schwere);
        }
        zeichen->setzen(schwerste, feldBezeichnung(it.value().first().feld), texte);
        zeichen->setVisible(element->isVisibleTo(z));
        zeichen->raise();
    }
}

QString befundeAn(const Zeichnung *z, const QString &element)
{
    const QWidget *zeichen = z->element(kVorsilbe + element);
    return zeichen && zeichen->isVisibleTo(z) ? zeichen->accessibleDescription() : QString();
}

} // namespace tad::ui
