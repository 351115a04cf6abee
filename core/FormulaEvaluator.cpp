// The formula language: sums of products of operands, where an operand is a number, a
// reference, a parenthesised group or a sine call. A single left-to-right scan; groups and
// calls are views into the formula and are evaluated recursively.
#include "CCellule.h"
#include "CTableau.h"
#include "NumberText.h"

#include <algorithm>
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
    double value() const {
        const auto whole = static_cast<double>(mantissa);
        return fractionDigits == 0 ? whole : whole / kPowersOfTen[fractionDigits];
    }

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

// The characters that end or shape an operand: " ", "(", ")", "*", "+", "-", "/".
constexpr bool isScannerSymbol(char16_t c) {
    constexpr unsigned kSymbolsFromSpace =
        1u << (u' ' - u' ') | 1u << (u'(' - u' ') | 1u << (u')' - u' ') | 1u << (u'*' - u' ') |
        1u << (u'+' - u' ') | 1u << (u'-' - u' ') | 1u << (u'/' - u' ');
    return c >= u' ' && c <= u'/' && ((kSymbolsFromSpace >> (c - u' ')) & 1u) != 0;
}

// The function name is matched in any letter case: SIN(30) and sin(30) are the same call.
// p must be inside the text.
inline bool startsWithSin(QStringView text, qsizetype p) {
    return (text[p].unicode() | 0x20) == u's' && text.size() - p >= 3 &&
           (text[p + 1].unicode() | 0x20) == u'i' && (text[p + 2].unicode() | 0x20) == u'n';
}

// Scans a parenthesised run from p with the given depth, stopping at the ")" that brings
// the depth to 0 (excluded) or at the end. p ends past that ")".
QStringView readBalanced(QStringView text, std::int64_t& position, int depth) {
    position = std::clamp<std::int64_t>(position, 0, text.size());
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

// A reference read one character at a time: letters give the column (A = 1 … Z = 26,
// AA = 27), then digits the row, and nothing else may follow. The bounds of the sheet are
// checked as the numbers grow, so a reference outside the sheet, however many letters or
// digits it has, is refused without overflowing.
class ReferenceReader {
public:
    // The bounds a reader keeps: the sheet's, lowered if need be so that a number at its
    // bound can take one more digit or letter without overflowing.
    struct Bounds {
        Bounds(std::int64_t rows, std::int64_t columns)
            : lastRow(std::min(rows, kLargestSafeRow)),
              lastColumn(std::min(columns, kLargestSafeColumn)) {}
        std::int64_t lastRow;
        std::int64_t lastColumn;
    };

    explicit ReferenceReader(const Bounds& bounds)
        : lastRow(bounds.lastRow), lastColumn(bounds.lastColumn) {}

    // Once a number is past its bound it stops growing: it stays past, and cannot overflow.
    void add(char16_t c) {
        if (c >= u'0' && c <= u'9') {
            digitSeen = true;
            if (row <= lastRow)
                row = row * 10 + (c - u'0');
        } else if (!digitSeen && Module1::Caractere(QChar(c))) {
            if (column <= lastColumn)
                column = column * 26 + ((c | 0x20) - u'a' + 1);
        } else {
            wellFormed = false;
        }
    }
    // At least one letter (the caller starts with one) and one digit, nothing after them,
    // and not past the sheet's last row and column.
    bool usable() const {
        return wellFormed && digitSeen && row <= lastRow && column <= lastColumn;
    }
    std::int64_t rowRead() const { return row; }
    std::int64_t columnRead() const { return column; }

private:
    std::int64_t lastRow;
    std::int64_t lastColumn;
    std::int64_t row = 0;
    std::int64_t column = 0;
    bool digitSeen = false;
    bool wellFormed = true;

    static constexpr std::int64_t kLargestSafeRow =
        (std::numeric_limits<std::int64_t>::max() - 9) / 10;
    static constexpr std::int64_t kLargestSafeColumn =
        (std::numeric_limits<std::int64_t>::max() - 26) / 26;
};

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
    const ReferenceReader::Bounds sheetBounds(storedRows, storedColumns);

    for (;;) {
        // Operand. A plain operand is the run of characters from its first to its last,
        // spaces included (they are skipped when it is read). A group or a call replaces
        // whatever the operand had gathered before it, so 2(3) is 3.
        OperandForm form = OperandForm::Plain;
        QStringView inner;
        qsizetype plainBegin = -1;
        qsizetype plainEnd = -1;
        // References and numbers of up to 15 digits, the most common operands, are read on
        // the way; other numbers are handed to EvalBlocElem.
        bool isReference = false;
        ReferenceReader reference(sheetBounds);
        ShortNumber number;
        bool operandDone = false;
        while (!operandDone && p < end) {
            const char16_t c = text[p].unicode();
            // Digits first: they are most of a formula, and never start a call.
            const bool digit = c >= u'0' && c <= u'9';
            const bool call = !digit && (c | 0x20) == u's' && startsWithSin(text, p);
            if (digit || (!call && !isScannerSymbol(c))) {
                if (plainBegin < 0) {
                    plainBegin = p;
                    isReference = Module1::Caractere(QChar(c));
                }
                if (isReference)
                    reference.add(c);
                else
                    number.add(c);
                ++p;
                plainEnd = p;
                atStart = false;
                continue;
            }
            if (call) {
                std::int64_t position = p;
                inner = LectureFonction(text, position);
                p = position;
                form = OperandForm::Call;
                break;
            }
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
                // Every symbol has its case above; nothing else comes here.
                error = true;
                return 0.0;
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
            else if (isReference)
                value = reference.usable()
                            ? LectureCellule(reference.rowRead(), reference.columnRead(), error)
                            : (error = true, 0.0);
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
        term = sign * term * (divide ? std::pow(value, -1.0) : value);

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
    while (!token.isEmpty() && token.front() == u' ')
        token = token.sliced(1);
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
    ReferenceReader reference(ReferenceReader::Bounds(storedRows, storedColumns));
    for (const QChar c : token) {
        if (c != u' ')
            reference.add(c.unicode());
    }
    if (!reference.usable()) {
        error = true;
        return 0.0;
    }
    return LectureCellule(reference.rowRead(), reference.columnRead(), error);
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
    if (call.isEmpty() || !startsWithSin(call, 0)) {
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
