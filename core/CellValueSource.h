// What a formula reads: the value at a position of a grid. The evaluator sees a sheet only
// through this, so it can be tried on any grid and cannot change the cells it reads.
#pragma once

#include <cstdint>

class CellValueSource {
public:
    // The positions that hold values: rows 1 … rowCount(), columns 1 … columnCount().
    // A reference beyond them is refused before any value is asked for.
    virtual std::int64_t rowCount() const = 0;
    virtual std::int64_t columnCount() const = 0;
    // The value a reference reads at (row, column), both counted from 1. The error flag is
    // set when there is no value to read there yet; the value is then meaningless.
    virtual double LectureCellule(std::int64_t row, std::int64_t column, bool& error) const = 0;

protected:
    // Never destroyed through this interface: a source is whatever owns the cells.
    CellValueSource() = default;
    CellValueSource(const CellValueSource&) = default;
    CellValueSource& operator=(const CellValueSource&) = default;
    ~CellValueSource() = default;
};
