// The one table of cell kinds: for each kind code, how its cell is created, how many
// parameters it has, the command that inserts it, its glyph in the grid and the word that
// names it in exported values. The factory, the document reader and writer, the clipboard,
// the menu and the insertion commands all read this table.
#pragma once

#include "Commands.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

class CCellule;

// One stroke of a solid's 20 x 20 glyph, in pixels from the cell's top left corner.
struct GlyphStroke {
    enum class Shape {
        Line,    // from (a, b) to (c, d)
        Disc,    // a filled circle in the square at (a, b) of side c
        Ellipse, // an outline in the rectangle at (a, b) of width c and height d
    };
    Shape shape;
    int a, b, c, d;
};

struct CellKind {
    std::int32_t code;
    std::shared_ptr<CCellule> (*create)();
    std::int32_t parameterCount;
    // The menu command that puts a new cell of this kind in the current cell; none for the
    // value kinds, which are typed.
    std::optional<Command> insertCommand;
    // The text of that command's menu item; null for the value kinds.
    QString (*menuText)(const QString& language);
    // Drawn in this order; empty for the value kinds, which draw their text.
    std::span<const GlyphStroke> glyph;
    // The same in every language; empty for the value kinds, exported by their content.
    const char* exportWord;
};

// Every kind, by increasing code: text, number, then the solids.
std::span<const CellKind> cellKinds();
// The kind of that code, or null for any other code (0, the empty position, included).
const CellKind* cellKind(std::int64_t code);
