// A single left-to-right scan: an operand step, then an operator step, until the end of the
// text. Groups and calls are views into the formula and are evaluated recursively. A failure
// is recorded where it is found, as a code and a span of the formula, and nothing is done on
// the way of a formula that does not fail to prepare for one that does.
#include "FormulaEvaluator.h"

#include "CellValueSource.h"
#include "NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>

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

// Angles are degrees everywhere in this program: the arguments of sin, cos and tan, and
// what asin, acos and atan give.
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

enum class Function : std::uint8_t {
    None,
    Sin,
    Cos,
    Tan,
    Asin,
    Acos,
    Atan,
    Sqrt,
    Abs,
    Exp,
    Ln,
    Log,
    Round,
    Floor,
    Ceil,
};

// A name of two to five ASCII letters in one integer, lower case, its first letter highest,
// so that a name is matched by one comparison whatever its letter case.
constexpr std::uint64_t packedName(std::string_view name) {
    std::uint64_t key = 0;
    for (const char c : name)
        key = key << 8 | static_cast<unsigned char>(c | 0x20);
    return key;
}

// letters holds ASCII letters only. Before the other functions existed only the sine had a
// name; with SineOnly every other name is letters like any others.
Function functionNamed(QStringView letters, bool allFunctions) {
    if (letters.size() < 2 || letters.size() > 5)
        return Function::None;
    std::uint64_t key = 0;
    for (const QChar c : letters)
        key = key << 8 | (c.unicode() | 0x20);
    if (key == packedName("sin"))
        return Function::Sin;
    if (!allFunctions)
        return Function::None;
    switch (key) {
    case packedName("cos"):
        return Function::Cos;
    case packedName("tan"):
        return Function::Tan;
    case packedName("asin"):
        return Function::Asin;
    case packedName("acos"):
        return Function::Acos;
    case packedName("atan"):
        return Function::Atan;
    case packedName("sqrt"):
        return Function::Sqrt;
    case packedName("abs"):
        return Function::Abs;
    case packedName("exp"):
        return Function::Exp;
    case packedName("ln"):
        return Function::Ln;
    case packedName("log"):
        return Function::Log;
    case packedName("round"):
        return Function::Round;
    case packedName("floor"):
        return Function::Floor;
    case packedName("ceil"):
        return Function::Ceil;
    default:
        return Function::None;
    }
}

// Out of the way of the operand step: a call is rare next to numbers and references. Domain
// errors are the C library's: sqrt(-1) and ln(-1) are not numbers, ln(0) is an infinity.
[[gnu::noinline]] double apply(Function function, double x) {
    switch (function) {
    case Function::Sin:
        return std::sin(x * kRadiansPerDegree);
    case Function::Cos:
        return std::cos(x * kRadiansPerDegree);
    case Function::Tan:
        return std::tan(x * kRadiansPerDegree);
    case Function::Asin:
        return std::asin(x) * kDegreesPerRadian;
    case Function::Acos:
        return std::acos(x) * kDegreesPerRadian;
    case Function::Atan:
        return std::atan(x) * kDegreesPerRadian;
    case Function::Sqrt:
        return std::sqrt(x);
    case Function::Abs:
        return std::fabs(x);
    case Function::Exp:
        return std::exp(x);
    case Function::Ln:
        return std::log(x);
    case Function::Log:
        return std::log10(x);
    case Function::Round:
        return std::round(x); // halves away from zero
    case Function::Floor:
        return std::floor(x);
    case Function::Ceil:
        return std::ceil(x);
    case Function::None:
        break;
    }
    return x;
}

inline bool isLetter(QChar c) {
    return Module1::Caractere(c);
}

// The position of the "(" that follows the end of a name, spaces allowed between; -1 when
// something else comes first.
qsizetype openingAfter(QStringView text, qsizetype p) {
    while (p < text.size() && text[p] == u' ')
        ++p;
    return p < text.size() && text[p] == u'(' ? p : -1;
}

// The function whose name is the whole run of letters just before the "(" at p, spaces
// allowed between: "cos (" and "2cos(" call cos, "xcos(" and "co s(" do not.
Function functionBefore(QStringView text, qsizetype p) {
    while (p > 0 && text[p - 1] == u' ')
        --p;
    const qsizetype end = p;
    while (p > 0 && end - p <= 5 && isLetter(text[p - 1]))
        --p;
    return end - p >= 2 ? functionNamed(text.sliced(p, end - p), true) : Function::None;
}

