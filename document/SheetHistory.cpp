#include "SheetHistory.h"

#include "CCellule.h"
#include "CTableau.h"

#include <QUndoStack>
#include <cstring>

namespace sheethistory {

namespace {

using Position = Snapshot::Position;
using SheetFields = Snapshot::SheetFields;

Position positionState(std::int64_t index, std::shared_ptr<CCellule> cell) {
    Position state;
    state.index = index;
    if (cell) {
        state.nom = cell->Nom;
        state.text = cell->Text;
        state.values = cell->ValNum;
        state.calculated = cell->bCalcul;
        state.inError = cell->bError;
    }
    state.cell = std::move(cell);
    return state;
}

// Values compared bit for bit: a NaN that stays a NaN is no change.
bool sameValues(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

// The position still holds what the snapshot took of it: the same cell object (or none),
// with the same fields.
bool stillHolds(const Position& then, const CCellule* cell) {
    if (then.cell.get() != cell)
        return false;
    return !cell || (then.nom == cell->Nom && then.text == cell->Text &&
                     sameValues(then.values, cell->ValNum) && then.calculated == cell->bCalcul &&
                     then.inError == cell->bError);
}

SheetFields fieldsOf(const CTableau& sheet) {
    return {sheet.bCalcul, docops::optionsOf(sheet)};
}

// One position before and after a step.
struct Change {
    Position before;
    Position after;
};

class SheetStep final : public QUndoCommand {
public:
    SheetStep(CTableau& sheet, std::int64_t columns, std::vector<Change> changes,
              SheetFields before, SheetFields after, const QString& name)
        : QUndoCommand(name), sheet(sheet), columns(columns), changes(std::move(changes)),
          fieldsBefore(before), fieldsAfter(after) {}

    void undo() override {
        for (const Change& change : changes)
            put(change.before);
        putFields(fieldsBefore);
    }
    void redo() override {
        // The operation applied itself before its step was pushed.
        if (firstRedo) {
            firstRedo = false;
            return;
        }
        for (const Change& change : changes)
            put(change.after);
        putFields(fieldsAfter);
    }

private:
    void put(const Position& state) {
        sheet.setCell(state.index / columns + 1, state.index % columns + 1, state.cell);
        if (!state.cell)
            return;
        state.cell->Nom = state.nom;
        state.cell->Text = state.text;
        state.cell->ValNum = state.values;
        state.cell->bCalcul = state.calculated;
        state.cell->bError = state.inError;
    }
    void putFields(const SheetFields& fields) {
        sheet.bCalcul = fields.calculated;
        docops::putOptions(sheet, fields.options);
    }

    CTableau& sheet;
    std::int64_t columns;
    std::vector<Change> changes;
    SheetFields fieldsBefore;
    SheetFields fieldsAfter;
    bool firstRedo = true;
};

void afterMove(CTableau& sheet) {
    sheet.Modif = !sheet.undoStack().isClean();
    sheet.notifyChanged();
}

} // namespace

Snapshot::Snapshot(const CTableau& sheet) : rows(sheet.NbRangees), columns(sheet.NbColonnes) {
    fields = fieldsOf(sheet);
    for (std::int64_t row = 1; row <= rows; ++row) {
        for (std::int64_t column = 1; column <= columns; ++column) {
            if (auto cell = sheet.cell(row, column))
                positions.push_back(positionState((row - 1) * columns + column - 1, cell));
        }
    }
}

void recordStep(CTableau& sheet, const Snapshot& before, const QString& name) {
    // The operations never resize the sheet; a step across sizes could not be put back.
    if (sheet.NbRangees != before.rows || sheet.NbColonnes != before.columns)
        return;
    std::vector<Change> changes;
    auto previous = before.positions.begin();
    const std::int64_t count = before.rows * before.columns;
    for (std::int64_t index = 0; index < count; ++index) {
        const std::int64_t row = index / before.columns + 1;
        const std::int64_t column = index % before.columns + 1;
        // Compared in place: only a position that changed is copied into the step.
        const CCellule* cell = sheet.borrowCell(row, column);
        const bool wasFilled = previous != before.positions.end() && previous->index == index;
        if (!cell && !wasFilled)
            continue;
        const Position* then = wasFilled ? &*previous++ : nullptr;
        if (then && stillHolds(*then, cell))
            continue;
        changes.push_back({then ? *then : positionState(index, nullptr),
                           positionState(index, sheet.cell(row, column))});
    }
    // The sheet's calculated flag alone is no change the user could undo (cutting an empty
    // position lowers it); it is recorded with the steps that change something else.
    const SheetFields fieldsNow = fieldsOf(sheet);
    if (changes.empty() && fieldsNow.options == before.fields.options)
        return;
    sheet.undoStack().push(
        new SheetStep(sheet, before.columns, std::move(changes), before.fields, fieldsNow, name));
}

void undo(CTableau& sheet) {
    if (!sheet.undoStack().canUndo())
        return;
    sheet.undoStack().undo();
    afterMove(sheet);
}

void redo(CTableau& sheet) {
    if (!sheet.undoStack().canRedo())
        return;
    sheet.undoStack().redo();
    afterMove(sheet);
}

bool canUndo(CTableau& sheet) {
    return sheet.undoStack().canUndo();
}

bool canRedo(CTableau& sheet) {
    return sheet.undoStack().canRedo();
}

QString undoName(CTableau& sheet) {
    return sheet.undoStack().undoText();
}

QString redoName(CTableau& sheet) {
    return sheet.undoStack().redoText();
}

void markSaved(CTableau& sheet) {
    sheet.undoStack().setClean();
}

} // namespace sheethistory
