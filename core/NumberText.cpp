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

// The significant digits of a number and where its decimal point falls, gathered in a
// buffer on the stack, then converted with correct rounding.
class DecimalDigits {
public:
    void add(char digit, bool inFraction) {
        if (count == 0 && digit == '0') {
            // Leading zeros carry no digit; in the fraction they move the point.
            if (inFraction)
                --pointPosition;
            return;
        }
        if (!inFraction)
            ++pointPosition;
        if (count < kKeptDigits) {
            digits[count++] = digit;
            if (count <= kExactDigits)
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(digit - '0');
        } else if (digit != '0')
            nonZeroDropped = true;
    }

    double value() {
        if (count == 0)
            return 0.0;
        // Short numbers, the usual case: an exact mantissa times or over an exact power of
        // ten is one correctly rounded operation.
        if (count <= kExactDigits && !nonZeroDropped) {
            const std::int64_t exponent = pointPosition - count;
            if (exponent >= 0 && exponent <= kMaxExactPower)
                return static_cast<double>(mantissa) * kPowersOfTen[exponent];
            if (exponent < 0 && exponent >= -kMaxExactPower)
                return static_cast<double>(mantissa) / kPowersOfTen[-exponent];
        }
        int used = count;
        if (nonZeroDropped)
            digits[used++] = '1';
        // value = digits × 10^(pointPosition − used); the exponent is clamped far beyond
        // the range of doubles so that it stays printable.
        constexpr std::int64_t limit = 1'000'000;
        std::int64_t exponent = pointPosition - used;
        exponent = std::max(-limit, std::min(limit, exponent));
        char* end = digits.data() + used;
        *end++ = 'e';
        end = std::to_chars(end, digits.data() + digits.size(), exponent).ptr;
        double result = 0.0;
        const auto [ptr, ec] = std::from_chars(digits.data(), end, result);
        (void)ptr;
        if (ec == std::errc::result_out_of_range)
            return pointPosition > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return result;
    }

private:
    // Up to 15 digits fit a double's mantissa exactly, as do the powers of ten to 10^22.
    static constexpr int kExactDigits = 15;
    static constexpr int kMaxExactPower = 22;
    static constexpr std::array<double, kMaxExactPower + 1> kPowersOfTen = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

    // Filled only as far as count; never read beyond.
    std::array<char, kKeptDigits + 32> digits;
    std::uint64_t mantissa = 0;
    int count = 0;
    bool nonZeroDropped = false;
    // Digits of the whole part counted from the first significant digit; negative for the
    // zeros that open a fraction below 1.
    std::int64_t pointPosition = 0;
};
} // namespace

bool readFloat(QStringView text, double& value) {
    DecimalDigits digits;
    qsizetype count = 0;
    bool separatorSeen = false;
    bool negative = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            digits.add(static_cast<char>(u), separatorSeen);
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
    const double magnitude = digits.value();
    value = negative ? -magnitude : magnitude;
    return true;
}

} // namespace Module1
