/*
 * Does the view's vector and quaternion arithmetic: normalising, multiplying, building a turn from
 * an axis and an angle, and turning an orientation into what glRotated takes or into where it
 * moves a point. Pitch, Yaw and Roll compose a turn on the right, about the object's own axes,
 * while X3_RotateWithXY composes on the left, about the screen's axes. Both renormalise after each
 * turn, so that repeated turns keep the orientation a unit quaternion.
 */
#include "X3Core.h"

#include <algorithm>
#include <cmath>

namespace {
// Degrees to radians as the view has always turned: a 14-digit pi / 180.
constexpr double kDegreesToRadians = 0.017453292519943;
constexpr double kRadiansToDegrees = 57.29577951308232;
} // namespace

X3MemoryBlock X3Vector::GetMemoryBlock() const {
    return {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z), 0.0f};
}

void X3Vector::Normalize() {
    const double length = std::sqrt(X * X + Y * Y + Z * Z);
    if (length > 0.0) {
        X /= length;
        Y /= length;
        Z /= length;
    }
}

X3MemoryBlock X3Color::GetMemoryBlock() const {
    return {static_cast<float>(Red), static_cast<float>(Green), static_cast<float>(Blue),
            static_cast<float>(Alpha)};
}

void X3Quaternion::Normalize() {
    const double length = std::sqrt(X * X + Y * Y + Z * Z + W * W);
    if (length > 0.0) {
        X /= length;
        Y /= length;
        Z /= length;
        W /= length;
    }
}

void X3Quaternion::Multiply(const X3Quaternion& o) {
    // Every result from the old values: `o` may be this very quaternion.
    const X3Quaternion t = *this;
    // Copying `t` alone would not be enough: if `o` is this quaternion, `other.X` would be read
    // after `X` has been overwritten.
    const X3Quaternion other = o;
    // Hamilton product. With `t` the identity (W 1, the rest 0), each line reduces to the matching
    // component of `other`.
    X = t.W * other.X + t.X * other.W + t.Y * other.Z - t.Z * other.Y;
    Y = t.W * other.Y - t.X * other.Z + t.Y * other.W + t.Z * other.X;
    Z = t.W * other.Z + t.X * other.Y - t.Y * other.X + t.Z * other.W;
    W = t.W * other.W - t.X * other.X - t.Y * other.Y - t.Z * other.Z;
}

void X3Quaternion::FromEulerRotation(double ax, double ay, double az, double angle) {
    // A quaternion holds half the turn. For 90 degrees, half is 45 degrees, so s and W are both
    // about 0.7071, and an X axis gives (W 0.7071, X 0.7071, Y 0, Z 0).
    const double half = angle * kDegreesToRadians / 2;
    const double s = std::sin(half);
    X = ax * s;
    Y = ay * s;
    Z = az * s;
    W = std::cos(half);
}

namespace {
void turnOnTheRight(X3Quaternion& q, double ax, double ay, double az, double angle) {
    X3Quaternion turn;
    turn.FromEulerRotation(ax, ay, az, angle);
    q.Multiply(turn);
    q.Normalize();
}
} // namespace

void X3Quaternion::Pitch(double angle) {
    turnOnTheRight(*this, 1, 0, 0, angle);
}

void X3Quaternion::Yaw(double angle) {
    turnOnTheRight(*this, 0, 1, 0, angle);
}

void X3Quaternion::Roll(double angle) {
    turnOnTheRight(*this, 0, 0, 1, angle);
}

void X3_RotateWithXY(X3Quaternion& q, double aboutX, double aboutY) {
    // `r` starts as the identity. A zero angle skips its factor, so a purely sideways drag
    // multiplies by the Y turn alone.
    X3Quaternion r;
    X3Quaternion t;
    if (aboutX != 0) {
        t.FromEulerRotation(1, 0, 0, aboutX);
        r.Multiply(t);
    }
    if (aboutY != 0) {
        t.FromEulerRotation(0, 1, 0, aboutY);
        r.Multiply(t);
    }
    // `q` on the right: the new screen-axis turn acts after the orientation already held.
    r.Multiply(q);
    r.Normalize();
    q = r;
}

X3AngleAxis rotationForGl(const X3Quaternion& q) {
    // For the identity, X, Y and Z are zero, so the axis stays zero and acos(1) gives the angle 0.
    X3Vector axis(q.X, q.Y, q.Z);
    axis.Normalize();
    const double w = std::clamp(q.W, -1.0, 1.0);
    return {std::acos(w) * 2 * kRadiansToDegrees, axis.X, axis.Y, axis.Z};
}

X3Vector X3_Turn(const X3Quaternion& q, const X3Vector& p) {
    X3Quaternion unit = q;
    unit.Normalize();
    // p + 2w (u x p) + 2 u x (u x p), with u = (X, Y, Z): q p q* without building q*.
    const double ux = unit.X, uy = unit.Y, uz = unit.Z, w = unit.W;
    // (tx, ty, tz) is 2 (u x p). A 90-degree turn about Y (uy and w about 0.7071) gives tz =
    // -1.4142, which takes (1, 0, 0) to (0, 0, -1).
    const double tx = 2 * (uy * p.Z - uz * p.Y);
    const double ty = 2 * (uz * p.X - ux * p.Z);
    const double tz = 2 * (ux * p.Y - uy * p.X);
    return {p.X + w * tx + (uy * tz - uz * ty), p.Y + w * ty + (uz * tx - ux * tz),
            p.Z + w * tz + (ux * ty - uy * tx)};
}
