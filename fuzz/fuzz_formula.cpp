// Arbitrary bytes as a formula: evaluated against a sheet holding cells of every kind, read
// as a number text, typed as an entry and recalculated as the formula of cells.
#include "CCelNum.h"
#include "CCelText.h"
#include "CTableau.h"
#include "CellFactory.h"
#include "NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
std::shared_ptr<CCellule> number(const QString& formula, bool calculated, bool inError) {
    auto cell = std::make_shared<CCelNum>();
    cell->SetTEXT(formula, 0);
    cell->SetValNum(calculated ? 7.5 : 0.0, 0);
    cell->bCalcul = calculated;
    cell->bError = inError;
    return cell;
}

// A1 calculated, B1 never calculated, C1 in error, A2 a text, B2 a box, C2 a cylinder,
// AX200 calculated; everything else empty.
const CTableau& referenceSheet() {
    static const CTableau sheet = [] {
        CTableau built;
        built.InitTableau(200, 50, 20, 80);
        built.setCell(1, 1, number("7.5", true, false));
        built.setCell(1, 2, number("=A1", false, false));
        built.setCell(1, 3, number("=1.2.3", false, true));
        auto text = std::make_shared<CCelText>();
        text->SetNom("12");
        built.setCell(2, 1, text);
        built.setCell(2, 2, makeCell(kind::Box));
        built.setCell(2, 3, makeCell(kind::Cylinder));
        built.setCell(200, 50, number("1", true, false));
        return built;
    }();
    return sheet;
}

bool sameResult(double a, bool aFailed, double b, bool bFailed) {
    if (aFailed != bFailed)
        return false;
    return aFailed || a == b || (std::isnan(a) && std::isnan(b));
}

void evaluate(const QString& formula) {
    const CTableau& sheet = referenceSheet();
    bool error = false;
    const double value = sheet.EvalExpNum(formula, error);
    // Evaluation depends only on the text and the sheet.
    bool again = false;
    const double valueAgain = sheet.EvalExpNum(formula, again);
    if (!sameResult(value, error, valueAgain, again))
        std::abort();

    // CheckFloat and the reading of numbers accept the same texts.
    QString checked = formula;
    double read = 0.0;
    if (Module1::CheckFloat(checked) != Module1::readFloat(formula, read))
        std::abort();
    QString whole = formula;
    Module1::CheckInt(whole);
}

void recalculate(const QString& formula) {
    CTableau sheet;
    sheet.InitTableau(3, 3, 20, 80);
    sheet.ValidEdit(formula); // A1, as typed
    sheet.setCell(1, 2, number("=A1+1", false, false));
    auto box = makeCell(kind::Box);
    box->SetTEXT(formula, 0);
    box->SetTEXT(QStringLiteral("=") + formula, 4);
    sheet.setCell(2, 1, box);
    sheet.setCell(2, 2, number(formula, false, false));
    const int passes = sheet.Calcul();
    if (passes < 1 || passes > 6)
        std::abort();
    for (std::int64_t row = 1; row <= 3; ++row)
        for (std::int64_t column = 1; column <= 3; ++column)
            if (const auto cell = sheet.cell(row, column); cell && cell->bCalcul && cell->bError)
                std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes as UTF-8, and as UTF-16 code units so that any character reaches the scanner.
    const QString utf8 =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString utf16(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    for (std::size_t i = 0; i + 1 < size; i += 2)
        utf16[static_cast<qsizetype>(i / 2)] =
            QChar(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    evaluate(utf8);
    evaluate(utf16);
    recalculate(utf8);
    return 0;
}
