// Affine 4 × 4 transforms in row order acting on column vectors (p' = M p:
// linear part upper left, translation at 3, 7, 11), and rotation axis and angle.
#pragma once

/// A proper rotation as axis and angle.
struct BfRotation {
  double adAxis[3];  ///< unit axis
  double dAngle;     ///< radians in [0, 2π), right-handed about adAxis
};

// Statuses: 0 ok; 1 a null input; further codes as listed. Outputs are left
// untouched on failure.

/// m := the identity with the translation t.
int bfAfnTrl(const double t[3], double m[16]);

/// m := the right-handed rotation by angle (radians) about the line through p
/// along d. 1 also when d is shorter than bfEffTol(tol).
int bfAfnRot(double tol, const double p[3], const double d[3], double angle, double m[16]);

/// m := the world-to-local transform of the frame (o; e1, e2, e3): row i is
/// (ê_i, -ê_i · o) for the unitised axes. 1 also when an axis cannot be unitised.
int bfAfnTrs(double tol, const double o[3], const double e1[3], const double e2[3],
             const double e3[3], double m[16]);

/// *type := the sign of the determinant of m's linear part: 1 right-handed,
/// -1 left-handed, 0 degenerate (exactly zero).
int bfGetSystemHandednessType(const double m[16], int* type);

/// Splits m into its translation (elements 3, 7, 11) and the rotation of its
/// linear part. 9 unless the last row is 0, 0, 0, 1 within 1e-6 each and the
/// linear part is a proper rotation (bfMtxToRotation).
int bfAfnToRotation(double tol, const double m[16], double translation[3], BfRotation* rotation);

/// Axis and angle of the 3 × 3 rotation m. 9 unless its columns are unit and
/// pairwise orthogonal within 1e-6 and they form a right-handed frame.
/// The identity gives axis (1, 0, 0) and angle 0.
int bfMtxToRotation(double tol, const double m[9], BfRotation* rotation);
