// A single left-to-right scan: an operand step, then an operator step, until the end of the
// text. Groups and calls are views into the formula and are evaluated recursively.
#include "FormulaEvaluator.h"

#include "CellValueSource.h"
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
    // The bounds must leave room for one more digit or letter: see FormulaEvaluator.
    // The bounds are the evaluator's, referred to rather than copied: an evaluator made just
    // before its formula is read would otherwise have its bounds read back, as one wide
    // load, from two narrow stores still on their way to memory, a stall longer than the
    // reading of a short formula.
    ReferenceReader(const std::int64_t& lastRow, const std::int64_t& lastColumn)
        : lastRow(lastRow), lastColumn(lastColumn) {}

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
    const std::int64_t& lastRow;
    const std::int64_t& lastColumn;
    std::int64_t row = 0;
    std::int64_t column = 0;
    bool digitSeen = false;
    bool wellFormed = true;
};

// The nearest thing to an exception here: the error flag set, and a value nobody reads.
double failed(bool& error) {
    error = true;
    return 0.0;
}

// A plain operand: the run of characters from its first to its last, spaces included (they
// are skipped when it is read). References and numbers of up to 15 digits, the most common
// operands, are read as the run is scanned; longer numbers are read from the run at the end.
class PlainOperand {
public:
    PlainOperand(const std::int64_t& lastRow, const std::int64_t& lastColumn)
        : reference(lastRow, lastColumn) {}

    // The first character decides: a letter starts a reference, anything else a number.
    void add(char16_t c, std::int64_t position) {
        if (begin < 0) {
            begin = position;
            isReference = Module1::Caractere(QChar(c));
        }
        if (isReference)
            reference.add(c);
        else
            number.add(c);
        end = position + 1;
    }

    // Nothing gathered (an operator or the end came first) reads 0.
    double read(QStringView text, const CellValueSource& source, bool& error) const {
        if (begin < 0)
            return 0.0;
        if (isReference)
            return reference.usable()
                       ? source.LectureCellule(reference.rowRead(), reference.columnRead(), error)
                       : failed(error);
        if (number.isShort())
            return number.value();
        double value = 0.0;
        return Module1::readFloat(text.sliced(begin, end - begin), value) ? value : failed(error);
    }

private:
    std::int64_t begin = -1;
    std::int64_t end = -1;
    bool isReference = false;
    ReferenceReader reference;
    ShortNumber number;
};
} // namespace

struct FormulaEvaluator::Scan {
    explicit Scan(QStringView text) : text(text) {}

    const QStringView text;
    std::int64_t position = 0;
    // Until the first operand, a sign belongs to it rather than being an operator.
    bool atStart = true;
    // The finished terms, and the term being built. The next operand's value multiplies the
    // term, or divides it, and a term's sign is applied with its first operand.
    double sum = 0.0;
    double term = 1.0;
    double sign = 1.0;
    bool divide = false;
};

QStringView FormulaEvaluator::groupAt(QStringView text, std::int64_t& position) {
    return readBalanced(text, position, 1);
}

QStringView FormulaEvaluator::callAt(QStringView text, std::int64_t& position) {
    return readBalanced(text, position, 0);
}

double FormulaEvaluator::evaluateCall(QStringView call, bool& error) const {
    return this->call(call, error, 1);
}

double FormulaEvaluator::formula(QStringView text, bool& error, int depth) const {
    error = false;
    Scan scan(text);
    do {
        const double value = operand(scan, error, depth);
        if (error)
            return 0.0;
        // Division multiplies by pow(value, -1): 1/0 is an infinity, 0/0 not a number.
        scan.term = scan.sign * scan.term * (scan.divide ? std::pow(value, -1.0) : value);
    } while (nextOperator(scan, error));
    return error ? 0.0 : scan.sum;
}

