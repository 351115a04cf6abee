// The formula language: operators and signs, spaces, empty operands, groups, the functions
// and pi, numbers, references and their bounds, nesting limits, the extracting routines, and
// the language as it was with the sine alone.
#include "CTableau.h"
#include "FormulaCorpus.h"
#include "FormulaEvaluator.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>

namespace {
// Expected values for the division-by-zero and domain-edge rows; sameValue matches these by kind,
// because NaN is never equal to itself.
constexpr double inf = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// Exact unless a tolerance is given; NaN matches NaN, infinities match by sign.
bool sameValue(double actual, double expected, double tolerance) {
    // NaN is tested first because NaN == NaN is false, so neither the exact nor the tolerance
    // comparison could ever accept it.
    if (std::isnan(expected))
        return std::isnan(actual);
    // Infinities skip the tolerance path: fabs(inf - inf) is NaN, so the <= test would reject a
    // correct infinity. Here +inf matches only +inf.
    if (std::isinf(expected))
        return actual == expected;
    // A zero tolerance demands bit-for-bit equality, so "0.1+0.2" must give 0.30000000000000004
    // exactly, not 0.3.
    if (tolerance == 0.0)
        return actual == expected;
    // Absolute tolerance: with 1e-12, a computed sine of 0.5 ± 1e-13 passes.
    return std::fabs(actual - expected) <= tolerance;
}

// The current row's formula, given to evaluate, gives the row's value within its tolerance,
// or fails when the row says so.
template <typename Evaluate> void checkRow(const Evaluate& evaluate) {
    // The QFETCH names and types must match the columns added by the current _data slot;
    // evaluation_data and valueColumns both declare these four.
    QFETCH(QString, formula);
    QFETCH(bool, fails);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    // The error flag starts as the opposite of the expected outcome, so the evaluator must set it
    // on purpose; an evaluator that left the flag untouched would fail the QCOMPARE below.
    bool error = !fails;
    // The error flag is passed by reference and filled in by the evaluator.
    const double value = evaluate(formula, error);
    QCOMPARE(error, fails);
    // The value is only checked when success is expected; on failure its content is not part of
    // the contract. The message prints 17 significant digits, enough to tell any two doubles
    // apart.
    if (!fails)
        QVERIFY2(sameValue(value, expected, tolerance),
                 qPrintable(QStringLiteral("got %1, expected %2")
                                .arg(value, 0, 'g', 17)
                                .arg(expected, 0, 'g', 17)));
}

// Builds a formula nested a given number of times, for example nested("sin(", 2, "0", ")") gives
// "sin(sin(0))"; an empty close gives unclosed nesting.
QString nested(const QString& open, int levels, const QString& inside, const QString& close) {
    return open.repeated(levels) + inside + close.repeated(levels);
}
} // namespace

// Qt Test runs each private slot as a test; a slot named X_data supplies the rows that slot X runs
// once per row.
class TestFormulas : public QObject {
    Q_OBJECT
private slots:
    void evaluation_data();
    void evaluation();
    void functions_data();
    void functions();
    void namesAreColumnsOfAWideSheet_data();
    void namesAreColumnsOfAWideSheet();
    void sineOnly_data();
    void sineOnly();
    void nesting_data();
    void nesting();
    void longFlatFormula();
    void groupExtraction_data();
    void groupExtraction();
    void callExtraction_data();
    void callExtraction();
    void referenceStates_data();
    void referenceStates();
    void evalBlocElemSkipsSpaces();
    void evalFonctionOnItsOwn_data();
    void evalFonctionOnItsOwn();
};

