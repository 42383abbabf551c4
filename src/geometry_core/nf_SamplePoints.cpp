#include "geometry_core/nf_SamplePoints.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_Tolerance.h"

namespace nf_SamplePoints_cpp {

constexpr int32_t kMaxDegree = 24;
// Samples at least this far from the point never win (model length).
constexpr double kFarAway = 1000000.0;

/// Horner's rule over n quadruples c[k·stride], highest power first.
void Horner4(const double* c, int32_t n, std::size_t stride, double x, double out[4]) {
  double a[4] = {c[0], c[1], c[2], c[3]};
  for (int32_t k = 1; k < n; ++k) {
    const double* q = c + k * stride;
    for (int m = 0; m < 4; ++m) a[m] = a[m] * x + q[m];
  }
  std::copy(a, a + 4, out);
}

/// Local parameters of the values in [lo, hi]; the status for values outside
/// the patch or a too small patch, else 0.
int LocalParams(const char* name, double lo, double hi, double slack, int32_t n, const double* x,
                int smallCode, int outsideCode, std::vector<double>* local) {
  if (!(hi - lo >= slack)) {
    return erPushCode(name, smallCode, smallCode == 11 ? "small patch in U" : "small patch in V");
  }
  // Written so that a NaN value is refused as well.
  if (!(x[0] <= x[n - 1]) || !(x[0] >= lo - slack) || !(x[n - 1] <= hi + slack)) {
    return erPushCode(name, outsideCode, "not in 1patch");
  }
  local->resize(static_cast<std::size_t>(n));
  for (int32_t k = 0; k < n; ++k) (*local)[k] = std::clamp((x[k] - lo) / (hi - lo), 0.0, 1.0);
  return 0;
}

/// The grid for a surface without polynomial form: evaluated point by point
/// when fallback is not 0, else refused under name.
int WithoutPolynomial(const char* name, const double tol[2], const NF_SURFACE* surface, int32_t fallback,
                      int32_t nu, const double* u, int32_t nv, const double* v, double* out) {
  if (fallback == 0) return erPushCode(name, -1, "no polynominal surface");
  if (st_GenerateSamplePointInPatchWithoutPolynomial(tol, surface, nu, u, nv, v, out) != 0) {
    return erPushCode(name, 10, "st_GenerateSamplePointInPatchWithoutPolynomial");
  }
  return 0;
}

}  // namespace nf_SamplePoints_cpp

void st_EvalPolynomialPatchGrid(const NF_PATCH* patch, int32_t rational, int32_t ncoef,
                                int32_t nuc, int32_t nvc, int32_t nu, const double* s, int32_t nv,
                                const double* t, double* out) {
  using namespace nf_SamplePoints_cpp;
  const std::vector<double> coef(patch->coef, patch->coef + 4 * static_cast<std::size_t>(ncoef));
  std::vector<double> collapsed(4 * static_cast<std::size_t>(std::max(nuc, nvc)));
  auto put = [&](int32_t i, int32_t j, const double q[4]) {
    double* o = out + 4 * (static_cast<std::size_t>(i) * nv + j);
    std::copy(q, q + 3, o);
    o[3] = rational != 0 ? q[3] : 1.0;
  };
  double q[4];
  if (nv > nu) {
    // Collapse in s once per s value, then run along the many t values.
    for (int32_t i = 0; i < nu; ++i) {
      for (int32_t c = 0; c < nvc; ++c) {
        Horner4(coef.data() + 4 * c, nuc, 4 * static_cast<std::size_t>(nvc), s[i],
                collapsed.data() + 4 * c);
      }
      for (int32_t j = 0; j < nv; ++j) {
        Horner4(collapsed.data(), nvc, 4, t[j], q);
        put(i, j, q);
      }
    }
    return;
  }
  for (int32_t j = 0; j < nv; ++j) {
    for (int32_t r = 0; r < nuc; ++r) {
      Horner4(coef.data() + 4 * static_cast<std::size_t>(r) * nvc, nvc, 4, t[j],
              collapsed.data() + 4 * r);
    }
    for (int32_t i = 0; i < nu; ++i) {
      Horner4(collapsed.data(), nuc, 4, s[i], q);
      put(i, j, q);
    }
  }
}

