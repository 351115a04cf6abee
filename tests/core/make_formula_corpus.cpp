// Writes the corpus of old formulas with the answers the evaluator gives them: hand-picked
// formulas, then random ones drawn from the language's pieces and from characters that have no
// place in it. A formula that may name a function added after sin is left out (see
// FormulaCorpus.h). The drawing is seeded, so the same formulas come out on every machine.
//
//   cmake --build build --target formula_corpus_fixture
#include "FormulaCorpus.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <array>
#include <cstdint>
#include <cstdio>

namespace {

// splitmix64: a small generator whose sequence is fixed by its seed alone.
class Draw {
public:
    // The seed is the whole state, so two generators with equal seeds give equal sequences.
    explicit Draw(std::uint64_t seed) : state(seed) {}
    std::uint64_t next() {
        // The state advances by a fixed constant, wrapping modulo 2^64. The value is then
        // scrambled by two xor-shift-multiply steps and a final xor-shift.
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // 0 … count - 1.
    int below(int count) { return static_cast<int>(next() % static_cast<std::uint64_t>(count)); }
    // below(100) is in 0..99, so chance(15) is true when it falls in 0..14, about 15 times in 100.
    bool chance(int percent) { return below(100) < percent; }
    // Half of the random formulas are drawn clean: only numbers and references that read, so
    // that the corpus holds values as well as errors.
    bool clean = false;
    // The list must not be empty, since below(0) would take a remainder by zero. Entries are
    // UTF-8, so one entry can become several QChars.
    template <typename List> QString pick(const List& list) {
        return QString::fromUtf8(list[static_cast<std::size_t>(below(int(list.size())))]);
    }

private:
    std::uint64_t state;
};

// These are references that read alongside ones that do not: a row 0, spaces, a fraction, very
// long names, and function-like names followed by digits.
const std::array<const char*, 52> kReferences = {"A1",
                                                 "a1",
                                                 "B1",
                                                 "B3",
                                                 "AA10",
                                                 "AX200",
                                                 "ax200",
                                                 "C1",
                                                 "C2",
                                                 "C3",
                                                 "C4",
                                                 "D1",
                                                 "A0",
                                                 "AY1",
                                                 "A201",
                                                 "A 1",
                                                 "A1B",
                                                 "A",
                                                 "A1.5",
                                                 "a01",
                                                 "B 3",
                                                 "ZZZZZZZZZZZZZZZZZZZZZZZZZZ1",
                                                 "A999999999999999999999",
                                                 "LN1",
                                                 "ln2",
                                                 "Ln1",
                                                 "PI1",
                                                 "pi2",
                                                 "Pi1",
                                                 "COS1",
                                                 "cos2",
                                                 "EXP1",
                                                 "abs2",
                                                 "LOG1",
                                                 "tan1",
                                                 "ACOS1",
                                                 "asin2",
                                                 "ATAN1",
                                                 "ceil1",
                                                 "SIN2",
                                                 "sin1",
                                                 "SQRT1",
                                                 "round1",
                                                 "floor1",
                                                 "CEIL2",
                                                 "aSiN1",
                                                 "Exp2",
                                                 "lOg2",
                                                 "TAN2",
                                                 "abs1",
                                                 "e1",
                                                 "x9"};

// Letters before a "(" that are none of the new names: today's group rule, or the sine found
// inside them.
const std::array<const char*, 27> kLettersBeforeAGroup = {
    "cosh", "sinh",    "A",      "sinx",  "xsin", "asinh", "acosh", "ln1",  "co s",
    "c os", "cos1",    "log10",  "x",     "exp2", "abs1",  "e",     "tanh", "sqr",
    "rnd",  "ceiling", "floors", "Sinus", "B",    "AA",    "sq rt", "l n",  "ro und"};

// The same name in several letter cases, so case handling of the sine is exercised.
const std::array<const char*, 5> kSineNames = {"sin", "SIN", "Sin", "sIn", "siN"};

// Characters with no place in a formula, and some that have one where they are not expected.
const std::array<const char*, 16> kStrays = {
    ")", "$", "%", "\xc3\xa9",     "=",        "e", "\t", "#", ",",
    ".", "(", "x", "\xe2\x82\xac", "\xcc\x81", "^", "!"};

// "+" and "*" appear twice, so each is drawn with chance 2/6. "-" and "/" each have 1/6.
const std::array<const char*, 6> kOperators = {"+", "-", "*", "/", "+", "*"};

QString spaces(Draw& draw) {
    // 15% of the time this gives 1 to 3 spaces; otherwise it gives nothing.
    return draw.chance(15) ? QString(draw.below(3) + 1, u' ') : QString();
}

QString number(Draw& draw) {
    QString text;
    // 90% of numbers get 1 to 6 digits. The rest get 1 to 20, long enough to exceed exact double
    // precision.
    const int digits = draw.chance(90) ? draw.below(6) + 1 : draw.below(20) + 1;
    // In 40% of numbers a separator goes before digit separatorAt. For example, with digits 3 and
    // separatorAt 1, the result is "4.27" or "4,27".
    const int separatorAt = draw.chance(40) ? draw.below(digits + 1) : -1;
    for (int i = 0; i < digits; ++i) {
        if (i == separatorAt)
            text += draw.chance(50) ? u'.' : u',';
        text += QChar(u'0' + draw.below(10));
        // A 3% space after a digit splits a number, for example "1 2".
        if (draw.chance(3))
            text += u' ';
    }
    // separatorAt equal to digits is never reached inside the loop, so a trailing "." is added
    // here, giving "427.".
    if (separatorAt == digits)
        text += u'.';
    // Only unclean formulas may end in a second separator, such as "4.27.".
    if (!draw.clean && draw.chance(3))
        text += draw.chance(50) ? u'.' : u',';
    return text;
}

const std::array<const char*, 12> kReadableReferences = {"A1",    "a1", "B1", "B3", "AA10", "AX200",
                                                         "ax200", "C1", "C2", "D1", "A 1",  "a01"};

QString reference(Draw& draw) {
    // Clean formulas draw only from kReadableReferences, so their references read.
    if (draw.clean)
        return draw.pick(kReadableReferences);
    if (draw.chance(70))
        return draw.pick(kReferences);
    // For the other 30%, the reference is built from 1 to 4 letters of mixed case and 0 to 3
    // digits. A name with no row at all, such as "Qb", can come out.
    QString text;
    const int letters = draw.below(4) + 1;
    for (int i = 0; i < letters; ++i)
        text += QChar((draw.chance(50) ? u'a' : u'A') + draw.below(26));
    const int digits = draw.below(4);
    for (int i = 0; i < digits; ++i)
        text += QChar(u'0' + draw.below(10));
    return text;
}

QString formula(Draw& draw, int depth);

QString operand(Draw& draw, int depth) {
    // Below depth 4, nine cases are open, including the four that recurse. At depth 4, only cases
    // 0 to 3 remain, which bounds the nesting.
    const bool deeper = depth < 4;
    // At full depth: 0 and 1 give a number (2/9), 2 a reference, 3 an empty operand or stray, 4
    // and 5 a group, 6 a sine call, 7 letters before a group, and 8 a sine name without "(".
    switch (draw.below(deeper ? 9 : 4)) {
    case 0:
    case 1:
        return number(draw);
    case 2:
        return reference(draw);
    case 3:
        // A clean formula always gets an empty operand here. An unclean one gets a stray character
        // half the time.
        return draw.clean || draw.chance(50) ? QString() : draw.pick(kStrays);
    case 4:
    case 5: {
        const QString inner = formula(draw, depth + 1);
        // 15% of groups are left unclosed.
        return u'(' + inner + (draw.chance(85) ? QStringLiteral(")") : QString());
    }
    case 6: {
        const QString inner = formula(draw, depth + 1);
        return draw.pick(kSineNames) + spaces(draw) + u'(' + inner +
               (draw.chance(85) ? QStringLiteral(")") : QString());
    }
    case 7: {
        // In 20% of these operands a number comes first, as in "2cosh(".
        const QString before = draw.chance(20) ? number(draw) : QString();
        return before + draw.pick(kLettersBeforeAGroup) + spaces(draw) + u'(' +
               formula(draw, depth + 1) + (draw.chance(85) ? QStringLiteral(")") : QString());
    }
    default:
        // A sine's name with something other than its "(" after it.
        if (draw.clean)
            return number(draw);
        return draw.pick(kSineNames) + (draw.chance(50) ? number(draw) : QString());
    }
}

QString formula(Draw& draw, int depth) {
    // The formula may begin with spaces. 20% get a sign, "-" 70% of the time. A further 3% add a
    // second sign, giving forms like "--".
    QString text = spaces(draw);
    if (draw.chance(20))
        text += draw.chance(70) ? u'-' : u'+';
    if (draw.chance(3))
        text += draw.chance(50) ? u'-' : u'+';
    // The top level gets 1 to 6 operands, and nested formulas 1 to 3.
    const int operands = draw.below(depth == 0 ? 6 : 3) + 1;
    for (int i = 0; i < operands; ++i) {
        if (i > 0) {
            text += spaces(draw) + draw.pick(kOperators) + spaces(draw);
            // 4% of joins get a second operator, as in "2+*3".
            if (draw.chance(4))
                text += draw.pick(kOperators);
        }
        text += operand(draw, depth) + spaces(draw);
        // In unclean formulas, 3% of operands are followed by a stray inserted anywhere in the
        // text so far, from index 0 up to and including its size.
        if (!draw.clean && draw.chance(3))
            text.insert(draw.below(int(text.size()) + 1), draw.pick(kStrays));
    }
    return text;
}

// For example, nested("(", 2, "1", ")") gives "((1))".
QString nested(const QString& open, int levels, const QString& inside, const QString& close) {
    return open.repeated(levels) + inside + close.repeated(levels);
}

QStringList handPicked() {
    QStringList formulas = {
        "2+3*4",
        "2-3*4",
        "8/2/2",
        "8/2*2",
        "1-2-3",
        "-2*3",
        "-8/2",
        "(1+2)*3",
        "5/3",
        "0.1+0.2",
        "1.5*(2.25-0.5)/3",
        "1/0",
        "-1/0",
        "0/0",
        "-5",
        "+5",
        "-(1+2)",
        "2*(-3)",
        "-(-(2))",
        " -5",
        "- 5",
        "2*-3",
        "2--3",
        "3+-1",
        "--5",
        "+-5",
        "-+5",
        "-",
        "*-5",
        "sin(30)*-2",
        "",
        "   ",
        "5+",
        "5*",
        "*5",
        "2+*3",
        " 1 2 , 5 ",
        "1 2",
        "2 * 3 - 1",
        "A 1",
        "1.5",
        "1,5",
        "1.",
        ".5",
        ",5",
        ".",
        "007",
        "1.2.3",
        "1,2.3",
        "1e5",
        "$5",
        "5%",
        "12abc",
        "=5",
        "\xc3\xa9"
        "1",
        "(2",
        "(1+(2*3",
        "((2)",
        "()+1",
        "2(3)",
        "(2) *3",
        "2)",
        ")",
        "1+)",
        "(2)3",
        "(2) 3",
        "(2)(3)",
        "(2))",
        "(1.2.3)+1",
        "sin(30)",
        "sin(30)+1",
        "SIN(30)",
        "Sin(30)",
        "sin(-30)",
        "sin(A1*15)",
        "sin (30)",
        "sin(30",
        "sin()",
        "sin(sin(30)*60)",
        "2sin(30)",
        "-sin(90)",
        "-(A1+B1)*sin(30)",
        "sin",
        "sin30",
        "sinx(30)",
        "sin(30)2",
        "sin(30)(2)",
        "sin(1.2.3)",
        "a1",
        "A1",
        "AA10",
        "AX200",
        "a01",
        "A1*2+B3/4",
        "AA10*(A1-B3)+2",
        "A1B",
        "A",
        "A1.5",
        "A0",
        "AY1",
        "A201",
        "ZZZZZZZZZZZZZZZZZZZZZZZZZZ1",
        "A999999999999999999999999999",
        "cosh(1)",
        "A(2)",
        "sinx(30)",
        "pi2",
        "ln1",
        "LN1",
        "PI1",
        "COS1",
        "cos1",
        "cos",
        "COS",
        "ln",
        "sqrt",
        "round",
        "2cosh(3)",
        "xsin(30)",
        "asinh(1)",
        "acosh(1)",
        "sinh(1)",
        "ceiling(2)",
        "floors(2)",
        "co s(60)",
        "c os(60)",
        "log10(100)",
        "sin)((2)+1",
        "C1",
        "C2",
        "C3",
        "C4",
        "D1",
        "C1+C2",
        "sin(C3)",
        "123456789012345",
        "1234567890123456",
        "12345678901234567890.5",
        "0.000000000000000001",
        "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
        "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
        "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
        "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999",
    };
    // Deep nesting at 256 and 257 levels, closed and unclosed, for groups, sines and "A(". Also
    // nested sine calls inside groups, 2000 open parentheses, and long chains of sums.
    formulas << nested("(", 256, "1", ")") << nested("(", 257, "1", ")")
             << nested("(", 257, "1", "") << nested("sin(", 256, "0", ")")
             << nested("sin(", 257, "0", ")")
             << nested("(", 128, nested("sin(", 129, "0", ")"), ")") << QString(2000, u'(')
             << QStringLiteral("(1)+").repeated(256) + QStringLiteral("1")
             << QStringLiteral("1+").repeated(2000) + QStringLiteral("1")
             << nested("sinh(", 300, "1", ")") << nested("A(", 256, "2", ")")
             << nested("A(", 257, "2", ")");
    return formulas;
}

} // namespace

int main(int argc, char** argv) {
    // The program takes exactly one argument, the output path. Any other count gives status 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_formula_corpus OUTPUT\n");
        return 2;
    }
    QStringList formulas = handPicked();
    // The seed is fixed, so the same formulas are drawn on every run.
    Draw draw(20240516);
    for (int i = 0; i < 12000; ++i) {
        // Even draws are clean and odd ones are not, giving 6000 of each.
        draw.clean = i % 2 == 0;
        formulas << formula(draw, 0);
    }

