/*
 * Paints the row numbers through paintRowTitles from NbRangees, HautRangees and the scroll offset
 * Ypos, which InitTitreRangees resets to 0. The strip never takes focus.
 */
#include "CTitreRangees.h"

#include "SheetPainting.h"

#include <QPainter>

CTitreRangees::CTitreRangees(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void CTitreRangees::InitTitreRangees(std::int64_t nbRangees, std::int64_t hautRangees) {
    NbRangees = nbRangees;
    HautRangees = hautRangees;
    Ypos = 0;
}

void CTitreRangees::paintEvent(QPaintEvent*) {
    QPainter g(this);
    paintRowTitles(g, NbRangees, Ypos, HautRangees, size());
}
