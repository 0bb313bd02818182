#pragma once
// The small sign at an element of the overview whose setting has a finding
// of the check of the whole record: drawn in the colour of the most severe
// finding, the findings as its quick-info and accessible description.

#include "core/check/einstellungspruefung.h"

#include <QWidget>

namespace tad::ui {

class Zeichnung;

// The overview element that shows element e of the record ("" when none does).
QString uebersichtElement(const FeldElement &e);

class Befundzeichen : public QWidget {
    Q_OBJECT
public:
    explicit Befundzeichen(const QString &element);
    // bezeichnung: the setting the sign belongs to, for its accessible name.
    void setzen(Schwere s, const QString &bezeichnung, const QStringList &texte);
    Schwere schwere() const { return m_schwere; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Schwere m_schwere = Schwere::Hinweis;
};

// Shows a sign at every visible element with a finding and hides the others.
void befundeZeigen(Zeichnung *z, const QList<Befund> &befunde);
// The findings the sign at element tells ("" when it shows none).
QString befundeAn(const Zeichnung *z, const QString &element);

} // namespace tad::ui
