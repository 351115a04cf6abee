// A cell's record in a document: kind code, parameter count, name, then one
// (formula text, value) pair per parameter.
#include "CCellule.h"
#include "ShortText.h"

#include <QDataStream>

bool CCellule::Write(QDataStream& out) const {
    if (NbVal < 0 || NbVal > Text.size() || NbVal > static_cast<qsizetype>(ValNum.size()))
        return false;
    out << Type << NbVal;
    if (!shorttext::write(out, Nom))
        return false;
    for (std::int32_t i = 0; i < NbVal; ++i) {
        if (!shorttext::write(out, Text[i]))
            return false;
        out << ValNum[i];
    }
    return out.status() == QDataStream::Ok;
}

bool CCellule::Read(QDataStream& in) {
    // The constructor of the kind has sized the arrays: its parameter count is the most a
    // record may carry, so nothing read can index past them.
    const std::int32_t capacity = NbVal;
    std::int32_t storedType = 0;
    std::int32_t count = 0;
    in >> storedType >> count;
    if (in.status() != QDataStream::Ok || storedType != Type || count < 0 || count > capacity)
        return false;
    NbVal = count;
    if (!shorttext::read(in, Nom))
        return false;
    for (std::int32_t i = 0; i < count; ++i) {
        if (!shorttext::read(in, Text[i]))
            return false;
        in >> ValNum[i];
    }
    if (in.status() != QDataStream::Ok)
        return false;
    bCalcul = false;
    bError = false;
    // A cylinder always has its facet count, even from a record that stopped before it.
    constexpr std::int32_t cylinderParameters = 9;
    if (Type == kind::Cylinder && NbVal < cylinderParameters) {
        NbVal = cylinderParameters;
        Text[8] = QStringLiteral("12");
        ValNum[8] = 12.0;
    }
    return true;
}
