#include "geometry_core/nf_SurfDiff.h"

#include <cmath>
#include <cstddef>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_CachedData.h"
#include "geometry_core/nf_Tolerance.h"

namespace nf_SurfDiff_cpp {

constexpr int kMinOrder = 2;
constexpr int kMaxOrder = 25;
constexpr int kMaxDegree = kMaxOrder - 1;

using Quad = double[4];

enum Slot { kS = 0, kSu, kSv, kSuu, kSvv, kSuv };

void ZeroSet(double (*set)[3]) {
  for (int k = 0; k < 6; ++k) set[k][0] = set[k][1] = set[k][2] = 0.0;
}
void ZeroSet(double (*set)[4]) {
  for (int k = 0; k < 6; ++k) set[k][0] = set[k][1] = set[k][2] = set[k][3] = 0.0;
}

/// Last index s in k - 1 .. n - 1 with knot[s] <= t.
int FindSpan(const double* knot, int k, int n, double t) {
  int lo = k - 1;
  int hi = n;
  int mid = (lo + hi) / 2;
  while (mid != lo) {
    if (t < knot[mid]) {
      hi = mid;
    } else {
      lo = mid;
    }
    mid = (lo + hi) / 2;
  }
  return lo;
}

/// Cox-de Boor up to order r at t in span s, in place: vals[i - base] holds
/// N(i, m) for i = s - m + 1 .. s after the step to order m, the entries around
/// them zero. A term drops out only for exactly equal knots (a repeated knot),
/// and the right-hand term only while i + 1 < n.
void CoxInPlace(const double* knot, int n, int s, double t, int r, double* vals, int base) {
  vals[s - base] = 1.0;
  for (int m = 2; m <= r; ++m) {
    for (int i = s - m + 1; i <= s; ++i) {
      double value = 0.0;
      if (knot[i + m - 1] != knot[i]) {
        value = (t - knot[i]) / (knot[i + m - 1] - knot[i]) * vals[i - base];
      }
      if (i + 1 < n && knot[i + m] != knot[i + 1]) {
        value += (knot[i + m] - t) / (knot[i + m] - knot[i + 1]) * vals[i + 1 - base];
      }
      vals[i - base] = value;
    }
  }
}

/// The non-zero basis functions of order r of span s (order k): out[i] is
/// N(s - k + 1 + i, r), i = 0 .. k - 1.
void SpanBasis(const double* knot, int k, int n, int s, double t, int r,
               double out[kMaxOrder + 1]) {
  for (int i = 0; i <= k; ++i) out[i] = 0.0;
  CoxInPlace(knot, n, s, t, r, out, s - k + 1);
}

/// (factor / den)·(a - b) per component; an empty knot interval, which only a
/// zero-length span can present, contributes nothing instead of 0·∞.
void Difference(const double* a, const double* b, double factor, double den, double* out) {
  // Exact zero: any other denominator is a genuine knot interval.
  if (den == 0.0) {
    out[0] = out[1] = out[2] = out[3] = 0.0;
    return;
  }
  const double f = factor / den;
  for (int c = 0; c < 4; ++c) out[c] = f * (a[c] - b[c]);
}

void AddScaled(double f, const double* p, double* acc) {
  for (int c = 0; c < 4; ++c) acc[c] += f * p[c];
}

/// The homogeneous set by differencing the net of spans (iu, iv) at (u, v).
/// The v direction is contracted first; differencing in u commutes with it.
void DirectDerivs(const NF_SURFACE* srf, int iu, int iv, double u, double v, double (*q)[4]) {
  const int k = srf->uord;
  const int l = srf->vord;
  const double* tu = srf->uknot;
  const double* tv = srf->vknot;
  const int a = iu - k + 1;
  const int b = iv - l + 1;
  double nu[kMaxOrder + 1];
  double nu1[kMaxOrder + 1];
  double nu2[kMaxOrder + 1];
  double nv[kMaxOrder + 1];
  double nv1[kMaxOrder + 1];
  double nv2[kMaxOrder + 1];
  SpanBasis(tu, k, srf->ucpnt, iu, u, k, nu);
  SpanBasis(tv, l, srf->vcpnt, iv, v, l, nv);
  SpanBasis(tu, k, srf->ucpnt, iu, u, k - 1, nu1);
  if (k > 2) SpanBasis(tu, k, srf->ucpnt, iu, u, k - 2, nu2);
  SpanBasis(tv, l, srf->vcpnt, iv, v, l - 1, nv1);
  if (l > 2) SpanBasis(tv, l, srf->vcpnt, iv, v, l - 2, nv2);

  Quad rowA[kMaxOrder];
  Quad rowAv[kMaxOrder];
  Quad rowAvv[kMaxOrder];
  const std::size_t ucpnt = static_cast<std::size_t>(srf->ucpnt);
  for (int i = 0; i < k; ++i) {
    Quad pts[kMaxOrder];
    for (int j = 0; j < l; ++j) {
      const double* p =
          srf->cpnt +
          (static_cast<std::size_t>(b + j) * ucpnt + static_cast<std::size_t>(a + i)) * 4;
      for (int c = 0; c < 4; ++c) pts[j][c] = p[c];
    }
    Quad dv[kMaxOrder];
    for (int c = 0; c < 4; ++c) rowA[i][c] = rowAv[i][c] = rowAvv[i][c] = 0.0;
    for (int j = 0; j < l; ++j) AddScaled(nv[j], pts[j], rowA[i]);
    for (int j = 1; j < l; ++j) {
      Difference(pts[j], pts[j - 1], l - 1, tv[b + j + l - 1] - tv[b + j], dv[j]);
      AddScaled(nv1[j], dv[j], rowAv[i]);
    }
    for (int j = 2; j < l; ++j) {
      Quad e;
      Difference(dv[j], dv[j - 1], l - 2, tv[b + j + l - 2] - tv[b + j], e);
      AddScaled(nv2[j], e, rowAvv[i]);
    }
  }
  ZeroSet(q);
  for (int i = 0; i < k; ++i) {
    AddScaled(nu[i], rowA[i], q[kS]);
    AddScaled(nu[i], rowAv[i], q[kSv]);
    AddScaled(nu[i], rowAvv[i], q[kSvv]);
  }
  Quad du[kMaxOrder];
  for (int i = 1; i < k; ++i) {
    const double den = tu[a + i + k - 1] - tu[a + i];
    Quad duv;
    Difference(rowA[i], rowA[i - 1], k - 1, den, du[i]);
    Difference(rowAv[i], rowAv[i - 1], k - 1, den, duv);
    AddScaled(nu1[i], du[i], q[kSu]);
    AddScaled(nu1[i], duv, q[kSuv]);
  }
  for (int i = 2; i < k; ++i) {
    Quad e;
    Difference(du[i], du[i - 1], k - 2, tu[a + i + k - 2] - tu[a + i], e);
    AddScaled(nu2[i], e, q[kSuu]);
  }
}

bool OrdersValid(const NF_SURFACE* s) {
  return s->uord >= kMinOrder && s->uord <= kMaxOrder && s->vord >= kMinOrder &&
         s->vord <= kMaxOrder;
}
bool CountsValid(const NF_SURFACE* s) { return s->ucpnt >= s->uord && s->vcpnt >= s->vord; }

double Clamp01(double x) { return x < 0.0 ? 0.0 : (x > 1.0 ? 1.0 : x); }

/// x within [-z, 1 + z] (false for NaN).
bool LocalInRange(double x, double z) { return x >= -z && x <= 1.0 + z; }

/// Horner of one polynomial (q[0] the highest power, n terms) with its first
/// and second derivatives, on four components.
void Horner2(const double (*q)[4], int n, double x, double* f, double* d1, double* d2) {
  for (int c = 0; c < 4; ++c) {
    f[c] = q[0][c];
    d1[c] = 0.0;
    d2[c] = 0.0;
  }
  for (int r = 1; r < n; ++r) {
    for (int c = 0; c < 4; ++c) {
      d2[c] = d2[c] * x + 2.0 * d1[c];
      d1[c] = d1[c] * x + f[c];
      f[c] = f[c] * x + q[r][c];
    }
  }
}

/// One patch of the polynomial form: the homogeneous set at (s, t) scaled to
/// the surface parameters by scale = {1/Δu, 1/Δu², 1/Δv, 1/(ΔuΔv), 1/Δv²}.
void st_PolynomialPatchDerivs(const NF_PATCH& patch, int rational, int nu, int nv, double s,
                              double t, const double scale[5], double (*q)[4]) {
  Quad r0[kMaxDegree + 1];
  Quad r1[kMaxDegree + 1];
  Quad r2[kMaxDegree + 1];
  for (int r = 0; r < nu; ++r) {
    const double(*row)[4] = reinterpret_cast<const double(*)[4]>(patch.coef + 4 * r * nv);
    Horner2(row, nv, t, r0[r], r1[r], r2[r]);
  }
  Quad qs;
  Quad qss;
  Quad qt;
  Quad qst;
  Quad unused;
  Quad qtt;
  Horner2(r0, nu, s, q[kS], qs, qss);
  Horner2(r1, nu, s, qt, qst, unused);
  Horner2(r2, nu, s, qtt, unused, unused);
  for (int c = 0; c < 4; ++c) {
    q[kSu][c] = qs[c] * scale[0];
    q[kSuu][c] = qss[c] * scale[1];
    q[kSv][c] = qt[c] * scale[2];
    q[kSuv][c] = qst[c] * scale[3];
    q[kSvv][c] = qtt[c] * scale[4];
  }
  if (rational == 0) {
    q[kS][3] = 1.0;
    for (int k = kSu; k <= kSuv; ++k) q[k][3] = 0.0;
  }
}

/// Cartesian set from the homogeneous one by the quotient rule; 1 when the
/// weight is below the zero tolerance.
int st_ConvertQToP(int uord, int vord, int ratu, int ratv, const double (*q)[4], double (*p)[3]) {
  const double w = q[kS][3];
  if (!(std::fabs(w) >= nhGetUnderflowTol())) {
    erPush("st_ConvertQToP", 1, "zero weight.");
    return 1;
  }
  // An undecided flag (-1) counts as rational.
  if (ratu != 0 || ratv != 0) {
    const double wu = q[kSu][3];
    const double wv = q[kSv][3];
    for (int c = 0; c < 3; ++c) {
      const double s = q[kS][c] / w;
      const double su = (q[kSu][c] - wu * s) / w;
      const double sv = (q[kSv][c] - wv * s) / w;
      p[kS][c] = s;
      p[kSu][c] = su;
      p[kSv][c] = sv;
      p[kSuu][c] = (q[kSuu][c] - q[kSuu][3] * s - 2.0 * wu * su) / w;
      p[kSvv][c] = (q[kSvv][c] - q[kSvv][3] * s - 2.0 * wv * sv) / w;
      p[kSuv][c] = (q[kSuv][c] - q[kSuv][3] * s - wu * sv - wv * su) / w;
    }
  } else {
    for (int k = 0; k < 6; ++k) {
      for (int c = 0; c < 3; ++c) p[k][c] = q[k][c];
    }
  }
  if (uord == 2) p[kSuu][0] = p[kSuu][1] = p[kSuu][2] = 0.0;
  if (vord == 2) p[kSvv][0] = p[kSvv][1] = p[kSvv][2] = 0.0;
  return 0;
}

/// Checks shared by nfDbrCox and nfDbrCoxIs before the parameter test.
int CoxArgsCode(int k, int n, const double* knot) {
  if (k < 2) return 1;
  if (n < k) return 2;
  if (knot == nullptr) return 3;
  return 0;
}

int PushCox(const char* name, int code) {
  static constexpr const char* kMessages[] = {"",
                                              "order less than 2.",
                                              "control points not enough.",
                                              "No input knot vector ?",
                                              "given t out of range.",
                                              "strange request order",
                                              "No input Nf(t) array ?",
                                              "err in calloc of bbf[][]."};
  erPush(name, code, code >= 1 && code <= 7 ? kMessages[code] : "unknown error.");
  return code;
}

/// Zeroes out[0 .. n - 1] and runs the recursion for span s at t.
void CoxAll(int n, const double* knot, int s, double t, int r, double* out) {
  for (int i = 0; i < n; ++i) out[i] = 0.0;
  CoxInPlace(knot, n, s, t, r, out, 0);
}

}  // namespace nf_SurfDiff_cpp

