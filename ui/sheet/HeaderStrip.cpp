/*
 * Paints column or row headings beside the grid from the count, step and scroll that the window
 * sets.
 */
#include "HeaderStrip.h"

#include "SheetPainting.h"

#include <QPainter>

HeaderStrip::HeaderStrip(Axis stripAxis, QWidget* parent) : QWidget(parent), axis(stripAxis) {
    // Clicking a strip never takes the keyboard focus.
    setFocusPolicy(Qt::NoFocus);
}

void HeaderStrip::init(std::int64_t newCount, std::int64_t newStep) {
    count = newCount;
    step = newStep;
    scroll = 0;
}

void HeaderStrip::paintEvent(QPaintEvent*) {
    QPainter g(this);
    if (axis == Axis::Columns)
        paintColumnTitles(g, count, scroll, step, size());
    else
        paintRowTitles(g, count, scroll, step, size());
}
