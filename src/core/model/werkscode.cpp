/*
 * Holds one code for the whole process, the delivered one until another is set, and builds the
 * default record from it and the current vocabulary sizes.
 */
#include "werkscode.h"
#include "codenummer.h"
#include "dateibefehle.h"
#include "feldtabelle.h"
#include "programmzustand.h"
#include "stringtabelle.h"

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
    // A malformed code also replaces a valid one set earlier.
    werkscode() = codeGueltig(code) ? code : QString::fromLatin1(kWerkscodeAuslieferung);
}

void DatenStandard()
{
    zustand().datenErsetzen(standardDaten(int(gWortHaupt.size()), int(gWortSchleife.size()),
                                          LadeText(text::VorgabeBezeichnung), Werkscode()));
    // A fresh record belongs to no file yet.
    dateiVergessen();
}

} // namespace tad