// Rows for CTableau::EvalExpNum on the narrow sheet, where A1 holds 2 (see referenceStates).
void TestFormulas::evaluation_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // Without a tolerance a row is compared exactly.
    const auto ok = [](const char* name, const QString& formula, double value,
                       double tolerance = 0.0) {
        QTest::newRow(name) << formula << false << value << tolerance;
    };
    const auto fails = [](const char* name, const QString& formula) {
        // Expected value and tolerance are placeholders: checkRow never reads them when a failure
        // is expected.
        QTest::newRow(name) << formula << true << 0.0 << 0.0;
    };
    // Degree-based sines are not exact in binary, so sine rows allow this absolute error.
    const double sineTolerance = 1e-12;

    // Operators and their strength.
    ok("product before sum", "2+3*4", 14);
    // The product binds first: 2 - 12 = -10.
    ok("product before difference", "2-3*4", -10);
    ok("division from the left", "8/2/2", 2);
    ok("product and division from the left", "8/2*2", 8);
    // Evaluated left to right: (1 - 2) - 3 = -4, not 1 - (2 - 3) = 2.
    ok("differences from the left", "1-2-3", -4);
    ok("product resets the sign", "-2*3", -6);
    ok("division resets the sign", "-8/2", -4);
    ok("group first", "(1+2)*3", 9);
    // pow computed at run time, as the evaluator does (a constant could be folded by the
    // compiler with another rounding).
    const auto reciprocal = [](double value) {
        volatile double v = value;
        // The volatile read makes pow run at run time, as in the evaluator.
        return std::pow(v, -1.0);
    };
    // The row is exact, so the evaluator's quotient must round as 5 * pow(3, -1) does. That result
    // can differ from 5.0 / 3 in its last bit.
    ok("division multiplies by pow(value, -1)", "5/3", 5.0 * reciprocal(3.0));
    ok("sums in binary floating point", "0.1+0.2", 0.1 + 0.2);
    // "(2.25-0.5)" is exactly 1.75, so only the division by 3 rounds, through the same reciprocal.
    ok("decimals and a group", "1.5*(2.25-0.5)/3", 1.5 * 1.75 * reciprocal(3.0));
    ok("division by zero", "1/0", inf);
    ok("negative over zero", "-1/0", -inf);
    // IEEE division: 0/0 gives NaN, matched by sameValue's NaN rule.
    ok("zero over zero", "0/0", notANumber);

    // Signs: only before the first operand of a formula or a group.
    ok("leading minus", "-5", -5);
    ok("leading plus", "+5", 5);
    ok("minus before a group", "-(1+2)", -3);
    ok("sign at the start of a group", "2*(-3)", -6);
    // The inner sign negates 2, the outer one negates -2: the result is 2.
    ok("signs in nested groups", "-(-(2))", 2);
    ok("space before the sign", " -5", -5);
    ok("space after the sign", "- 5", -5);
    // The operand between "*" and "-" is empty and counts as 0: 2*0 - 3 = -3.
    ok("product then minus ends an empty operand", "2*-3", -3);
    // 2 - (empty = 0) - 3 = -1.
    ok("minus minus", "2--3", -1);
    // 3 + 0 - 1 = 2.
    ok("plus minus", "3+-1", 2);
    // Only the first minus is a sign, on an empty operand: -0 - 5 = -5.
    ok("two leading minuses", "--5", -5);
    ok("leading plus then minus", "+-5", -5);
    // -0 + 5 = 5.
    ok("leading minus then plus", "-+5", 5);
    ok("sign alone", "-", 0);
    // The empty first operand times the empty operand before "-" is 0, then 0 - 5 = -5.
    ok("sign after an empty first operand", "*-5", -5);
    // sin(30) * 0 - 2 = -2; the tolerance covers the sine.
    ok("sign after a call as first operand", "sin(30)*-2", -2, sineTolerance);

    // Empty operands count as 0.
    ok("empty formula", "", 0);
    ok("spaces only", "   ", 0);
    ok("trailing plus", "5+", 5);
    // 5 times the empty operand 0 is 0.
    ok("trailing product", "5*", 0);
    ok("empty first operand", "*5", 0);
    // 2 + (empty * 3) = 2 + 0 = 2.
    ok("two operators", "2+*3", 2);

    // Spaces are dropped anywhere.
    ok("spaces anywhere", " 1 2 , 5 ", 12.5);
    ok("space between digits", "1 2", 12);
    ok("spaces around operators", "2 * 3 - 1", 5);
    // The space vanishes and "A1" reads the cell holding 2.
    ok("space inside a reference", "A 1", 2);

    // Numbers.
    ok("point separator", "1.5", 1.5);
    ok("comma separator", "1,5", 1.5);
    ok("trailing separator", "1.", 1);
    ok("leading point", ".5", 0.5);
    ok("leading comma", ",5", 0.5);
    // A lone separator reads as 0, like an empty operand.
    ok("separator alone", ".", 0);
    ok("leading zeros", "007", 7);
    // A number may hold at most one separator, of either kind.
    fails("two separators", "1.2.3");
    fails("point and comma", "1,2.3");
    // No exponent notation: "e" after digits is rejected.
    fails("exponent notation", "1e5");
    fails("dollar sign", "$5");
    fails("percent sign", "5%");
    fails("letters after digits", "12abc");
    // A leading "=" is not part of the language inside a formula.
    fails("equal sign inside the formula", "=5");
    // Only ASCII letters form names and references.
    fails("non-ASCII letter", QString::fromUtf8("é1"));

    // Groups.
    ok("unclosed group", "(2", 2);
    // Both groups run to the end: 1 + (2*3) = 7.
    ok("nested unclosed groups", "(1+(2*3", 7);
    ok("unclosed inner group", "((2)", 2);
    // The empty group counts as 0: 0 + 1 = 1.
    ok("empty group", "()+1", 1);
    // The group's value takes the place of the digits written before it, so 2 is lost.
    ok("group replaces the digits before it", "2(3)", 3);
    ok("space then operator after a group", "(2) *3", 6);
    // A closing parenthesis with no open group is an error.
    fails("closing parenthesis after digits", "2)");
    fails("lone closing parenthesis", ")");
    fails("closing parenthesis after an operator", "1+)");
    // After a group only an operator or the end may follow.
    fails("digits after a group", "(2)3");
    // Spaces are dropped elsewhere, yet a digit after a group and a space still fails.
    fails("digit after a group and a space", "(2) 3");
    fails("group after a group", "(2)(3)");
    fails("extra closing parenthesis", "(2))");
    // An error inside a group makes the whole formula fail.
    fails("failing group", "(1.2.3)+1");

    // The sine, in degrees, in any letter case.
    ok("sine", "sin(30)", 0.5, sineTolerance);
    ok("sine plus one", "sin(30)+1", 1.5, sineTolerance);
    ok("upper-case sine", "SIN(30)", 0.5, sineTolerance);
    ok("mixed-case sine", "Sin(30)", 0.5, sineTolerance);
    ok("sine of a negative angle", "sin(-30)", -0.5, sineTolerance);
    // A1 is 2, so the argument is 30 degrees.
    ok("sine of a reference", "sin(A1*15)", 0.5, sineTolerance);
    ok("sine with a space before its parenthesis", "sin (30)", 0.5, sineTolerance);
    ok("unclosed sine", "sin(30", 0.5, sineTolerance);
    // An empty argument is 0 and sin(0) is exactly 0, so no tolerance is needed.
    ok("sine of nothing", "sin()", 0);
    // The inner sine gives 0.5, times 60 is 30, whose sine is 0.5.
    ok("nested sines", "sin(sin(30)*60)", 0.5, sineTolerance);
    ok("sine replaces the digits before it", "2sin(30)", 0.5, sineTolerance);
    // asin is a function of its own: 30 is outside its domain.
    ok("asin is not the sine of what follows", "asin(30)", notANumber);
    ok("minus before a sine", "-sin(90)", -1, sineTolerance);
    // With A1 = 2 the result -2.5 follows from -(2 + 3) * 0.5, so B1 holds 3.
    ok("corpus: references and a sine", "-(A1+B1)*sin(30)", -2.5, sineTolerance);
    fails("sine without parenthesis", "sin");
    fails("sine followed by digits", "sin30");
    // Letters between "sin" and "(" make the formula fail.
    fails("text between the name and the parenthesis", "sinx(30)");
    fails("digits after a sine", "sin(30)2");
    fails("group after a sine", "sin(30)(2)");
    fails("failing sine argument", "sin(1.2.3)");

    // References.
    ok("lower-case reference", "a1", 2);
    ok("upper-case reference", "A1", 2);
    // AA is column 27 (A = 1 … Z = 26), row 10.
    ok("two-letter column", "AA10", 27.5);
    // AX is column 50 and 200 is the last row, the largest position the narrow sheet accepts.
    ok("last position", "AX200", 200.5);
    ok("leading zero in the row", "a01", 2);
    // 2*2 + B3/4 = 6 gives B3 = 8.
    ok("corpus: references", "A1*2+B3/4", 6);
    // 27.5 * (2 - 8) + 2 = -165 + 2 = -163.
    ok("corpus: references and a group", "AA10*(A1-B3)+2", -163);
    fails("letter after the row", "A1B");
    fails("letters only", "A");
    fails("decimal row", "A1.5");
    // Rows start at 1.
    fails("row zero", "A0");
    // AY is column 51, one past the last column.
    fails("column past the last", "AY1");
    fails("row past the last", "A201");
    // A column or row too big for 64 bits fails instead of wrapping onto a valid position.
    fails("letters beyond a 64-bit column", "ZZZZZZZZZZZZZZZZZZZZZZZZZZ1");
    fails("digits beyond a 64-bit row", "A999999999999999999999999999");
}

