#include "taktsenden.h"
#include "zeitmass.h"
#include "core/model/codenummer.h"
#include "core/tasten/tastenfolge.h"

#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace tad {

namespace {
constexpr double kZuschlag = 1.15;
constexpr int kAbbruchPause = 100;

// Whole seconds, halves away from zero, as the time pictures round.
long long sekundenGerundet(double s) { return std::llround(std::max(0.0, s)); }
} // namespace

QChar Taktauftrag::echo(int i) const
{
    return verdeckt.contains(i) ? QLatin1Char('*') : QChar(QLatin1Char(text.at(i)));
}

double Taktauftrag::gesamtzeit() const { return double(text.size()) * intervall / 1000.0 * kZuschlag; }

double Taktauftrag::restzeit(int n) const
{
    return std::max(0.0, gesamtzeit() - double(n) * intervall / 1000.0 * kZuschlag);
}

Taktauftrag tastenstring(const QByteArray &vorn, const QString &tastenfolge, const QByteArray &hinten)
{
    Taktauftrag a;
    const int code = codeGruppePosition(tastenfolge);
    a.text = vorn;
    for (int i = 0; i < tastenfolge.size(); ++i) {
        const QChar c = tastenfolge.at(i);
        if (c == QLatin1Char(' '))
            continue;
        if (code >= 0 && i >= code && i < code + kCodeLaenge)
            a.verdeckt << int(a.text.size());
        a.text += c.toLatin1();
    }
    a.text += hinten;
    // Framing carries no blanks, but nothing that goes out may hold one.
    a.text.replace(' ', QByteArray());
    return a;
}

QString zeitGesamtText(double sekunden)
{
    const long long s = sekundenGerundet(sekunden);
    return (s == 0 ? QString() : QString::number(s)) + QStringLiteral(" s");
}

QString zeitRestText(double sekunden) { return QString::number(sekundenGerundet(sekunden)) + QStringLiteral(" s"); }

bool taktSenden(Verbindung &v, const Taktauftrag &a, const std::function<void(int)> &gesendet)
{
    QMetaObject::Connection c;
    if (gesendet)
        c = QObject::connect(&v, &Verbindung::zeichenGesendet, &v, [&](int i) { gesendet(i + 1); });
    const bool ok = v.SendString(a.intervall, a.text, a.takt);
    QObject::disconnect(c);
    return ok;
}

void taktAbbrechen(Verbindung &v, const std::function<void()> &vorE)
{
    // The running send waits below this loop, so nothing more goes out
    // during the pause; its own tick meanwhile only ends that wait.
    QEventLoop pause;
    QTimer::singleShot(skaliert(kAbbruchPause), Qt::PreciseTimer, &pause, &QEventLoop::quit);
    pause.exec();
    if (vorE)
        vorE();
    v.senden('E');
    v.abbrechen();
}

} // namespace tad
