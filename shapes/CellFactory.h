// Creates the cell class of a kind code, built by its constructor, as the table of kinds
// (CellKinds.h) gives it. The file reader, the clipboard and the insertion commands all
// create cells here.
#pragma once

#include <cstdint>
#include <memory>

class CCellule;

// Null for any code that is not a kind (0 included).
std::shared_ptr<CCellule> makeCell(std::int64_t kindCode);

// The number of parameters a kind has; -1 for any code that is not a kind.
std::int32_t parameterCount(std::int64_t kindCode);