void TestFormulas::evaluation() {
    // Each row runs on a fresh copy of the narrow sheet.
    const CTableau sheet = formulacorpus::narrowSheet();
    checkRow([&](const QString& formula, bool& error) { return sheet.EvalExpNum(formula, error); });
}

namespace {
// The same four columns as evaluation_data, so checkRow can fetch them for the FormulaEvaluator
// tests.
void valueColumns() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
}
// Free counterparts of the lambdas in evaluation_data, shared by the FormulaEvaluator data slots.
void ok(const char* name, const QString& formula, double value, double tolerance = 0.0) {
    QTest::newRow(name) << formula << false << value << tolerance;
}
void fails(const char* name, const QString& formula) {
    QTest::newRow(name) << formula << true << 0.0 << 0.0;
}

// Builds the evaluator over the given sheet and function set, then checks the current row through
// it.
void compareEvaluation(const CellValueSource& sheet, FunctionSet functions) {
    const FormulaEvaluator evaluator(sheet, functions);
    checkRow(
        [&](const QString& formula, bool& error) { return evaluator.evaluate(formula, error); });
}
} // namespace

// Rows for FormulaEvaluator with every function enabled; angles are read and returned in degrees.
void TestFormulas::functions_data() {
    valueColumns();
    const double t = 1e-12;
    const double pi = std::numbers::pi;

    // Values.
    ok("cosine", "cos(60)", 0.5, t);
    ok("tangent", "tan(45)", 1, t);
    ok("square root", "sqrt(2)", std::sqrt(2.0));
    ok("absolute value", "abs(-3.5)", 3.5);
    ok("exponential", "exp(1)", std::numbers::e, t);
    ok("natural logarithm", "ln(exp(2))", 2, t);
    ok("decimal logarithm", "log(1000)", 3, t);
    // Halves round away from zero, so 2.5 gives 3, not the even 2.
    ok("round half away from zero", "round(2.5)", 3);
    ok("round negative half away from zero", "round(-2.5)", -3);
    ok("round below the half", "round(2.49)", 2);
    // Floor goes toward minus infinity: -2.5 gives -3, while ceil gives -2.
    ok("floor", "floor(-2.5)", -3);
    ok("ceil", "ceil(-2.5)", -2);
    ok("pi", "pi", pi);
    // 2 * pi * 2 = 4 pi, compared exactly.
    ok("pi in an expression", "2*pi*A1", 4 * pi);
    // With the spaces dropped the text is "pi".
    ok("pi with spaces around and inside", " p i ", pi);
    ok("minus pi", "-pi", -pi);
    // sqrt(2*2 + 8*8) = sqrt(68); cos(60) = 0.5; round(3/2) = round(1.5) = 2.
    ok("three functions", "sqrt(A1*A1+B3*B3)*cos(60)+round(B1/2)", std::sqrt(68.0) * 0.5 + 2, t);

    // Degrees in, degrees out.
    ok("cosine of 180 degrees", "cos(180)", -1, t);
    ok("tangent of 0", "tan(0)", 0);
    ok("arcsine in degrees", "asin(0.5)", 30, t);
    ok("arccosine in degrees", "acos(0.5)", 60, t);
    ok("arctangent in degrees", "atan(1)", 45, t);
    // acos(-1) is pi radians, returned as 180 degrees.
    ok("arccosine of -1 is 180 degrees", "acos(-1)", 180, t);
    ok("arcsine of 1 is 90 degrees", "asin(1)", 90, t);

    // Domain edges, as C's math library gives them.
    ok("square root of a negative", "sqrt(-1)", notANumber);
    ok("square root of 0", "sqrt(0)", 0);
    // ln(0) is minus infinity, not an error.
    ok("logarithm of 0", "ln(0)", -inf);
    ok("logarithm of a negative", "ln(-1)", notANumber);
    ok("decimal logarithm of 0", "log(0)", -inf);
    ok("arcsine past 1", "asin(2)", notANumber);
    ok("arccosine past 1", "acos(1.0000001)", notANumber);
    // The overflow gives infinity and the formula still succeeds.
    ok("exponential past the doubles", "exp(1000)", inf);
    // 1/0 is +inf, whose arctangent pi/2 is 90 degrees.
    ok("arctangent of infinity", "atan(1/0)", 90, t);
    ok("absolute value of minus infinity", "abs(-1/0)", inf);
    ok("round of not a number", "round(0/0)", notANumber);

    // Letter case, spaces, unclosed calls, arguments.
    ok("upper-case name", "COS(60)", 0.5, t);
    ok("mixed-case name", "Sqrt(16)", 4);
    // Function names ignore letter case.
    ok("mixed-case arcsine", "aSiN(1)", 90, t);
    ok("upper-case pi", "PI", pi);
    ok("spaces before the parenthesis", "sqrt  (16)", 4);
    ok("spaces inside the call", "sqrt( 16 )", 4);
    ok("unclosed call", "sqrt(16", 4);
    ok("unclosed arcsine", "asin(1", 90, t);
    // The empty argument is 0, and abs(0) is 0.
    ok("call of nothing", "abs()", 0);
    ok("reference in the argument", "cos(A1*30)", 0.5, t);
    ok("nested calls", "sqrt(sqrt(16))", 2);
    // As with the sine, the call's value replaces the 2 before it.
    ok("call replaces the digits before it", "2cos(60)", 0.5, t);
    ok("minus before a call", "-abs(-2)*3", -6);
    ok("call after an operator", "1+floor(2.7)", 3);
    fails("failing argument", "sqrt(1.2.3)");
    // Digits after a call fail, as after a group.
    fails("digits after a call", "sqrt(4)2");

    // Names that keep their old meaning: other letters before "(" open a group, the sine is
    // found inside a longer name, and a name is a function only when followed by "(".
    fails("letters after the sine", "sinx(30)");
    // "cosh" followed by "(" is not a known name, so the letters are dropped and the group gives
    // 1.
    ok("hyperbolic cosine is letters and a group", "cosh(1)", 1);
    // Unlike the sine in "xsin", cos is not found at the end of a longer name.
    ok("letters ending in a name", "xcos(1)", 1);
    // The space splits the name, so it is not read as cos and the group alone gives 60.
    ok("a name cut by a space", "co s(60)", 60);
    ok("a name and more letters", "ceiling(2)", 2);
    // "log10" is not "log": the group alone gives 100.
    ok("letters and digits before a group", "log10(100)", 100);
    // Letters and digits before a group are dropped: the group gives 5.
    ok("a reference before a group", "cos1(5)", 5);
    ok("one letter before a group", "A(2)", 2);
    // "pi" before "(" is not the constant: the group gives 2.
    ok("pi before a group", "pi(2)", 2);
    ok("sine inside a longer name", "xsin(30)", 0.5, t);
    // As with "sinx", letters after an embedded "sin" make the formula fail.
    fails("hyperbolic arcsine keeps the sine's rule", "asinh(1)");
    ok("hyperbolic arccosine is letters and a group", "acosh(1)", 1);
    fails("arcsine without its parenthesis", "asin30");
    fails("a name alone", "cos");
    fails("a name and digits", "sqrt16");
    // Without "(" the text is read as a reference: column PI, row 2, which lies past the narrow
    // sheet.
    fails("pi and a row past the sheet", "pi2");
    fails("ln and a row past the sheet", "ln1");
    // "pix" is neither the constant nor a reference with a row.
    fails("pi and a letter", "pix");
}

