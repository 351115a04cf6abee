/*
 * Paints the grid, the current-cell frame and the cell contents with a QPainter in widget pixels,
 * shifting every sheet coordinate by the scroll offsets. Grid lines come from running sums of the
 * uniform column width and row height, and only lines strictly inside the area are drawn. The
 * header painters take the same offsets as plain values so that their labels line up with the
 * grid. Their labels come from successive TitreColPlus and TitreRangeePlus calls, made for every
 * column and row, including those scrolled out of view.
 */
#include "SheetPainting.h"

#include "CCellule.h"
#include "CTableau.h"
#include "HeaderNames.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {

// The lines run along w - 1 and h - 1 so the whole frame lies inside the widget.
void drawFrame(QPainter& g, int w, int h) {
    g.drawLine(0, 0, w - 1, 0);
    g.drawLine(w - 1, 0, w - 1, h - 1);
    g.drawLine(w - 1, h - 1, 0, h - 1);
    g.drawLine(0, h - 1, 0, 0);
}

} // namespace

void paintSheet(QPainter& g, const CTableau& sheet, QSize canvas) {
    const std::int64_t w = canvas.width();
    const std::int64_t h = canvas.height();
    drawFrame(g, static_cast<int>(w), static_cast<int>(h));

    std::int64_t s = 0;
    for (std::int64_t c = 0; c < sheet.NbColonnes; ++c) {
        s += sheet.LargColonnes;
        const std::int64_t x = s - sheet.Xpos;
        // A line at x 0 would fall on the frame, so it is excluded along with lines at or past the
        // right edge.
        if (x > 0 && x < w)
            g.drawLine(static_cast<int>(x), 0, static_cast<int>(x), static_cast<int>(h - 1));
    }
    s = 0;
    for (std::int64_t r = 0; r < sheet.NbRangees; ++r) {
        s += sheet.HautRangees;
        const std::int64_t y = s - sheet.Ypos;
        if (y > 0 && y < h)
            g.drawLine(0, static_cast<int>(y), static_cast<int>(w - 1), static_cast<int>(y));
    }

    // The frame is drawn only when both xCell and yCell are positive.
    if (sheet.xCell > 0 && sheet.yCell > 0) {
        QPen pen = g.pen();
        pen.setWidth(3);
        g.setPen(pen);
        // Example: xCell 3, width 80, Xpos 100 gives a left edge at 160 - 100 = 60.
        const std::int64_t left = (sheet.xCell - 1) * sheet.LargColonnes - sheet.Xpos;
        const std::int64_t top = (sheet.yCell - 1) * sheet.HautRangees - sheet.Ypos;
        g.drawRect(static_cast<int>(left), static_cast<int>(top),
                   static_cast<int>(sheet.LargColonnes), static_cast<int>(sheet.HautRangees));
        // The pen goes back to width 1 before the cells are drawn with this painter.
        pen.setWidth(1);
        g.setPen(pen);
    }

    // Only the positions that meet the canvas are fetched and drawn.
    for (std::int64_t k = 0; k < sheet.NbRangees; ++k) {
        const std::int64_t top = k * sheet.HautRangees - sheet.Ypos;
        // A row is skipped when its bottom is at or above 0 or its top is at or below h. Example:
        // height 20 and Ypos 100 skip row index 4, which spans -20 to 0.
        if (top + sheet.HautRangees <= 0 || top >= h)
            continue;
        for (std::int64_t l = 0; l < sheet.NbColonnes; ++l) {
            const std::int64_t left = l * sheet.LargColonnes - sheet.Xpos;
            if (left + sheet.LargColonnes <= 0 || left >= w)
                continue;
            // The sheet is addressed from 1, hence k + 1 and l + 1. A position with no cell draws
            // nothing.
            if (const CCellule* cell = sheet.borrowCell(k + 1, l + 1))
                cell->Draw(g, left, top, left + sheet.LargColonnes, top + sheet.HautRangees);
        }
    }
}

void paintColumnTitles(QPainter& g, std::int64_t nbColonnes, std::int64_t xpos,
                       std::int64_t largColonnes, QSize strip) {
    const std::int64_t w = strip.width();
    const std::int64_t h = strip.height();
    drawFrame(g, static_cast<int>(w), static_cast<int>(h));

    std::int64_t s = 0;
    for (std::int64_t c = 0; c < nbColonnes; ++c) {
        s += largColonnes;
        const std::int64_t x = s - xpos;
        // Same test as in paintSheet: on integers, x >= 1 excludes a line lying on the frame's
        // left edge.
        if (x >= 1 && x < w)
            g.drawLine(static_cast<int>(x), 0, static_cast<int>(x), static_cast<int>(h - 1));
    }

    const QFontMetricsF metrics(g.font());
    const double th = metrics.height();
    // The label is advanced before each use. The first column's name is therefore whatever
    // TitreColPlus makes of this seed.
    QString name(QChar(64));
    std::int64_t l = 0;
    for (std::int64_t c = 0; c < nbColonnes; ++c) {
        const std::int64_t m = l + largColonnes;
        name = TitreColPlus(name);
        // A name is drawn when its column starts before the strip's right edge and ends past its
        // first pixel.
        if (l - xpos < w && m - xpos > 1) {
            const double tw = std::trunc(metrics.horizontalAdvance(name));
            // Centres the name on its column. Example: column from 80 to 160, text 10 wide, xpos 0
            // gives 120 - 5 = 115.
            const double x =
                static_cast<double>(l + m) / 2.0 - tw / 2.0 - static_cast<double>(xpos);
            // The baseline sits half a text height below the strip's middle, which roughly centres
            // the text vertically.
            g.drawText(QPointF(x, th / 2.0 + static_cast<double>(h) / 2.0), name);
        }
        l = m;
    }
}

void paintRowTitles(QPainter& g, std::int64_t nbRangees, std::int64_t ypos,
                    std::int64_t hautRangees, QSize strip) {
    const std::int64_t w = strip.width();
    const std::int64_t h = strip.height();
    drawFrame(g, static_cast<int>(w), static_cast<int>(h));

    std::int64_t s = 0;
    for (std::int64_t r = 0; r < nbRangees; ++r) {
        s += hautRangees;
        const std::int64_t y = s - ypos;
        if (y > 0 && y < h)
            g.drawLine(0, static_cast<int>(y), static_cast<int>(w - 1), static_cast<int>(y));
    }

    const QFontMetricsF metrics(g.font());
    const double th = metrics.height();
    QString label = QStringLiteral("0");
    std::int64_t l = 0;
    for (std::int64_t r = 0; r < nbRangees; ++r) {
        const std::int64_t m = l + hautRangees;
        // As with column names, the first row's label is what TitreRangeePlus makes of "0".
        label = TitreRangeePlus(label);
        if (l - ypos < h && m - ypos > 1) {
            const double tw = std::trunc(metrics.horizontalAdvance(label));
            // Centred horizontally in the strip whatever the number's width.
            const double x = (static_cast<double>(w) - tw) / 2.0;
            // The baseline sits half a text height below the middle of the row, shifted by ypos.
            const double y =
                th / 2.0 + static_cast<double>(hautRangees) / 2.0 + static_cast<double>(l - ypos);
            g.drawText(QPointF(x, y), label);
        }
        l = m;
    }
}
