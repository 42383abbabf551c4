// Curvature of a NURBS surface at local parameters of one polynomial patch,
// from its first and second partial derivatives by the fundamental forms.
#include "geometry_core/nf_SurfCurvature.h"

#include <algorithm>
#include <cmath>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/bf_Vec3.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_SurfDiff.h"
#include "geometry_core/nf_Tolerance.h"

namespace nf_SurfCurvature_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/geometry_core/nf_SurfCurvature";

using bf_Vec3_h::Cross;
using bf_Vec3_h::Dot;
double Norm(const double* a) { return std::sqrt(Dot(a, a)); }

struct Curvatures {
  double adNormal[3] = {0.0, 0.0, 0.0};
  double dKmin = 0.0;
  double dKmax = 0.0;
  double dH = 0.0;
  double dK = 0.0;
  double dKn = 0.0;
};

/// The curvatures from Su, Sv, Suu, Svv, Suv; bWantKn asks for the normal
/// curvature. 0; -1 singular; 11 "Invalid flag".
int st_CalcNbfCurvatureFromDerivatives(double z, const double* Su, const double* Sv,
                                       const double* Suu, const double* Svv, const double* Suv,
                                       int32_t kind, const double* dir, bool bWantKn,
                                       Curvatures* out) {
  const double dLu = Norm(Su);
  const double dLv = Norm(Sv);
  double n[3];
  Cross(Su, Sv, n);
  const double dLn = Norm(n);
  if (dLu < z || dLv < z || !(dLn > z)) return -1;
  for (double& c : n) c /= dLn;
  const double E = Dot(Su, Su);
  const double F = Dot(Su, Sv);
  const double G = Dot(Sv, Sv);
  const double L = Dot(Suu, n);
  const double M = Dot(Suv, n);
  const double N = Dot(Svv, n);
  const double D = E * G - F * F;
  Curvatures c;
  std::copy(n, n + 3, c.adNormal);
  if (D >= z) {
    const double Q = E * N - 2.0 * F * M + G * L;
    const double P = L * N - M * M;
    double dDisc = Q * Q - 4.0 * D * P;
    if (dDisc < z) dDisc = 0.0;
    const double dRoot = std::sqrt(dDisc);
    c.dKmin = (Q - dRoot) / (2.0 * D);
    c.dKmax = (Q + dRoot) / (2.0 * D);
    if (c.dKmin > c.dKmax) std::swap(c.dKmin, c.dKmax);
    c.dH = Q / (2.0 * D);
    c.dK = P / D;
  }
  if (bWantKn && kind != 0) {
    double du = 0.0;
    double dv = 0.0;
    if (kind == 1) {
      du = dir[0];
      dv = dir[1];
    } else if (kind == 2 || kind == 3) {
      double t[3] = {dir[0], dir[1], dir[2]};
      if (kind == 3) Cross(dir, n, t);
      du = Dot(t, Su) / dLu / dLu;
      dv = Dot(t, Sv) / dLv / dLv;
    } else {
      erPush("st_CalcNbfCurvatureFromDerivatives", 11, "Invalid flag");
      return 11;
    }
    const double w = E * du * du + 2.0 * F * du * dv + G * dv * dv;
    c.dKn = w < z ? 0.0 : (L * du * du + 2.0 * M * du * dv + N * dv * dv) / w;
  }
  *out = c;
  return 0;
}

void WriteOut(const Curvatures& c, double normal[3], double* kmin, double* kmax, double* H,
              double* K, double* kn) {
  if (normal != nullptr) std::copy(c.adNormal, c.adNormal + 3, normal);
  if (kmin != nullptr) *kmin = c.dKmin;
  if (kmax != nullptr) *kmax = c.dKmax;
  if (H != nullptr) *H = c.dH;
  if (K != nullptr) *K = c.dK;
  if (kn != nullptr) *kn = c.dKn;
}
}  // namespace nf_SurfCurvature_cpp