void TestFormulas::functions() {
    compareEvaluation(formulacorpus::narrowSheet(), FunctionSet::All);
}

// On the wide sheet the same names are real columns, so text that reads as a reference resolves to
// a cell.
void TestFormulas::namesAreColumnsOfAWideSheet_data() {
    valueColumns();
    // On the widest sheet LN is column 326, PI 425, COS 2437: see formulacorpus::wideSheet.
    ok("LN1 is a reference", "LN1", 3);
    ok("ln1 in lower case", "ln1", 3);
    ok("PI2 is a reference", "PI2", 4.75);
    ok("cos1 is a reference", "cos1+1", 7);
    // A reference before a group is dropped like digits: the group gives 2.
    ok("a reference before a group", "ln1(2)", 2);
    // ln(1) = 0 plus the cell LN1, which holds 3.
    ok("the function beside the column", "ln(1)+LN1", 3);
    ok("pi beside the column", "pi*0+PI1", 4.5);
    // Even where COS is a column, a name with no row is neither a reference nor a function.
    fails("a name alone is still not a reference", "cos");
}

void TestFormulas::namesAreColumnsOfAWideSheet() {
    compareEvaluation(formulacorpus::wideSheet(), FunctionSet::All);
}

// Rows for the function set with the sine only: other letters before "(" are dropped and the
// group's value is used.
void TestFormulas::sineOnly_data() {
    valueColumns();
    const double t = 1e-12;
    // The language before the other functions: letters before "(" only open a group.
    ok("cos is letters and a group", "cos(60)", 60);
    // The sine is found inside "asin", so the row gives sin(30).
    ok("the sine inside asin", "asin(30)", 0.5, t);
    ok("sqrt is letters and a group", "SQRT (16)", 16);
    ok("the sine is still a function", "sin(30)", 0.5, t);
    // round is only letters here, so the result is the group's 5 with the sine's rounding error,
    // hence the tolerance.
    ok("the sine with others around", "round(sin(30)*10)", 5, t);
    fails("pi is letters without a row", "pi");
    // With the spaces dropped this is "PI", letters without a row.
    fails("pi with spaces", " P I ");
}