int st_GenerateSamplePointInPatchWithoutPolynomial(const double tol[2], const NF_SURFACE* surface,
                                                   int32_t nu, const double* u, int32_t nv,
                                                   const double* v, double* out) {
  constexpr const char* kName = "st_GenerateSamplePointInPatchWithoutPolynomial";
  if (tol == nullptr || surface == nullptr || out == nullptr || u == nullptr || v == nullptr) {
    return erPushCode(kName, 1, "null pointer");
  }
  if (nu < 1 || nv < 1) return erPushCode(kName, 2, "invalid dividing number");
  if (!(u[nu - 1] - u[0] >= tol[1]) || !(v[nv - 1] - v[0] >= tol[1])) {
    return erPushCode(kName, 3, "too small patch");
  }
  for (int32_t i = 0; i < nu; ++i) {
    for (int32_t j = 0; j < nv; ++j) {
      double* o = out + 4 * (static_cast<std::size_t>(i) * nv + j);
      if (nfGtPtVc(tol, 0, u[i], v[j], surface, o, nullptr, nullptr) != 0) {
        return erPushCode(kName, 21, "nfGtPtVc");
      }
      o[3] = 1.0;
    }
  }
  return 0;
}

int nfGenerateSamplePointInPatch2(const double tol[2], const NF_SURFACE* surface, int32_t fallback,
                                  int32_t iu, int32_t nu, const double* u, int32_t iv, int32_t nv,
                                  const double* v, double* out) {
  using namespace nf_SamplePoints_cpp;
  constexpr const char* kName = "nfGenerateSamplePointInPatch2";
  if (tol == nullptr || surface == nullptr || out == nullptr || u == nullptr || v == nullptr ||
      nu < 1 || nv < 1) {
    return erPushCode(kName, 1, "null pointer");
  }
  const NF_PLSURF* form = surface->plsurf;
  if (form == nullptr) return WithoutPolynomial(kName, tol, surface, fallback, nu, u, nv, v, out);
  if (iu < 0 || iu >= form->useg) return erPushCode(kName, 3, "index u is out of range");
  if (iv < 0 || iv >= form->vseg) return erPushCode(kName, 4, "index v is out of range");
  const NF_PATCH& patch = form->patch[iu + static_cast<std::size_t>(iv) * form->useg];
  std::vector<double> s, t;
  try {
    if (const int rc = LocalParams(kName, patch.ubgn, patch.uend, tol[1], nu, u, 11, 12, &s)) {
      return rc;
    }
    if (form->udeg < 1 || form->udeg > kMaxDegree) {
      return erPushCode(kName, 13, "invalid degree in U");
    }
    if (const int rc = LocalParams(kName, patch.vbgn, patch.vend, tol[1], nv, v, 14, 15, &t)) {
      return rc;
    }
    if (form->vdeg < 1 || form->vdeg > kMaxDegree) {
      return erPushCode(kName, 16, "invalid degree in V");
    }
  } catch (const std::bad_alloc&) {
    return erPushCode(kName, s.empty() ? 13 : 16, "calloc");
  }
  const int32_t rational = (form->uratflg != 0 || form->vratflg != 0) ? 1 : 0;
  st_EvalPolynomialPatchGrid(&patch, rational, (form->udeg + 1) * (form->vdeg + 1),
                             form->udeg + 1, form->vdeg + 1, nu, s.data(), nv, t.data(), out);
  return 0;
}

int nfGetPatchIndexFromParam(const double tol[2], int32_t direction, const NF_PLSURF* form,
                             double x, int32_t* index) {
  constexpr const char* kName = "nfGetPatchIndexFromParam";
  if (tol == nullptr || form == nullptr || form->patch == nullptr || index == nullptr ||
      (direction != 0 && direction != 1)) {
    return erPushCode(kName, 1, "null pointer");
  }
  const int32_t count = direction == 0 ? form->useg : form->vseg;
  for (int32_t k = 0; k < count; ++k) {
    const NF_PATCH& p = direction == 0 ? form->patch[k] : form->patch[static_cast<std::size_t>(k) * form->useg];
    const double lo = direction == 0 ? p.ubgn : p.vbgn;
    const double hi = direction == 0 ? p.uend : p.vend;
    if (lo - tol[1] < x && x < hi + tol[1]) {
      *index = k;
      return 0;
    }
  }
  return erPushCode(kName, 3, "input param out of all patches");
}

