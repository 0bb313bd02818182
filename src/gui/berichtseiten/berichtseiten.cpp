#include "berichtseiten.h"
#include "core/model/dateischreiben.h"
#include "core/model/stringtabelle.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace tad {

namespace {

QFont schriftMit(const QString &name, int pt, bool fett, bool unterstrichen, const QPaintDevice &geraet)
{
    QFont f(name);
    f.setPointSize(pt);
    f.setBold(fett);
    f.setUnderline(unterstrichen);
    // Printed as written: some fonts would join "Nr" into one sign.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return QFont(f, &geraet);
}

double mmX(const QPaintDevice &g) { return g.logicalDpiX() / 25.4; }
double mmY(const QPaintDevice &g) { return g.logicalDpiY() / 25.4; }

} // namespace

BerichtSatz berichtSetzen(const QPaintDevice &geraet, const QList<BerichtZeile> &zeilen, const QString &schrift)
{
    const double oben = kBerichtUrsprungObenMm * mmY(geraet);
    const double unten = geraet.height();
    const auto hoeheVon = [&](const BerichtZeile &z) {
        return QFontMetricsF(schriftMit(schrift, z.hoehePt, false, false, geraet), &geraet).height();
    };
    BerichtSatz satz{schrift, {}};
    int seite = 0;
    double y = oben;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const BerichtZeile &z = zeilen.at(i);
        const double hoehe = hoeheVon(z);
        // A block that belongs together starts on the next page when it does
        // not fit on this one; one taller than a page breaks where it must.
        double block = hoehe;
        if (i == 0 || !zeilen.at(i - 1).mitFolgender)
            for (qsizetype k = i; k + 1 < zeilen.size() && zeilen.at(k).mitFolgender; ++k)
                block += hoeheVon(zeilen.at(k + 1));
        if (block > unten - oben)
            block = hoehe;
        // A line taller than the page still gets one.
        if (y + block > unten && y > oben) {
            ++seite;
            y = oben;
        }
        satz.zeilen.append({z, seite, y});
        y += hoehe;
    }
    return satz;
}

void berichtZeichnen(QPainter &painter, QPagedPaintDevice &seiten, const BerichtSatz &satz)
{
    // The painter's origin is the printable area's top-left corner.
    const double links = kBerichtUrsprungLinksMm * mmX(seiten);
    const double rechts = seiten.width() - kBerichtRechtsAbstandMm * mmX(seiten);
    const double ascent =
        QFontMetricsF(schriftMit(satz.schrift, kBerichtSchriftPt, false, false, seiten), &seiten).ascent();
    int seite = 0;
    for (const GesetzteZeile &g : satz.zeilen) {
        for (; seite < g.seite; ++seite)
            seiten.newPage();
        const double grundlinie = g.y + ascent;
        double x = links + g.zeile.xMm * mmX(seiten);
        for (const BerichtStueck &s : g.zeile.stuecke) {
            const QFont f = schriftMit(satz.schrift, kBerichtSchriftPt, s.fett, g.zeile.unterstrichen, seiten);
            painter.setFont(f);
            painter.drawText(QPointF(x, grundlinie), s.text);
            x += QFontMetricsF(f, &seiten).horizontalAdvance(s.text);
        }
        if (!g.zeile.rechts.isEmpty()) {
            painter.setFont(schriftMit(satz.schrift, kBerichtSchriftPt, false, g.zeile.unterstrichen, seiten));
            painter.drawText(QPointF(rechts, grundlinie), g.zeile.rechts);
        }
    }
}

std::optional<QString> berichtPdfSchreiben(const QString &pfad, const QList<BerichtZeile> &zeilen,
                                           const QString &schrift, const QString &titel)
{
    // Laid out in memory and written as a settings file is: a failed write
    // keeps the file that was there.
    QByteArray inhalt;
    {
        QBuffer puffer(&inhalt);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        pdf.setCreator(LadeText(text::ProgrammTitel));
        pdf.setTitle(titel);
        QPainter painter(&pdf);
        berichtZeichnen(painter, pdf, berichtSetzen(pdf, zeilen, schrift));
        painter.end();
    }
    QString fehler;
    if (!bytesSicherSchreiben(pfad, inhalt, &fehler))
        return fehler;
    return std::nullopt;
}

} // namespace tad
