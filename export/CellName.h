// A cell's name as the headers of the sheet show it: column letters, then the row.
#pragma once

#include <QByteArray>
#include <cstdint>

namespace exporting {

// "A1", "Z9", "AA10", "AZ3", "BA3" …; empty when the row or column is below 1.
QByteArray cellName(std::int64_t row, std::int64_t column);

} // namespace exporting
