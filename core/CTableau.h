// The sheet: a grid of NbRangees x NbColonnes cells, the current cell, the grid geometry,
// the document's display options, its file and the name it is shown by. Rows and columns
// are counted from 1; a position outside the sheet holds nothing and accepts nothing.
#pragma once

#include "CellValueSource.h"
#include "SheetLimits.h"
#include "ValeursMinMax.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CCellule;
class QUndoStack;

// Final: a sheet is destroyed as a CTableau, never through CellValueSource (which has no
// virtual destructor), and an evaluator made for a sheet reads its size without a virtual call.
class CTableau final : public CellValueSource {
public:
    CTableau();
    ~CTableau();
    // A sheet is shared, never copied: a copy would carry the listeners of its windows.
    CTableau(const CTableau&) = delete;
    CTableau& operator=(const CTableau&) = delete;
    CTableau(CTableau&&) noexcept;
    CTableau& operator=(CTableau&&) noexcept;

    std::int64_t NbColonnes = 0;
    std::int64_t NbRangees = 0;
    std::int64_t Xpos = 0;
    std::int64_t Ypos = 0;
    std::int64_t xCell = 0; // column of the current cell; 0: none
    std::int64_t yCell = 0; // row of the current cell; 0: none
    bool Modif = false;
    bool bCalcul = false;
    std::int64_t SensLectHori = 1;
    std::int64_t SensLectVerti = 1;
    std::int64_t AffContour = 1;
    std::int64_t AffSurface = 1;
    std::int64_t AffSurfGris = 1;
    std::int64_t LargColonnes = 0;
    std::int64_t HautRangees = 0;

    // The document's file; empty for a document never saved.
    QString documentPath;
    // The name windows show for the document: its file name, or "Sans Titre".
    QString displayName() const;
    // The document's undo history. Only the document operations (document/) push steps.
    QUndoStack& undoStack();

    // Gives the sheet its size and geometry, empties it and makes A1 current.
    // Negative counts, or counts beyond limits::MaxSide, give a sheet with no positions.
    void InitTableau(std::int64_t nbRangees, std::int64_t nbColonnes, std::int64_t hautRangees,
                     std::int64_t largColonnes);

    // Move the current cell, wrapping at the edges of the sheet. Nothing moves when the
    // current cell is outside the sheet (a sheet with no positions).
    void NextColonne();
    void NextRangee();
    void PrecColonne();
    void PrecRangee();

    // The bounds of the solids, widened from the origin by each solid in reading order; a
    // solid with a bound that is not finite adds nothing. Nothing is kept: every caller
    // takes the bounds of the sheet as it is now.
    ValeursMinMax ScanMinMax() const;
    // Those bounds and the box of the solids alone, from the same solids.
    SceneExtents ScanExtents() const;

    bool contains(std::int64_t row, std::int64_t column) const;
    // The cell at (row, column), or null for an empty position or one outside the sheet.
    std::shared_ptr<CCellule> cell(std::int64_t row, std::int64_t column) const;
    // Stores a cell (null empties the position). False, with nothing changed, outside the sheet.
    bool setCell(std::int64_t row, std::int64_t column, std::shared_ptr<CCellule> content);

    bool hasCurrentCell() const { return contains(yCell, xCell); }
    // The current cell, or null when it is empty or outside the sheet.
    std::shared_ptr<CCellule> currentCell() const { return cell(yCell, xCell); }
    // Stores at the current cell; false, with nothing changed, when it is outside the sheet.
    bool setCurrentCell(std::shared_ptr<CCellule> content) {
        return setCell(yCell, xCell, std::move(content));
    }

    // Formulas. The error flag is set when the formula fails; the value is then meaningless
    // and callers use 0. Evaluation never changes the sheet and never allocates for a
    // formula: every token is a view into the formula text.
    double EvalExpNum(QStringView text, bool& error) const;
    // One plain operand: a number, a reference such as AA10 (letters, then digits), or pi.
    // Spaces are ignored, as everywhere in a formula.
    double EvalBlocElem(QStringView token, bool& error) const;
    // The value a reference reads at (row, column), both counted from 1.
    double LectureCellule(std::int64_t row, std::int64_t column, bool& error) const override;
    // With position just after an opening "(": the inside of the group, and position past
    // its closing ")". A group never closed runs to the end of the text.
    static QStringView LectureParent(QStringView text, std::int64_t& position);
    // With position on the first letter of a function's name: the call up to, not including,
    // the ")" that closes its first "(", and position past that ")". Without a "(" it runs
    // to the end.
    static QStringView LectureFonction(QStringView text, std::int64_t& position);
    // A call as LectureFonction extracts it, such as "sin(30" or "sqrt (2".
    double EvalFonction(QStringView call, bool& error) const;

    // Recalculation. CalculCell evaluates every parameter of the cell at (row, column),
    // stores the values and sets its flags; true when at least one parameter failed.
    bool CalculCell(std::int64_t row, std::int64_t column);
    // Passes over the whole sheet in reading order until one pass has no failure, six
    // passes at most, then tells the listeners. Returns the number of passes made.
    int Calcul();

    // Turns text typed for the current cell into its content: a number cell with the text
    // as formula when it starts with "=" or a digit, otherwise a text cell with the text as
    // name; on a solid a non-numeric text only renames it. Does not recalculate.
    // False, with nothing changed, for a text longer than a document can hold (255 bytes
    // of UTF-8); true otherwise, also when there is no current cell and nothing changes.
    bool ValidEdit(const QString& entry);

    // Listeners told when the sheet's values changed as a whole (the end of Calcul), so a
    // view can repaint. A listener may remove itself or others while being told.
    using ChangeListener = std::function<void()>;
    std::uint64_t addChangeListener(ChangeListener listener);
    void removeChangeListener(std::uint64_t id);
    void notifyChanged() const;

    // The cell at (row, column) without taking a share of it, for the hot loops of the
    // evaluator and recalculation; null when empty or outside the sheet. The pointer is
    // good only until the position is next written or the sheet resized.
    CCellule* borrowCell(std::int64_t row, std::int64_t column) const;

private:
    // The positions a reference may read: those stored, which NbRangees and NbColonnes
    // overstate for a sheet given an impossible size.
    std::int64_t rowCount() const override { return storedRows; }
    std::int64_t columnCount() const override { return storedColumns; }

    std::unique_ptr<QUndoStack> history;
    std::vector<std::pair<std::uint64_t, ChangeListener>> changeListeners;
    std::uint64_t lastListenerId = 0;

    // The one place that indexes Data: null outside the sheet.
    std::shared_ptr<CCellule>* slot(std::int64_t row, std::int64_t column);
    const std::shared_ptr<CCellule>* slot(std::int64_t row, std::int64_t column) const;

    std::vector<std::shared_ptr<CCellule>> Data; // row-major, exactly NbRangees x NbColonnes
    std::int64_t storedRows = 0;
    std::int64_t storedColumns = 0;
};
