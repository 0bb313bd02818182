#pragma once
// A dark desktop palette, as Adwaita-Dark or a dark colour scheme gives
// one: for the tests that every text stays readable under it and for the
// screenshots of the documentation.

#include <QPalette>

#include <utility>

namespace tad::test {

inline QPalette dunklePalette()
{
    QPalette p;
    const QColor grund(0x2b, 0x2b, 0x2b), feld(0x1e, 0x1e, 0x1e), schrift(0xee, 0xee, 0xee);
    for (auto [rolle, farbe] : {std::pair{QPalette::Window, grund}, {QPalette::WindowText, schrift},
                                {QPalette::Base, feld}, {QPalette::AlternateBase, grund}, {QPalette::Text, schrift},
                                {QPalette::Button, QColor(0x35, 0x35, 0x35)}, {QPalette::ButtonText, schrift},
                                {QPalette::Link, QColor(0x8a, 0xb4, 0xf8)}, {QPalette::Highlight, QColor(0x2a, 0x62, 0xb8)},
                                {QPalette::HighlightedText, schrift}, {QPalette::ToolTipBase, feld},
                                {QPalette::ToolTipText, schrift}})
        p.setColor(rolle, farbe);
    return p;
}

} // namespace tad::test