int nfDbrCox(int k, int n, const double* knot, double t, int r, double* out) {
  using namespace nf_SurfDiff_cpp;
  constexpr const char* kName = "nfDbrCox";
  if (const int code = CoxArgsCode(k, n, knot); code != 0) return PushCox(kName, code);
  if (!(knot[0] <= t && t <= knot[k + n - 1])) return PushCox(kName, 4);
  if (r < 1 || r > k) return PushCox(kName, 5);
  if (out == nullptr) return PushCox(kName, 6);
  CoxAll(n, knot, FindSpan(knot, k, n, t), t, r, out);
  return 0;
}

int nfDbrCoxIs(int k, int n, const double* knot, int p, double c, int r, double* out) {
  using namespace nf_SurfDiff_cpp;
  constexpr const char* kName = "nfDbrCoxIs";
  if (const int code = CoxArgsCode(k, n, knot); code != 0) return PushCox(kName, code);
  // A patch beyond the net would read knots outside the vector.
  if (!LocalInRange(c, nhGetUnderflowTol()) || p < 0 || p > n - k) return PushCox(kName, 4);
  if (r < 1 || r > k) return PushCox(kName, 5);
  if (out == nullptr) return PushCox(kName, 6);
  const int s = k - 1 + p;
  const double t = knot[s] + Clamp01(c) * (knot[s + 1] - knot[s]);
  CoxAll(n, knot, s, t, r, out);
  return 0;
}

