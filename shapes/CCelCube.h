// A box centred on its own origin: three full extents along its local axes.
#pragma once

#include "CCellule.h"

class CCelCube : public CCellule {
public:
    CCelCube() { Constructor(); }
    void Constructor();
};