int nfGenerateSamplePointInSurf(const double tol[2], int32_t fallback, const NF_SURFACE* surface,
                                int32_t nu, const double* u, int32_t nv, const double* v,
                                double* work, double* out) {
  using namespace nf_SamplePoints_cpp;
  constexpr const char* kName = "nfGenerateSamplePointInSurf";
  if (tol == nullptr || surface == nullptr || u == nullptr || v == nullptr || work == nullptr ||
      out == nullptr || nu < 1 || nv < 1) {
    return erPushCode(kName, 1, "null pointer");
  }
  const NF_PLSURF* form = surface->plsurf;
  if (form == nullptr) return WithoutPolynomial(kName, tol, surface, fallback, nu, u, nv, v, out);
  std::vector<int32_t> col, row;
  try {
    col.resize(static_cast<std::size_t>(nu));
    row.resize(static_cast<std::size_t>(nv));
  } catch (const std::bad_alloc&) {
    return erPushCode(kName, col.empty() ? 1 : 3, "calloc");
  }
  for (int32_t i = 0; i < nu; ++i) {
    if (nfGetPatchIndexFromParam(tol, 0, form, u[i], &col[i]) != 0) {
      return erPushCode(kName, 2, "nfGetPatchIndexFromParam");
    }
  }
  for (int32_t j = 0; j < nv; ++j) {
    if (nfGetPatchIndexFromParam(tol, 1, form, v[j], &row[j]) != 0) {
      return erPushCode(kName, 4, "nfGetPatchIndexFromParam");
    }
  }
  for (int32_t i0 = 0; i0 < nu;) {
    int32_t i1 = i0 + 1;
    while (i1 < nu && col[i1] == col[i0]) ++i1;
    for (int32_t j0 = 0; j0 < nv;) {
      int32_t j1 = j0 + 1;
      while (j1 < nv && row[j1] == row[j0]) ++j1;
      const int32_t bu = i1 - i0, bv = j1 - j0;
      if (nfGenerateSamplePointInPatch2(tol, surface, fallback, col[i0], bu, u + i0, row[j0], bv,
                                        v + j0, work) != 0) {
        return erPushCode(kName, 11, "nfGenerateSamplePointInPatch2");
      }
      for (int32_t a = 0; a < bu; ++a) {
        std::copy(work + 4 * static_cast<std::size_t>(a) * bv,
                  work + 4 * (static_cast<std::size_t>(a) + 1) * bv,
                  out + 4 * (static_cast<std::size_t>(i0 + a) * nv + j0));
      }
      j0 = j1;
    }
    i0 = i1;
  }
  return 0;
}

int nfPchStPt(const NF_SURFACE* surface, const double P[3], int32_t i, int32_t j, double pnt[3],
              double* u, double* v, double* dist) {
  using namespace nf_SamplePoints_cpp;
  constexpr const char* kName = "nfPchStPt";
  if (surface == nullptr) return erPushCode(kName, 2, "NULL pointer");
  if (i < 0 || i > surface->ucpnt + surface->uord - 2) {
    return erPushCode(kName, 3, "illegal segment request");
  }
  if (j < 0 || j > surface->vcpnt + surface->vord - 2) {
    return erPushCode(kName, 4, "illegal segment request");
  }
  const double du = surface->uknot[i + 1] - surface->uknot[i];
  const double dv = surface->vknot[j + 1] - surface->vknot[j];
  const double paramTol = nhGetParamTol();
  if (!(std::fabs(du) >= paramTol) || !(std::fabs(dv) >= paramTol)) {
    return erPushCode(kName, 8, "patch degenerated");
  }
  const double tol[2] = {nhGetCoincidentTol(), nhGetUnderflowTol()};
  double us[3], vs[3];
  for (int k = 0; k < 3; ++k) {
    us[k] = surface->uknot[i] + du * (k + 1) / 4.0;
    vs[k] = surface->vknot[j] + dv * (k + 1) / 4.0;
  }
  int32_t pu = -1, pv = -1;
  if (surface->plsurf != nullptr &&
      (nfGetPatchIndexFromParam(tol, 0, surface->plsurf, us[0], &pu) != 0 ||
       nfGetPatchIndexFromParam(tol, 1, surface->plsurf, vs[0], &pv) != 0)) {
    return erPushCode(kName, 9, "unknown error");
  }
  double grid[9 * 4];
  if (nfGenerateSamplePointInPatch2(tol, surface, 1, pu, 3, us, pv, 3, vs, grid) != 0) {
    return erPushCode(kName, 10, "err in nfGenerateSamplePointInPatch2()");
  }
  double best = kFarAway;
  double bestPnt[3] = {0.0, 0.0, 0.0};
  double bestU = 0.0, bestV = 0.0;
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      const double* q = grid + 4 * (3 * a + b);
      if (!(std::fabs(q[3]) >= tol[1])) return erPushCode(kName, 11, "zero weight");
      const double Q[3] = {q[0] / q[3], q[1] / q[3], q[2] / q[3]};
      const double d =
          P == nullptr ? 0.0 : std::hypot(Q[0] - P[0], Q[1] - P[1], Q[2] - P[2]);
      if (d < best) {
        best = d;
        std::copy(Q, Q + 3, bestPnt);
        bestU = us[a];
        bestV = vs[b];
      }
    }
  }
  if (pnt != nullptr) std::copy(bestPnt, bestPnt + 3, pnt);
  if (u != nullptr) *u = bestU;
  if (v != nullptr) *v = bestV;
  if (dist != nullptr) *dist = best;
  return 0;
}
