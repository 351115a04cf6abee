/*
 * Places each control in the current window size by keeping its distances, as designed in a 400 x
 * 400 window, to the edges it is anchored to. ValidationSquare is a focusless widget that hands
 * each press to its callback.
 */
#include "SheetWindowLayout.h"

#include <QMouseEvent>
#include <algorithm>

namespace sheetlayout {

namespace {
// The design window's width and height alike.
constexpr int designSize = 400;
}

QRect placed(const Placement& p, QSize area) {
    int left = p.left;
    int width = p.width;
    if ((p.anchors & Left) && (p.anchors & Right))
        width = area.width() - p.left - (designSize - p.left - p.width);
    else if (p.anchors & Right)
        left = area.width() - (designSize - p.left);
    int top = p.top;
    int height = p.height;
    if ((p.anchors & Top) && (p.anchors & Bottom))
        height = area.height() - p.top - (designSize - p.top - p.height);
    else if (p.anchors & Bottom)
        top = area.height() - (designSize - p.top);
    // An area smaller than the margins gives a zero width or height rather than a negative one.
    return QRect(left, top, std::max(width, 0), std::max(height, 0));
}

} // namespace sheetlayout

ValidationSquare::ValidationSquare(QWidget* parent, std::function<void()> clicked)
    : QWidget(parent), onClick(std::move(clicked)) {
    setFocusPolicy(Qt::NoFocus);
}

void ValidationSquare::mousePressEvent(QMouseEvent* event) {
    onClick();
    // Ignored after the callback, so the press also reaches the parent widget.
    event->ignore();
}
