// The symbols of the ten buttons of a 3D view's panel, drawn rather than taken from a font
// so that they look the same on every desktop.
#pragma once

#include <QIcon>

enum class ViewSymbol {
    turnAboutYPlus,
    turnAboutYMinus,
    turnAboutXPlus,
    turnAboutXMinus,
    nearer,
    farther,
    up,
    left,
    right,
    down,
};

QIcon viewButtonIcon(ViewSymbol symbol);
