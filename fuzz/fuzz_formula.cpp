// Arbitrary bytes as a formula: evaluated against a sheet holding cells of every kind, with
// every function and with the sine alone (which must agree bit for bit on any formula that
// names no function added after sin), read as a number text, typed as an entry and
// recalculated as the formula of cells whose reasons are then put in words. The sheets are
// built once: an input costs its evaluations, not a sheet.
#include "CCelNum.h"
#include "CCelText.h"
#include "CTableau.h"
#include "CellFactory.h"
#include "FaultText.h"
#include "FormulaCorpus.h"
#include "FormulaEvaluator.h"
#include "NumberText.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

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

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// withFlagOnly: also evaluate through the entry that keeps no reason, which must agree.
void evaluate(const QString& formula, bool withFlagOnly) {
    static const FormulaEvaluator all(referenceSheet());
    static const FormulaEvaluator sineOnly(referenceSheet(), FunctionSet::SineOnly);
    FormulaFault fault;
    const double value = all.evaluate(formula, fault);
    const bool error = fault.code != FaultCode::None;
    if (withFlagOnly) {
        bool flag = false;
        const double valueWithFlag = all.evaluate(formula, flag);
        if (!sameBits(value, valueWithFlag) || flag != error)
            std::abort();
    }
    // The reason's span lies in the formula.
    if (error && (fault.position < 0 || fault.length < 0 ||
                  std::int64_t(fault.position) + fault.length > formula.size()))
        std::abort();
    // A formula that names no new function means what it always meant.
    if (!formulacorpus::mayUseNewNames(formula)) {
        bool oldError = false;
        const double oldValue = sineOnly.evaluate(formula, oldError);
        if (oldError != error || !sameBits(oldValue, value))
            std::abort();
    }

    // CheckFloat and the reading of numbers accept the same texts.
    QString checked = formula;
    double read = 0.0;
    if (Module1::CheckFloat(checked) != Module1::readFloat(formula, read))
        std::abort();
    QString whole = formula;
    Module1::CheckInt(whole);
}

// A1 as typed, B1 = A1 + 1, A2 a box with "=" and the formula as its fifth parameter: the
// formula's failures travel along a reference, and a solid keeps one reason per parameter.
// A failing formula fails in each of the six passes, so it stands in as few cells as can
// show this.
void recalculate(const QString& formula) {
    static CTableau sheet = [] {
        CTableau built;
        built.InitTableau(2, 2, 20, 80);
        built.setCell(1, 2, std::make_shared<CCelNum>());
        built.setCell(2, 1, makeCell(kind::Box));
        return built;
    }();
    // A1 emptied first, so that an entry too long to be taken leaves it empty rather than
    // as the last input left it: each input is evaluated the same whatever came before.
    sheet.setCell(1, 1, nullptr);
    sheet.xCell = 1;
    sheet.yCell = 1;
    sheet.ValidEdit(formula);
    sheet.borrowCell(1, 2)->SetTEXT(QStringLiteral("=A1+1"), 0);
    sheet.borrowCell(2, 1)->SetTEXT(QStringLiteral("=") + formula, 4);
    const int passes = sheet.Calcul();
    if (passes < 1 || passes > 6)
        std::abort();
    for (std::int64_t row = 1; row <= 2; ++row) {
        for (std::int64_t column = 1; column <= 2; ++column) {
            const CCellule* cell = sheet.borrowCell(row, column);
            if (!cell)
                continue;
            if (cell->bCalcul && cell->bError)
                std::abort();
            // A cell in error says why; any other says nothing.
            if (faulttext::ofCell(sheet, *cell).isEmpty() == cell->bError)
                std::abort();
        }
    }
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
    evaluate(utf8, true);
    evaluate(utf16, false);
    // A cell's formula never holds more than a document can store (255 bytes of UTF-8): a
    // longer one is refused as it is typed, so recalculating it would test nothing a user
    // can reach, and at six passes it would cost most of the run.
    if (utf8.toUtf8().size() <= 255)
        recalculate(utf8);
    return 0;
}
