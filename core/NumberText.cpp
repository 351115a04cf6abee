#include "NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace Module1 {

bool CheckFloat(QString& text) {
    QString out;
    out.reserve(text.size());
    qsizetype count = 0;
    bool separatorSeen = false;
    for (const QChar c : std::as_const(text)) {
        if (Chiffre(c)) {
            out.append(c);
            ++count;
        } else if (c == u' ') {
            continue;
        } else if (c == u'.' || c == u',') {
            if (separatorSeen)
                return false;
            separatorSeen = true;
            out.append(u',');
            ++count;
        } else if (c == u'-') {
            if (count != 0)
                return false;
            out.append(u'-');
            ++count;
        } else if (c == u'+') {
            // A "+" leaves the count alone, so more signs may follow it.
            if (count != 0)
                return false;
            out.append(u'+');
        } else {
            return false;
        }
    }
    text = out;
    return true;
}

bool CheckInt(QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : std::as_const(text)) {
        if (Chiffre(c))
            out.append(c);
        else if (c != u' ')
            return false;
    }
    text = out;
    return true;
}

namespace {
// Enough significant digits for the conversion to round exactly: beyond this many, the
// dropped digits only matter as "something non-zero follows", kept as one extra digit.
constexpr int kKeptDigits = 800;

// Up to 15 digits fit a double's mantissa exactly, as do the powers of ten to 10^22: an
// exact mantissa times or over an exact power of ten is one correctly rounded operation.
constexpr int kExactDigits = 15;
constexpr int kMaxExactPower = 22;
constexpr std::array<double, kMaxExactPower + 1> kPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The value of a number text already checked, whatever its length: its significant digits
// and the place of its decimal point, gathered on the stack, then converted with correct
// rounding. Kept out of line so that the short numbers' path stays small.
[[gnu::noinline]] double readLongDecimal(QStringView checked) {
    std::array<char, kKeptDigits + 32> digits;
    int count = 0;
    bool nonZeroDropped = false;
    // Digits of the whole part counted from the first significant digit; negative for the
    // zeros that open a fraction below 1.
    std::int64_t pointPosition = 0;
    bool inFraction = false;
    for (const QChar c : checked) {
        const char16_t u = c.unicode();
        if (u == u'.' || u == u',') {
            inFraction = true;
            continue;
        }
        if (u < u'0' || u > u'9')
            continue;
        if (count == 0 && u == u'0') {
            if (inFraction)
                --pointPosition;
            continue;
        }
        if (!inFraction)
            ++pointPosition;
        if (count < kKeptDigits)
            digits[count++] = static_cast<char>(u);
        else if (u != u'0')
            nonZeroDropped = true;
    }
    if (count == 0)
        return 0.0;
    if (nonZeroDropped)
        digits[count++] = '1';
    // value = digits × 10^(pointPosition − count); the exponent is clamped far beyond the
    // range of doubles so that it stays short.
    constexpr std::int64_t limit = 1'000'000;
    const std::int64_t exponent = std::clamp<std::int64_t>(pointPosition - count, -limit, limit);
    char* end = digits.data() + count;
    *end++ = 'e';
    end = std::to_chars(end, digits.data() + digits.size(), exponent).ptr;
    double result = 0.0;
    if (std::from_chars(digits.data(), end, result).ec == std::errc::result_out_of_range)
        return pointPosition > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return result;
}
} // namespace

bool readFloat(QStringView text, double& value) {
    // The checks of CheckFloat, reading short numbers on the way.
    std::uint64_t mantissa = 0;
    int significantDigits = 0;
    qsizetype fractionDigits = 0;
    qsizetype count = 0;
    bool separatorSeen = false;
    bool negative = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            if (mantissa != 0 || u != u'0') {
                if (++significantDigits <= kExactDigits)
                    mantissa = mantissa * 10 + (u - u'0');
            }
            if (separatorSeen)
                ++fractionDigits;
            ++count;
        } else if (u == u' ') {
            continue;
        } else if (u == u'.' || u == u',') {
            if (separatorSeen)
                return false;
            separatorSeen = true;
            ++count;
        } else if (u == u'-') {
            if (count != 0)
                return false;
            negative = true;
            ++count;
        } else if (u == u'+') {
            if (count != 0)
                return false;
        } else {
            return false;
        }
    }
    double magnitude = 0.0;
    if (significantDigits <= kExactDigits && fractionDigits <= kMaxExactPower)
        magnitude = static_cast<double>(mantissa) / kPowersOfTen[fractionDigits];
    else
        magnitude = readLongDecimal(text);
    value = negative ? -magnitude : magnitude;
    return true;
}

} // namespace Module1
