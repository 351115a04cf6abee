/*
 * Handles keyboard moves and scroll arithmetic for the grid, all in the sheet's pixel units: a
 * uniform column width LargColonnes, a uniform row height HautRangees and the scroll offsets Xpos
 * and Ypos. rowsPerPage gives the page step that moveForKey uses. scrollToShow solves each axis on
 * its own with showAlong. scrollExtent and clampedScroll keep scroll bar values within int range
 * however many rows or columns the sheet has.
 */
#include "SheetMoves.h"

#include "CTableau.h"

#include <algorithm>
#include <cstdint>

namespace sheetmoves {

bool moveForKey(CTableau& sheet, int key, Qt::KeyboardModifiers modifiers,
                std::int64_t rowsPerPage) {
    // Without a current cell no key moves anything, and false lets the caller handle the key
    // itself.
    if (!sheet.hasCurrentCell())
        return false;
    switch (key) {
    case Qt::Key_Up:
        sheet.PrecRangee();
        return true;
    case Qt::Key_Down:
        sheet.NextRangee();
        return true;
    case Qt::Key_PageUp:
        // Example: yCell 5 with 20 rows per page would reach -15, so it stops at row 1.
        sheet.yCell = std::max<std::int64_t>(1, sheet.yCell - rowsPerPage);
        return true;
    case Qt::Key_PageDown:
        sheet.yCell = std::min(sheet.NbRangees, sheet.yCell + rowsPerPage);
        return true;
    case Qt::Key_Home:
        // Home without Ctrl is not handled here and returns false with nothing moved.
        if (!modifiers.testFlag(Qt::ControlModifier))
            return false;
        sheet.xCell = 1;
        sheet.yCell = 1;
        return true;
    default:
        return false;
    }
}

std::int64_t rowsPerPage(const CTableau& sheet, int canvasHeight) {
    if (sheet.HautRangees <= 0)
        return 1;
    // Integer division drops a partly shown row: a height of 250 with rows of 20 gives 12.
    return std::max<std::int64_t>(1, canvasHeight / sheet.HautRangees);
}

namespace {
// Along one axis: the least scroll that shows [start, start + length) in a window of
// `visible`, starting from `scroll`.
std::int64_t showAlong(std::int64_t scroll, std::int64_t start, std::int64_t length,
                       std::int64_t visible) {
    // The end is checked first and the start second. A cell larger than the window therefore ends
    // with its start shown. Example: scroll 0, start 500, length 80, visible 300 gives 580 - 300 =
    // 280.
    if (start + length > scroll + visible)
        scroll = start + length - visible;
    if (start < scroll)
        scroll = start;
    return std::max<std::int64_t>(0, scroll);
}
} // namespace

QPoint scrollToShow(const CTableau& sheet, std::int64_t row, std::int64_t column, QSize canvas) {
    const std::int64_t x = showAlong(sheet.Xpos, (column - 1) * sheet.LargColonnes,
                                     sheet.LargColonnes, canvas.width());
    const std::int64_t y =
        showAlong(sheet.Ypos, (row - 1) * sheet.HautRangees, sheet.HautRangees, canvas.height());
    const auto narrow = [](std::int64_t v) {
        // The 64-bit offset is clamped into int, which is what QPoint holds.
        return static_cast<int>(std::clamp<std::int64_t>(v, 0, INT32_MAX));
    };
    return QPoint(narrow(x), narrow(y));
}

int scrollExtent(std::int64_t count, std::int64_t step, int visible) {
    // Example: 100 rows of 20 in a 300-pixel canvas give 2000 - 300 = 1700. A sheet that fits
    // entirely gives 0.
    return static_cast<int>(std::clamp<std::int64_t>(count * step - visible, 0, INT32_MAX));
}

int clampedScroll(std::int64_t position, int maximum) {
    // A negative maximum is raised to 0 so that the clamp's lower bound never exceeds its upper
    // one.
    return static_cast<int>(std::clamp<std::int64_t>(position, 0, std::max(maximum, 0)));
}

} // namespace sheetmoves
