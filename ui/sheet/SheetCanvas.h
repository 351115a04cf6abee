// The grid of a sheet window (the control named Tableau): paints the sheet, turns a click
// into a current cell and wheel turns into steps, and says why a cell in error failed as
// its tooltip. It takes no keyboard focus.
#pragma once

#include "WheelSteps.h"

#include <QWidget>
#include <cstdint>
#include <memory>

class CTableau;

class SheetCanvas : public QWidget {
    Q_OBJECT
public:
    explicit SheetCanvas(std::shared_ptr<CTableau> sheet, QWidget* parent = nullptr);

    // The sheet painted, shared with its window.
    const std::shared_ptr<CTableau> sheet;

    // The cell under a point of the canvas, column and row from 1; false when the point
    // falls outside the sheet.
    bool cellAt(QPoint point, std::int64_t& column, std::int64_t& row) const;

    // The tooltip at a point of the canvas: why the cell there is in error, made now from
    // what its last calculation kept; empty over any other cell.
    QString toolTipAt(QPoint point) const;

    // Hands the cell at that position to the characteristics window when it is a solid,
    // and clears that window otherwise. The window is created for a solid only, and only
    // when mayCreatePalette is true.
    void EditCell(std::int64_t column, std::int64_t row, bool mayCreatePalette = true);

signals:
    void ClickCell(std::int64_t column, std::int64_t row);
    void MouseWheel(std::int64_t deltaX, std::int64_t deltaY);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    WheelSteps wheelSteps;
};
