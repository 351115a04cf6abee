// A text cell: its content is its name; it has no parameters and is born calculated.
#pragma once

#include "CCellule.h"

class CCelText : public CCellule {
public:
    CCelText() { Constructor(); }
    void Constructor();
};
