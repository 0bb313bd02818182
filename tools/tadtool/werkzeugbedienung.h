#pragma once
// tadtool's side of a transfer (core/uebertragung/bedienung.h): the port
// of --port or --com, every message a line on standard error, a line
// error ending the exchange (nobody answers a box), Ctrl+C and the other
// signals as the cancel, the progress line of a send, the personal code
// read as codeLesen() does, and a read-back's record written to its file.

#include "anschluss.h"

#include "core/uebertragung/bedienung.h"

#include <QTextStream>

namespace tadtool {

class Unterbrechung;

class Werkzeugbedienung : public tad::Bedienung {
public:
    // The program's paths are looked up first: the backups and the journal
    // are the program's.
    Werkzeugbedienung(const Anschluss &a, Unterbrechung &strgC, QTextStream &err);

    std::optional<QString> geraet(QString *fehler) override;
    QString oeffnungsfehler(const QString &systemFehler, tad::Textlauf texte) const override;
    bool leitungsfehler(int textNr) override;
    void verbunden(tad::Verbindung &v) override;
    bool abbruchVerlangt() const override;
    void melden(const tad::Mitteilung &m) override;
    void korrigiert(const QStringList &korrekturen) override;
    void sicherungFehlt(const QString &fehler) override;
    void journalFehlt(const QString &fehler) override;
    void eintragWartet(const QString &grund) override;
    // Nothing also for a unit that names no level (0, told as no valid
    // data) or one above the supported levels (told so).
    std::optional<int> stufeErfragen() override;
    bool tastenSenden(tad::Verbindung &v, const tad::Taktauftrag &a) override;
    tad::Codeantwort code() override;
    // The check after programming (program --pruefung).
    bool pruefenGewuenscht() override { return m_pruefen; }
    void pruefenSetzen(bool an) { m_pruefen = an; }
    // A read-back's record is written to ziel, safely as Save does.
    QString datenUebernehmen(const tad::TADDaten &d, int stufe) override;
    void zielSetzen(const QString &ziel) { m_ziel = ziel; }

private:
    Anschluss m_anschluss;
    Unterbrechung &m_strgC;
    QTextStream &m_err;
    QString m_ziel;
    bool m_pruefen = false;
};

} // namespace tadtool
