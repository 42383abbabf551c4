#include "geometry_core/nf_UVStep.h"

#include <algorithm>
#include <cmath>

#include "geometry_core/bf_Vec3.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Tolerance.h"

int nfUVStep2(const double D[3], const double Su[3], const double Sv[3], int32_t allowU,
              int32_t allowV, double* du, double* dv) {
  using bf_Vec3_h::Cross;
  using bf_Vec3_h::Dot;
  const double eps = nhGetCoincidentTol();
  const double lu = std::sqrt(Dot(Su, Su)), lv = std::sqrt(Dot(Sv, Sv));
  const bool uOk = lu >= eps, vOk = lv >= eps;
  if (uOk && vOk) {
    double N[3];
    Cross(Su, Sv, N);
    if (!(std::sqrt(Dot(N, N)) >= nhGetKnotTol())) return -1;
    const double tol = nhGetUnderflowTol();
    double U[3], Nh[3], W[3];
    if (bfVecUnt(tol, Su, U) != 0 || bfVecUnt(tol, N, Nh) != 0) return -1;
    Cross(Nh, U, W);
    const double E = Dot(D, U), F = Dot(D, W);
    const double suU = Dot(Su, U), suW = Dot(Su, W), svU = Dot(Sv, U), svW = Dot(Sv, W);
    const double G = svW * suU - svU * suW;
    *du = (svW * E - svU * F) / G;
    *dv = (suU * F - suW * E) / G;
    return 0;
  }
  if (!uOk && vOk) {
    if (allowU == 0) return -1;
    *du = 0.0;
    *dv = Dot(D, Sv) / (lv * lv);
    return 0;
  }
  if (uOk && !vOk) {
    if (allowV == 0) return -1;
    *du = Dot(D, Su) / (lu * lu);
    *dv = 0.0;
    return 0;
  }
  return erPushCode("nfUVStep2", 1, "u&v vector degenerated");
}

int nfUVStep2(const double D[3], const double Su[3], const double Sv[3], double* du, double* dv) {
  return nfUVStep2(D, Su, Sv, 1, 1, du, dv);
}

int nfUVStep(const double D[3], const double Su[3], const double Sv[3], double* du, double* dv) {
  constexpr const char* kName = "nfUVStep";
  if (du == nullptr || dv == nullptr) return erPushCode(kName, 1, "NULL pointer( udelp or vdelp )");
  double a = 0.0, b = 0.0;
  if (nfUVStep2(D, Su, Sv, 1, 1, &a, &b) != 0) return erPushCode(kName, 11, "error in nfUVStep2().");
  *du = std::clamp(a, -1.0, 1.0);
  *dv = std::clamp(b, -1.0, 1.0);
  return 0;
}
