#include "CTableau.h"

#include "CCellule.h"
#include "TextConstants.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

void CTableau::InitTableau(std::int64_t nbRangees, std::int64_t nbColonnes,
                           std::int64_t hautRangees, std::int64_t largColonnes) {
    NbRangees = nbRangees;
    NbColonnes = nbColonnes;
    HautRangees = hautRangees;
    LargColonnes = largColonnes;
    Xpos = 0;
    Ypos = 0;
    xCell = 1;
    yCell = 1;

    const bool storable = nbRangees > 0 && nbColonnes > 0 && nbRangees <= limits::MaxSide &&
                          nbColonnes <= limits::MaxSide;
    storedRows = storable ? nbRangees : 0;
    storedColumns = storedRows > 0 ? nbColonnes : 0;
    Data.clear();
    Data.resize(static_cast<std::size_t>(storedRows * storedColumns));

    Modif = false;
    SensLectHori = 1;
    SensLectVerti = 1;
    AffContour = 1;
    AffSurface = 1;
    AffSurfGris = 1;
}

void CTableau::NextColonne() {
    if (!hasCurrentCell())
        return;
    if (xCell < NbColonnes) {
        ++xCell;
    } else {
        xCell = 1;
        NextRangee();
    }
}

void CTableau::NextRangee() {
    if (!hasCurrentCell())
        return;
    if (yCell < NbRangees)
        ++yCell;
    else
        yCell = 1;
}

void CTableau::PrecColonne() {
    if (!hasCurrentCell())
        return;
    if (xCell > 1) {
        --xCell;
    } else {
        xCell = NbColonnes;
        PrecRangee();
    }
}

void CTableau::PrecRangee() {
    if (!hasCurrentCell())
        return;
    if (yCell > 1)
        --yCell;
    else
        yCell = NbRangees;
}

ValeursMinMax CTableau::ScanMinMax() const {
    return ScanExtents().fromOrigin;
}

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A solid's own bounds, widened from nothing: a bound no solid reaches stays infinite, and so
// does one a NaN was compared with, since every comparison with a NaN is false.
bool isFinite(const ValeursMinMax& b) {
    return std::isfinite(b.xMin) && std::isfinite(b.xMax) && std::isfinite(b.yMin) &&
           std::isfinite(b.yMax) && std::isfinite(b.zMin) && std::isfinite(b.zMax);
}

// The minimum and the maximum each on its own, as a solid widens the bounds itself, so that
// merging a solid's bounds gives what widening the running bounds by the solid gives.
void widenBy(double& minimum, double& maximum, double low, double high) {
    if (low < minimum)
        minimum = low;
    if (high > maximum)
        maximum = high;
}

// A solid given a negative size widens with a low end above its high end; the box it fills
// lies between the two whichever way round they are.
void include(double& minimum, double& maximum, double a, double b) {
    minimum = std::min(minimum, std::min(a, b));
    maximum = std::max(maximum, std::max(a, b));
}
} // namespace

SceneExtents CTableau::ScanExtents() const {
    SceneExtents extents;
    ValeursMinMax& from = extents.fromOrigin;
    ValeursMinMax box{kInfinity, -kInfinity, kInfinity, -kInfinity, kInfinity, -kInfinity};
    for (const auto& content : Data) {
        if (!content)
            continue;
        ValeursMinMax own{kInfinity, -kInfinity, kInfinity, -kInfinity, kInfinity, -kInfinity};
        content->ScanMinMax(own);
        if (!isFinite(own))
            continue; // no extent (a text, a number) or a bound that is not finite
        widenBy(from.xMin, from.xMax, own.xMin, own.xMax);
        widenBy(from.yMin, from.yMax, own.yMin, own.yMax);
        widenBy(from.zMin, from.zMax, own.zMin, own.zMax);
        include(box.xMin, box.xMax, own.xMin, own.xMax);
        include(box.yMin, box.yMax, own.yMin, own.yMax);
        include(box.zMin, box.zMax, own.zMin, own.zMax);
        extents.anySolid = true;
    }
    if (extents.anySolid)
        extents.solids = box;
    return extents;
}

QString CTableau::displayName() const {
    return documentPath.isEmpty() ? TextFenetre::SansTitre() : QFileInfo(documentPath).fileName();
}

bool CTableau::contains(std::int64_t row, std::int64_t column) const {
    return row >= 1 && row <= storedRows && column >= 1 && column <= storedColumns;
}

std::shared_ptr<CCellule>* CTableau::slot(std::int64_t row, std::int64_t column) {
    if (!contains(row, column))
        return nullptr;
    return &Data[static_cast<std::size_t>((row - 1) * storedColumns + (column - 1))];
}

const std::shared_ptr<CCellule>* CTableau::slot(std::int64_t row, std::int64_t column) const {
    return const_cast<CTableau*>(this)->slot(row, column);
}

std::shared_ptr<CCellule> CTableau::cell(std::int64_t row, std::int64_t column) const {
    const auto* position = slot(row, column);
    return position ? *position : nullptr;
}

bool CTableau::setCell(std::int64_t row, std::int64_t column, std::shared_ptr<CCellule> content) {
    auto* position = slot(row, column);
    if (!position)
        return false;
    *position = std::move(content);
    return true;
}