void TestFormulas::sineOnly() {
    compareEvaluation(formulacorpus::narrowSheet(), FunctionSet::SineOnly);
}

// No tolerance column: nesting fetches three columns and compares exactly.
void TestFormulas::nesting_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<double>("expected");
    // 256 levels is the deepest nesting accepted; one more fails.
    QTest::newRow("256 groups") << nested("(", 256, "1", ")") << false << 1.0;
    QTest::newRow("257 groups") << nested("(", 257, "1", ")") << true << 0.0;
    // Unclosed groups count toward the limit too.
    QTest::newRow("257 unclosed groups") << nested("(", 257, "1", "") << true << 0.0;
    QTest::newRow("256 sines") << nested("sin(", 256, "0", ")") << false << 0.0;
    QTest::newRow("257 sines") << nested("sin(", 257, "0", ")") << true << 0.0;
    // 128 groups around 129 sines make 257 levels: groups and calls share one depth count.
    QTest::newRow("groups and sines, 257 together")
        << nested("(", 128, nested("sin(", 129, "0", ")"), ")") << true << 0.0;
    // Far past the limit, an error is still expected.
    QTest::newRow("20000 opening parentheses") << QString(20000, u'(') << true << 0.0;
    QTest::newRow("256 square roots") << nested("sqrt(", 256, "1", ")") << false << 1.0;
    QTest::newRow("257 square roots") << nested("sqrt(", 257, "1", ")") << true << 0.0;
    QTest::newRow("257 arcsines") << nested("asin(", 257, "0", ")") << true << 0.0;
    // 256 groups side by side are each one level deep; the limit is on depth, not count. 256 ones
    // plus the last 1 is 257.
    QTest::newRow("256 groups one after another")
        << QStringLiteral("(1)+").repeated(256) + QStringLiteral("1") << false << 257.0;
}

