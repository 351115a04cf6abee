// Each solid's glyph in the grid: a fixed 20 x 20 line drawing from the cell's top left,
// whatever the column width and row height, with the error word beside it when the cell
// is in error. The strokes of each glyph are in the table of kinds.
#include "CCelCube.h"
#include "CCelCyl.h"
#include "CCelLigne.h"
#include "CCelPlan.h"
#include "CCelPt.h"
#include "CellKinds.h"
#include "TextConstants.h"

#include <QPainter>

namespace {

void drawSolidGlyph(QPainter& g, std::int64_t left, std::int64_t top, const CCellule& solid) {
    const int x = static_cast<int>(left);
    const int y = static_cast<int>(top);
    const CellKind* entry = cellKind(solid.GetType());
    const QBrush previous = g.brush();
    for (const GlyphStroke& stroke : entry ? entry->glyph : std::span<const GlyphStroke>()) {
        switch (stroke.shape) {
        case GlyphStroke::Shape::Line:
            g.drawLine(x + stroke.a, y + stroke.b, x + stroke.c, y + stroke.d);
            break;
        case GlyphStroke::Shape::Disc:
            g.setBrush(g.pen().color());
            g.drawEllipse(x + stroke.a, y + stroke.b, stroke.c, stroke.c);
            break;
        case GlyphStroke::Shape::Ellipse:
            g.setBrush(Qt::NoBrush);
            g.drawEllipse(x + stroke.a, y + stroke.b, stroke.c, stroke.d);
            break;
        }
        g.setBrush(previous);
    }
    if (solid.bError)
        g.drawText(QPoint(x + 20, y + 15), Module1::kErreur());
}

} // namespace

void CCelPt::Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t,
                  std::int64_t) const {
    drawSolidGlyph(g, left, top, *this);
}

void CCelLigne::Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t,
                     std::int64_t) const {
    drawSolidGlyph(g, left, top, *this);
}

void CCelPlanX::Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t,
                     std::int64_t) const {
    drawSolidGlyph(g, left, top, *this);
}

void CCelPlanY::Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t,
                     std::int64_t) const {
    drawSolidGlyph(g, left, top, *this);
}

void CCelPlanZ::Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t,
                     std::int64_t) const {
    drawSolidGlyph(g, left, top, *this);
}

void CCelCube::Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t,
                    std::int64_t) const {
    drawSolidGlyph(g, left, top, *this);
}

void CCelCyl::Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t,
                   std::int64_t) const {
    drawSolidGlyph(g, left, top, *this);
}
