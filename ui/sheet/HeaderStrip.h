// A strip of headings beside the grid, scrolled with it: the column names above it, or the
// row numbers left of it.
#pragma once

#include <QWidget>
#include <cstdint>

class HeaderStrip : public QWidget {
    Q_OBJECT
public:
    enum class Axis { Columns, Rows };

    explicit HeaderStrip(Axis axis, QWidget* parent = nullptr);

    const Axis axis;
    std::int64_t count = 0;  // columns or rows of the sheet
    std::int64_t scroll = 0; // pixels scrolled along the axis
    std::int64_t step = 0;   // column width or row height

    // A new sheet size or geometry; the strip is scrolled back to its start.
    void init(std::int64_t newCount, std::int64_t newStep);

protected:
    void paintEvent(QPaintEvent* event) override;
};
