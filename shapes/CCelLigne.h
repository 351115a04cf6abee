// A line segment: the coordinates of its start, then of its end.
#pragma once

#include "CCellule.h"

class CCelLigne : public CCellule {
public:
    CCelLigne() { Constructor(); }
    void Constructor();
};
