#include "anzeige.h"

#include "core/model/dateiname.h"

namespace tadtool {

namespace {
QString hex(uint c) { return QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0')); }

// Length of the UTF-8 sequence a lead byte starts (1 for a byte that starts none).
int folgenLaenge(uchar c) { return c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 1; }
} // namespace

QString steuerzeichenMaskiert(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n')
            out += QStringLiteral("\\n");
        else if (u == u'\r')
            out += QStringLiteral("\\r");
        else if (u == u'\t')
            out += QStringLiteral("\\t");
        else if (u < 0x20 || (u >= 0x7f && u < 0xa0))
            out += hex(u);
        else
            out += c;
    }
    return out;
}

QStringList steuerzeichenMaskiert(QStringList zeilen)
{
    for (QString &z : zeilen)
        z = steuerzeichenMaskiert(z);
    return zeilen;
}

QString rohnameAnzeige(const QByteArray &name)
{
    QString out;
    for (qsizetype i = 0; i < name.size();) {
        const uchar c = uchar(name.at(i));
        const QByteArray folge = name.mid(i, c < 0x80 ? 1 : folgenLaenge(c));
        const QString text = tad::dateinameText(folge);
        // An overlong, cut or stray sequence does not come back as it was.
        if (c < 0x80 || (folge.size() > 1 && text.toUtf8() == folge)) {
            out += steuerzeichenMaskiert(text);
            i += folge.size();
        } else {
            out += hex(c);
            ++i;
        }
    }
    return out;
}

} // namespace tadtool
