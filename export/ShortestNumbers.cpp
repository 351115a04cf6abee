#include "ShortestNumbers.h"

#include <charconv>
#include <cmath>

namespace exporting {

namespace {
// Enough for any double, float or 64-bit integer in shortest form.
constexpr int kLongestText = 32;

template <class Number> void appendChars(QByteArray& out, Number value) {
    char text[kLongestText];
    const auto result = std::to_chars(text, text + kLongestText, value);
    out.append(text, result.ptr - text);
}

template <class Real> void appendReal(QByteArray& out, Real value) {
    // to_chars writes "-nan" for a NaN with its sign bit set; a NaN has no sign to show.
    if (std::isnan(value))
        out.append("nan", 3);
    else
        appendChars(out, value);
}
} // namespace

void appendShortest(QByteArray& out, double value) {
    appendReal(out, value);
}

void appendShortest(QByteArray& out, float value) {
    appendReal(out, value);
}

void appendInteger(QByteArray& out, std::uint64_t value) {
    appendChars(out, value);
}

} // namespace exporting
