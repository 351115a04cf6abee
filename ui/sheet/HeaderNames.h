// Names of the columns (A … Z, AA …) and rows (1, 2 …), each computed from the one before.
#pragma once

#include <QString>

// The column name after the given one: "@" gives "A", "Z" gives "AA", "AZ" gives "BA".
QString TitreColPlus(const QString& name);
// The row label after the given one: the label as a number, plus one, without decimals.
QString TitreRangeePlus(const QString& label);
