#pragma once
// The register's folders read in a worker thread, so a slow or vanished
// network folder never holds up the window: the rows come back on the UI
// thread in batches. A cancel, a new reading or the end of the window lets
// the worker run out on its own; nothing it still sends arrives then.

#include "core/register/registerlauf.h"

#include <QObject>

#include <memory>

namespace tad::ui {

class Anlagenleser : public QObject {
    Q_OBJECT
public:
    explicit Anlagenleser(QObject *eltern = nullptr);
    ~Anlagenleser() override;

    // Cancels a reading still under way and starts this one.
    void starten(const Registerauftrag &auftrag);
    void abbrechen();
    bool laeuft() const { return bool(m_lauf); }
    // After fertig: what the rows stand on while a firm's server cannot be
    // reached ("letzte Kopie ..., Stand vom ..."); empty when they are the register's.
    const QString &kopie() const { return m_kopie; }

signals:
    void zeilen(const QList<tad::Anlage> &neu, int gesehen);
    // The reading ended: the database's message (empty when it served),
    // whether it was cancelled.
    void fertig(const QString &meldung, bool abgebrochen);

private:
    std::shared_ptr<Registerlauf> m_lauf;
    int m_nummer = 0;   // which reading the answers belong to
    QString m_kopie;
};

} // namespace tad::ui
