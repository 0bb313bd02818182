#include "werkscode.h"
#include "dateibefehle.h"
#include "feldtabelle.h"
#include "programmzustand.h"
#include "stringtabelle.h"

#include <QRegularExpression>

namespace tad {

namespace {
QString &werkscode()
{
    static QString code = QString::fromLatin1(kWerkscodeAuslieferung);
    return code;
}
} // namespace

QString Werkscode() { return werkscode(); }

void WerkscodeSetzen(const QString &code)
{
    static const QRegularExpression vierZiffern(QStringLiteral("^[0-9]{4}$"));
    werkscode() = vierZiffern.match(code).hasMatch() ? code : QString::fromLatin1(kWerkscodeAuslieferung);
}

void DatenStandard()
{
    zustand().datenErsetzen(standardDaten(int(gWortHaupt.size()), int(gWortSchleife.size()), LadeText(8050), Werkscode()));
    // A fresh record belongs to no file yet.
    dateiVergessen();
}

} // namespace tad
