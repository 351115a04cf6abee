/*
 * Sums the triangles of the closed shells, sizes the output once from that sum, then writes the
 * space-padded header, the count and each triangle. Both loops skip solids that are not closed
 * shells, so the count agrees with the bytes written.
 */
#include "StlEncoder.h"

#include <QtEndian>
#include <cstring>

namespace exporting {

namespace {
constexpr qsizetype kHeaderSize = 80;
// Twelve 4-byte floats (the normal and three corners) plus the 2-byte attribute.
constexpr qsizetype kTriangleSize = 50;
// Readers take a file whose first bytes are "solid" for ASCII STL: this one does not start so.
constexpr char kHeaderText[] = "Kubrane binary STL";

char* putFloat(char* to, float value) {
    qToLittleEndian(value, to);
    return to + 4;
}
} // namespace

std::int64_t stlSolidCount(const SceneMesh& scene) {
    std::int64_t count = 0;
    for (const MeshedSolid& solid : scene.solids)
        count += solid.closedShell ? 1 : 0;
    return count;
}

QByteArray encodeStl(const SceneMesh& scene) {
    std::uint32_t triangles = 0;
    for (const MeshedSolid& solid : scene.solids) {
        if (solid.closedShell)
            triangles += static_cast<std::uint32_t>(solid.triangles.count);
    }
    // Every byte is written below, so none is left uninitialized; for example, two solids of 12
    // triangles each give 80 + 4 + 24 * 50 = 1284 bytes.
    QByteArray out(kHeaderSize + 4 + qsizetype(triangles) * kTriangleSize, Qt::Uninitialized);
    char* at = out.data();
    std::memset(at, ' ', kHeaderSize);
    // Drops the terminating null; the rest of the header stays spaces.
    std::memcpy(at, kHeaderText, sizeof kHeaderText - 1);
    at += kHeaderSize;
    qToLittleEndian(triangles, at);
    at += 4;
    for (const MeshedSolid& solid : scene.solids) {
        if (!solid.closedShell)
            continue;
        const std::span<const Vertex> vertices = scene.verticesOf(solid);
        for (const Triangle& triangle : scene.trianglesOf(solid)) {
            for (float n : triangle.normal)
                at = putFloat(at, n);
            for (std::uint32_t corner : triangle.corners) {
                // Corners index the solid's own vertices, not the scene's whole array.
                for (float coordinate : vertices[corner])
                    at = putFloat(at, coordinate);
            }
            *at++ = 0; // attribute byte count, 16 bits
            *at++ = 0;
        }
    }
    return out;
}

} // namespace exporting
