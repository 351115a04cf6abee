// A point: its three coordinates and the size of its dot on screen, in pixels.
#pragma once

#include "CCellule.h"

class CCelPt : public CCellule {
public:
    CCelPt() { Constructor(); }
    void Constructor();
};
