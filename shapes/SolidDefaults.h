// What a new solid starts with: for each parameter position, its formula text and the
// text constant of its label.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

class CCellule;

struct ParameterDefault {
    const char* text;
    QString (*label)(const QString& language);
};

// A solid constructor's steps: not calculated, kind code, parameter count, arrays sized to
// it, default formulas, labels looked up now. The parameters are `leading` then `trailing`.
void constructSolid(CCellule& cell, std::int32_t kindCode,
                    std::span<const ParameterDefault> leading,
                    std::span<const ParameterDefault> trailing = {});

// Positions 0 to 5 of the planes, the box and the cylinder: centre and three turns.
std::span<const ParameterDefault> placedSolidParameters();
