/*
 * Recalculates the sheet for export, then puts Modif back as it was.
 */
#include "ExportRecalculation.h"

#include "CTableau.h"

namespace exporting {

void recalculateForExport(CTableau& sheet) {
    const bool modified = sheet.Modif;
    sheet.Calcul();
    sheet.Modif = modified;
}

} // namespace exporting