// The expected values 1 and 0 are exact, since sin(0) is 0 and sqrt(1) is 1, so QCOMPARE is used
// without a tolerance.
void TestFormulas::nesting() {
    QFETCH(QString, formula);
    QFETCH(bool, fails);
    QFETCH(double, expected);
    const CTableau sheet = formulacorpus::narrowSheet();
    bool error = !fails;
    const double value = sheet.EvalExpNum(formula, error);
    QCOMPARE(error, fails);
    if (!fails)
        QCOMPARE(value, expected);
}

// 100000 operands in one flat chain must evaluate without any depth error; the integer sums are
// exact in doubles.
void TestFormulas::longFlatFormula() {
    const CTableau sheet = formulacorpus::narrowSheet();
    // The error flag starts true, so the evaluator must clear it.
    bool error = true;
    const QString formula = QStringLiteral("1+").repeated(99999) + QStringLiteral("1");
    QCOMPARE(sheet.EvalExpNum(formula, error), 100000.0);
    QVERIFY(!error);
}

// LectureParent starts just after an opening "(" and returns the text up to its matching ")". It
// also moves the position just past that ")", or to the end when the group is unclosed.
void TestFormulas::groupExtraction_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<QString>("inside");
    QTest::addColumn<qint64>("after");
    // In "(2)+1" the ")" sits at 2, so the position becomes 3, the index of "+".
    QTest::newRow("simple group") << "(2)+1" << qint64(1) << "2" << qint64(3);
    // Inner groups stay whole: the inner ")" at 3 closes "(1", and the ")" at 5 ends the group, so
    // the position is 6.
    QTest::newRow("nested group kept whole") << "((1)2)3" << qint64(1) << "(1)2" << qint64(6);
    // Unclosed: everything after "(" is returned and the position is the length, 5.
    QTest::newRow("unclosed runs to the end") << "(2+(3" << qint64(1) << "2+(3" << qint64(5);
    QTest::newRow("empty group") << "()" << qint64(1) << "" << qint64(2);
    // Starting at the end of the text gives an empty inside and leaves the position at 1.
    QTest::newRow("at the end") << "(" << qint64(1) << "" << qint64(1);
}

