// The sheet's own operations: its storage and current cell, its bounds, what a reference
// reads and its change listeners. Formulas and recalculation have their own units
// (FormulaEvaluator, Recalculation), to which the sheet's operations of those names forward;
// cell entry (ValidEdit) is in CellEntry.cpp.
#include "CTableau.h"

#include "CCellule.h"
#include "FormulaEvaluator.h"
#include "Recalculation.h"
#include "TextConstants.h"

#include <QFileInfo>
#include <QUndoStack>
#include <algorithm>
#include <cmath>
#include <limits>

CTableau::CTableau() = default;
CTableau::~CTableau() = default;
CTableau::CTableau(CTableau&&) noexcept = default;
CTableau& CTableau::operator=(CTableau&&) noexcept = default;

QUndoStack& CTableau::undoStack() {
    if (!history)
        history = std::make_unique<QUndoStack>();
    return *history;
}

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

// The evaluator and recalculation visit every position at every pass and never keep what
// they read, so they borrow the cell rather than take a share of it.
CCellule* CTableau::borrowCell(std::int64_t row, std::int64_t column) const {
    const auto* position = slot(row, column);
    return position ? position->get() : nullptr;
}

// Formulas are the evaluator's; the sheet only says what a reference reads.

double CTableau::EvalExpNum(QStringView text, bool& error) const {
    return FormulaEvaluator(*this).evaluate(text, error);
}

double CTableau::EvalBlocElem(QStringView token, bool& error) const {
    return FormulaEvaluator(*this).evaluateOperand(token, error);
}

QStringView CTableau::LectureParent(QStringView text, std::int64_t& position) {
    return FormulaEvaluator::groupAt(text, position);
}

QStringView CTableau::LectureFonction(QStringView text, std::int64_t& position) {
    return FormulaEvaluator::callAt(text, position);
}

double CTableau::EvalFonction(QStringView call, bool& error) const {
    return FormulaEvaluator(*this).evaluateCall(call, error);
}

double CTableau::LectureCellule(std::int64_t row, std::int64_t column, bool& error) const {
    error = false;
    const auto* position = slot(row, column);
    if (!position) {
        error = true;
        return 0.0;
    }
    const CCellule* content = position->get();
    // Text cells, solids and empty positions read as 0.
    if (!content || content->Type != kind::Number)
        return 0.0;
    // A number cell not calculated, or in error, cannot be read yet: the failure makes
    // recalculation try another pass.
    if (!content->bCalcul) {
        error = true;
        return 0.0;
    }
    return content->ValNum.empty() ? 0.0 : content->ValNum.front();
}

bool CTableau::CalculCell(std::int64_t row, std::int64_t column) {
    return recalculation::calculateCell(*this, row, column);
}

int CTableau::Calcul() {
    return recalculation::calculateSheet(*this);
}

// The change listeners: how a view learns that it should repaint.

std::uint64_t CTableau::addChangeListener(ChangeListener listener) {
    const std::uint64_t id = ++lastListenerId;
    changeListeners.emplace_back(id, std::move(listener));
    return id;
}

void CTableau::removeChangeListener(std::uint64_t id) {
    std::erase_if(changeListeners, [id](const auto& entry) { return entry.first == id; });
}

void CTableau::notifyChanged() const {
    // The listeners registered now are told, each only if it is still registered when its
    // turn comes: a listener may add or remove listeners (a view that closes another) while
    // the others are being told. The sheet must outlive the notification.
    std::vector<std::uint64_t> ids;
    ids.reserve(changeListeners.size());
    for (const auto& entry : changeListeners)
        ids.push_back(entry.first);
    for (const std::uint64_t id : ids) {
        const auto found = std::find_if(changeListeners.begin(), changeListeners.end(),
                                        [id](const auto& entry) { return entry.first == id; });
        if (found == changeListeners.end() || !found->second)
            continue;
        const ChangeListener listener = found->second; // survives its own removal
        listener();
    }
}