int nfDBdiff(const NF_SURFACE* surface, double u, double v, double out[6][4]) {
  using namespace nf_SurfDiff_cpp;
  constexpr const char* kName = "nfDBdiff";
  if (out != nullptr) ZeroSet(out);
  if (surface == nullptr || out == nullptr) {
    erPush(kName, 1, "No input NURBS surface ?");
    return 1;
  }
  if (!OrdersValid(surface)) {
    erPush(kName, 2, "u or v order out of range.");
    return 2;
  }
  if (!CountsValid(surface)) {
    erPush(kName, 3, "no.of cpnts not agree with order.");
    return 3;
  }
  const double* tu = surface->uknot;
  const double* tv = surface->vknot;
  if (!(tu[surface->uord - 1] <= u && u <= tu[surface->ucpnt])) {
    erPush(kName, 4, "given u out of range.");
    return 4;
  }
  if (!(tv[surface->vord - 1] <= v && v <= tv[surface->vcpnt])) {
    erPush(kName, 5, "given v out of range.");
    return 5;
  }
  const int iu = FindSpan(tu, surface->uord, surface->ucpnt, u);
  const int iv = FindSpan(tv, surface->vord, surface->vcpnt, v);
  DirectDerivs(surface, iu, iv, u, v, out);
  return 0;
}

