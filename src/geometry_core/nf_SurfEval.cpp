#include "geometry_core/nf_SurfEval.h"

#include <emmintrin.h>

#include <cmath>
#include <initializer_list>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/ap_GtPtVc.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Tolerance.h"

namespace nf_SurfEval_cpp {

constexpr int kMaxDegree = 24;
// A wrap by repeated steps of one period keeps the rounding of the classic
// loop; beyond this many periods the exact remainder is taken at once, so that
// a far-off or huge parameter cannot stall the evaluation.
constexpr double kMaxWrapSteps = 64.0;

/// One homogeneous quadruple in two SSE2 lanes: (x, y) and (z, w).
struct Quad {
  __m128d xy;
  __m128d zw;
};

inline Quad Load(const double* p) { return {_mm_loadu_pd(p), _mm_loadu_pd(p + 2)}; }
inline Quad Zero() { return {_mm_setzero_pd(), _mm_setzero_pd()}; }
/// a·s + b.
inline Quad MulAdd(const Quad& a, __m128d s, const Quad& b) {
  return {_mm_add_pd(_mm_mul_pd(a.xy, s), b.xy), _mm_add_pd(_mm_mul_pd(a.zw, s), b.zw)};
}
inline Quad Scale(const Quad& a, __m128d s) { return {_mm_mul_pd(a.xy, s), _mm_mul_pd(a.zw, s)}; }
inline void Store(const Quad& a, double out[4]) {
  _mm_storeu_pd(out, a.xy);
  _mm_storeu_pd(out + 2, a.zw);
}

/// Horner in x over n quadruples q[0], q[stride], ... (q[0] the highest power).
inline Quad Horner(const Quad* q, int n, __m128d x) {
  Quad acc = q[0];
  for (int r = 1; r < n; ++r) acc = MulAdd(acc, x, q[r]);
  return acc;
}
/// Derivative of the same polynomial: factors n - 1, n - 2, ..., 1 on q[0 .. n - 2].
inline Quad HornerDerivative(const Quad* q, int n, __m128d x) {
  if (n < 2) return Zero();
  Quad acc = Scale(q[0], _mm_set1_pd(n - 1));
  for (int r = 1; r < n - 1; ++r) acc = MulAdd(acc, x, Scale(q[r], _mm_set1_pd(n - 1 - r)));
  return acc;
}

/// Moves x by whole periods into [lo, hi] when the direction is periodic.
double WrapPeriodic(double x, double lo, double hi, double zero) {
  const double p = hi - lo;
  if (!(lo > x || x > hi) || !(p > zero) || !std::isfinite(x)) return x;
  if (std::fabs((x - lo) / p) > kMaxWrapSteps) x = lo + std::fmod(x - lo, p);
  while (lo > x) x += p;
  while (x > hi) x -= p;
  return x;
}

/// Last patch whose start (read through begin(i)) is <= x.
template <class Begin>
int FindPatch(int count, double x, Begin begin) {
  int lo = 0;
  int hi = count;
  int mid = count / 2;
  while (mid != lo) {
    if (begin(mid) > x) {
      hi = mid;
    } else {
      lo = mid;
    }
    mid = (lo + hi) / 2;
  }
  return lo;
}

/// One patch at local (s, t); scales au = 1/Δu, av = 1/Δv, auv = 1/(ΔuΔv).
/// 1 when rational and the weight is below the zero tolerance.
int st_GtPtVPWithSSE2(const double tol[2], const NF_PATCH& patch, int reqflg, int rational, int nu,
                      int nv, double s, double t, double au, double av, double auv, double pnt[3],
                      double du[3], double dv[3], double twist[3]) {
  const __m128d vs = _mm_set1_pd(s);
  const __m128d vt = _mm_set1_pd(t);
  Quad rows[kMaxDegree + 1];
  Quad rowsT[kMaxDegree + 1];
  Quad coef[kMaxDegree + 1];
  rows[0] = rowsT[0] = coef[0] = Zero();  // degrees are at least 0, so row 0 is always written
  for (int r = 0; r < nu; ++r) {
    const double* c = patch.coef + 4 * r * nv;
    for (int k = 0; k < nv; ++k) coef[k] = Load(c + 4 * k);
    rows[r] = Horner(coef, nv, vt);
    if (reqflg != 0) rowsT[r] = HornerDerivative(coef, nv, vt);
  }
  double a[4];
  Store(Horner(rows, nu, vs), a);
  double au4[4] = {0.0, 0.0, 0.0, 0.0};
  double av4[4] = {0.0, 0.0, 0.0, 0.0};
  double auv4[4] = {0.0, 0.0, 0.0, 0.0};
  if (reqflg != 0) {
    Store(Scale(HornerDerivative(rows, nu, vs), _mm_set1_pd(au)), au4);
    Store(Scale(Horner(rowsT, nu, vs), _mm_set1_pd(av)), av4);
    if (reqflg == 2) Store(Scale(HornerDerivative(rowsT, nu, vs), _mm_set1_pd(auv)), auv4);
  }
  double p[3] = {a[0], a[1], a[2]};
  double su[3] = {au4[0], au4[1], au4[2]};
  double sv[3] = {av4[0], av4[1], av4[2]};
  double suv[3] = {auv4[0], auv4[1], auv4[2]};
  if (rational != 0) {
    const double w = a[3];
    if (!(std::fabs(w) >= tol[1])) {
      erPush("st_GtPtVPWithSSE2", 1, "weight is zero");
      return 1;
    }
    for (int c = 0; c < 3; ++c) {
      p[c] = a[c] / w;
      su[c] = (au4[c] - p[c] * au4[3]) / w;
      sv[c] = (av4[c] - p[c] * av4[3]) / w;
    }
    for (int c = 0; c < 3; ++c) {
      suv[c] = (auv4[c] - p[c] * auv4[3] - sv[c] * au4[3] - su[c] * av4[3]) / w;
    }
  }
  for (int c = 0; c < 3; ++c) {
    pnt[c] = p[c];
    if (reqflg >= 1) {
      du[c] = su[c];
      dv[c] = sv[c];
    }
    if (reqflg == 2) twist[c] = suv[c];
  }
  return 0;
}

void Copy3(const double* from, double* to) {
  if (to == nullptr) return;
  to[0] = from[0];
  to[1] = from[1];
  to[2] = from[2];
}

/// Copies what reqflg (0..3) asks for into the outputs that are not null.
void CopyRequested(int reqflg, const double p[3], const double u[3], const double v[3],
                   double pnt[3], double du[3], double dv[3]) {
  Copy3(p, pnt);
  if (reqflg == 1 || reqflg == 3) Copy3(u, du);
  if (reqflg == 2 || reqflg == 3) Copy3(v, dv);
}

/// nfSfVect, retried on clamped parameters, then nfGtPtVc.
int st_PolynomialSfVect(const double tol[2], int clampMode, double clampTol,
                        const NF_SURFACE* surface, double u, double v, int reqflg, double pnt[3],
                        double du[3], double dv[3]) {
  if (nfSfVect(surface, u, v, reqflg, pnt, du, dv) == 0) return 0;
  double umin = 0.0;
  double umax = 0.0;
  double vmin = 0.0;
  double vmax = 0.0;
  if (gn_GetSurfParamRange(surface, &umin, &umax, &vmin, &vmax) == 0) {
    bool moved = false;
    auto clamp = [&](double* x, double lo, double hi) {
      if (clampMode == 0) {
        if (*x < lo) {
          *x = lo;
          moved = true;
        } else if (*x > hi) {
          *x = hi;
          moved = true;
        }
        return;
      }
      if (*x < lo && lo - *x < clampTol) {
        *x = lo;
        moved = true;
      } else if (*x > hi && *x - hi < clampTol) {
        *x = hi;
        moved = true;
      }
    };
    clamp(&u, umin, umax);
    clamp(&v, vmin, vmax);
    if (moved) {
      erClear();
      if (nfSfVect(surface, u, v, reqflg, pnt, du, dv) == 0) return 0;
    }
  }
  erClear();
  const int rc = nfGtPtVc(tol, reqflg, u, v, surface, pnt, du, dv);
  if (rc != 0) erPush("st_PolynomialSfVect", rc, "nfGtPtVc");
  return rc;
}

}  // namespace nf_SurfEval_cpp