void TestFormulas::groupExtraction() {
    QFETCH(QString, text);
    QFETCH(qint64, start);
    QFETCH(QString, inside);
    QFETCH(qint64, after);
    // The position is passed by reference and moved by the call.
    std::int64_t position = start;
    QCOMPARE(CTableau::LectureParent(text, position).toString(), inside);
    QCOMPARE(position, after);
}

// LectureFonction reads from the given position and returns the call up to, but not including, its
// closing ")". It moves the position just past that ")", or to the end of the text.
void TestFormulas::callExtraction_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    QTest::addColumn<qint64>("after");
    // The ")" sits at 6, so the position becomes 7, the index of "+".
    QTest::newRow("call then operator") << "sin(30)+1"
                                        << "sin(30" << qint64(7);
    // The first ")" closes the inner group; the second, at 7, ends the call, so the position is 8.
    QTest::newRow("nested parentheses") << "sin((1))*2"
                                        << "sin((1)" << qint64(8);
    // With no "(" the whole text is returned and the position is the length, 7.
    QTest::newRow("no parenthesis: the rest") << "sin30+1"
                                              << "sin30+1" << qint64(7);
    QTest::newRow("unclosed: the rest") << "sin(30+1"
                                        << "sin(30+1" << qint64(8);
    // The ")" at 3 does not end the call; the call ends at the ")" at 7, leaving the position at
    // 8.
    QTest::newRow("closing first does not end it") << "sin)((2)+1"
                                                   << "sin)((2" << qint64(8);
}

