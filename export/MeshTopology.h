// How a solid's recorded triangles become one mesh: coincident vertices made one, and the
// test that the triangles close a shell (with the repair that closes a band's open rims).
// Each keeps its tables between solids, so meshing a scene allocates only while they grow.
#pragma once

#include "SceneMesh.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace exporting {

using LocalTriangle = std::array<std::uint32_t, 3>;

// Gives each distinct position one index. Positions are compared as the floats the view
// draws, bit for bit, except that -0 and +0 are one position.
class VertexWelder {
public:
    // Forgets the positions seen, ready for at most `expected` of them.
    void reset(std::size_t expected);
    // The index, counted from `first`, of the position in `vertices`; appended when new.
    std::uint32_t indexOf(const Vertex& position, std::vector<Vertex>& vertices, std::size_t first);

private:
    // Index + 1 of the vertex in each slot; 0 for a free slot. Its size is a power of two.
    std::vector<std::uint32_t> mSlots;
    std::size_t mMask = 0;
};

class ShellCloser {
public:
    // Whether the triangles form closed, consistently wound surfaces: every directed edge
    // appears exactly once and the same edge the other way round exactly once.
    bool isClosed(std::span<const LocalTriangle> triangles);
    // Adds a fan over every loop of open edges, wound to match the triangles next to it.
    // False when the open edges do not form simple loops.
    bool closeOpenRims(std::vector<LocalTriangle>& triangles);

private:
    // Every directed edge of the triangles into an empty set; false when one comes twice.
    bool insertEdges(std::span<const LocalTriangle> triangles);
    bool insert(std::uint64_t edge);
    bool contains(std::uint64_t edge) const;
    void resetFor(std::size_t edges);

    std::vector<std::uint64_t> mSlots;
    std::size_t mMask = 0;
    std::vector<std::array<std::uint32_t, 2>> mRimEdges;
};

} // namespace exporting
