// A cell's name as the headers of the sheet show it: column letters, then the row.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace cellname {

// "A1", "Z9", "AA10", "AZ3", "BA3" …; empty when the row or column is below 1.
QByteArray of(std::int64_t row, std::int64_t column);
// The same as a text, for what the user reads.
QString text(std::int64_t row, std::int64_t column);

} // namespace cellname
