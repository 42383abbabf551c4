// Unit vectors, lengths, angles and local frames of 3D and 2D vectors: the
// smallest pieces of the geometry core, over caller-owned arrays of doubles.
#pragma once

// Every length test compares with eff = bfEffTol(tol) = max(tol, 1e-15).
// Statuses are 0 on success and 1 on a null input unless stated otherwise;
// outputs are left untouched on every failure. Nothing is reported on the error
// stack: callers report a failure under the bf function's name.

/// out = v / |v|. 1 when v or out is null or |v| < eff. out may be v.
int bfVecUnt(double tol, const double v[3], double out[3]);
int bfVecUnt2D(double tol, const double v[2], double out[2]);

/// Returns |v| and writes v / |v| to out (out may be v); returns 0 and leaves
/// out untouched when v or out is null or |v| < eff.
double bfVecNrm(double tol, const double v[3], double out[3]);
double bfVecNrm2D(double tol, const double v[2], double out[2]);

/// The angle between a and b in [0, π]; 0 when either is null or shorter than eff.
double bfVecAng(double tol, const double a[3], const double b[3]);

/// *angle := the angle between a and b in [0, π]; 1 on null or a vector shorter than eff.
int bfVecRad(double tol, const double a[3], const double b[3], double* angle);

/// *angle := the angle in [0, 2π) of v in the plane of d1 and d2, from d1
/// turning toward d2. When d1 and d2 are parallel the angle is 0, or π when
/// they are opposed, and v is not consulted.
/// Status: 1 null; 11 d1 shorter than eff; 12 d2 shorter than eff; 14 no normal
/// direction in the plane; 15 v has no component in the plane.
int bfVecRad2(double tol, const double v[3], const double d1[3], const double d2[3],
              double* angle);

/// *angle := the counter-clockwise angle in [0, 2π) from r to v.
/// Status: 1 null; 11 r shorter than eff; 15 v has no component along r or across it.
int bfVecRad2_2D(double tol, const double v[2], const double r[2], double* angle);

/// out := the unit vector of axis 'X', 'Y' or 'Z' (either case); any other
/// letter gives the zero vector with status 0. 1 when out is null.
int bfVecAxis(double out[3], char letter);

/// Two axes u, v with (u, v, n) right-handed, seeded by the coordinate axis of
/// n's smallest component: v = n × e, u = v × n. They are unitised only when
/// tol > 0; one too short to unitise is left as computed.
int bfCalcLocalAxisSystemFromNormalVector(double tol, const double n[3], double u[3],
                                          double v[3]);
int ax_CalcLocalAxisSystemFromNormalVector(double tol, const double n[3], double u[3],
                                           double v[3]);

/// Cylindrical coordinates of point about the frame (origin; a1, a2, a3) with
/// d = point - origin: height = d · a3, radius = |(d · a1, d · a2)|, angle =
/// atan2(d · a2, d · a1) in [0, 2π). A null axis gives 0 for its product; each
/// output may be null. 1 when origin or point is null, or when the angle is
/// asked for and the radius is below eff (no output is then written).
int bfVecCylCoord(double tol, const double origin[3], const double a1[3], const double a2[3],
                  const double a3[3], const double point[3], double* height, double* radius,
                  double* angle);

/// out := the mean of count points (count × 3 doubles). 1 on null or count ≤ 0.
int bfPntCentroid(int count, const double* points, double out[3]);

/// a moved by whole periods c - b into [b, c) when c > b and a lies outside;
/// otherwise a itself.
double bfPeriodicParam(double a, double b, double c);
