/*
 * Prints the magnitude with three rounded decimals, drops a leading zero, swaps in the separator
 * and adds a minus unless the rounded text is zero.
 */
#include "NumberFormat.h"

#include <QLocale>
#include <cmath>

QString formatCellNumber(double value, const QString& decimalSeparator) {
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");

    QString digits = QString::number(std::fabs(value), 'f', 3); // "0.500", "123456.789"
    const bool roundsToZero = digits == QLatin1String("0.000");
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    // The point always sits four units from the end: index 0 in ".500", 3 in "123.456".
    digits.replace(digits.size() - 4, 1, decimalSeparator);
    if (value < 0 && !roundsToZero)
        digits.prepend(QLatin1Char('-'));
    return digits;
}

QString formatCellNumber(double value) {
    return formatCellNumber(value, QLocale().decimalPoint());
}