int nfCurvat2(const double tol[2], const NF_SURFACE* surface, const double uv[2], int32_t kind,
              const double dir[3], double normal[3], double* kmin, double* kmax, double* H,
              double* K, double* kn) {
  using namespace nf_SurfCurvature_cpp;
  constexpr const char* kName = "nfCurvat3";
  if (tol == nullptr || uv == nullptr) return erPushCode(kName, 1, "nfSfDiff");
  if (kind != 0 && kn != nullptr && dir == nullptr) {
    return erPushCode(kName, 2, "st_CalcNbfCurvatureFromDerivatives");
  }
  double d[6][3];
  if (nfSfDiff(surface, uv[0], uv[1], d) != 0) return erPushCode(kName, 1, "nfSfDiff");
  Curvatures c;
  const int rc = st_CalcNbfCurvatureFromDerivatives(tol[1], d[1], d[2], d[3], d[4], d[5], kind,
                                                     dir, kn != nullptr, &c);
  if (rc < 0) return rc;
  if (rc > 0) return erPushCode(kName, 2, "st_CalcNbfCurvatureFromDerivatives");
  WriteOut(c, normal, kmin, kmax, H, K, kn);
  return 0;
}

int nfPatchCurvat(const double tol[2], NF_SURFACE* surface, const int32_t patch[2],
                  const double st[2], int32_t kind, const double dir[3], double normal[3],
                  double* kmin, double* kmax, double* H, double* K, double* kn) {
  using namespace nf_SurfCurvature_cpp;
  constexpr const char* kName = "nfPatchCurvat";
  if (surface == nullptr || tol == nullptr || patch == nullptr || st == nullptr) {
    return erPushCode(kName, 1, "NULL pointer");
  }
  if (kind != 0 && kn != nullptr && dir == nullptr) return erPushCode(kName, 1, "NULL pointer");
  if (ac_PrepareNbfPolynomial(surface) != 0) erClear();
  double d[6][3];
  if (const int rc = nfSfDiffPatch(surface, patch[0], patch[1], st[0], st[1], d); rc != 0) {
    return erPushCode(kName, 11, "nfSfDiffPatch");
  }
  Curvatures c;
  const int rc = st_CalcNbfCurvatureFromDerivatives(tol[1], d[1], d[2], d[3], d[4], d[5], kind,
                                                     dir, kn != nullptr, &c);
  if (rc < 0) return rc;
  if (rc > 0) return erPushCode(kName, 21, "st_CalcNbfCurvatureFromDerivatives");
  WriteOut(c, normal, kmin, kmax, H, K, kn);
  return 0;
}

int nfCurvat(const NF_SURFACE* surface, double u, double v, double* kmax, double* kmin) {
  using namespace nf_SurfCurvature_cpp;
  constexpr const char* kName = "nfCurvat";
  if (kmax != nullptr) *kmax = 0.0;
  if (kmin != nullptr) *kmin = 0.0;
  if (surface == nullptr) return erPushCode(kName, 1, "No input NURBS surface ?");
  double d[6][3];
  if (nfSfDiff(surface, u, v, d) != 0) return erPushCode(kName, 2, "err in nfSfDiff()");
  const double tol = nhGetUnderflowTol();
  double n[3];
  Cross(d[1], d[2], n);
  const double len = Norm(n);
  if (!(len >= tol)) return erPushCode(kName, 3, "sigular point on surface.");
  for (double& c : n) c /= len;
  const double E = Dot(d[1], d[1]), F = Dot(d[1], d[2]), G = Dot(d[2], d[2]);
  const double L = Dot(d[3], n), M = Dot(d[5], n), N = Dot(d[4], n);
  const double D = E * G - F * F;
  if (!(std::fabs(D) >= tol)) return erPushCode(kName, 4, "quadratic equation not created?");
  const double p = (2.0 * F * M - E * N - G * L) / D;
  double J = p * p - 4.0 * (L * N - M * M) / D;
  if (J < 0.0) {
    if (!(J > -nhGetKnotTol())) return erPushCode(kName, 5, "imaginary curvature ?");
    J = 0.0;
  }
  const double a = (std::sqrt(J) - p) / 2.0, b = (-p - std::sqrt(J)) / 2.0;
  if (kmax != nullptr) *kmax = std::max(a, b);
  if (kmin != nullptr) *kmin = std::min(a, b);
  return 0;
}
