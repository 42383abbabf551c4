// The analytic type of a quadratic NURBS curve.
#include "geometry_core/ap_CheckCurveOrder3.h"

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_Analytic.h"
#include "geometry_core/nw_AnalyticRecognition.h"

int ap_CheckCurveOrder3(const double tol[2], double dtol, NW_CURVE* curve, int32_t* type, void** form) {
  constexpr const char* kName = "ap_CheckCurveOrder3";
  if (curve == nullptr || tol == nullptr) return erPushCode(kName, 1, "illegal inputs ( curvp )");
  if (type == nullptr) return erPushCode(kName, 2, "illegal inputs ( id )");
  if (curve->mord != 3) return erPushCode(kName, 3, "order is not 3");
  int32_t planar = curve->plnflg;
  if (planar == -1 && nwPlnChk(tol, curve, &planar, nullptr, nullptr) != 0) return erPushCode(kName, 4, "nwPlnChk");
  const bool wantForm = form != nullptr;
  if (planar != 1) {
    int32_t isLine = 0;
    NW_LINE* line = nullptr;
    if (nwApNbLn(tol, dtol, curve, &isLine, wantForm ? &line : nullptr) != 0) return erPushCode(kName, 7, "nwApNbLn");
    *type = isLine == 1 ? NW_TYPE_LINE : NW_TYPE_GENERAL;
    if (wantForm) *form = line;
    return 0;
  }
  int32_t isCircle = 0;
  NW_CIRCLE* circle = nullptr;
  if (nwApNbCr(tol, dtol, curve, &isCircle, wantForm ? &circle : nullptr) != 0)
    return erPushCode(kName, 21, "unknown error");
  // A planar quadratic that is no circle may still be an ellipse, parabola or
  // hyperbola: the general conic recognition is not in this kernel yet, so
  // such a curve stays general.
  *type = isCircle == 1 ? NW_TYPE_CIRCLE : NW_TYPE_GENERAL;
  if (wantForm) *form = circle;
  return 0;
}
