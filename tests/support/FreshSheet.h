// What a sheet looks like right after InitTableau, whoever called it (a new window, the
// document reader): its size and geometry, A1 current, unscrolled and unmodified.
#pragma once

#include "CTableau.h"

#include <QTest>
#include <cstdint>

namespace freshsheet {

struct Size {
    std::int64_t rows;
    std::int64_t columns;
    std::int64_t rowHeight;
    std::int64_t columnWidth;
};

// Compares inside the calling test: call it through QVERIFY(freshsheet::verify(...)) so the
// caller stops at the first difference.
inline bool verify(const CTableau& sheet, const Size& size) {
    const auto same = [](std::int64_t actual, std::int64_t expected, const char* field) {
        return QTest::qCompare(actual, expected, field, "expected", __FILE__, __LINE__);
    };
    return same(sheet.NbRangees, size.rows, "NbRangees") &&
           same(sheet.NbColonnes, size.columns, "NbColonnes") &&
           same(sheet.HautRangees, size.rowHeight, "HautRangees") &&
           same(sheet.LargColonnes, size.columnWidth, "LargColonnes") &&
           same(sheet.xCell, 1, "xCell") && same(sheet.yCell, 1, "yCell") &&
           same(sheet.Xpos, 0, "Xpos") && same(sheet.Ypos, 0, "Ypos") &&
           QTest::qVerify(!sheet.Modif, "!Modif", "", __FILE__, __LINE__);
}

} // namespace freshsheet
