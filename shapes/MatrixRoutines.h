// General 4 x 4 matrix routines. A matrix holds its 16 doubles row by row, element
// (row r, column c) at index 4r + c, and is applied to column vectors on its right.
#pragma once

#include <array>

using Matrix4 = std::array<double, 16>;
using Vector4 = std::array<double, 4>;

// C = A x B. C must be another object than A and B: it is written while they are read.
void MatMult(const Matrix4& A, const Matrix4& B, Matrix4& C);
// M becomes the identity.
void SetMatUn(Matrix4& M);
// R = M x V. R must be another object than V.
void MatMulV(const Matrix4& M, const Vector4& V, Vector4& R);
