// Lemon test of a self-intersecting torus.
#include "geometry_core/nf_TorusIsLemon.h"

#include <cmath>
#include <numbers>

#include "geometry_core/er_ErrorStack.h"

namespace nf_TorusIsLemon_cpp {
constexpr double kTurn = 2.0 * std::numbers::pi;

double st_IntoTurn(double dAngle) {
  // Whole turns first, so that a huge angle does not loop for long.
  if (std::isfinite(dAngle) && (dAngle > kTurn || dAngle < 0.0)) dAngle -= kTurn * std::floor(dAngle / kTurn);
  while (dAngle > kTurn) dAngle -= kTurn;
  while (dAngle < 0.0) dAngle += kTurn;
  return dAngle;
}
}  // namespace nf_TorusIsLemon_cpp

int st_TorusIsLemon(const double tol[2], double dMajor, double dMinor, double dBottom, double dTop,
                    int32_t bDistinguish, int32_t* piCode) {
  using namespace nf_TorusIsLemon_cpp;
  if (tol == nullptr || piCode == nullptr) return erPushCode("st_TorusIsLemon", 1, "NULL pointer");
  if (dMajor > dMinor) {
    *piCode = 0;
    return 0;
  }
  const double dPhi = std::acos(-dMajor / dMinor);
  const double b = st_IntoTurn(dBottom);
  const double t = st_IntoTurn(dTop);
  const double dTau = tol[0] / dMinor;
  if (dTau > std::fabs(t - b) && dTau < std::fabs(dTop - dBottom)) {
    *piCode = bDistinguish != 0 ? 3 : 2;
    return 0;
  }
  if (t > b && b > dPhi - dTau && t < kTurn - dPhi + dTau) {
    *piCode = 1;
    return 0;
  }
  const bool bOuterOnly = (t > b && (t < dPhi + dTau || b > kTurn - dPhi - dTau)) ||
                          (t < b && t < dPhi + dTau && b > kTurn - dPhi - dTau);
  *piCode = (bDistinguish == 0 || bOuterOnly) ? 2 : 3;
  return 0;
}

int nfTorusIsLemon2(const double tol[2], const NF_TORUS* torus, int32_t bDistinguish, int32_t* piCode) {
  constexpr const char* kName = "nfTorusIsLemon2";
  if (tol == nullptr || torus == nullptr || piCode == nullptr) return erPushCode(kName, 1, "NULL pointer");
  if (st_TorusIsLemon(tol, torus->majrad, torus->minrad, torus->botang, torus->topang, bDistinguish, piCode) != 0)
    return erPushCode(kName, 11, "st_TorusIsLemon");
  return 0;
}

int nfTorusIsLemon(const double tol[2], const NF_TORUS* torus, int32_t* piCode) {
  return nfTorusIsLemon2(tol, torus, 0, piCode);
}
