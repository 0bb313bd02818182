#pragma once
// The parts of verhalten(): one function per kind of event, and the small
// helper that writes a statement with its bases beside it.

#include "verhalten.h"

#include <initializer_list>

namespace tad::verhaltensteile {

Aussage aussage(Schritt s, const QString &text, std::initializer_list<Grundlage> grundlagen);

// An alarm of loop 1..3 (alarmverhalten.cpp).
QList<Aussage> schleifenAlarm(const TADDaten &d, const Vokabular &v, int stufe, int schleife);
// Mains failure, arming and disarming, an incoming call (meldeverhalten.cpp).
QList<Aussage> netzausfall(const TADDaten &d);
QList<Aussage> scharfschalten(const TADDaten &d, int stufe);
QList<Aussage> anrufAmGeraet(const TADDaten &d, const Vokabular &v);

} // namespace tad::verhaltensteile