    const CTableau narrow = formulacorpus::narrowSheet();
    const CTableau wide = formulacorpus::wideSheet();
    QString out;
    QTextStream stream(&out);
    stream << "# Old formulas and their answers: formula TAB (bits error) on the 200 x 50 sheet\n"
              "# TAB (bits error) on the 2 x 65536 sheet. Written by make_formula_corpus.\n";
    int written = 0;
    for (const QString& text : formulas) {
        // Skipped formulas are not counted in written.
        if (formulacorpus::mayUseNewNames(text))
            continue;
        bool narrowError = false;
        // The error flag is set by the evaluation. Each line records value and error for both
        // sheets.
        const double narrowValue = narrow.EvalExpNum(text, narrowError);
        bool wideError = false;
        const double wideValue = wide.EvalExpNum(text, wideError);
        // A formula can hold a tab from kStrays, the same character that separates the columns, so
        // the text goes through escape before writing.
        stream << formulacorpus::escape(text) << '\t'
               << formulacorpus::answerText(narrowValue, narrowError) << '\t'
               << formulacorpus::answerText(wideValue, wideError) << '\n';
        ++written;
    }
    // The stream is flushed so that out holds everything before it is encoded.
    stream.flush();
    QFile file(QString::fromLocal8Bit(argv[1]));
    // The whole corpus is written at once. A failure to open, write or flush gives status 1.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out.toUtf8()) < 0 ||
        !file.flush()) {
        std::fprintf(stderr, "make_formula_corpus: cannot write %s\n", argv[1]);
        return 1;
    }
    // The count printed is the number of lines written, after the skipped formulas.
    std::printf("%d formulas\n", written);
    return 0;
}
