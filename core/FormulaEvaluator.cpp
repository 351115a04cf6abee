// The formula language: sums of products of operands, where an operand is a number, a
// reference, a parenthesised group or a sine call. A single left-to-right scan; groups and
// calls are views into the formula and are evaluated recursively.
#include "CCellule.h"
#include "CTableau.h"
#include "NumberText.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {
// Groups and calls nested deeper than this are an error, so that no formula, however
// deep, can exhaust the stack.
constexpr int kMaxNesting = 256;

// A number of up to 15 digits with at most one separator, read while it is scanned. Its
// digits make an exact integer and the fraction an exact power of ten, so one division
// gives the nearest double, as the full reading would.
class ShortNumber {
public:
    void add(char16_t c) {
        if (c >= u'0' && c <= u'9' && digits < kExactDigits) {
            mantissa = mantissa * 10 + (c - u'0');
            ++digits;
            fractionDigits += separatorSeen;
        } else if ((c == u'.' || c == u',') && !separatorSeen) {
            separatorSeen = true;
        } else {
            digits = kNotShort;
        }
    }
    bool isShort() const { return digits <= kExactDigits; }
    double value() const { return static_cast<double>(mantissa) / kPowersOfTen[fractionDigits]; }

private:
    static constexpr int kExactDigits = 15;
    static constexpr int kNotShort = kExactDigits + 1;
    static constexpr std::array<double, kExactDigits + 1> kPowersOfTen = {
        1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

    std::uint64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = 0;
    bool separatorSeen = false;
};

// Angles are degrees everywhere in this program, the sine's argument included.
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

bool isChar(QStringView text, qsizetype p, char16_t wanted) {
    return p < text.size() && text[p].unicode() == wanted;
}

// The function name is matched in any letter case: SIN(30) and sin(30) are the same call.
bool startsWithSin(QStringView text, qsizetype p) {
    if (text.size() - p < 3)
        return false;
    return (text[p].unicode() | 0x20) == u's' && (text[p + 1].unicode() | 0x20) == u'i' &&
           (text[p + 2].unicode() | 0x20) == u'n';
}

// Scans a parenthesised run from p with the given depth, stopping at the ")" that brings
// the depth to 0 (excluded) or at the end. p ends past that ")".
QStringView readBalanced(QStringView text, std::int64_t& position, int depth) {
    const qsizetype start = position;
    qsizetype p = position;
    const qsizetype end = text.size();
    while (p < end) {
        const char16_t c = text[p].unicode();
        ++p;
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
            if (depth == 0) {
                position = p;
                return text.sliced(start, p - 1 - start);
            }
        }
    }
    position = p;
    return text.sliced(start, p - start);
}

enum class OperandForm { Plain, Group, Call };
} // namespace

QStringView CTableau::LectureParent(QStringView text, std::int64_t& position) {
    return readBalanced(text, position, 1);
}

QStringView CTableau::LectureFonction(QStringView text, std::int64_t& position) {
    return readBalanced(text, position, 0);
}

double CTableau::EvalExpNum(QStringView text, bool& error) const {
    return evaluateFormula(text, error, 0);
}

double CTableau::EvalFonction(QStringView call, bool& error) const {
    return evaluateCall(call, error, 1);
}

