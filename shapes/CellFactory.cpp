/*
 * Looks the code up once in the kinds table, then reads the entry's count or calls its creator.
 */
#include "CellFactory.h"

#include "CellKinds.h"

std::int32_t parameterCount(std::int64_t kindCode) {
    const CellKind* entry = cellKind(kindCode);
    return entry ? entry->parameterCount : -1;
}

std::shared_ptr<CCellule> makeCell(std::int64_t kindCode) {
    const CellKind* entry = cellKind(kindCode);
    return entry ? entry->create() : nullptr;
}
