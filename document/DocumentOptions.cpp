/*
 * Copies the five option fields between a sheet and a DocumentOptions, one way in each function;
 * the braced list in optionsOf must follow the struct's field order.
 */
#include "DocumentOptions.h"

#include "CTableau.h"

namespace docops {

DocumentOptions optionsOf(const CTableau& sheet) {
    return {sheet.LargColonnes, sheet.HautRangees, sheet.AffContour, sheet.AffSurface,
            sheet.AffSurfGris};
}

void putOptions(CTableau& sheet, const DocumentOptions& options) {
    sheet.LargColonnes = options.largColonnes;
    sheet.HautRangees = options.hautRangees;
    sheet.AffContour = options.affContour;
    sheet.AffSurface = options.affSurface;
    sheet.AffSurfGris = options.affSurfGris;
}

} // namespace docops
