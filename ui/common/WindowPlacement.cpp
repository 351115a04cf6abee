/*
 * Turns stored preference values into a window rectangle and back again. placeWindow narrows each
 * value with toInt, then passes the rectangle through keptOnScreen, which cascadedFrom also ends
 * with. keptOnScreen uses the first screen whose available area meets a 40×20 patch at the
 * rectangle's top left.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {
int toInt(std::int64_t value) {
    // Each 64-bit value is clamped to ±16,777,216 (1 << 24) before it is narrowed, so
    // 5,000,000,000 becomes 16,777,216 instead of wrapping.
    return static_cast<int>(std::clamp<std::int64_t>(value, -(1 << 24), 1 << 24));
}
} // namespace

QRect keptOnScreen(const QRect& wanted) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return wanted;
    // The corner where the title bar starts must be on a screen to be grabbed.
    const QRect corner(wanted.topLeft(), QSize(40, 20));
    // When no screen lies under the corner, the primary screen is used. A wanted (3000, 100, 800,
    // 600) on a single 1920×1080 screen ends up 800×600 at that screen's available top left.
    QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    bool cornerVisible = false;
    for (const QScreen* screen : screens) {
        if (screen->availableGeometry().intersects(corner)) {
            area = screen->availableGeometry();
            cornerVisible = true;
            break;
        }
    }
    QRect placed = wanted;
    // When the corner is visible only the size is bounded, so the window can still reach past the
    // screen's right or bottom edge.
    placed.setSize(placed.size().boundedTo(area.size()));
    if (!cornerVisible)
        placed.moveTopLeft(area.topLeft());
    return placed;
}

QRect cascadedFrom(const QRect& front, QSize size) {
    // About a title bar's height: each window's title stays visible above the next.
    constexpr int step = 28;
    QRect area = QGuiApplication::primaryScreen()
                     ? QGuiApplication::primaryScreen()->availableGeometry()
                     : QRect();
    if (const QScreen* screen = QGuiApplication::screenAt(front.center()))
        area = screen->availableGeometry();
    // A front window at (100, 100) gives (128, 128). If that would leave the area, the window goes
    // 28 pixels in from the area's top left instead; an empty area, with no screen at all, skips
    // this check.
    QRect next(front.topLeft() + QPoint(step, step), size);
    if (!area.isEmpty() && !area.contains(next))
        next.moveTopLeft(area.topLeft() + QPoint(step, step));
    return keptOnScreen(next);
}

void placeWindow(QWidget& window, std::int64_t left, std::int64_t top, std::int64_t width,
                 std::int64_t height) {
    window.setGeometry(keptOnScreen(QRect(toInt(left), toInt(top), toInt(width), toInt(height))));
}

void storeWindowGeometry(const QWidget& window, std::int64_t& left, std::int64_t& top,
                         std::int64_t& width, std::int64_t& height) {
    const QRect area = window.geometry();
    left = area.left();
    top = area.top();
    width = area.width();
    height = area.height();
}
