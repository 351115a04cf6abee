/*
 * Holds the nine kinds in one static array, hands it out as a span and finds an entry by a linear
 * search on its code. The value kinds come first, with no command, menu text, glyph or export
 * word. Each solid's glyph is a fixed array of strokes that its entry refers to.
 */
#include "CellKinds.h"

#include "CCelCube.h"
#include "CCelCyl.h"
#include "CCelLigne.h"
#include "CCelNum.h"
#include "CCelPlan.h"
#include "CCelPt.h"
#include "CCelText.h"
#include "TextConstants.h"

#include <array>

namespace {

// A template, so that every entry can store a plain function pointer. Each call makes a new shared
// cell; the solid classes shown run Constructor() from their default constructors.
template <class Kind> std::shared_ptr<CCellule> create() {
    return std::make_shared<Kind>();
}

using enum GlyphStroke::Shape;

// Two strokes cross at (10, 10), and the disc's square, at (5, 5) with side 10, covers 5 to 15 on
// both axes, so the dot sits on the crossing.
constexpr GlyphStroke kPointGlyph[] = {
    {Line, 10, 2, 10, 18}, {Line, 2, 10, 18, 10}, {Disc, 5, 5, 10, 10}};
constexpr GlyphStroke kLineGlyph[] = {{Line, 2, 18, 18, 3}, {Line, 2, 17, 18, 2}};
constexpr GlyphStroke kPlaneXGlyph[] = {
    {Line, 2, 6, 2, 18},   {Line, 2, 18, 10, 14}, {Line, 10, 14, 10, 2}, {Line, 10, 2, 2, 6},
    {Line, 6, 10, 17, 10}, {Line, 17, 10, 12, 8}, {Line, 17, 10, 12, 12}};
constexpr GlyphStroke kPlaneYGlyph[] = {
    {Line, 2, 18, 14, 18}, {Line, 14, 18, 18, 8}, {Line, 18, 8, 6, 8}, {Line, 6, 8, 2, 18},
    {Line, 10, 14, 10, 1}, {Line, 10, 1, 8, 6},   {Line, 10, 1, 12, 6}};
constexpr GlyphStroke kPlaneZGlyph[] = {
    {Line, 2, 2, 2, 14},  {Line, 2, 14, 18, 14}, {Line, 18, 14, 18, 2}, {Line, 18, 2, 2, 2},
    {Line, 10, 8, 2, 18}, {Line, 2, 18, 7, 16},  {Line, 2, 18, 4, 13}};
constexpr GlyphStroke kBoxGlyph[] = {
    {Line, 2, 18, 14, 18}, {Line, 14, 18, 14, 8}, {Line, 14, 8, 2, 8},
    {Line, 2, 8, 2, 18},   {Line, 2, 8, 6, 2},    {Line, 6, 2, 18, 2},
    {Line, 18, 2, 14, 8},  {Line, 18, 2, 18, 14}, {Line, 18, 14, 14, 18}};
constexpr GlyphStroke kCylinderGlyph[] = {{Ellipse, 3, 2, 13, 6}, {Line, 3, 15, 6, 18},
                                          {Line, 6, 18, 12, 18},  {Line, 12, 18, 15, 15},
                                          {Line, 3, 5, 3, 15},    {Line, 15, 5, 15, 15}};

const std::array<CellKind, 9> kKinds = {{
    {kind::Text, create<CCelText>, 0, std::nullopt, nullptr, {}, ""},
    {kind::Number, create<CCelNum>, 1, std::nullopt, nullptr, {}, ""},
    {kind::Point, create<CCelPt>, 4, Command::CellulesNouveauPoint, mMenu::mNouveauPoint,
     kPointGlyph, "point"},
    {kind::Line, create<CCelLigne>, 6, Command::CellulesNouvelleLigne, mMenu::mNouvelleLigne,
     kLineGlyph, "line"},
    {kind::PlaneX, create<CCelPlanX>, 8, Command::NouveauPlanenX, mMenu::mEnX, kPlaneXGlyph,
     "plane-x"},
    {kind::PlaneY, create<CCelPlanY>, 8, Command::NouveauPlanenY, mMenu::mEnY, kPlaneYGlyph,
     "plane-y"},
    {kind::PlaneZ, create<CCelPlanZ>, 8, Command::NouveauPlanenZ, mMenu::mEnZ, kPlaneZGlyph,
     "plane-z"},
    {kind::Box, create<CCelCube>, 9, Command::CellulesNouveauCube, mMenu::mNouveauPave, kBoxGlyph,
     "box"},
    {kind::Cylinder, create<CCelCyl>, 9, Command::CellulesNouveauCylindre, mMenu::mNouveauCylindre,
     kCylinderGlyph, "cylinder"},
}};

} // namespace

std::span<const CellKind> cellKinds() {
    return kKinds;
}

// The first entry whose code matches wins. The makeCell and parameterCount callers turn a null
// result into a null cell and -1.
const CellKind* cellKind(std::int64_t code) {
    for (const CellKind& entry : kKinds) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}
