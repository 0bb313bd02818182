#pragma once
// The sign of a finding's severity, as the overview marks an element and
// the register a file: a red disc with "!" for a Fehler, an amber triangle
// with "!" for a Warnung, a blue disc with "i" for a Hinweis. Drawn, so it
// needs no font and scales with the screen.

#include "core/check/einstellungspruefung.h"

#include <QIcon>

class QPainter;
class QRectF;

namespace tad::ui {

void befundSymbolZeichnen(QPainter &p, const QRectF &r, Schwere s);

// The sign as an icon of that many pixels (for the device pixel ratio dpr).
QIcon befundSymbol(Schwere s, int groesse, qreal dpr);

} // namespace tad::ui
