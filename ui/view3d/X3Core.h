// The 3D view's arithmetic: vectors, colours and the light handed to OpenGL as blocks of
// four floats, and the scene orientation kept as a unit quaternion that the mouse and the
// rotation buttons turn. Plain values, no OpenGL: the view makes the GL calls from them.
#pragma once

#include <array>

// What OpenGL's glLightfv reads: four single-precision floats, 16 bytes.
using X3MemoryBlock = std::array<float, 4>;

class X3Vector {
public:
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    X3Vector() = default;
    X3Vector(double x, double y, double z) : X(x), Y(y), Z(z) {}
    // X, Y, Z narrowed, then 0: as a light position, a direction at infinite distance.
    X3MemoryBlock GetMemoryBlock() const;
    // A zero vector is left unchanged.
    void Normalize();
};

class X3Color {
public:
    double Red = 0.0;
    double Green = 0.0;
    double Blue = 0.0;
    double Alpha = 0.0;

    X3Color() = default;
    X3Color(double red, double green, double blue, double alpha)
        : Red(red), Green(green), Blue(blue), Alpha(alpha) {}
    X3MemoryBlock GetMemoryBlock() const;
};

// A white light without ambient part, coming from the direction (x, y, z).
class X3Light {
public:
    X3Color Ambient{0.0, 0.0, 0.0, 1.0};
    X3Color Diffuse{1.0, 1.0, 1.0, 1.0};
    X3Vector Position;
    X3Color Specular{1.0, 1.0, 1.0, 1.0};

    X3Light(double x, double y, double z) : Position(x, y, z) {}
};

// W is the scalar part. Angles are in degrees.
class X3Quaternion {
public:
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    double W = 1.0;

    // The identity.
    X3Quaternion() = default;
    X3Quaternion(double w, double x, double y, double z) : X(x), Y(y), Z(z), W(w) {}

    // A zero quaternion is left unchanged.
    void Normalize();
    // this = this x other: the result turns by other first, then by the old this.
    // Not normalised.
    void Multiply(const X3Quaternion& other);
    // The turn by `angle` about the axis (ax, ay, az), which callers give as a unit vector.
    void FromEulerRotation(double ax, double ay, double az, double angle);
    // Turn about the object's own X, Y or Z axis (applied on the right), then normalise.
    void Pitch(double angle);
    void Yaw(double angle);
    void Roll(double angle);
};

// q = Rx(aboutX) x Ry(aboutY) x q, normalised: a turn about the fixed screen axes, so that
// dragging feels the same however the scene is already turned.
void X3_RotateWithXY(X3Quaternion& q, double aboutX, double aboutY);

// The turn a quaternion describes, as glRotated takes it: an angle in degrees and the axis.
// The identity gives the angle 0 and the zero axis. W is clamped to [-1, 1] first, so that
// rounding past 1 cannot give a NaN angle.
struct X3AngleAxis {
    double angle = 0.0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
X3AngleAxis rotationForGl(const X3Quaternion& q);

// Where the turn a quaternion describes takes a point: what the model-view matrix does to
// it after X3_SetRotation, worked out without OpenGL. The quaternion is normalised first.
X3Vector X3_Turn(const X3Quaternion& q, const X3Vector& point);