void TestFormulas::callExtraction() {
    QFETCH(QString, text);
    QFETCH(QString, call);
    QFETCH(qint64, after);
    std::int64_t position = 0;
    QCOMPARE(CTableau::LectureFonction(text, position).toString(), call);
    QCOMPARE(position, after);
}

// LectureCellule reads a cell by 1-based row and column; the narrow sheet has 200 rows and 50
// columns.
void TestFormulas::referenceStates_data() {
    QTest::addColumn<qint64>("row");
    QTest::addColumn<qint64>("column");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<double>("expected");
    QTest::newRow("calculated number") << qint64(1) << qint64(1) << false << 2.0;
    // A text cell reads as 0 even when its text is digits.
    QTest::newRow("text cell holding digits") << qint64(1) << qint64(3) << false << 0.0;
    QTest::newRow("solid") << qint64(2) << qint64(3) << false << 0.0;
    // A number cell not yet calculated is an error, not 0.
    QTest::newRow("number never calculated") << qint64(3) << qint64(3) << true << 0.0;
    QTest::newRow("number in error") << qint64(4) << qint64(3) << true << 0.0;
    // An empty position reads as 0 without error.
    QTest::newRow("empty position") << qint64(1) << qint64(4) << false << 0.0;
    QTest::newRow("row 0") << qint64(0) << qint64(1) << true << 0.0;
    QTest::newRow("column 0") << qint64(1) << qint64(0) << true << 0.0;
    QTest::newRow("past the last row") << qint64(201) << qint64(1) << true << 0.0;
    QTest::newRow("past the last column") << qint64(1) << qint64(51) << true << 0.0;
    QTest::newRow("negative row") << qint64(-1) << qint64(1) << true << 0.0;
}

void TestFormulas::referenceStates() {
    QFETCH(qint64, row);
    QFETCH(qint64, column);
    QFETCH(bool, fails);
    QFETCH(double, expected);
    const CTableau sheet = formulacorpus::narrowSheet();
    bool error = !fails;
    const double value = sheet.LectureCellule(row, column, error);
    QCOMPARE(error, fails);
    if (!fails)
        QCOMPARE(value, expected);
}

// EvalFonction takes a call in the form LectureFonction returns it: name, "(" and argument,
// without the closing ")".
void TestFormulas::evalFonctionOnItsOwn_data() {
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<double>("expected");
    QTest::newRow("as extracted") << "sin(90" << false << 1.0;
    // The argument keeps its own group: sin(90) = 1.
    QTest::newRow("argument with a group") << "sin((45+45)" << false << 1.0;
    QTest::newRow("another function") << "cos(0" << false << 1.0;
    // "cosh" is not a function name, so the call fails.
    QTest::newRow("not a function") << "cosh(0" << true << 0.0;
    QTest::newRow("no parenthesis") << "sin90" << true << 0.0;
}

// EvalBlocElem evaluates a single operand; a leading space must change neither its value nor its
// error flag.
void TestFormulas::evalBlocElemSkipsSpaces() {
    const CTableau sheet = formulacorpus::narrowSheet();
    bool error = true;
    const double spaced = sheet.EvalBlocElem(u" A1", error);
    QVERIFY(!error);
    error = true;
    QCOMPARE(spaced, sheet.EvalBlocElem(u"A1", error));
    QVERIFY(!error);
    // The space between the digits is dropped, so " 2 5" reads 25.
    QCOMPARE(sheet.EvalBlocElem(u" 2 5", error), 25.0);
}

void TestFormulas::evalFonctionOnItsOwn() {
    QFETCH(QString, call);
    QFETCH(bool, fails);
    QFETCH(double, expected);
    const CTableau sheet = formulacorpus::narrowSheet();
    bool error = !fails;
    const double value = sheet.EvalFonction(call, error);
    QCOMPARE(error, fails);
    if (!fails)
        QVERIFY(std::fabs(value - expected) < 1e-12);
}

// Generates main, running every slot without a GUI application.
QTEST_GUILESS_MAIN(TestFormulas)
#include "tst_formulas.moc"
