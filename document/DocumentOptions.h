// What the options dialog sets: the grid's geometry and the 3D view's display options, as
// the sheet holds them. Read and written here only, for the options operation and the
// history that puts them back.
#pragma once

#include <cstdint>

class CTableau;

namespace docops {

struct DocumentOptions {
    std::int64_t largColonnes = 0;
    std::int64_t hautRangees = 0;
    std::int64_t affContour = 0;
    std::int64_t affSurface = 0;
    std::int64_t affSurfGris = 0;
    bool operator==(const DocumentOptions&) const = default;
};

DocumentOptions optionsOf(const CTableau& sheet);
// Writes the options into the sheet's fields, and nothing else.
void putOptions(CTableau& sheet, const DocumentOptions& options);

} // namespace docops
