// Every export reads the sheet's values as the Calcul command (Ctrl+K) leaves them.
#pragma once

class CTableau;

namespace exporting {

// Recalculates the whole sheet, telling its listeners as Calcul does, and leaves Modif as
// it was: exporting reads the document, it does not change it.
void recalculateForExport(CTableau& sheet);

} // namespace exporting