int nfDBdiffPatch(const NF_SURFACE* surface, int pu, int pv, double s, double t, double out[6][4]) {
  using namespace nf_SurfDiff_cpp;
  constexpr const char* kName = "nfDBdiffPatch";
  if (out != nullptr) ZeroSet(out);
  if (surface == nullptr || out == nullptr) {
    erPush(kName, 1, "No input NURBS surface ?");
    return 1;
  }
  const double z = nhGetUnderflowTol();
  if (!LocalInRange(s, z)) {
    erPush(kName, 2, "uu is out of range.");
    return 2;
  }
  if (!LocalInRange(t, z)) {
    erPush(kName, 3, "vv is out of range");
    return 3;
  }
  if (!OrdersValid(surface)) {
    erPush(kName, 4, "u order is out of range.");
    return 4;
  }
  if (!CountsValid(surface)) {
    erPush(kName, 5, "v order is out of range.");
    return 5;
  }
  // Indices beyond the net would read outside the control points.
  if (pu < 0 || pu > surface->ucpnt - surface->uord || pv < 0 ||
      pv > surface->vcpnt - surface->vord) {
    erPush(kName, 19, "u or v patch index out of range.");
    return 19;
  }
  const int iu = pu + surface->uord - 1;
  const int iv = pv + surface->vord - 1;
  const double* tu = surface->uknot;
  const double* tv = surface->vknot;
  const double u = tu[iu] + Clamp01(s) * (tu[iu + 1] - tu[iu]);
  const double v = tv[iv] + Clamp01(t) * (tv[iv + 1] - tv[iv]);
  DirectDerivs(surface, iu, iv, u, v, out);
  return 0;
}

