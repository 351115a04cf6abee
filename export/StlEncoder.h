// Binary STL of the closed shells of a scene: the boxes and the cylinders. Planes, points
// and lines enclose nothing, so they are not written (and not counted as skipped).
#pragma once

#include "SceneMesh.h"

#include <QByteArray>

namespace exporting {

// An 80-byte header, the triangle count, then per triangle its outward unit normal and its
// three corners counter-clockwise seen from outside (float32), and an attribute of 0; every
// number little-endian.
QByteArray encodeStl(const SceneMesh& scene);

// The number of solids encodeStl writes.
std::int64_t stlSolidCount(const SceneMesh& scene);

} // namespace exporting