// Kept inline: the scan's state then stays in registers across the operands of a formula,
// as it would in one long function.
[[gnu::always_inline]] inline double FormulaEvaluator::operand(Scan& scan, bool& error,
                                                               int depth) const {
    PlainOperand plain(lastRow, lastColumn);
    const QStringView text = scan.text;
    const std::int64_t end = text.size();
    std::int64_t& p = scan.position;
    while (p < end) {
        const char16_t c = text[p].unicode();
        // Digits first: they are most of a formula, and never start a call.
        const bool digit = c >= u'0' && c <= u'9';
        const bool isCall = !digit && (c | 0x20) == u's' && startsWithSin(text, p);
        // A group or a call replaces whatever the operand had gathered before it, so 2(3)
        // is 3.
        if (digit || (!isCall && !isScannerSymbol(c))) {
            plain.add(c, p);
            ++p;
            scan.atStart = false;
        } else if (isCall) {
            scan.atStart = false;
            const QStringView inner = readBalanced(text, p, 0);
            return depth >= kMaxNesting ? failed(error) : call(inner, error, depth + 1);
        } else if (c == u'(') {
            scan.atStart = false;
            ++p;
            const QStringView inner = readBalanced(text, p, 1);
            return depth >= kMaxNesting ? failed(error) : formula(inner, error, depth + 1);
        } else if (c == u')') {
            return failed(error);
        } else if (c == u' ') {
            ++p;
        } else if (scan.atStart && (c == u'-' || c == u'+')) {
            scan.sign = c == u'-' ? -1.0 : 1.0;
            scan.atStart = false;
            ++p;
        } else {
            // "*" or "/", or a sign after the first operand: the operator that ends this
            // operand, empty if nothing came yet.
            break;
        }
    }
    // Once the first operand has been read, empty or a call included, no sign is taken any
    // more: 2*-3 and sin(30)*-2 both end an empty operand at the "-".
    scan.atStart = false;
    return plain.read(text, source, error);
}

inline bool FormulaEvaluator::nextOperator(Scan& scan, bool& error) {
    const std::int64_t end = scan.text.size();
    while (scan.position < end) {
        const char16_t c = scan.text[scan.position].unicode();
        ++scan.position;
        if (c == u' ')
            continue;
        if (c == u'-' || c == u'+') {
            scan.sum += scan.term;
            scan.term = 1.0;
            scan.sign = c == u'-' ? -1.0 : 1.0;
            scan.divide = false;
            return true;
        }
        if (c == u'*' || c == u'/') {
            scan.sign = 1.0;
            scan.divide = c == u'/';
            return true;
        }
        // Only a group or a call can be followed by something else: (2)3, (2)(3).
        error = true;
        return false;
    }
    scan.sum += scan.term;
    return false;
}

double FormulaEvaluator::evaluateOperand(QStringView token, bool& error) const {
    error = false;
    while (!token.isEmpty() && token.front() == u' ')
        token = token.sliced(1);
    if (Module1::Caractere(token))
        return reference(token, error);
    double value = 0.0;
    if (!Module1::readFloat(token, value))
        return failed(error);
    return value;
}

double FormulaEvaluator::reference(QStringView token, bool& error) const {
    ReferenceReader reader(lastRow, lastColumn);
    for (const QChar c : token) {
        if (c != u' ')
            reader.add(c.unicode());
    }
    if (!reader.usable())
        return failed(error);
    return source.LectureCellule(reader.rowRead(), reader.columnRead(), error);
}

double FormulaEvaluator::call(QStringView call, bool& error, int depth) const {
    // The only function is the sine, in degrees. Between its name and the "(" only spaces
    // may stand; a call without "(" (sin, sin30) is an error.
    error = false;
    if (call.isEmpty() || !startsWithSin(call, 0))
        return failed(error);
    qsizetype p = 3;
    while (isChar(call, p, u' '))
        ++p;
    if (!isChar(call, p, u'('))
        return failed(error);
    const double degrees = formula(call.sliced(p + 1), error, depth);
    if (error)
        return 0.0;
    return std::sin(degrees * kRadiansPerDegree);
}
