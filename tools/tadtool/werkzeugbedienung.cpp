#include "werkzeugbedienung.h"
#include "anzeige.h"
#include "unterbrechung.h"

#include "core/link/datenblock.h"
#include "core/link/ruecklesen.h"
#include "core/link/taktsenden.h"
#include "core/model/dateibefehle.h"
#include "core/model/firmware.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "core/uebertragung/stufenklaerung.h"

namespace tadtool {

using namespace tad;

Werkzeugbedienung::Werkzeugbedienung(const Anschluss &a, Unterbrechung &strgC, QTextStream &err)
    : m_anschluss(a), m_strgC(strgC), m_err(err)
{
}

std::optional<QString> Werkzeugbedienung::geraet(QString *)
{
    return m_anschluss.geraet;
}

QString Werkzeugbedienung::oeffnungsfehler(const QString &systemFehler, Textlauf texte) const
{
    return tadtool::oeffnungsfehler(m_anschluss, systemFehler, texte);
}

bool Werkzeugbedienung::leitungsfehler(int textNr)
{
    return tadtool::leitungsfehler(m_err, textNr);
}

void Werkzeugbedienung::verbunden(Verbindung &v)
{
    m_strgC.abbrechenBei(v);
}

bool Werkzeugbedienung::abbruchVerlangt() const
{
    return m_strgC.eingetreten();
}

void Werkzeugbedienung::melden(const Mitteilung &m)
{
    mitteilungSchreiben(m_err, m);
}

void Werkzeugbedienung::korrigiert(const QStringList &korrekturen)
{
    m_err << meldungUebernahmeKorrigiert(steuerzeichenMaskiert(korrekturen)) << '\n';
}

void Werkzeugbedienung::sicherungFehlt(const QString &fehler)
{
    m_err << LadeText(text::SicherungFehlgeschlagen) << fehler << '\n';
}

void Werkzeugbedienung::journalFehlt(const QString &fehler)
{
    m_err << LadeText(text::JournalNichtEingetragen) << ' ' << fehler << '\n';
}

void Werkzeugbedienung::eintragWartet(const QString &grund)
{
    m_err << LadeText(text::UebertragungEingereiht) << ' ' << grund << '\n';
}

std::optional<int> Werkzeugbedienung::stufeErfragen()
{
    const std::optional<int> q = stufeAbfragen(*this);
    if (q == 0)
        m_err << keineGueltigenDaten() << '\n';
    else if (q && !firmwareUnterstuetzt(*q))
        m_err << meldungFirmwareNichtUnterstuetzt(*q) << '\n';
    return q.value_or(0) > 0 && firmwareUnterstuetzt(*q) ? q : std::nullopt;
}

bool Werkzeugbedienung::tastenSenden(Verbindung &v, const Taktauftrag &a)
{
    return taktSenden(v, a, [this, &a](int i) { fortschrittZeigen(m_err, a, i); });
}

Codeantwort Werkzeugbedienung::code()
{
    Codeantwort a;
    a.code = codeLesen(m_strgC, m_err, &a.meldung);
    return a;
}

QString Werkzeugbedienung::datenUebernehmen(const TADDaten &d, int)
{
    zustand().datenErsetzen(d);
    QString fehler;
    if (DateiSpeichern(m_ziel, &fehler))
        return {};
    m_err << meldungSchreibfehler(steuerzeichenMaskiert(m_ziel), fehler) << '\n';
    return meldungSchreibfehler(m_ziel, fehler);
}

} // namespace tadtool
