// Numbers as the exported files write them: the shortest decimal text that reads back to
// the same value, with "." as decimal point whatever the locale.
#pragma once

#include <QByteArray>
#include <cstdint>

namespace exporting {

// "nan", "inf" and "-inf" for the values that are not finite.
void appendShortest(QByteArray& out, double value);
// Of a float: the text reads back to the same float.
void appendShortest(QByteArray& out, float value);
void appendInteger(QByteArray& out, std::uint64_t value);

} // namespace exporting
