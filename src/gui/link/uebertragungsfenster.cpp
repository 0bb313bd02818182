#include "uebertragungsfenster.h"
#include "linkbefehle.h"
#include "core/link/austausch.h"
#include "core/link/schnittstelle.h"
#include "core/model/programmzustand.h"
#include "gui/common/dialoge.h"
#include "gui/common/fensterposition.h"
#include "gui/common/hauptfenster.h"

#include <QTimer>

namespace tad::ui {

void Uebertragungsfenster::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (m_gestartet)
        return;
    m_gestartet = true;
    // After the show has been handled, so the window is on screen first.
    QTimer::singleShot(0, this, [this] { ablauf(); });
}

void Uebertragungsfenster::groesseFestlegen(int breite, int hoehe)
{
    setFixedSize(qMax(twipsZuPixel(this, breite), sizeHint().width()),
                 qMax(twipsZuPixel(this, hoehe), sizeHint().height()));
}

QString Uebertragungsfenster::portOeffnen(Austausch &a, Textlauf oeffnungsfehler)
{
    QString fehler;
    const std::optional<QString> geraet = geraetFuerPort(gPort, &fehler);
    if (geraet && a.oeffnen(*geraet, &fehler))
        return QString();
    const QString text = meldungOeffnungsfehler(gPort, fehler, oeffnungsfehler);
    linkMeldung(Symbol::Stop, programmTitel(), text);
    return text;
}

void Uebertragungsfenster::modalZeigen(QDialog &w)
{
    const Hauptsperre sperre;
    ueberHauptfensterMitte(w);
    w.exec();
}

} // namespace tad::ui