int st_ValidateParameter(double tol, double x, double lo, double hi, double* out) {
  constexpr const char* kName = "st_ValidateParameter";
  if (out == nullptr) {
    erPush(kName, 3, "illegal inputs ( out == NULL )");
    return 3;
  }
  *out = x;
  if (x < lo) {
    if (lo > tol + x) {
      erPush(kName, 1, "input is too small");
      return 1;
    }
    *out = lo;
  } else if (x > hi) {
    if (x > tol + hi) {
      erPush(kName, 2, "input is too large");
      return 2;
    }
    *out = hi;
  } else if (!(x <= hi)) {
    // NaN is neither below nor above the range, yet lies on no surface.
    erPush(kName, 2, "input is too large");
    return 2;
  }
  return 0;
}

int nfGtPtVP(const double tol[2], const NF_PLSURF* form, double u, double v, int reqflg,
             double pnt[3], double du[3], double dv[3], double twist[3]) {
  using namespace nf_SurfEval_cpp;
  constexpr const char* kName = "nfGtPtVP";
  if (form == nullptr || tol == nullptr || pnt == nullptr || du == nullptr || dv == nullptr ||
      twist == nullptr) {
    erPush(kName, 1, "illegal inputs (plsurfp==NULL)");
    return 1;
  }
  if (static_cast<unsigned>(form->udeg) > static_cast<unsigned>(kMaxDegree)) {
    erPush(kName, 3, "u degree is out of order");
    return 3;
  }
  if (static_cast<unsigned>(form->vdeg) > static_cast<unsigned>(kMaxDegree)) {
    erPush(kName, 4, "v degree is out of order");
    return 4;
  }
  if (form->useg < 1 || form->patch == nullptr) {
    erPush(kName, 5, "no u segment");
    return 5;
  }
  if (form->vseg < 1) {
    erPush(kName, 6, "no v segment");
    return 6;
  }
  const double zero = tol[1];
  const int useg = form->useg;
  const NF_PATCH* const patch = form->patch;
  double uu = u;
  double vv = v;
  if (st_ValidateParameter(zero, u, patch[0].ubgn, patch[useg - 1].uend, &uu) != 0) {
    erPush(kName, 7, "input u is out of range");
    return 7;
  }
  if (st_ValidateParameter(zero, v, patch[0].vbgn, patch[(form->vseg - 1) * useg].vend, &vv) != 0) {
    erPush(kName, 8, "input v is out of range");
    return 8;
  }
  if ((form->uratflg != 0 && form->uratflg != 1) || (form->vratflg != 0 && form->vratflg != 1)) {
    erPush(kName, 9, "rational flag is not 0,1");
    return 9;
  }
  if (reqflg < 0 || reqflg > 2) {
    erPush(kName, 2, "request flag not 0,1,2");
    return 2;
  }
  for (double* o : {pnt, du, dv, twist}) o[0] = o[1] = o[2] = 0.0;
  const int i = FindPatch(useg, uu, [&](int k) { return patch[k].ubgn; });
  const int j = FindPatch(form->vseg, vv, [&](int k) { return patch[k * useg].vbgn; });
  const NF_PATCH& p = patch[i + j * useg];
  const double deltaU = p.uend - p.ubgn;
  if (zero > deltaU) {
    erPush(kName, 10, "u segment is too small");
    return 10;
  }
  const double deltaV = p.vend - p.vbgn;
  if (zero > deltaV) {
    erPush(kName, 11, "v segment is too small");
    return 11;
  }
  const int rational = form->uratflg == 1 || form->vratflg == 1 ? 1 : 0;
  if (st_GtPtVPWithSSE2(tol, p, reqflg, rational, form->udeg + 1, form->vdeg + 1,
                        (uu - p.ubgn) / deltaU, (vv - p.vbgn) / deltaV, 1.0 / deltaU, 1.0 / deltaV,
                        1.0 / (deltaU * deltaV), pnt, du, dv, twist) != 0) {
    erPush(kName, 31, "err in st_GtPtVPWithSSE2()");
    return 31;
  }
  return 0;
}

