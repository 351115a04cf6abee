// Each solid's glyph in the grid: a fixed 20 x 20 line drawing from the cell's top left,
// whatever the column width and row height, with the error word beside it when the cell
// is in error.
#include "CCelCube.h"
#include "CCelCyl.h"
#include "CCelLigne.h"
#include "CCelPlan.h"
#include "CCelPt.h"
#include "TextConstants.h"

#include <QPainter>
#include <initializer_list>

namespace {

struct Segment {
    int x1, y1, x2, y2;
};

class GlyphPen {
public:
    GlyphPen(QPainter& g, std::int64_t left, std::int64_t top)
        : g(g), x(static_cast<int>(left)), y(static_cast<int>(top)) {}

    void lines(std::initializer_list<Segment> segments) const {
        for (const Segment& s : segments)
            g.drawLine(x + s.x1, y + s.y1, x + s.x2, y + s.y2);
    }
    void filledCircle(int left, int top, int size) const {
        const QBrush previous = g.brush();
        g.setBrush(g.pen().color());
        g.drawEllipse(x + left, y + top, size, size);
        g.setBrush(previous);
    }
    void ellipseOutline(int left, int top, int width, int height) const {
        const QBrush previous = g.brush();
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(x + left, y + top, width, height);
        g.setBrush(previous);
    }
    void errorWordIf(bool inError) const {
        if (inError)
            g.drawText(QPoint(x + 20, y + 15), Module1::kErreur());
    }

private:
    QPainter& g;
    int x;
    int y;
};

} // namespace

void CCelPt::Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t,
                  std::int64_t) const {
    const GlyphPen pen(g, left, top);
    pen.lines({{10, 2, 10, 18}, {2, 10, 18, 10}});
    pen.filledCircle(5, 5, 10);
    pen.errorWordIf(bError);
}

void CCelLigne::Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t,
                     std::int64_t) const {
    const GlyphPen pen(g, left, top);
    pen.lines({{2, 18, 18, 3}, {2, 17, 18, 2}});
    pen.errorWordIf(bError);
}

void CCelPlanX::Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t,
                     std::int64_t) const {
    const GlyphPen pen(g, left, top);
    pen.lines({{2, 6, 2, 18}, {2, 18, 10, 14}, {10, 14, 10, 2}, {10, 2, 2, 6}});
    pen.lines({{6, 10, 17, 10}, {17, 10, 12, 8}, {17, 10, 12, 12}});
    pen.errorWordIf(bError);
}

void CCelPlanY::Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t,
                     std::int64_t) const {
    const GlyphPen pen(g, left, top);
    pen.lines({{2, 18, 14, 18}, {14, 18, 18, 8}, {18, 8, 6, 8}, {6, 8, 2, 18}});
    pen.lines({{10, 14, 10, 1}, {10, 1, 8, 6}, {10, 1, 12, 6}});
    pen.errorWordIf(bError);
}

void CCelPlanZ::Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t,
                     std::int64_t) const {
    const GlyphPen pen(g, left, top);
    pen.lines({{2, 2, 2, 14}, {2, 14, 18, 14}, {18, 14, 18, 2}, {18, 2, 2, 2}});
    pen.lines({{10, 8, 2, 18}, {2, 18, 7, 16}, {2, 18, 4, 13}});
    pen.errorWordIf(bError);
}

void CCelCube::Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t,
                    std::int64_t) const {
    const GlyphPen pen(g, left, top);
    pen.lines({{2, 18, 14, 18}, {14, 18, 14, 8}, {14, 8, 2, 8}, {2, 8, 2, 18}});
    pen.lines({{2, 8, 6, 2}, {6, 2, 18, 2}, {18, 2, 14, 8}, {18, 2, 18, 14}, {18, 14, 14, 18}});
    pen.errorWordIf(bError);
}

void CCelCyl::Draw(QPainter& g, std::int64_t left, std::int64_t top, std::int64_t,
                   std::int64_t) const {
    const GlyphPen pen(g, left, top);
    pen.ellipseOutline(3, 2, 13, 6);
    pen.lines({{3, 15, 6, 18}, {6, 18, 12, 18}, {12, 18, 15, 15}});
    pen.lines({{3, 5, 3, 15}, {15, 5, 15, 15}});
    pen.errorWordIf(bError);
}
