// Widening of a parameter range so that it takes in a value, shared by the
// geometry modules that grow boxes and limits one value at a time.
#include "geometry_core/ts_OverRange.h"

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