int nfSfPVc2(const NF_PLSURF* form, double u, double v, int reqflg, double pnt[3], double du[3],
             double dv[3], double twist[3]) {
  const double tol[2] = {nhGetCoincidentTol(), nhGetUnderflowTol()};
  if (nfGtPtVP(tol, form, u, v, reqflg, pnt, du, dv, twist) != 0) {
    erPush("nfSfPVc2", 1, "nfGtPtVP");
    return 1;
  }
  return 0;
}

int nfGtPtVc(const double tol[2], int reqflg, double u, double v, const NF_SURFACE* surface,
             double pnt[3], double du[3], double dv[3]) {
  using namespace nf_SurfEval_cpp;
  constexpr const char* kName = "nfGtPtVc";
  if (surface != nullptr && tol != nullptr) {
    if (surface->uclsflg == 2) {
      u = WrapPeriodic(u, surface->uknot[surface->uord - 1], surface->uknot[surface->ucpnt],
                       tol[1]);
    }
    if (surface->vclsflg == 2) {
      v = WrapPeriodic(v, surface->vknot[surface->vord - 1], surface->vknot[surface->vcpnt],
                       tol[1]);
    }
    if (surface->plsurf != nullptr) {
      double lp[3];
      double lu[3];
      double lv[3];
      double lt[3];
      if (nfGtPtVP(tol, surface->plsurf, u, v, reqflg != 0 ? 1 : 0, lp, lu, lv, lt) != 0) {
        erPush(kName, 1, "nfGtPtVP");
        return 1;
      }
      CopyRequested(reqflg, lp, lu, lv, pnt, du, dv);
      return 0;
    }
  }
  if (ap_GtPtVc(tol, reqflg, u, v, surface, pnt, du, dv) != 0) {
    erPush(kName, 2, "ap_GtPtVc");
    return 2;
  }
  return 0;
}

