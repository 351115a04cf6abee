// How text and number cells show in the grid: a text at the left, a value at the right,
// the error word in place of the value of a cell in error.
#include "CCelNum.h"
#include "CCelText.h"
#include "NumberFormat.h"
#include "TextConstants.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {
double baselineOf(std::int64_t top, std::int64_t bottom) {
    return static_cast<double>(top) + static_cast<double>(bottom - top) * 0.75;
}
} // namespace

void CCelText::Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t,
                    std::int64_t bottom) const {
    g.drawText(QPointF(static_cast<double>(left + 3), baselineOf(top, bottom)), Nom);
}

void CCelNum::Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t right,
                   std::int64_t bottom) const {
    const double baseline = baselineOf(top, bottom);
    if (bError) {
        g.drawText(QPointF(static_cast<double>(left + 3), baseline), Module1::kErreur());
        return;
    }
    const QString text = formatCellNumber(GetValNum(0));
    const double width = std::trunc(QFontMetricsF(g.font()).horizontalAdvance(text));
    g.drawText(QPointF(static_cast<double>(right) - width - 3.0, baseline), text);
}
