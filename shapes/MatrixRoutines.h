// General 4 x 4 matrix routines. A matrix holds its 16 doubles row by row, element
// (row r, column c) at index 4r + c, and is applied to column vectors on its right.
// Inline: every solid runs them several times per frame.
#pragma once

#include <array>

using Matrix4 = std::array<double, 16>;
using Vector4 = std::array<double, 4>;

// Every sum starts from 0 and adds its terms in index order, so that a placement gives the
// same bits whatever the compiler makes of the loops.

// C = A x B. C must be another object than A and B: it is written while they are read.
inline void MatMult(const Matrix4& A, const Matrix4& B, Matrix4& C) {
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += A[4 * j + k] * B[4 * k + i];
            C[4 * j + i] = sum;
        }
    }
}

// M becomes the identity.
inline void SetMatUn(Matrix4& M) {
    M.fill(0.0);
    M[0] = M[5] = M[10] = M[15] = 1.0;
}

// R = M x V. R must be another object than V.
inline void MatMulV(const Matrix4& M, const Vector4& V, Vector4& R) {
    for (int i = 0; i < 4; ++i) {
        double sum = 0.0;
        for (int j = 0; j < 4; ++j)
            sum += M[4 * i + j] * V[j];
        R[i] = sum;
    }
}
