// The sheet: a grid of NbRangees x NbColonnes cells, the current cell, the grid geometry,
// the document's display options and the bounds of its solids. Rows and columns are
// counted from 1; a position outside the sheet holds nothing and accepts nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CCellule;

class CTableau {
public:
    CTableau() = default;

    std::int64_t NbColonnes = 0;
    std::int64_t NbRangees = 0;
    std::int64_t Xpos = 0;
    std::int64_t Ypos = 0;
    std::int64_t xCell = 0; // column of the current cell; 0: none
    std::int64_t yCell = 0; // row of the current cell; 0: none
    bool Modif = false;
    double Xmini = 0.0;
    double Xmaxi = 0.0;
    double Ymini = 0.0;
    double Ymaxi = 0.0;
    double Zmini = 0.0;
    double Zmaxi = 0.0;
    bool bCalcul = false;
    std::int64_t SensLectHori = 1;
    std::int64_t SensLectVerti = 1;
    std::int64_t AffContour = 1;
    std::int64_t AffSurface = 1;
    std::int64_t AffSurfGris = 1;
    std::int64_t LargColonnes = 0;
    std::int64_t HautRangees = 0;

    // Gives the sheet its size and geometry, empties it and makes A1 current.
    // Negative counts give a sheet with no positions.
    void InitTableau(std::int64_t nbRangees, std::int64_t nbColonnes, std::int64_t hautRangees,
                     std::int64_t largColonnes);

    // Move the current cell, wrapping at the edges of the sheet.
    void NextColonne();
    void NextRangee();
    void PrecColonne();
    void PrecRangee();

    // Recomputes the six bounds from the solids, starting from the origin.
    void ScanMinMax();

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

private:
    // The one place that indexes Data: null outside the sheet.
    std::shared_ptr<CCellule>* slot(std::int64_t row, std::int64_t column);
    const std::shared_ptr<CCellule>* slot(std::int64_t row, std::int64_t column) const;

    std::vector<std::shared_ptr<CCellule>> Data; // row-major, exactly NbRangees x NbColonnes
    std::int64_t storedRows = 0;
    std::int64_t storedColumns = 0;
};
