// Widening of a parameter range so that it takes in a value, and the turning
// sense of three vectors, shared by the kernel's geometry modules.
#include "geometry_core/ts_OverRange.h"

#include "geometry_core/bf_Vec3.h"
#include "geometry_core/er_ErrorStack.h"

int ts_OverRange(double tol, double v, double a, double b, double* pdLow, double* pdHigh, int32_t* piFlag) {
  if (pdLow == nullptr || pdHigh == nullptr || piFlag == nullptr)
    return erPushCode("ts_OverRange", 1, "NULL pointer");
  *piFlag = 0;
  if (a - tol > b + tol) return erPushCode("ts_OverRange", 1, "Unsuitable Range");
  if (v < a - tol) {
    *pdLow = v;
    *pdHigh = b;
    *piFlag = 1;
  } else if (v > b + tol) {
    *pdLow = a;
    *pdHigh = v;
    *piFlag = 2;
  }
  return 0;
}

int ax_OverRange(double tol, double v, double a, double b, double* pdLow, double* pdHigh, int32_t* piFlag) {
  return ts_OverRange(tol, v, a, b, pdLow, pdHigh, piFlag);
}

int ts_CWorCCWV(const double a[3], const double b[3], const double c[3], int32_t* out) {
  constexpr const char* kName = "ts_CWorCCWV";
  if (a == nullptr || b == nullptr || c == nullptr || out == nullptr)
    return erPushCode(kName, 1, "NULL pointer");
  double bc[3];
  bf_Vec3_h::Cross(b, c, bc);
  const double s = bf_Vec3_h::Dot(a, bc);
  if (s < 0.0) {
    *out = 1;
  } else if (s > 0.0) {
    *out = -1;
  } else {
    return erPushCode(kName, 1, "zero rotation");
  }
  return 0;
}

int ax_CWorCCWV(const double a[3], const double b[3], const double c[3], int32_t* out) {
  return ts_CWorCCWV(a, b, c, out);
}