// With p on the "s" of "sin": whether that "sin" ends the name "asin" followed by its "(".
// Any other run of letters holding "sin" keeps the sine found inside it.
bool isArcsineCall(QStringView text, qsizetype p) {
    return p >= 1 && (text[p - 1].unicode() | 0x20) == u'a' && (p < 2 || !isLetter(text[p - 2])) &&
           (p + 3 >= text.size() || !isLetter(text[p + 3])) && openingAfter(text, p + 3) >= 0;
}

// An operand that, spaces dropped, is the two letters of pi in any case.
bool isPi(QStringView operand) {
    int matched = 0;
    for (const QChar c : operand) {
        if (c == u' ')
            continue;
        const char16_t lower = c.unicode() | 0x20;
        if (matched >= 2 || lower != (matched == 0 ? u'p' : u'i'))
            return false;
        ++matched;
    }
    return matched == 2;
}

// How much of a failed call names it: up to its "(" or the first symbol.
qsizetype nameLength(QStringView call) {
    qsizetype p = 0;
    while (p < call.size() && call[p] != u'(' && call[p] != u')' && call[p] != u'+' &&
           call[p] != u'-' && call[p] != u'*' && call[p] != u'/')
        ++p;
    while (p > 0 && call[p - 1] == u' ')
        --p;
    return p;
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
    // Written as a reference, but past the sheet's last row or column.
    bool outside() const {
        return wellFormed && digitSeen && (row > lastRow || column > lastColumn);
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

// A plain operand: the run of characters from its first to its last, spaces included (they
// are skipped when it is read). References and numbers of up to 15 digits, the most common
// operands, are read as the run is scanned; longer numbers are read from the run at the end.
struct PlainOperand {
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

    bool empty() const { return begin < 0; }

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

// Out of line: the code that reads a formula stays small, and a failure is rare.
[[gnu::cold]] [[gnu::noinline]] double FormulaEvaluator::fail(Outcome& out, FaultCode code,
                                                              const QChar* at, qsizetype length,
                                                              std::int64_t row,
                                                              std::int64_t column) {
    out.error = true;
    if (out.fault) {
        constexpr qsizetype kLargest = std::numeric_limits<std::int32_t>::max();
        const qsizetype position = at && out.base ? at - out.base : 0;
        out.fault->code = code;
        out.fault->position =
            static_cast<std::int32_t>(std::clamp<qsizetype>(position, 0, kLargest));
        out.fault->length = static_cast<std::int32_t>(std::clamp<qsizetype>(length, 0, kLargest));
        out.fault->row = row;
        out.fault->column = column;
    }
    return 0.0;
}

QStringView FormulaEvaluator::groupAt(QStringView text, std::int64_t& position) {
    return readBalanced(text, position, 1);
}

QStringView FormulaEvaluator::callAt(QStringView text, std::int64_t& position) {
    return readBalanced(text, position, 0);
}

double FormulaEvaluator::evaluateCall(QStringView call, bool& error) const {
    Outcome out{false, call.data(), nullptr};
    const double value = this->call(call, out, 1);
    error = out.error;
    return value;
}

double FormulaEvaluator::formula(QStringView text, Outcome& out, int depth) const {
    out.error = false;
    Scan scan(text);
    do {
        const double value = operand(scan, out, depth);
        if (out.error)
            return 0.0;
        // Division multiplies by pow(value, -1): 1/0 is an infinity, 0/0 not a number.
        scan.term = scan.sign * scan.term * (scan.divide ? std::pow(value, -1.0) : value);
    } while (nextOperator(scan, out));
    return out.error ? 0.0 : scan.sum;
}

// Kept inline: the scan's state then stays in registers across the operands of a formula,
// as it would in one long function.
[[gnu::always_inline]] inline double FormulaEvaluator::operand(Scan& scan, Outcome& out,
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
        // is 3 and 2sin(30) is sin(30).
        if (digit || (!isCall && !isScannerSymbol(c))) {
            plain.add(c, p);
            ++p;
            scan.atStart = false;
        } else if (isCall) {
            scan.atStart = false;
            if (allFunctions && isArcsineCall(text, p)) {
                const qsizetype name = p - 1;
                p = openingAfter(text, p + 3) + 1;
                const QStringView inner = readBalanced(text, p, 1);
                if (depth >= kMaxNesting)
                    return fail(out, FaultCode::TooDeep, text.data() + name, 4);
                const double argument = formula(inner, out, depth + 1);
                return out.error ? 0.0 : apply(Function::Asin, argument);
            }
            const qsizetype name = p;
            const QStringView inner = readBalanced(text, p, 0);
            return depth >= kMaxNesting ? fail(out, FaultCode::TooDeep, text.data() + name, 3)
                                        : call(inner, out, depth + 1);
        } else if (c == u'(') {
            scan.atStart = false;
            // Letters before the "(" are a call only when they are a function's whole name;
            // any other letters only open a group, as they always did.
            const Function function = allFunctions ? functionBefore(text, p) : Function::None;
            const qsizetype opening = p;
            ++p;
            const QStringView inner = readBalanced(text, p, 1);
            if (depth >= kMaxNesting)
                return fail(out, FaultCode::TooDeep, text.data() + opening, 1);
            const double value = formula(inner, out, depth + 1);
            if (function == Function::None || out.error)
                return value;
            return apply(function, value);
        } else if (c == u')') {
            return fail(out, FaultCode::UnexpectedClose, text.data() + p, 1);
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
    // Nothing gathered (an operator or the end came first) reads 0.
    if (plain.empty())
        return 0.0;
    if (plain.isReference) {
        const ReferenceReader& reference = plain.reference;
        const QChar* written = text.data() + plain.begin;
        const std::int64_t length = plain.end - plain.begin;
        if (reference.usable()) {
            const std::int64_t row = reference.rowRead();
            const std::int64_t column = reference.columnRead();
            const double value = source.LectureCellule(row, column, out.error);
            if (!out.error)
                return value;
            // Only a cell that could not be read is named: the numbers of a reference outside
            // the sheet stopped growing at its bounds.
            return row >= 1 ? fail(out, FaultCode::CellNotReady, written, length, row, column)
                            : fail(out, FaultCode::ReferenceOutside, written, length);
        }
        if (allFunctions && isPi(QStringView(written, length)))
            return std::numbers::pi;
        return fail(out,
                    reference.outside() ? FaultCode::ReferenceOutside : FaultCode::NotAnOperand,
                    written, length);
    }
    if (plain.number.isShort())
        return plain.number.value();
    const QStringView written = text.sliced(plain.begin, plain.end - plain.begin);
    double value = 0.0;
    return Module1::readFloat(written, value)
               ? value
               : fail(out, FaultCode::NotAnOperand, written.data(), written.size());
}

inline bool FormulaEvaluator::nextOperator(Scan& scan, Outcome& out) {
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
        fail(out, c == u')' ? FaultCode::UnexpectedClose : FaultCode::MisplacedCharacter,
             scan.text.data() + scan.position - 1, 1);
        return false;
    }
    scan.sum += scan.term;
    return false;
}

double FormulaEvaluator::evaluateOperand(QStringView token, bool& error) const {
    Outcome out{false, token.data(), nullptr};
    while (!token.isEmpty() && token.front() == u' ')
        token = token.sliced(1);
    double value = 0.0;
    if (Module1::Caractere(token))
        value = reference(token, out);
    else if (!Module1::readFloat(token, value))
        value = fail(out, FaultCode::NotAnOperand, token.data(), token.size());
    error = out.error;
    return value;
}

double FormulaEvaluator::reference(QStringView token, Outcome& out) const {
    ReferenceReader reader(lastRow, lastColumn);
    for (const QChar c : token) {
        if (c != u' ')
            reader.add(c.unicode());
    }
    if (reader.usable()) {
        bool unreadable = false;
        const double value =
            source.LectureCellule(reader.rowRead(), reader.columnRead(), unreadable);
        if (!unreadable)
            return value;
        if (reader.rowRead() < 1)
            return fail(out, FaultCode::ReferenceOutside, token.data(), token.size());
        return fail(out, FaultCode::CellNotReady, token.data(), token.size(), reader.rowRead(),
                    reader.columnRead());
    }
    if (allFunctions && isPi(token))
        return std::numbers::pi;
    return fail(out, reader.outside() ? FaultCode::ReferenceOutside : FaultCode::NotAnOperand,
                token.data(), token.size());
}

double FormulaEvaluator::call(QStringView call, Outcome& out, int depth) const {
    // Between a function's name and its "(" only spaces may stand; a call without "(" (sin,
    // sin30) or with a name no function has (sinx) is an error.
    out.error = false;
    qsizetype p = 0;
    while (p < call.size() && isLetter(call[p]))
        ++p;
    const Function function = functionNamed(call.first(p), allFunctions);
    const qsizetype opening = openingAfter(call, p);
    if (function == Function::None || opening < 0)
        return fail(out, FaultCode::NotAnOperand, call.data(), nameLength(call));
    const double argument = formula(call.sliced(opening + 1), out, depth);
    if (out.error)
        return 0.0;
    return apply(function, argument);
}