int nfGetIsPol(const NF_SURFACE* surface, double u, double v, int* pu, int* pv, double* s,
               double* t) {
  using namespace nf_SurfDiff_cpp;
  constexpr const char* kName = "nfGetIsPol";
  struct Check {
    bool failed;
    const char* message;
  };
  const NF_PLSURF* form = surface != nullptr ? surface->plsurf : nullptr;
  const Check checks[] = {
      {surface == nullptr, "No input NURBS surface ?"},
      {pu == nullptr || pv == nullptr, "uidx or vidx is NULL"},
      {s == nullptr || t == nullptr, "uu or vv is NULL"},
      {form == nullptr || form->patch == nullptr, "surface without polynomials."},
      {form == nullptr || form->udeg < 1 || form->udeg > kMaxDegree, "u degree out of range."},
      {form == nullptr || form->vdeg < 1 || form->vdeg > kMaxDegree, "v degree out of range."},
      {form == nullptr || form->useg < 1, "No patches in u ?"},
      {form == nullptr || form->vseg < 1, "No patches in v ?"},
  };
  for (int k = 0; k < 8; ++k) {
    if (checks[k].failed) {
      erPush(kName, k + 1, checks[k].message);
      return k + 1;
    }
  }
  const double z = nhGetUnderflowTol();
  const NF_PATCH* patch = form->patch;
  const int useg = form->useg;
  const double ulo = patch[0].ubgn;
  const double uhi = patch[useg - 1].uend;
  const double vlo = patch[0].vbgn;
  const double vhi = patch[(form->vseg - 1) * useg].vend;
  auto snap = [z](double x, double lo, double hi, double* outX) {
    if (x < lo && lo - x < z) x = lo;
    if (x > hi && x - hi < z) x = hi;
    *outX = x;
    return lo <= x && x <= hi;
  };
  double uu = u;
  double vv = v;
  if (!snap(u, ulo, uhi, &uu)) {
    erPush(kName, 9, "given u out of range.");
    return 9;
  }
  if (!snap(v, vlo, vhi, &vv)) {
    erPush(kName, 10, "given v out of range.");
    return 10;
  }
  int iu = 0;
  {
    int lo = 0;
    int hi = useg;
    int mid = useg / 2;
    while (mid != lo) {
      if (patch[mid].ubgn > uu)
        hi = mid;
      else
        lo = mid;
      mid = (lo + hi) / 2;
    }
    iu = lo;
  }
  int iv = 0;
  {
    int lo = 0;
    int hi = form->vseg;
    int mid = hi / 2;
    while (mid != lo) {
      if (patch[mid * useg].vbgn > vv)
        hi = mid;
      else
        lo = mid;
      mid = (lo + hi) / 2;
    }
    iv = lo;
  }
  const NF_PATCH& p = patch[iu + iv * useg];
  const double du = p.uend - p.ubgn;
  if (du < z) {
    erPush(kName, 11, "u parameter range degenerated?");
    return 11;
  }
  const double dv = p.vend - p.vbgn;
  if (dv < z) {
    erPush(kName, 12, "v parameter range degenerated?");
    return 12;
  }
  *pu = iu;
  *pv = iv;
  *s = (uu - p.ubgn) / du;
  *t = (vv - p.vbgn) / dv;
  return 0;
}

int nfPLdiffPatch(const NF_SURFACE* surface, int pu, int pv, double s, double t, double out[6][4]) {
  using namespace nf_SurfDiff_cpp;
  constexpr const char* kName = "nfPLdiffPatch";
  const NF_PLSURF* form = surface != nullptr ? surface->plsurf : nullptr;
  const double z = nhGetUnderflowTol();
  struct Check {
    bool failed;
    const char* message;
  };
  const Check checks[] = {
      {surface == nullptr || out == nullptr, "No input NURBS surface ?"},
      {form == nullptr || form->patch == nullptr, "surface without polynomials."},
      {form == nullptr || form->udeg < 1 || form->udeg > kMaxDegree, "u degree out of range."},
      {form == nullptr || form->vdeg < 1 || form->vdeg > kMaxDegree, "v degree out of range."},
      {form == nullptr || form->useg < 1, "No patches in u ?"},
      {form == nullptr || form->vseg < 1, "No patches in v ?"},
      {form == nullptr || pu < 0 || pu >= form->useg, "u index out of range."},
      {form == nullptr || pv < 0 || pv >= form->vseg, "v index out of range."},
      {!LocalInRange(s, z), "uu is out of range."},
      {!LocalInRange(t, z), "vv is out of range."},
  };
  for (int k = 0; k < 10; ++k) {
    if (checks[k].failed) {
      erPush(kName, k + 1, checks[k].message);
      return k + 1;
    }
  }
  const NF_PATCH& p = form->patch[pu + pv * form->useg];
  const double du = p.uend - p.ubgn;
  if (du < z) {
    erPush(kName, 11, "u parameter range degenerated?");
    return 11;
  }
  const double dv = p.vend - p.vbgn;
  if (dv < z) {
    erPush(kName, 12, "v parameter range degenerated?");
    return 12;
  }
  const double scale[5] = {1.0 / du, 1.0 / (du * du), 1.0 / dv, 1.0 / (du * dv), 1.0 / (dv * dv)};
  const int rational = form->uratflg != 0 || form->vratflg != 0 ? 1 : 0;
  st_PolynomialPatchDerivs(p, rational, form->udeg + 1, form->vdeg + 1, Clamp01(s), Clamp01(t),
                           scale, out);
  return 0;
}

