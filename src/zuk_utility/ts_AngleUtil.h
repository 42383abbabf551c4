// Small numeric utilities of the geometry modules: angular ranges on a circle
// (covering, normalising, comparing, ordering) and point tests (projection
// onto a plane, rotation about an axis, coincidence). Angles in radians.
#pragma once

#include <cstdint>

/// The shortest arc covering [dStart1, dEnd1] and [dStart2, dEnd2] (the full
/// turn when they cover the circle), written in the turn that holds the middle
/// of range 2. *piFlag: 0 when range 2 already holds range 1 (and comes back
/// unchanged), 1 when the result extends range 2, -1 before the inputs pass.
/// Status: 0; -1 "Invalid Input" (a null output); 1, 2 "Input Error" (range 1,
/// 2 ends before it starts or spans more than a turn); 2 "Output Error";
/// 3 "DeNormalization Error". Pushed under the function's name.
int ts_OverAngleRange(double dStart1, double dEnd1, double dStart2, double dEnd2, double* pdStart, double* pdEnd,
                      int32_t* piFlag);
/// The range moved into the turn that starts at 0, with its kind on a circle of
/// radius dRadius: 0 an arc shorter than dTol, 1 a full turn (the end is set
/// to start + 2 pi), 2 a proper partial range. Status: 0; 1 "Input Error".
int ts_Set2AngleRange(double dTol, double dStart, double dEnd, double dRadius, double* pdStart, double* pdEnd,
                      int32_t* piKind);
/// *pbSame 1 when the two angles meet within dTol on the circle of radius
/// dRadius, across angle 0 too. Always 0.
int ts_IsSameAngle(double dTol, double dRadius, double dAngle1, double dAngle2, int32_t* pbSame);
/// Orders two values: direction -1 when dValue1 < dValue2, 1 when above.
/// Status: 0; 1 "Same Point" (outputs untouched).
int ts_RevNRev(double dValue1, double dValue2, double* pdLower, double* pdUpper, int32_t* piDirection);
/// adPoint projected onto the plane through adOrigin with normal adNormal;
/// *pdDistance (optional): |s| |N| with the sign of s = N.(P - Q).
/// Status: 0; 1 a null point, origin, normal or output (no report).
int ts_PntProjPln(const double adPoint[3], const double adOrigin[3], const double adNormal[3], double adProjected[3],
                  double* pdDistance);
/// adVector rotated by dAngle about the unit axis adAxis (counter-clockwise
/// looking against the axis); a vector within dTol of the axis stays.
/// Status: 0; 1 a null vector or axis (no report).
int ts_RotateVec(double dTol, const double adVector[3], const double adAxis[3], double dAngle, double adRotated[3]);
/// *pbSame 1 when the squared distance over the first nDim coordinates is
/// below dTol squared (never for dTol 0). Status: 0; 1 dTol negative or a
/// null pointer (no report).
int ts_SamePoint(double dTol, int32_t nDim, const double* adPoint1, const double* adPoint2, int32_t* pbSame);
