// Painting of the sheet's grid and of its two header strips, from the values they show.
// Nothing is cached: each paint recomputes everything.
#pragma once

#include <QSize>
#include <cstdint>

class QPainter;
class CTableau;

// The frame, the grid lines, the 3-pixel frame of the current cell, then every cell that
// meets the canvas, each drawn by its own kind.
void paintSheet(QPainter& g, const CTableau& sheet, QSize canvas);

// The strip of column names above the grid.
void paintColumnTitles(QPainter& g, std::int64_t nbColonnes, std::int64_t xpos,
                       std::int64_t largColonnes, QSize strip);

// The strip of row numbers left of the grid.
void paintRowTitles(QPainter& g, std::int64_t nbRangees, std::int64_t ypos,
                    std::int64_t hautRangees, QSize strip);