int nfPLdiff(const NF_SURFACE* surface, double u, double v, double out[6][4]) {
  constexpr const char* kName = "nfPLdiff";
  if (surface == nullptr) {
    erPush(kName, 1, "No input NURBS surface ?");
    return 1;
  }
  int pu = 0;
  int pv = 0;
  double s = 0.0;
  double t = 0.0;
  if (nfGetIsPol(surface, u, v, &pu, &pv, &s, &t) != 0) {
    erPush(kName, 2, "error in nfGetIsPol()");
    return 2;
  }
  if (nfPLdiffPatch(surface, pu, pv, s, t, out) != 0) {
    erPush(kName, 3, "error in nfPLdiffPatch()");
    return 3;
  }
  return 0;
}

int nfSfDiff(const NF_SURFACE* surface, double u, double v, double out[6][3]) {
  using namespace nf_SurfDiff_cpp;
  constexpr const char* kName = "nfSfDiff";
  if (out != nullptr) ZeroSet(out);
  if (surface == nullptr || out == nullptr) {
    erPush(kName, 1, "No input NURBS surface ?");
    return 1;
  }
  double q[6][4];
  int ratu = surface->uratflg;
  int ratv = surface->vratflg;
  if (surface->plsurf != nullptr) {
    if (nfPLdiff(surface, u, v, q) != 0) {
      erPush(kName, 2, "err in nfPLdiff()");
      return 2;
    }
    ratu = surface->plsurf->uratflg;
    ratv = surface->plsurf->vratflg;
  } else if (nfDBdiff(surface, u, v, q) != 0) {
    erPush(kName, 3, "err in nfDBdiff()");
    return 3;
  }
  double p[6][3];
  if (st_ConvertQToP(surface->uord, surface->vord, ratu, ratv, q, p) != 0) {
    erPush(kName, 4, "err in st_ConvertQToP()");
    return 4;
  }
  for (int k = 0; k < 6; ++k) {
    for (int c = 0; c < 3; ++c) out[k][c] = p[k][c];
  }
  return 0;
}

int nfSfDiffPatch(const NF_SURFACE* surface, int pu, int pv, double s, double t, double out[6][3]) {
  using namespace nf_SurfDiff_cpp;
  constexpr const char* kName = "nfSfDiffPatch";
  if (out != nullptr) ZeroSet(out);
  if (surface == nullptr || out == nullptr) {
    erPush(kName, 1, "No input NURBS surface ?");
    return 1;
  }
  double q[6][4];
  if (surface->plsurf != nullptr) {
    if (nfPLdiffPatch(surface, pu, pv, s, t, q) != 0) {
      erPush(kName, 2, "err in nfPLdiffPatch()");
      return 2;
    }
  } else if (nfDBdiffPatch(surface, pu, pv, s, t, q) != 0) {
    erPush(kName, 3, "err in nfDBdiffPatch()");
    return 3;
  }
  double p[6][3];
  if (st_ConvertQToP(surface->uord, surface->vord, surface->uratflg, surface->vratflg, q, p) != 0) {
    erPush(kName, 4, "err in st_ConvertQToP()");
    return 4;
  }
  for (int k = 0; k < 6; ++k) {
    for (int c = 0; c < 3; ++c) out[k][c] = p[k][c];
  }
  return 0;
}