double CTableau::evaluateFormula(QStringView text, bool& error, int depth) const {
    error = false;
    double sum = 0.0;
    double term = 1.0;
    double sign = 1.0;
    bool divide = false;
    bool atStart = true;
    qsizetype p = 0;
    const qsizetype end = text.size();

    for (;;) {
        // Operand. A plain operand is the run of characters from its first to its last,
        // spaces included (they are skipped when it is read). A group or a call replaces
        // whatever the operand had gathered before it, so 2(3) is 3.
        OperandForm form = OperandForm::Plain;
        QStringView inner;
        qsizetype plainBegin = -1;
        qsizetype plainEnd = -1;
        // Numbers of up to 15 digits, the most common operand, are read on the way;
        // anything else is handed to EvalBlocElem.
        ShortNumber number;
        bool operandDone = false;
        while (!operandDone) {
            if (startsWithSin(text, p)) {
                std::int64_t position = p;
                inner = LectureFonction(text, position);
                p = position;
                form = OperandForm::Call;
                break;
            }
            if (p >= end)
                break;
            const char16_t c = text[p].unicode();
            switch (c) {
            case u'(': {
                atStart = false;
                std::int64_t position = p + 1;
                inner = LectureParent(text, position);
                p = position;
                form = OperandForm::Group;
                operandDone = true;
                break;
            }
            case u')':
                error = true;
                return 0.0;
            case u' ':
                ++p;
                break;
            case u'-':
            case u'+':
                // A sign is taken only before the first operand; anywhere else it ends
                // the operand (empty if nothing came yet) and acts as the next operator.
                if (!atStart) {
                    operandDone = true;
                    break;
                }
                sign = c == u'-' ? -1.0 : 1.0;
                atStart = false;
                ++p;
                break;
            case u'*':
            case u'/':
                operandDone = true;
                break;
            default:
                if (plainBegin < 0)
                    plainBegin = p;
                number.add(c);
                ++p;
                plainEnd = p;
                atStart = false;
                break;
            }
        }
        // Once the first operand has been read, empty or a call included, no sign is
        // taken any more: 2*-3 and sin(30)*-2 both end an empty operand at the "-".
        atStart = false;

        double value = 0.0;
        switch (form) {
        case OperandForm::Plain:
            if (plainBegin < 0)
                value = 0.0;
            else if (number.isShort())
                value = number.value();
            else
                value = EvalBlocElem(text.sliced(plainBegin, plainEnd - plainBegin), error);
            break;
        case OperandForm::Group:
            value = depth >= kMaxNesting ? (error = true, 0.0)
                                         : evaluateFormula(inner, error, depth + 1);
            break;
        case OperandForm::Call:
            value =
                depth >= kMaxNesting ? (error = true, 0.0) : evaluateCall(inner, error, depth + 1);
            break;
        }
        if (error)
            return 0.0;

        // Division multiplies by pow(value, -1): 1/0 is an infinity, 0/0 not a number.
        term = sign * term * (divide ? 1.0 / value : value);

        // Operator.
        for (;;) {
            if (p >= end) {
                sum += term;
                return sum;
            }
            const char16_t c = text[p].unicode();
            ++p;
            if (c == u' ')
                continue;
            if (c == u'-' || c == u'+') {
                sum += term;
                term = 1.0;
                sign = c == u'-' ? -1.0 : 1.0;
                divide = false;
                break;
            }
            if (c == u'*' || c == u'/') {
                sign = 1.0;
                divide = c == u'/';
                break;
            }
            // Only a group or a call can be followed by something else: (2)3, (2)(3).
            error = true;
            return 0.0;
        }
    }
}

double CTableau::EvalBlocElem(QStringView token, bool& error) const {
    error = false;
    if (Module1::Caractere(token))
        return evaluateReference(token, error);
    double value = 0.0;
    if (!Module1::readFloat(token, value)) {
        error = true;
        return 0.0;
    }
    return value;
}

double CTableau::evaluateReference(QStringView token, bool& error) const {
    // Letters give the column (A = 1 … Z = 26, AA = 27), digits the row; nothing else may
    // follow. A reference outside the sheet, however many letters or digits it has, is an
    // error: the bounds are checked as the numbers grow, so they cannot overflow.
    const std::int64_t lastColumn = storedColumns;
    const std::int64_t lastRow = storedRows;
    std::int64_t column = 0;
    std::int64_t row = 0;
    bool digitSeen = false;
    for (const QChar c : token) {
        const char16_t u = c.unicode();
        if (u == u' ')
            continue;
        if (!digitSeen && Module1::Caractere(c)) {
            const int letter = (u | 0x20) - u'a' + 1;
            if (column > (lastColumn - letter) / 26) {
                error = true;
                return 0.0;
            }
            column = column * 26 + letter;
        } else if (Module1::Chiffre(c)) {
            digitSeen = true;
            const int digit = u - u'0';
            if (row > (lastRow - digit) / 10) {
                error = true;
                return 0.0;
            }
            row = row * 10 + digit;
        } else {
            error = true;
            return 0.0;
        }
    }
    if (!digitSeen) {
        error = true;
        return 0.0;
    }
    return LectureCellule(row, column, error);
}

double CTableau::LectureCellule(std::int64_t row, std::int64_t column, bool& error) const {
    error = false;
    const auto* position = slot(row, column);
    if (!position) {
        error = true;
        return 0.0;
    }
    const CCellule* content = position->get();
    // Text cells, solids and empty positions read as 0.
    if (!content || content->Type != kind::Number)
        return 0.0;
    // A number cell not calculated, or in error, cannot be read yet: the failure makes
    // recalculation try another pass.
    if (!content->bCalcul) {
        error = true;
        return 0.0;
    }
    return content->ValNum.empty() ? 0.0 : content->ValNum.front();
}

double CTableau::evaluateCall(QStringView call, bool& error, int depth) const {
    // The only function is the sine, in degrees. Between its name and the "(" only spaces
    // may stand; a call without "(" (sin, sin30) is an error.
    error = false;
    if (!startsWithSin(call, 0)) {
        error = true;
        return 0.0;
    }
    qsizetype p = 3;
    while (isChar(call, p, u' '))
        ++p;
    if (!isChar(call, p, u'(')) {
        error = true;
        return 0.0;
    }
    const double degrees = evaluateFormula(call.sliced(p + 1), error, depth);
    if (error)
        return 0.0;
    return std::sin(degrees * kRadiansPerDegree);
}
