#include "MeshTopology.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace exporting {

namespace {

std::uint32_t bitsOf(float value) {
    if (value == 0.0f)
        value = 0.0f; // -0 and +0 weld
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::uint64_t mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}

std::uint64_t hashOf(const Vertex& v) {
    return mix((std::uint64_t(bitsOf(v[0])) << 32 | bitsOf(v[1])) ^
               std::uint64_t(bitsOf(v[2])) * 0x9e3779b97f4a7c15ULL);
}

bool samePosition(const Vertex& a, const Vertex& b) {
    return bitsOf(a[0]) == bitsOf(b[0]) && bitsOf(a[1]) == bitsOf(b[1]) &&
           bitsOf(a[2]) == bitsOf(b[2]);
}

// Free slots hold this: no edge runs from the largest index back to it.
constexpr std::uint64_t kNoEdge = ~std::uint64_t(0);

std::uint64_t edgeKey(std::uint32_t from, std::uint32_t to) {
    return std::uint64_t(from) << 32 | to;
}

// A power of two, at least twice the count, so that probes stay short.
std::size_t tableSizeFor(std::size_t count) {
    return std::bit_ceil(std::max<std::size_t>(16, 2 * count));
}

} // namespace

void VertexWelder::reset(std::size_t expected) {
    const std::size_t size = tableSizeFor(expected);
    if (mSlots.size() < size)
        mSlots.resize(size);
    mMask = size - 1;
    std::fill_n(mSlots.begin(), size, 0u);
}

std::uint32_t VertexWelder::indexOf(const Vertex& position, std::vector<Vertex>& vertices,
                                    std::size_t first) {
    for (std::size_t slot = hashOf(position) & mMask;; slot = (slot + 1) & mMask) {
        const std::uint32_t held = mSlots[slot];
        if (held == 0) {
            const auto index = static_cast<std::uint32_t>(vertices.size() - first);
            vertices.push_back(position);
            mSlots[slot] = index + 1;
            return index;
        }
        if (samePosition(vertices[first + held - 1], position))
            return held - 1;
    }
}

void ShellCloser::resetFor(std::size_t edges) {
    const std::size_t size = tableSizeFor(edges);
    if (mSlots.size() < size)
        mSlots.resize(size);
    mMask = size - 1;
    std::fill_n(mSlots.begin(), size, kNoEdge);
}

// False when the edge was there already.
bool ShellCloser::insert(std::uint64_t edge) {
    for (std::size_t slot = mix(edge) & mMask;; slot = (slot + 1) & mMask) {
        if (mSlots[slot] == kNoEdge) {
            mSlots[slot] = edge;
            return true;
        }
        if (mSlots[slot] == edge)
            return false;
    }
}

bool ShellCloser::contains(std::uint64_t edge) const {
    for (std::size_t slot = mix(edge) & mMask;; slot = (slot + 1) & mMask) {
        if (mSlots[slot] == kNoEdge)
            return false;
        if (mSlots[slot] == edge)
            return true;
    }
}

bool ShellCloser::insertEdges(std::span<const LocalTriangle> triangles) {
    resetFor(3 * triangles.size());
    for (const LocalTriangle& t : triangles) {
        for (int k = 0; k < 3; ++k) {
            if (!insert(edgeKey(t[k], t[(k + 1) % 3])))
                return false; // two triangles run the same way along an edge
        }
    }
    return true;
}

bool ShellCloser::isClosed(std::span<const LocalTriangle> triangles) {
    if (triangles.empty())
        return false;
    if (!insertEdges(triangles))
        return false;
    for (const LocalTriangle& t : triangles) {
        for (int k = 0; k < 3; ++k) {
            if (!contains(edgeKey(t[(k + 1) % 3], t[k])))
                return false;
        }
    }
    return true;
}

bool ShellCloser::closeOpenRims(std::vector<LocalTriangle>& triangles) {
    if (!insertEdges(triangles))
        return false;
    // An edge a -> b with no b -> a is open; the cap that closes it runs b -> a.
    mRimEdges.clear();
    for (const LocalTriangle& t : triangles) {
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t a = t[k];
            const std::uint32_t b = t[(k + 1) % 3];
            if (!contains(edgeKey(b, a)))
                mRimEdges.push_back({b, a});
        }
    }
    std::sort(mRimEdges.begin(), mRimEdges.end());
    for (std::size_t i = 1; i < mRimEdges.size(); ++i) {
        if (mRimEdges[i][0] == mRimEdges[i - 1][0])
            return false; // two open edges leave one vertex: not a simple loop
    }
    const auto next = [&](std::uint32_t from) -> std::array<std::uint32_t, 2>* {
        const auto found =
            std::lower_bound(mRimEdges.begin(), mRimEdges.end(), std::array{from, 0u});
        return found != mRimEdges.end() && (*found)[0] == from ? &*found : nullptr;
    };
    // Each loop becomes a fan from its first vertex. A used edge is marked by pointing it
    // back at its own start.
    for (auto& start : mRimEdges) {
        if (start[1] == start[0])
            continue;
        const std::uint32_t origin = start[0];
        std::uint32_t from = start[1];
        start[1] = origin;
        while (from != origin) {
            std::array<std::uint32_t, 2>* edge = next(from);
            if (!edge || (*edge)[1] == (*edge)[0])
                return false; // the loop does not come back to its start
            const std::uint32_t to = (*edge)[1];
            (*edge)[1] = from;
            if (to != origin)
                triangles.push_back({origin, from, to});
            from = to;
        }
    }
    return true;
}

} // namespace exporting
