// The corpus of old formulas: texts that name none of the functions added after sin, the two
// sheets they are evaluated on, and the file that keeps the answers they gave before those
// functions existed. make_formula_corpus writes the file; tst_formula_corpus checks that the
// evaluator still gives every answer bit for bit; fuzz_formula uses the same test of a text.
#pragma once

#include "CCelNum.h"
#include "CCelText.h"
#include "CTableau.h"
#include "CellFactory.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace formulacorpus {

// The names whose meaning changed: a function name directly followed by "(" (spaces may stand
// between), and "pi" alone as an operand.
inline constexpr std::array<const char*, 13> kNewFunctionNames = {
    "cos", "tan", "asin", "acos",  "atan",  "sqrt", "abs",
    "exp", "ln",  "log",  "round", "floor", "ceil"};

inline bool isLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
inline bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
inline char16_t lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

// True when the text holds a new function name, in any letter case and wherever it stands
// (at the end of a longer run of letters too), followed by spaces and "(". Each "(" is looked
// at once, with the letters before it.
inline bool holdsNewCall(QStringView text) {
    for (qsizetype open = 0; open < text.size(); ++open) {
        if (text[open] != u'(')
            continue;
        qsizetype end = open;
        while (end > 0 && text[end - 1] == u' ')
            --end;
        for (const char* name : kNewFunctionNames) {
            const auto length = static_cast<qsizetype>(std::strlen(name));
            if (end < length)
                continue;
            qsizetype k = 0;
            while (k < length && lower(text[end - length + k].unicode()) == name[k])
                ++k;
            if (k == length)
                return true;
        }
    }
    return false;
}

// True when, spaces dropped (as the evaluator drops them inside an operand), the letters "pi"
// in any case stand with neither a letter nor a digit on either side: the only place where
// pi could be a whole operand.
inline bool holdsPiOperand(QStringView text) {
    // The characters before and after the two letters, spaces skipped; 0 at either end.
    char16_t before = 0;
    for (qsizetype p = 0; p < text.size(); ++p) {
        const char16_t c = text[p].unicode();
        if (c == u' ')
            continue;
        if (lower(c) == u'p' && !isLetter(before) && !isDigit(before)) {
            qsizetype q = p + 1;
            while (q < text.size() && text[q] == u' ')
                ++q;
            if (q < text.size() && lower(text[q].unicode()) == u'i') {
                ++q;
                while (q < text.size() && text[q] == u' ')
                    ++q;
                const char16_t after = q < text.size() ? text[q].unicode() : 0;
                if (!isLetter(after) && !isDigit(after))
                    return true;
            }
        }
        before = c;
    }
    return false;
}

// A formula whose answer may differ once the new names are known. Every other formula must
// give the same value and error flag as before them.
inline bool mayUseNewNames(QStringView text) {
    return holdsNewCall(text) || holdsPiOperand(text);
}

inline std::shared_ptr<CCellule> calculatedNumber(double value) {
    auto cell = std::make_shared<CCelNum>();
    cell->SetTEXT(QString::number(value), 0);
    cell->SetValNum(value, 0);
    cell->bCalcul = true;
    return cell;
}

// The sheet of a new document, 200 x 50: A1 2, B1 3, B3 8, AA10 27.5, AX200 200.5; C1 a
// text, C2 a box, C3 a number never calculated, C4 a number in error.
inline CTableau narrowSheet() {
    CTableau sheet;
    sheet.InitTableau(200, 50, 20, 80);
    sheet.setCell(1, 1, calculatedNumber(2.0));
    sheet.setCell(1, 2, calculatedNumber(3.0));
    sheet.setCell(3, 2, calculatedNumber(8.0));
    sheet.setCell(10, 27, calculatedNumber(27.5));
    sheet.setCell(200, 50, calculatedNumber(200.5));
    auto text = std::make_shared<CCelText>();
    text->SetNom(QStringLiteral("12"));
    sheet.setCell(1, 3, text);
    auto box = makeCell(kind::Box);
    box->bCalcul = true;
    box->SetValNum(9.0, 0);
    sheet.setCell(2, 3, box);
    sheet.setCell(3, 3, std::make_shared<CCelNum>());
    auto failed = std::make_shared<CCelNum>();
    failed->bError = true;
    failed->SetValNum(4.0, 0);
    sheet.setCell(4, 3, failed);
    return sheet;
}

// The widest sheet a document may have, two rows: LN, PI, COS, EXP, ABS, LOG, TAN, ACOS,
// ASIN, ATAN and CEIL are real columns there, so LN1 or cos2 are references.
inline constexpr std::int64_t kWideColumns = 65536;

inline std::int64_t columnOf(const char* letters) {
    std::int64_t column = 0;
    for (const char* c = letters; *c; ++c)
        column = column * 26 + (lower(static_cast<char16_t>(*c)) - u'a' + 1);
    return column;
}

inline CTableau wideSheet() {
    CTableau sheet;
    sheet.InitTableau(2, kWideColumns, 20, 80);
    sheet.setCell(1, 1, calculatedNumber(2.0));
    const std::array<const char*, 11> named = {"ln",  "pi",   "cos",  "exp",  "abs", "log",
                                               "tan", "acos", "asin", "atan", "ceil"};
    double value = 3.0;
    for (const char* letters : named) {
        sheet.setCell(1, columnOf(letters), calculatedNumber(value));
        sheet.setCell(2, columnOf(letters), calculatedNumber(value + 0.25));
        value += 1.5;
    }
    sheet.setCell(2, columnOf("sin"), std::make_shared<CCelNum>()); // never calculated
    return sheet;
}

// One formula per line of the fixture: the formula, then for each sheet the value's bits in
// hexadecimal and the error flag. In the formula, "\" is written "\\" and every character
// outside printable ASCII "\uXXXX" (UTF-16 code units).
inline QString escape(QStringView formula) {
    QString out;
    for (const QChar c : formula) {
        const char16_t u = c.unicode();
        if (u == u'\\')
            out += QStringLiteral("\\\\");
        else if (u >= 0x20 && u < 0x7f)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(static_cast<unsigned>(u), 4, 16, QLatin1Char('0'));
    }
    return out;
}

// False for a text that escape cannot have written.
inline bool unescape(QStringView escaped, QString& formula) {
    formula.clear();
    for (qsizetype p = 0; p < escaped.size(); ++p) {
        if (escaped[p] != u'\\') {
            formula += escaped[p];
            continue;
        }
        if (p + 1 < escaped.size() && escaped[p + 1] == u'\\') {
            formula += u'\\';
            ++p;
            continue;
        }
        if (p + 5 >= escaped.size() || escaped[p + 1] != u'u')
            return false;
        bool ok = false;
        const unsigned code = escaped.sliced(p + 2, 4).toUInt(&ok, 16);
        if (!ok)
            return false;
        formula += QChar(static_cast<char16_t>(code));
        p += 5;
    }
    return true;
}

inline QString answerText(double value, bool error) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return QStringLiteral("%1 %2").arg(bits, 16, 16, QLatin1Char('0')).arg(error ? 1 : 0);
}

} // namespace formulacorpus
