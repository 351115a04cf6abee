// How a number cell's value reads in the grid: the pattern "-#####.000" — three decimals,
// rounded; integer digits only as many as needed (none for 0); a minus sign only in front
// of a negative value.
#pragma once

#include <QString>

// Values that round to zero read ".000", whatever their sign. Infinities read "inf" and
// "-inf", a value that is not a number "nan".
QString formatCellNumber(double value, const QString& decimalSeparator);
// The same with the decimal separator of the user's locale.
QString formatCellNumber(double value);
