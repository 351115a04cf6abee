// The cell record's own operations: accessors that stay inside the parameter arrays.
#include "CCellule.h"

namespace {
// True only for an index in 0..size-1, so a negative or too large index makes the accessors below
// read a default or write nothing.
bool holds(qsizetype size, std::int64_t i) {
    return i >= 0 && i < size;
}
} // namespace

void CCellule::Draw(QPainter&, std::int64_t, std::int64_t, std::int64_t, std::int64_t) const {}

QString CCellule::GetNom() const {
    return Nom;
}

void CCellule::SetNom(const QString& text) {
    Nom = text;
}

// The formula is stored only for an index inside the list, but the flags and faults reset for any
// index, even one ignored.
void CCellule::SetTEXT(const QString& text, std::int64_t i) {
    if (holds(Text.size(), i))
        Text[i] = text;
    bCalcul = false;
    bError = false;
    faults.clear();
}

QString CCellule::GetText(std::int64_t i) const {
    return holds(Text.size(), i) ? Text[i] : QString();
}

double CCellule::GetValNum(std::int64_t i) const {
    return holds(static_cast<qsizetype>(ValNum.size()), i) ? ValNum[i] : 0.0;
}

void CCellule::SetValNum(double x, std::int64_t i) {
    if (holds(static_cast<qsizetype>(ValNum.size()), i))
        ValNum[i] = x;
}

FormulaFault CCellule::GetFault(std::int64_t i) const {
    return holds(static_cast<qsizetype>(faults.size()), i) ? faults[i] : FormulaFault{};
}

void CCellule::SetFault(const FormulaFault& fault, std::int64_t i) {
    // Checked against ValNum, not faults, since faults stays empty until some parameter fails.
    if (!holds(static_cast<qsizetype>(ValNum.size()), i))
        return;
    // Sized on the first failure only: the vector keeps its room when it is cleared.
    if (faults.size() < ValNum.size())
        faults.resize(ValNum.size());
    // i is below ValNum's size, which faults now reaches at least, so this write stays in range.
    faults[i] = fault;
}

void CCellule::Draw3D(GlSink&, std::int64_t, std::int64_t) const {}

// Narrowed to the 32-bit field the record stores.
void CCellule::SetType(std::int64_t n) {
    Type = static_cast<std::int32_t>(n);
}

std::int64_t CCellule::GetType() const {
    return Type;
}

void CCellule::ScanMinMax(ValeursMinMax&) const {}
