/*
 * Connects a shared CTableau to Qt's widget events. Painting goes to paintSheet. Clicks and
 * tooltips both use cellAt, which adds the sheet's scroll offsets Xpos and Ypos to a widget point
 * and divides by the cell size to get a cell numbered from 1. A point past the last column or row
 * therefore gives neither a new current cell nor a tooltip. Wheel deltas go through wheelSteps,
 * and only a non-zero result is signalled. EditCell passes a solid, or nothing, to the
 * caracteristics palette.
 */
#include "SheetCanvas.h"

#include "CCellule.h"
#include "CTableau.h"
#include "FaultText.h"
#include "SheetPainting.h"
#include "caracteristics.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

SheetCanvas::SheetCanvas(std::shared_ptr<CTableau> shown, QWidget* parent)
    : QWidget(parent), sheet(std::move(shown)) {
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void SheetCanvas::paintEvent(QPaintEvent*) {
    QPainter g(this);
    paintSheet(g, *sheet, size());
}

bool SheetCanvas::cellAt(QPoint point, std::int64_t& column, std::int64_t& row) const {
    // A column width or row height of zero or less would divide by zero or give negative cells, so
    // it is reported as no cell.
    if (sheet->LargColonnes <= 0 || sheet->HautRangees <= 0)
        return false;
    const double x = static_cast<double>(point.x() + sheet->Xpos);
    const double y = static_cast<double>(point.y() + sheet->Ypos);
    // Example: width 80, Xpos 100, point x 50 gives x 150 and 150 / 80 + 1 = 2.875, which
    // truncates to column 2, the column covering pixels 80 to 160.
    const double c = std::trunc(x / static_cast<double>(sheet->LargColonnes) + 1.0);
    const double r = std::trunc(y / static_cast<double>(sheet->HautRangees) + 1.0);
    // A point left of or above the sheet truncates to 0 or less, for example x -50 gives 0.375 and
    // so 0, and is rejected here like one past the last column or row.
    if (c < 1.0 || r < 1.0 || c > static_cast<double>(sheet->NbColonnes) ||
        r > static_cast<double>(sheet->NbRangees))
        return false;
    column = static_cast<std::int64_t>(c);
    row = static_cast<std::int64_t>(r);
    return true;
}

QString SheetCanvas::toolTipAt(QPoint point) const {
    std::int64_t column = 0;
    std::int64_t row = 0;
    if (!cellAt(point, column, row))
        return {};
    // A position with no cell gives an empty string, and event then hides any tip still shown.
    const CCellule* cell = sheet->borrowCell(row, column);
    return cell ? faulttext::ofCell(*sheet, *cell) : QString();
}

bool SheetCanvas::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = toolTipAt(help->pos());
    // Hiding on empty text removes a tip left over from a cell in error when the pointer moves to
    // a cell that has none.
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), text, this);
    // Returning true marks the ToolTip event as handled, so QWidget::event never processes it.
    return true;
}

void SheetCanvas::mousePressEvent(QMouseEvent* event) {
    std::int64_t column = 0;
    std::int64_t row = 0;
    // A click past the last column or row leaves everything as it was.
    if (!cellAt(event->position().toPoint(), column, row)) {
        event->ignore();
        return;
    }
    // The current cell is set before update so that the repaint frames the new cell. Listeners to
    // ClickCell already see it as current.
    sheet->xCell = column;
    sheet->yCell = row;
    update();
    emit ClickCell(column, row);
    // The press is ignored even after it is handled, so Qt passes it on to the parent widget too.
    event->ignore();
}

void SheetCanvas::wheelEvent(QWheelEvent* event) {
    // The wheel's angle delta is added to what wheelSteps has gathered, and only a non-zero step
    // count is emitted.
    const QPoint steps = wheelSteps.add(event->angleDelta());
    if (!steps.isNull())
        emit MouseWheel(steps.x(), steps.y());
    // Accepted whether or not a step resulted, so the wheel never scrolls a parent.
    event->accept();
}

void SheetCanvas::EditCell(std::int64_t column, std::int64_t row, bool mayCreatePalette) {
    std::shared_ptr<CCellule> shown;
    // A negative column or row leaves shown null, so an existing palette is cleared and none is
    // created.
    if (column >= 0 && row >= 0) {
        const auto cell = sheet->cell(row, column);
        if (cell && kind::isSolid(cell->GetType()))
            shown = cell;
    }
    // The palette comes into existence for a solid only: opening a document or clicking a
    // number does not bring up an empty palette, but clears the one that is there.
    if (shown && mayCreatePalette)
        caracteristics::instance()->GetCell(shown, sheet);
    else if (caracteristics* palette = caracteristics::existing())
        palette->GetCell(shown, sheet);
}
