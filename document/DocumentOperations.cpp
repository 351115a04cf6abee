#include "DocumentOperations.h"

#include "CCellule.h"
#include "CTableau.h"
#include "CellClipboardText.h"
#include "CellFactory.h"
#include "CellName.h"
#include "SheetHistory.h"
#include "ShortText.h"
#include "TextConstants.h"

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

// Runs an operation and records what it changed as one step of the document's history,
// named after the step (its text takes the cell's name as %1).
template <class Operation>
Outcome asStep(CTableau& sheet, const QString& name, Operation operation) {
    const sheethistory::Snapshot before(sheet);
    const Outcome outcome = operation();
    sheethistory::recordStep(sheet, before, name);
    return outcome;
}

QString currentCellStep(const CTableau& sheet, QString (*name)(const QString&)) {
    return name(QString()).arg(cellname::text(sheet.yCell, sheet.xCell));
}

// Where a cell stands in the sheet; an empty name when it is not there.
QString nameOfPosition(const CTableau& sheet, const CCellule& cell) {
    for (std::int64_t row = 1; row <= sheet.NbRangees; ++row)
        for (std::int64_t column = 1; column <= sheet.NbColonnes; ++column)
            if (sheet.borrowCell(row, column) == &cell)
                return cellname::text(row, column);
    return QString();
}

Outcome applyEntry(CTableau& sheet, const QString& entry) {
    if (!sheet.ValidEdit(entry))
        return Outcome::TooLong;
    sheet.Calcul(); // tells the listeners
    return Outcome::Done;
}

Outcome applyInsertion(CTableau& sheet, std::int64_t kindCode) {
    if (!kind::isSolid(kindCode))
        return Outcome::Nothing;
    std::shared_ptr<CCellule> solid = makeCell(kindCode);
    if (!solid)
        return Outcome::Nothing;
    return placeAndCalculate(sheet, std::move(solid));
}

Outcome applyPaste(CTableau& sheet, const QString& clipboardText) {
    if (!sheet.hasCurrentCell())
        return Outcome::Nothing;
    cellclipboard::Pasted pasted = cellclipboard::cellFrom(clipboardText);
    if (pasted.outcome == cellclipboard::PasteOutcome::TooLong)
        return Outcome::TooLong;
    return placeAndCalculate(sheet, std::move(pasted.cell));
}

Outcome applyClear(CTableau& sheet) {
    if (!sheet.setCurrentCell(nullptr))
        return Outcome::Nothing;
    markContentChanged(sheet);
    sheet.notifyChanged();
    return Outcome::Done;
}

} // namespace

Outcome setEntry(CTableau& sheet, const QString& entry) {
    return asStep(sheet, currentCellStep(sheet, mMenu::mEtapeSaisie),
                  [&] { return applyEntry(sheet, entry); });
}

Outcome insertSolid(CTableau& sheet, std::int64_t kindCode) {
    return asStep(sheet, currentCellStep(sheet, mMenu::mEtapeInsertion),
                  [&] { return applyInsertion(sheet, kindCode); });
}

Outcome pasteCell(CTableau& sheet, const QString& clipboardText) {
    return asStep(sheet, currentCellStep(sheet, mMenu::mEtapeCollage),
                  [&] { return applyPaste(sheet, clipboardText); });
}

Outcome clearCell(CTableau& sheet) {
    return asStep(sheet, currentCellStep(sheet, mMenu::mEtapeEffacement),
                  [&] { return applyClear(sheet); });
}

QString cutCell(CTableau& sheet) {
    const std::shared_ptr<CCellule> cut = sheet.currentCell();
    const QString text = cut ? cellclipboard::textOf(*cut) : QString();
    asStep(sheet, currentCellStep(sheet, mMenu::mEtapeCoupe), [&] { return applyClear(sheet); });
    return text;
}

Outcome setParameter(CTableau& sheet, CCellule& solid, std::int64_t index, const QString& text) {
    if (index < 0 || index >= solid.Text.size())
        return Outcome::Nothing;
    // A formula the document could not hold would make every later save fail.
    if (!shorttext::fits(text))
        return Outcome::TooLong;
    const QString name = mMenu::mEtapeParametre().arg(nameOfPosition(sheet, solid));
    return asStep(sheet, name, [&] {
        solid.Text[index] = text;
        markContentChanged(sheet);
        sheet.notifyChanged();
        return Outcome::Done;
    });
}

void setOptions(CTableau& sheet, const DocumentOptions& options) {
    asStep(sheet, mMenu::mEtapeOptions(), [&] {
        putOptions(sheet, options);
        sheet.Modif = true;
        sheet.notifyChanged();
        return Outcome::Done;
    });
}

void setDocumentFile(CTableau& sheet, const QString& path) {
    if (sheet.documentPath == path)
        return;
    sheet.documentPath = path;
    sheet.notifyChanged();
}

} // namespace docops
