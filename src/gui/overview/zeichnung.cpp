#include "zeichnung.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <cmath>

namespace tad::ui {

namespace {
// Below this share of its own size a font gets unreadable; a text that does
// not fit even then is cut.
constexpr double kKleinsteSchrift = 0.6;

// The room the text of w has inside a box of size groesse, its text and how
// it is laid out; false for widgets without a text.
bool textRaum(const QWidget *w, QSize groesse, QRect &raum, QString &text, int &flags)
{
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        raum = QRect(QPoint(), groesse).marginsRemoved(l->contentsMargins());
        text = l->text();
        flags = l->wordWrap() ? Qt::TextWordWrap : 0;
    } else if (auto *t = qobject_cast<const QPlainTextEdit *>(w)) {
        const int rand = t->frameWidth() + int(std::ceil(t->document()->documentMargin()));
        // A last line reaching the bottom edge would already count as
        // scrolled off, so one pixel stays free.
        raum = QRect(QPoint(), groesse).adjusted(rand, rand, -rand, -rand - 1);
        text = t->toPlainText();
        flags = Qt::TextWordWrap;
    } else {
        return false;
    }
    // A closing line break adds no visible line.
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return true;
}

int passendeGroesse(const QWidget *w, QSize groesse, int pixel)
{
    QRect raum;
    QString text;
    int flags = 0;
    if (!textRaum(w, groesse, raum, text, flags) || text.isEmpty())
        return pixel;
    const int kleinste = qMax(1, int(pixel * kKleinsteSchrift));
    QFont f = w->font();
    for (; pixel > kleinste; --pixel) {
        f.setPixelSize(pixel);
        const QRect r = QFontMetrics(f).boundingRect(QRect(raum.topLeft(), QSize(raum.width(), 1 << 20)),
                                                     Qt::AlignLeft | Qt::AlignTop | flags, text);
        if (r.width() <= raum.width() && r.height() <= raum.height())
            break;
    }
    return pixel;
}
} // namespace

Zeichnung::Zeichnung(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picOverView"));
    setAutoFillBackground(true);
    // The drawing stays light under any desktop palette, and so its texts
    // keep their dark colours with it (a dark palette's light text would
    // vanish on it).
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xe9, 0xee, 0xf3));   // the background drawing's own colour
    for (auto rolle : {QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        pal.setColor(rolle, Qt::white);
    for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(rolle, kZeichnungText);
    setPalette(pal);
    setMouseTracking(true);
}

void Zeichnung::platzieren(QWidget *w, const QRect &ort, int schriftPixel, bool einpassen)
{
    w->setParent(this);
    m_plaetze.append({w, ort, schriftPixel, einpassen && schriftPixel > 0});
    m_namen.insert(w->objectName(), w);
    anwenden(m_plaetze.last());
}

QRect Zeichnung::ort(const QString &name) const
{
    for (const Platz &p : m_plaetze)
        if (p.w->objectName() == name)
            return p.ort;
    return {};
}

QRect Zeichnung::abgebildet(const QRect &ort) const
{
    const auto x = [this](int v) { return int(std::lround(v * m_massstab)); };
    const QPoint links(m_versatz.x() + x(ort.left()), m_versatz.y() + x(ort.top()));
    const QPoint rechts(m_versatz.x() + x(ort.left() + ort.width()), m_versatz.y() + x(ort.top() + ort.height()));
    return QRect(links, rechts - QPoint(1, 1));
}

void Zeichnung::anwenden(const Platz &p)
{
    const QRect ort = abgebildet(p.ort);
    p.w->setGeometry(ort);
    if (p.schriftPixel > 0) {
        int pixel = qMax(1, int(std::lround(p.schriftPixel * m_massstab)));
        if (p.einpassen)
            pixel = passendeGroesse(p.w, ort.size(), pixel);
        if (p.w->font().pixelSize() != pixel) {
            QFont f = p.w->font();
            f.setPixelSize(pixel);
            p.w->setFont(f);
        }
    }
}

void Zeichnung::textePassen()
{
    for (const Platz &p : std::as_const(m_plaetze))
        if (p.einpassen)
            anwenden(p);
}

void Zeichnung::resizeEvent(QResizeEvent *e)
{
    const QSize s = e->size();
    m_massstab = qMin(double(s.width()) / kZeichnungBreite, double(s.height()) / kZeichnungHoehe);
    m_versatz = QPoint(int((s.width() - kZeichnungBreite * m_massstab) / 2),
                       int((s.height() - kZeichnungHoehe * m_massstab) / 2));
    for (const Platz &p : std::as_const(m_plaetze))
        anwenden(p);
}

} // namespace tad::ui
