// Classification of a 4 × 4 matrix: affine or not, and whether its linear part
// is a rigid motion (proper or mirrored).
#pragma once

/// tol ≤ 0 is taken as 1e-6. Both outputs start at 0. The matrix (row order) is
/// affine when |m[12]|, |m[13]|, |m[14]| and |m[15] − 1| are within tol; then
/// *affine := 1 and, when the three upper-left rows are each of unit length
/// and pairwise orthogonal within tol, *rigid := 1 for a positive determinant
/// and 2 otherwise. Status: 0; 1 a null argument.
int bfValidateTransformation(double tol, const double matrix[16], int* affine, int* rigid);
