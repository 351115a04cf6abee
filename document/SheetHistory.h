// The undo history of a document: each document operation becomes one step that records,
// as a difference, exactly what the operation and its own recalculation changed (the cells
// put in or taken out of positions, the texts, values and flags of the cells, the sheet's
// calculated flag and options). Undo and redo put those records back; they recalculate
// nothing.
#pragma once

#include "DocumentOptions.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class CCellule;
class CTableau;

namespace sheethistory {

// What a sheet holds before an operation, kept to tell what the operation changed.
class Snapshot {
public:
    explicit Snapshot(const CTableau& sheet);

    // The state of one position: the cell there (null: empty) and the fields of that cell
    // an operation may change in place.
    struct Position {
        std::int64_t index = 0; // row-major, from 0
        std::shared_ptr<CCellule> cell;
        QString nom;
        QStringList text;
        std::vector<double> values;
        bool calculated = false;
        bool inError = false;
    };
    // The sheet's own fields an operation may change.
    struct SheetFields {
        bool calculated = false;
        docops::DocumentOptions options;
    };

    std::int64_t rows = 0;
    std::int64_t columns = 0;
    std::vector<Position> positions; // the filled ones, in reading order
    SheetFields fields;
};

// Pushes the step that leads from the snapshot to the sheet as it is now, named for the
// menu ("la saisie en B3"); nothing when nothing changed. The step is already applied:
// pushing it does not apply it again.
void recordStep(CTableau& sheet, const Snapshot& before, const QString& name);

// Undoes or redoes one step, then Modif follows the history's clean state and the
// listeners are told. Nothing when there is no step to undo or redo.
void undo(CTableau& sheet);
void redo(CTableau& sheet);
bool canUndo(CTableau& sheet);
bool canRedo(CTableau& sheet);
// The name of the step undo or redo would apply; empty when none.
QString undoName(CTableau& sheet);
QString redoName(CTableau& sheet);

// The document as it is now is the one on disk: undoing or redoing back to this step makes
// it unmodified again. The history is kept.
void markSaved(CTableau& sheet);

} // namespace sheethistory
