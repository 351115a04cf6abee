// A cell's record in a document: kind code, parameter count, name, then one
// (formula text, value) pair per parameter.
#include "CCellule.h"
#include "ShortText.h"

#include <QDataStream>
#include <algorithm>

namespace {
// A cylinder's record may stop before its facet count; the cell always has all nine.
constexpr std::int32_t cylinderParameters = 9;
constexpr std::int32_t cylinderFacets = 8;

// How many (text, value) pairs the cell's arrays can hold.
qsizetype arrayCapacity(const CCellule& cell) {
    return std::min(cell.Text.size(), static_cast<qsizetype>(cell.ValNum.size()));
}
} // namespace

bool CCellule::Write(QDataStream& out) const {
    if (NbVal < 0 || NbVal > arrayCapacity(*this))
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
    // The kind's constructor has set the parameter count: it is the most a record may
    // carry, and the arrays hold at least that many, so nothing read can index past them.
    const qsizetype capacity = std::min(static_cast<qsizetype>(NbVal), arrayCapacity(*this));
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
    if (Type == kind::Cylinder && NbVal < cylinderParameters) {
        // Only a cell given the cylinder's code without its constructor lacks the room.
        if (Text.size() < cylinderParameters)
            Text.resize(cylinderParameters);
        if (ValNum.size() < std::size_t(cylinderParameters))
            ValNum.resize(cylinderParameters, 0.0);
        if (Commentaire.size() < cylinderParameters)
            Commentaire.resize(cylinderParameters);
        NbVal = cylinderParameters;
        Text[cylinderFacets] = QStringLiteral("12");
        ValNum[cylinderFacets] = 12.0;
    }
    return true;
}
