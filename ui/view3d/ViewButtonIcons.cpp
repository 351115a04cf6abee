/*
 * Draws the ten view panel symbols as 16-pixel icons with QPainter. viewButtonIcon fills a
 * transparent pixmap and picks one of three helpers by symbol; drawTurn and drawArrow both end
 * with drawHead for their arrowhead. Every shape uses one ink colour and coordinates within the 16
 * x 16 square.
 */
#include "ViewButtonIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace {
constexpr int kSide = 16;
const QColor kInk(40, 40, 60);

// The side vector is direction turned a quarter; the base lies 3.5 pixels behind the tip, 3 to
// each side. Direction (1, 0) at tip (12.5, 11) gives corners (9, 14) and (9, 8).
void drawHead(QPainter& p, QPointF tip, QPointF direction) {
    // A small filled triangle pointing along direction (a unit step on one axis).
    const QPointF side(-direction.y(), direction.x());
    const QPolygonF head{tip, tip - 3.5 * direction + 3 * side, tip - 3.5 * direction - 3 * side};
    // Leaves no pen and an ink brush, so a caller drawing lines after it must set its pen again.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(head);
}

// A turn about the vertical axis: a flat ellipse around an upright axis, the arrow on its
// near side going right (+) or left (-). About the horizontal axis: the same turned a
// quarter, the near side going down (+) or up (-).
void drawTurn(QPainter& p, bool aboutY, bool positive) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::NoBrush);
    // The ellipse spans y 5 to 11; the head sits on its lower, near edge at y 11, one side or the
    // other.
    if (aboutY) {
        p.drawLine(QPointF(8, 1), QPointF(8, 15));
        p.drawEllipse(QRectF(1.5, 5, 13, 6));
        drawHead(p, positive ? QPointF(12.5, 11) : QPointF(3.5, 11),
                 positive ? QPointF(1, 0) : QPointF(-1, 0));
    } else {
        p.drawLine(QPointF(1, 8), QPointF(15, 8));
        p.drawEllipse(QRectF(5, 1.5, 6, 13));
        drawHead(p, positive ? QPointF(11, 12.5) : QPointF(11, 3.5),
                 positive ? QPointF(0, 1) : QPointF(0, -1));
    }
}

// A lens in the upper left and a thick round-capped handle to the lower corner; the minus bar is
// always drawn, the upright bar only for nearer, making a plus.
void drawMagnifier(QPainter& p, bool nearer) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    p.setPen(QPen(kInk, 1.3));
    p.drawLine(QPointF(3.8, 6), QPointF(8.2, 6));
    if (nearer)
        p.drawLine(QPointF(6, 3.8), QPointF(6, 8.2));
}

// The shaft runs from 5 behind the centre to 2 ahead, and the head's tip is 6.5 ahead: up gives a
// shaft from (8, 13) to (8, 6) and a tip at (8, 1.5).
void drawArrow(QPainter& p, QPointF direction) {
    const QPointF centre(8, 8);
    p.setPen(QPen(kInk, 2));
    p.drawLine(centre - 5 * direction, centre + 2 * direction);
    drawHead(p, centre + 6.5 * direction, direction);
}
} // namespace

QIcon viewButtonIcon(ViewSymbol symbol) {
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (symbol) {
    case ViewSymbol::turnAboutYPlus:
        drawTurn(p, true, true);
        break;
    case ViewSymbol::turnAboutYMinus:
        drawTurn(p, true, false);
        break;
    case ViewSymbol::turnAboutXPlus:
        drawTurn(p, false, true);
        break;
    case ViewSymbol::turnAboutXMinus:
        drawTurn(p, false, false);
        break;
    case ViewSymbol::nearer:
        drawMagnifier(p, true);
        break;
    case ViewSymbol::farther:
        drawMagnifier(p, false);
        break;
    case ViewSymbol::up:
        drawArrow(p, QPointF(0, -1));
        break;
    case ViewSymbol::left:
        drawArrow(p, QPointF(-1, 0));
        break;
    case ViewSymbol::right:
        drawArrow(p, QPointF(1, 0));
        break;
    case ViewSymbol::down:
        drawArrow(p, QPointF(0, 1));
        break;
    }
    // Painting is finished before the pixmap is handed to the icon.
    p.end();
    return QIcon(pixmap);
}
