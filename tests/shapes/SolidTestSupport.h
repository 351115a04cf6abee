// Helpers shared by the solid drawing tests: a solid with given parameter values, its
// recorded drawing, point comparisons with readable failures and the facing of a polygon.
#pragma once

#include "CCellule.h"
#include "CellFactory.h"
#include "GlRecorder.h"

#include <QString>
#include <QTest>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

using Point3 = std::array<double, 3>;
Q_DECLARE_METATYPE(Point3)

// A solid of the kind, its parameters 0, 1, … set to the values (the rest as built).
inline std::shared_ptr<CCellule> solid(int kindCode, std::initializer_list<double> values) {
    auto cell = makeCell(kindCode);
    std::int64_t i = 0;
    for (double value : values)
        cell->SetValNum(value, i++);
    return cell;
}

inline GlRecorder drawn(const CCellule& cell, std::int64_t contour, std::int64_t surface) {
    GlRecorder recorder;
    cell.Draw3D(recorder, contour, surface);
    return recorder;
}

inline QString describe(const Point3& p) {
    return QStringLiteral("(%1, %2, %3)")
        .arg(p[0], 0, 'g', 12)
        .arg(p[1], 0, 'g', 12)
        .arg(p[2], 0, 'g', 12);
}

inline bool near(const Point3& a, const Point3& b, double tolerance) {
    for (int i = 0; i < 3; ++i) {
        if (!(std::abs(a[i] - b[i]) <= tolerance))
            return false;
    }
    return true;
}

#define COMPARE_POINT(actual, expected, tolerance)                                                 \
    QVERIFY2(near((actual), (expected), (tolerance)),                                              \
             qPrintable(describe(actual) + QStringLiteral(" instead of ") + describe(expected)))

inline Point3 operator-(const Point3& a, const Point3& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
inline double dot(const Point3& a, const Point3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
inline double length(const Point3& a) {
    return std::sqrt(dot(a, a));
}

// The area normal of a polygon given in vertex order (Newell's method): it points to the
// side from which the vertices run counter-clockwise; its length is twice the area.
inline Point3 facing(const std::vector<Point3>& polygon) {
    Point3 n{0, 0, 0};
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point3& a = polygon[i];
        const Point3& b = polygon[(i + 1) % polygon.size()];
        n[0] += (a[1] - b[1]) * (a[2] + b[2]);
        n[1] += (a[2] - b[2]) * (a[0] + b[0]);
        n[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    return n;
}

inline std::vector<Point3> positions(const RecordedPrimitive& primitive) {
    std::vector<Point3> result;
    for (const RecordedVertex& vertex : primitive.vertices)
        result.push_back(vertex.position);
    return result;
}

inline Point3 narrowed(const Point3& p) {
    return {double(float(p[0])), double(float(p[1])), double(float(p[2]))};
}
