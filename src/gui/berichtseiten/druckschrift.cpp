/*
 * Turns a wanted font name into an installed family: first by the name itself, then through the
 * substitutes the font configuration lists specifically for it. An empty result means that neither
 * was found, and schriftwahlStart then falls back to the default setting.
 */
#include "druckschrift.h"
#include "core/model/programmeinstellungen.h"

#include <QFontDatabase>
#include <QStringList>

#ifdef TAD_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace tad {

namespace {

// The families the font configuration tries for name, in its order.
QStringList ersatzFamilien(const QString &name)
{
    // Stays empty without TAD_FONTCONFIG, so druckFamilie then finds only names that are installed
    // themselves.
    QStringList l;
#ifdef TAD_FONTCONFIG
    FcPattern *muster = FcPatternCreate();
    const QByteArray utf8 = name.toUtf8();
    FcPatternAddString(muster, FC_FAMILY, reinterpret_cast<const FcChar8 *>(utf8.constData()));
    FcConfigSubstitute(nullptr, muster, FcMatchPattern);
    FcDefaultSubstitute(muster);
    FcChar8 *familie = nullptr;
    // familie points into muster, so each name is copied before the pattern is destroyed.
    for (int i = 0; FcPatternGetString(muster, FC_FAMILY, i, &familie) == FcResultMatch; ++i)
        l << QString::fromUtf8(reinterpret_cast<const char *>(familie));
    FcPatternDestroy(muster);
#else
    Q_UNUSED(name)
#endif
    return l;
}

// Returns the installed spelling, not the caller's.
QString installiert(const QString &name, const QStringList &familien)
{
    for (const QString &f : familien)
        if (f.compare(name, Qt::CaseInsensitive) == 0)
            return f;
    return {};
}

} // namespace

QString druckFamilie(const QString &name)
{
    if (name.trimmed().isEmpty())
        return {};
    // The families the font dialog offers.
    const QStringList familien = QFontDatabase::families();
    if (const QString f = installiert(name, familien); !f.isEmpty())
        return f;
    // What every unknown name gets is a fall-back of any font, not a
    // stand-in for this one.
    const QStringList jeder = ersatzFamilien(QStringLiteral("tad-remote: keine solche Schrift"));
    // If name gives name, A, B and the unknown name gives B, only A is tried.
    for (const QString &ersatz : ersatzFamilien(name)) {
        if (ersatz.compare(name, Qt::CaseInsensitive) == 0 || jeder.contains(ersatz, Qt::CaseInsensitive))
            continue;
        if (const QString f = installiert(ersatz, familien); !f.isEmpty())
            return f;
    }
    return {};
}

QString schriftwahlStart(const QString &name)
{
    for (const QString &n : {name, einstellung::PFont.vorgabe})
        if (const QString f = druckFamilie(n); !f.isEmpty())
            return f;
    // Neither is installed: the caller gets its own name back, unresolved.
    return name;
}

} // namespace tad