int nfSfVect(const NF_SURFACE* surface, double u, double v, int reqflg, double pnt[3], double du[3],
             double dv[3]) {
  using namespace nf_SurfEval_cpp;
  constexpr const char* kName = "nfSfVect";
  if (surface == nullptr) {
    erPush(kName, 1, "illegal inputs ( srfp == NULL )");
    return 1;
  }
  if (reqflg < 0 || reqflg > 3) {
    erPush(kName, 2, "illegal inputs(reqflg != 0,1,2,3)");
    return 2;
  }
  double lp[3];
  double lu[3];
  double lv[3];
  if (surface->plsurf != nullptr) {
    double lt[3];
    if (nfSfPVc2(surface->plsurf, u, v, reqflg != 0 ? 1 : 0, lp, lu, lv, lt) != 0) {
      erPush(kName, 10, "err in nfSfPVec()");
      return 10;
    }
  } else {
    const double tol[2] = {nhGetCoincidentTol(), nhGetUnderflowTol()};
    if (nfGtPtVc(tol, reqflg, u, v, surface, lp, lu, lv) != 0) {
      erPush(kName, 4, "err in nfGtPtVc()");
      return 4;
    }
  }
  CopyRequested(reqflg, lp, lu, lv, pnt, du, dv);
  return 0;
}

int gnc_sfvect(const double tol[2], int reqflg, int clampMode, double clampTol, double u, double v,
               const NF_SURFACE* surface, double pnt[3], double du[3], double dv[3]) {
  using namespace nf_SurfEval_cpp;
  double lp[3] = {0.0, 0.0, 0.0};
  double lu[3] = {0.0, 0.0, 0.0};
  double lv[3] = {0.0, 0.0, 0.0};
  const int rc = st_PolynomialSfVect(tol, clampMode, clampTol, surface, u, v, reqflg, lp, lu, lv);
  if (rc != 0) {
    erPush("gnc_sfvect", rc, "st_PolynomialSfVect");
    return rc;
  }
  CopyRequested(reqflg, lp, lu, lv, pnt, du, dv);
  return 0;
}

int gn_sfvect2(const double tol[2], int reqflg, int clampMode, double clampTol, double u, double v,
               NF_SURFACE* surface, double pnt[3], double du[3], double dv[3]) {
  using namespace nf_SurfEval_cpp;
  double lp[3] = {0.0, 0.0, 0.0};
  double lu[3] = {0.0, 0.0, 0.0};
  double lv[3] = {0.0, 0.0, 0.0};
  int rc = 0;
  if (ac_PrepareNbfPolynomial(surface) == 0) {
    rc = st_PolynomialSfVect(tol, clampMode, clampTol, surface, u, v, reqflg, lp, lu, lv);
  } else {
    erClear();
    rc = nfGtPtVc(tol, reqflg, u, v, surface, lp, lu, lv);
  }
  if (rc != 0) {
    erPush("gn_sfvect2", rc, "nfGtPtVc");
    return rc;
  }
  CopyRequested(reqflg, lp, lu, lv, pnt, du, dv);
  return 0;
}

int gn_sfvect2(const double tol[2], int reqflg, double u, double v, NF_SURFACE* surface,
               double pnt[3], double du[3], double dv[3]) {
  const double clampTol = tol != nullptr ? tol[1] : 0.0;
  return gn_sfvect2(tol, reqflg, 1, clampTol, u, v, surface, pnt, du, dv);
}
