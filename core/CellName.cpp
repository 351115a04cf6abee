#include "CellName.h"

#include <algorithm>

namespace cellname {

QByteArray of(std::int64_t row, std::int64_t column) {
    if (row < 1 || column < 1)
        return {};
    // Letters count from A = 1 with no zero digit: Z is 26, AA is 27.
    QByteArray letters;
    for (std::int64_t rest = column; rest > 0; rest = (rest - 1) / 26)
        letters.append(char('A' + (rest - 1) % 26));
    std::reverse(letters.begin(), letters.end());
    return letters + QByteArray::number(row);
}

QString text(std::int64_t row, std::int64_t column) {
    return QString::fromLatin1(of(row, column));
}

} // namespace cellname
