/*
 * Paints the column names through paintColumnTitles from NbColonnes, LargColonnes and the scroll
 * offset Xpos, which InitTitreCol resets to 0. The strip never takes focus.
 */
#include "CTitreCol.h"

#include "SheetPainting.h"

#include <QPainter>

CTitreCol::CTitreCol(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void CTitreCol::InitTitreCol(std::int64_t nbColonnes, std::int64_t largColonnes) {
    NbColonnes = nbColonnes;
    LargColonnes = largColonnes;
    Xpos = 0;
}

void CTitreCol::paintEvent(QPaintEvent*) {
    QPainter g(this);
    paintColumnTitles(g, NbColonnes, Xpos, LargColonnes, size());
}
