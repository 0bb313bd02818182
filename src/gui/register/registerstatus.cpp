#include "registerstatus.h"
#include "core/datenbank/abgleich.h"
#include "core/datenbank/registerort.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "gui/common/dialoge.h"

#include <QWidget>

namespace tad::ui {

bool serverPasswortFragen(QWidget *eltern, const Datenbankort &ort, const QString &meldung)
{
    const std::optional<QString> pw = dialoge().passwort(
        eltern, LadeText(text::ServerPasswortTitel), meldung + QStringLiteral("\n\n") + LadeText(text::ServerPasswortFrage).arg(ort.benutzer, ort.host));
    if (!pw || pw->isEmpty())
        return false;
    serverPasswortSetzen(ort, *pw);
    return true;
}

Registerstatus::Registerstatus(QWidget *fenster) : QObject(fenster), m_fenster(fenster)
{
    Abgleich &a = abgleich();
    a.imHintergrund(true);
    connect(&a, &Abgleich::geaendert, this, &Registerstatus::abgleichGeaendert);
    // Entries left from an earlier run go now, and the bar says at once
    // when the server is away.
    a.anstossen();
}

Registerstatus::~Registerstatus()
{
    // A sending under way ends before the program does.
    abgleich().beenden();
}

QString Registerstatus::text() const { return abgleichText(abgleich().stand()); }

void Registerstatus::abgleichGeaendert()
{
    const Abgleich::Stand &s = abgleich().stand();
    emit geaendert(text());
    // Once per run: a cancel, or a password the server refuses as well,
    // leaves the entries waiting; the settings dialog's check asks again.
    if (s.status != DatenbankStatus::Anmeldung || m_gefragt)
        return;
    m_gefragt = true;
    const Datenbankort ort = registerOrt();
    if (ort.istServer() && serverPasswortFragen(m_fenster, ort, s.meldung))
        abgleich().anstossen(ort);
}

} // namespace tad::ui
