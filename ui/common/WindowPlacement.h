// Where a window opens and what it leaves behind: its geometry comes from four preference
// values and goes back into them when it closes, always the client area (QWidget::geometry)
// so that windows do not creep from one start to the next.
#pragma once

#include <QRect>
#include <cstdint>

class QWidget;

// The rectangle moved and shrunk as little as possible so that its top left corner lies on
// a screen and it fits that screen: a preference left by a screen that is gone, or a damaged
// file, never opens a window out of sight.
QRect keptOnScreen(const QRect& wanted);

// A new window's rectangle one step down and right of the window in front, with the new
// window's size; back near the top left corner of the screen when the step would take it
// off that screen.
QRect cascadedFrom(const QRect& front, QSize size);

// Opens the window at the stored place and size, kept on a screen.
void placeWindow(QWidget& window, std::int64_t left, std::int64_t top, std::int64_t width,
                 std::int64_t height);

// Stores the window's current place and size.
void storeWindowGeometry(const QWidget& window, std::int64_t& left, std::int64_t& top,
                         std::int64_t& width, std::int64_t& height);
