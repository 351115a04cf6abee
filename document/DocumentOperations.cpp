#include "DocumentOperations.h"

#include "CCellule.h"
#include "CTableau.h"
#include "CellClipboardText.h"
#include "CellFactory.h"
#include "ShortText.h"

namespace docops {

namespace {

// The content of the current cell changed in a way the last recalculation has not seen.
void markContentChanged(CTableau& sheet) {
    sheet.Modif = true;
    sheet.bCalcul = false;
}

// Stores a cell at the current position, calculates it alone and tells the listeners.
Outcome placeAndCalculate(CTableau& sheet, std::shared_ptr<CCellule> content) {
    if (!sheet.setCurrentCell(std::move(content)))
        return Outcome::Nothing;
    markContentChanged(sheet);
    const bool failed = sheet.CalculCell(sheet.yCell, sheet.xCell);
    sheet.notifyChanged();
    return failed ? Outcome::CalculationFailed : Outcome::Done;
}

} // namespace

Outcome setEntry(CTableau& sheet, const QString& entry) {
    if (!sheet.ValidEdit(entry))
        return Outcome::TooLong;
    sheet.Calcul(); // tells the listeners
    return Outcome::Done;
}

Outcome insertSolid(CTableau& sheet, std::int64_t kindCode) {
    if (!kind::isSolid(kindCode))
        return Outcome::Nothing;
    std::shared_ptr<CCellule> solid = makeCell(kindCode);
    if (!solid)
        return Outcome::Nothing;
    return placeAndCalculate(sheet, std::move(solid));
}

Outcome pasteCell(CTableau& sheet, const QString& clipboardText) {
    if (!sheet.hasCurrentCell())
        return Outcome::Nothing;
    cellclipboard::Pasted pasted = cellclipboard::cellFrom(clipboardText);
    if (pasted.outcome == cellclipboard::PasteOutcome::TooLong)
        return Outcome::TooLong;
    return placeAndCalculate(sheet, std::move(pasted.cell));
}

Outcome clearCell(CTableau& sheet) {
    if (!sheet.setCurrentCell(nullptr))
        return Outcome::Nothing;
    markContentChanged(sheet);
    sheet.notifyChanged();
    return Outcome::Done;
}

QString cutCell(CTableau& sheet) {
    const std::shared_ptr<CCellule> cut = sheet.currentCell();
    const QString text = cut ? cellclipboard::textOf(*cut) : QString();
    clearCell(sheet);
    return text;
}

Outcome setParameter(CTableau& sheet, CCellule& solid, std::int64_t index, const QString& text) {
    if (index < 0 || index >= solid.Text.size())
        return Outcome::Nothing;
    // A formula the document could not hold would make every later save fail.
    if (!shorttext::fits(text))
        return Outcome::TooLong;
    solid.Text[index] = text;
    markContentChanged(sheet);
    sheet.notifyChanged();
    return Outcome::Done;
}

DocumentOptions optionsOf(const CTableau& sheet) {
    return {sheet.LargColonnes, sheet.HautRangees, sheet.AffContour, sheet.AffSurface,
            sheet.AffSurfGris};
}

void setOptions(CTableau& sheet, const DocumentOptions& options) {
    sheet.LargColonnes = options.largColonnes;
    sheet.HautRangees = options.hautRangees;
    sheet.AffContour = options.affContour;
    sheet.AffSurface = options.affSurface;
    sheet.AffSurfGris = options.affSurfGris;
    sheet.Modif = true;
    sheet.notifyChanged();
}

void setDocumentFile(CTableau& sheet, const QString& path) {
    if (sheet.documentPath == path)
        return;
    sheet.documentPath = path;
    sheet.notifyChanged();
}

} // namespace docops
