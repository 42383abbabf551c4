#include "geometry_core/uv_UvFit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <numbers>
#include <vector>

#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_SurfPrpStep.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_ControlPoint.h"
#include "geometry_core/nw_CurveCoord.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_KnotRaise.h"
#include "geometry_core/uv_CurveSplitJoin.h"
#include "geometry_core/uv_CurveSettings.h"
#include "geometry_core/uv_Shared.h"

namespace uv_UvFit_cpp {

using uv_Shared_h::TablePtr;

// Segment curves of one UV curve at most.
constexpr int32_t kMaxSegments = 50;
// Gauss-Seidel sweeps of the natural spline at most.
constexpr int32_t kMaxSweeps = 100;
// One degree: the angle within which a vector counts as along a boundary.
constexpr double kOneDegree = 0.017453292519943295;

/// Owns the pieces of a division.
struct Pieces {
  UvPassPointTable** tables = nullptr;
  int32_t count = 0;
  ~Pieces() {
    for (int32_t i = 0; i < count; ++i) std::free(tables[i]);
    std::free(tables);
  }
};

using uv_Shared_h::RangeEnd;
using uv_Shared_h::RangeStart;

/// A sub-table of the points whose indices are given, each as an ordinary point.
TablePtr SubTable(const UvPassPointTable* src, const std::vector<int32_t>& indices, bool withStraight) {
  TablePtr t(uvAlcPassTable(static_cast<int32_t>(indices.size())));
  if (t == nullptr) return t;
  t->surface = src->surface;
  if (withStraight) t->straightLine = src->straightLine;
  t->count = static_cast<int32_t>(indices.size());
  for (std::size_t k = 0; k < indices.size(); ++k) {
    const UvPassPoint& p = src->points[indices[k]];
    UvPassPoint& q = t->points[k];
    q.t = p.t;
    q.fitParam = p.fitParam;
    q.u = p.u;
    q.v = p.v;
    q.useCount = 1;
  }
  return t;
}

/// A planar non-rational cubic from (u, v) control points and knots.
int MakeCubic(const std::vector<double>& uv, const std::vector<double>& knots, NW_CURVE** out) {
  const int32_t n = static_cast<int32_t>(uv.size() / 2);
  NW_CURVE* raw = nullptr;
  if (nwAlcNbs2(4, n, 2, 0, &raw) != 0) return 1;
  for (int32_t i = 0; i < n; ++i) {
    const double h[4] = {uv[2 * i], uv[2 * i + 1], 0.0, 1.0};
    nwStXYZW(raw, i, h);
  }
  for (std::size_t k = 0; k < knots.size(); ++k) nw_CurveCoord_h::WriteKnot(raw, k, knots[k]);
  *out = raw;
  return 0;
}

int ap_MkNubs2(const UvPassPointTable* t, NW_CURVE** out) {
  constexpr const char* kName = "ap_MkNubs2";
  if (t == nullptr || out == nullptr) return erPushCode(kName, 1, "illegal inputs ( pass0 = NULL ).");
  const UvPassPoint& a = t->points[0];
  const UvPassPoint& b = t->points[t->count - 1];
  const double cp[8] = {a.u, a.v, 0, 1, b.u, b.v, 0, 1};
  const double kn[4] = {a.fitParam, a.fitParam, b.fitParam, b.fitParam};
  NW_CURVE* raw = nullptr;
  if (nwStNURB2(2, 2, cp, kn, 2, 0, &raw) != 0) return erPushCode(kName, 11, "err in nwStNURB2().");
  NwCurvePtr line(raw);
  const double tol[2] = {nhGetCoincidentTol(), nhGetUnderflowTol()};
  if (nwDupNbs(tol, 4, &raw) != 0) return erPushCode(kName, 12, "err in nwDupNbs().");
  line.release();
  *out = raw;
  return 0;
}

int ap_MkNubs3(const UvPassPointTable* t, NW_CURVE** out) {
  constexpr const char* kName = "ap_MkNubs3";
  if (t == nullptr || out == nullptr) return erPushCode(kName, 1, "illegal inputs ( pass0 = NULL )");
  if (t->count != 3) return erPushCode(kName, 2, "Internal error");
  const UvPassPoint* p = t->points;
  const double span = p[2].fitParam - p[0].fitParam;
  const double m = (p[2].fitParam - p[1].fitParam) / span;
  const double o = 1.0 - m;
  // Repeated parameters leave no quadratic through the middle point.
  if (!(span > nhGetUnderflowTol()) || !(m * o > 0.0)) return erPushCode(kName, 2, "Internal error");
  double B[2], q0[2] = {p[0].u, p[0].v}, q1[2] = {p[1].u, p[1].v}, q2[2] = {p[2].u, p[2].v};
  for (int k = 0; k < 2; ++k) B[k] = (q1[k] - m * m * q0[k] - o * o * q2[k]) / (2.0 * m * o);
  std::vector<double> cp(16, 0.0);
  for (int k = 0; k < 2; ++k) {
    cp[0 + k] = q0[k];
    cp[4 + k] = q0[k] / 3.0 + 2.0 / 3.0 * (m * q0[k] + o * B[k]);
    cp[8 + k] = q2[k] / 3.0 + 2.0 / 3.0 * (o * q2[k] + m * B[k]);
    cp[12 + k] = q2[k];
  }
  for (int i = 0; i < 4; ++i) cp[4 * i + 3] = 1.0;
  const double t0 = p[0].fitParam, t2 = p[2].fitParam;
  const double kn[8] = {t0, t0, t0, t0, t2, t2, t2, t2};
  NW_CURVE* raw = nullptr;
  if (nwStNURB2(4, 4, cp.data(), kn, 2, 0, &raw) != 0) return erPushCode(kName, 11, "err in nwStNURB2()");
  *out = raw;
  return 0;
}

int ap_GetBoundaryFlagArray(const UvPassPointTable* t, std::vector<int32_t>* flags, bool* allEqual) {
  const NF_SURFACE* s = t->surface;
  const double zero = nhGetUnderflowTol();
  flags->assign(static_cast<std::size_t>(t->count), 0);
  for (int32_t i = 0; i < t->count; ++i) {
    const UvPassPoint& p = t->points[i];
    int32_t f = 0;
    if (std::fabs(p.u - RangeStart(s, 0)) <= zero) f = 1;
    else if (std::fabs(p.u - RangeEnd(s, 0)) <= zero) f = 2;
    else if (std::fabs(p.v - RangeStart(s, 1)) <= zero) f = 3;
    else if (std::fabs(p.v - RangeEnd(s, 1)) <= zero) f = 4;
    (*flags)[i] = f;
  }
  *allEqual = std::all_of(flags->begin(), flags->end(), [&](int32_t f) { return f == flags->front(); });
  return 0;
}

TablePtr ap_GetDividedArray(const UvPassPointTable* t, int32_t first, int32_t last) {
  TablePtr piece(uvAlcPassTable(last - first + 1));
  if (piece == nullptr) return piece;
  UvPassPoint* points = piece->points;
  const int32_t capacity = piece->capacity;
  *piece = *t;
  piece->points = points;
  piece->capacity = capacity;
  piece->count = last - first + 1;
  std::copy(t->points + first, t->points + last + 1, points);
  return piece;
}

/// Fits one piece by the rule of uvMkCvOO: on a boundary line or straight,
/// without end tangents; else with them. failNubs, failSE: the statuses.
int FitPiece(const UvPassPointTable* owner, const UvPassPointTable* piece, int32_t pieceFlag, int32_t fitFlag,
             NW_CURVE** out, int32_t failNubs, int32_t failSE) {
  constexpr const char* kName = "uvMkCvOO";
  if (piece->straightLine != 0 || pieceFlag != 0) {
    if (uvMkNubs(piece, out) != 0) return erPushCode(kName, failNubs, "err in uvMkNubs().");
    return 0;
  }
  if (ap_MkNubSE(owner->curve, owner->surface, piece, fitFlag, out) != 0) {
    return erPushCode(kName, failSE, "err in ap_MkNubSE().");
  }
  return 0;
}

/// Joins the curves and frees them.
int JoinAll(std::vector<NwCurvePtr>& curves, NW_CURVE** out) {
  std::vector<const NW_CURVE*> raw;
  for (const auto& c : curves) raw.push_back(c.get());
  return uvConcat(static_cast<int32_t>(raw.size()), raw.data(), out);
}

/// The (u, v) direction whose image on the tangent plane matches T; −1 when
/// there is none. The least-squares step of the surface projection does the solve.
int st_DirectionOfTangent(const double T[3], const double Su[3], const double Sv[3], bool allowZeroSu,
                          bool allowZeroSv, double* du, double* dv) {
  const double pnttol = nhGetCoincidentTol();
  const double lu = std::hypot(Su[0], Su[1], Su[2]), lv = std::hypot(Sv[0], Sv[1], Sv[2]);
  const auto dot = [](const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
  if (lu < pnttol && lv < pnttol) return 1;
  if (lu < pnttol) {
    if (!allowZeroSu) return -1;
    *du = 0.0;
    *dv = dot(T, Sv) / (lv * lv);
    return 0;
  }
  if (lv < pnttol) {
    if (!allowZeroSv) return -1;
    *dv = 0.0;
    *du = dot(T, Su) / (lu * lu);
    return 0;
  }
  const double n[3] = {Su[1] * Sv[2] - Su[2] * Sv[1], Su[2] * Sv[0] - Su[0] * Sv[2], Su[0] * Sv[1] - Su[1] * Sv[0]};
  if (std::hypot(n[0], n[1], n[2]) < nhGetSmallTol()) return -1;
  int32_t depth = 0;
  erGetNumEntry(&depth);
  if (st_EvaluateStepByFirstDeriv(1, T, Su, Sv, du, dv) != 0) {
    erPopTo(depth);
    return -1;
  }
  return 0;
}

int ap_IsSamePoint(double tol, const NF_SURFACE* s, double u, double v, const double* point, bool* same) {
  double q[3];
  if (const int rc = nfSfVect(s, u, v, 0, q, nullptr, nullptr); rc != 0) {
    erPush("ap_IsSamePoint", rc, "nfSfVect");
    return 1;
  }
  const double d = point == nullptr ? 0.0 : std::hypot(q[0] - point[0], q[1] - point[1], q[2] - point[2]);
  *same = tol > d;
  return 0;
}

int ap_CheckSurfaceDegenPoint(double pnttol, const NF_SURFACE* s, double u, double v, const double point[3],
                              bool* vPole, bool* uPole) {
  *vPole = *uPole = false;
  const bool noU = s->upolflg == 0 || s->upolflg == -1, noV = s->vpolflg == 0 || s->vpolflg == -1;
  if (noU && noV) return 0;
  const double um = 0.5 * (RangeStart(s, 0) + RangeEnd(s, 0)), vm = 0.5 * (RangeStart(s, 1) + RangeEnd(s, 1));
  const auto test = [&](double pu, double pv, bool* flag, int32_t code) {
    if (ap_IsSamePoint(pnttol, s, pu, pv, point, flag) != 0) {
      erPush("ap_CheckSurfaceDegenPoint", 1, "ap_IsSamePoint");
      return code;
    }
    return 0;
  };
  int rc = 0;
  if (u < um && (s->upolflg == 1 || s->upolflg == 3)) rc = test(RangeStart(s, 0), vm, uPole, 1);
  else if (u >= um && (s->upolflg == 2 || s->upolflg == 3)) rc = test(RangeEnd(s, 0), vm, uPole, 2);
  if (rc != 0) return rc;
  if (v < vm && (s->vpolflg == 1 || s->vpolflg == 3)) rc = test(um, RangeStart(s, 1), vPole, 3);
  else if (v >= vm && (s->vpolflg == 2 || s->vpolflg == 3)) rc = test(um, RangeEnd(s, 1), vPole, 4);
  return rc;
}

int ap_AdjustTerminalVector(const double dirs[4], const UvPassPointTable* t, int32_t fitFlag, double vec[4]) {
  const UvPassPoint* p = t->points;
  const int32_t n = t->count;
  if (fitFlag != 0) {
    vec[0] = (p[1].t - p[0].t) * dirs[0];
    vec[1] = (p[1].t - p[0].t) * dirs[1];
    vec[2] = (p[n - 1].t - p[n - 2].t) * dirs[2];
    vec[3] = (p[n - 1].t - p[n - 2].t) * dirs[3];
    return 0;
  }
  const double zero = nhGetUnderflowTol(), small = nhGetSmallTol();
  const double l0 = std::hypot(dirs[0], dirs[1]), l1 = std::hypot(dirs[2], dirs[3]);
  const double lmax = std::max(l0, l1);
  const int32_t a0 = 0, b0 = n > 4 ? 2 : n - 1;
  const int32_t a1 = n > 4 ? n - 3 : 0, b1 = n - 1;
  const auto one = [&](int32_t a, int32_t b, const double* d, double l, double* out) {
    const double cu = p[b].u - p[a].u, cv = p[b].v - p[a].v;
    const double L = std::hypot(cu, cv);
    if (!(L >= zero) || !(l >= small)) return -1;
    const double e[2] = {d[0] / l, d[1] / l};
    const double proj = std::max(cu * e[0] + cv * e[1], 0.1 * L);
    const double len = std::min(L, 3.0 * proj) * l / lmax;
    out[0] = e[0] * len;
    out[1] = e[1] * len;
    return 0;
  };
  if (one(a0, b0, dirs, l0, vec) != 0) return -1;
  if (one(a1, b1, dirs + 2, l1, vec + 2) != 0) return -1;
  return 0;
}

int ap_AlignVectorOnBoundary(const UvPassPoint& p, const NF_SURFACE* s, const double T[3], double vec[2]) {
  const double zero = nhGetUnderflowTol();
  const int uKind = std::fabs(p.u - RangeStart(s, 0)) < zero ? 1 : std::fabs(p.u - RangeEnd(s, 0)) < zero ? 2 : 0;
  const int vKind = std::fabs(p.v - RangeStart(s, 1)) < zero ? 1 : std::fabs(p.v - RangeEnd(s, 1)) < zero ? 2 : 0;
  if ((uKind != 0) == (vKind != 0)) return 0;
  if (vec[0] * vec[0] + vec[1] * vec[1] < zero) return 0;
  const double u = uKind == 1 ? RangeStart(s, 0) : uKind == 2 ? RangeEnd(s, 0) : p.u;
  const double v = vKind == 1 ? RangeStart(s, 1) : vKind == 2 ? RangeEnd(s, 1) : p.v;
  double pt[3], su[3], sv[3];
  if (nfSfVect(s, u, v, 3, pt, su, sv) != 0) return erPushCode("ap_AlignVectorOnBoundary", 2, "Error in nfSfVect()");
  const double* iso = uKind != 0 ? sv : su;
  if (std::hypot(iso[0], iso[1], iso[2]) < nhGetCoincidentTol()) return 0;
  const double alpha = bfVecAng(zero, iso, T);
  const double phi = std::atan2(vec[1], vec[0]);
  const double len = std::hypot(vec[0], vec[1]);
  constexpr double kPi = std::numbers::pi;
  if (alpha < kOneDegree) {
    if (uKind != 0 && phi > kPi / 4 && phi < 3 * kPi / 4) {
      vec[0] = 0.0;
      vec[1] = len;
    } else if (vKind != 0 && phi > -kPi / 4 && phi < kPi / 4) {
      vec[0] = len;
      vec[1] = 0.0;
    }
  } else if (std::fabs(kPi - alpha) < kOneDegree) {
    if (vKind != 0 && std::fabs(phi) > kPi - kOneDegree) {
      vec[0] = -len;
      vec[1] = 0.0;
    } else if (uKind != 0 && std::fabs(phi + kPi / 2) < kOneDegree) {
      // Mirrors the v case: only a vector already within a degree of the boundary is snapped.
      vec[0] = 0.0;
      vec[1] = -len;
    }
  }
  return 0;
}

int ap_CalcMidCntrl(const UvPassPointTable* t, const std::vector<double>& g, std::vector<double>& P) {
  constexpr const char* kName = "ap_CalcMidCntrl";
  const int32_t n = t->count;
  const int32_t m = n - 4;
  const double zero = nhGetUnderflowTol();
  std::vector<double> a(m), c(m), d(m);
  for (int32_t i = 0; i < m; ++i) {
    const double l = g[i + 2], gg = g[i + 3], h = g[i + 4], f = g[i + 5], mm = g[i + 6];
    if (std::fabs(f - l) < zero || std::fabs(f - gg) < zero || std::fabs(mm - gg) < zero) {
      return erPushCode(kName, 7, "divide by zero.");
    }
    a[i] = (f - h) * (f - h) / ((f - gg) * (f - l));
    c[i] = (h - gg) * (h - gg) / ((mm - gg) * (f - gg));
    d[i] = (mm - h) * (h - gg) / ((mm - gg) * (f - gg)) + (h - l) * (f - h) / ((f - gg) * (f - l));
  }
  for (int dim = 0; dim < 2; ++dim) {
    std::vector<double> rhs(m), cc(m), dd(m);
    for (int32_t i = 0; i < m; ++i) rhs[i] = dim == 0 ? t->points[i + 2].u : t->points[i + 2].v;
    rhs[0] -= a[0] * P[2 * 1 + dim];
    rhs[m - 1] -= c[m - 1] * P[2 * (n - 2) + dim];
    if (!(std::fabs(d[0]) >= zero)) return erPushCode(kName, 8, "divide by zero.");
    cc[0] = c[0] / d[0];
    dd[0] = rhs[0] / d[0];
    for (int32_t i = 1; i < m; ++i) {
      const double piv = d[i] - a[i] * cc[i - 1];
      if (!(std::fabs(piv) >= zero)) return erPushCode(kName, 9, "divide by zero.");
      cc[i] = c[i] / piv;
      dd[i] = (rhs[i] - a[i] * dd[i - 1]) / piv;
    }
    for (int32_t i = m - 1; i >= 0; --i) {
      const double next = i + 1 < m ? P[2 * (i + 3) + dim] : 0.0;
      P[2 * (i + 2) + dim] = dd[i] - (i + 1 < m ? cc[i] * next : 0.0);
    }
  }
  return 0;
}

/// Checks of the segment builders SS, EE and SE; allowed kinds per place.
struct SegmentKinds {
  const char* name;
  std::vector<int32_t> first, inner, last;
  const char* firstMessage;
  const char* innerMessage;
  const char* lastMessage;
};

int MakeTerminalSegment(const SegmentKinds& k, const UvPassPointTable* t, int32_t first, int32_t last,
                        NW_CURVE** out) {
  if (t == nullptr || out == nullptr) return erPushCode(k.name, 1, "No input passing pints ??");
  if (first < 0 || last >= t->count || first > last) return erPushCode(k.name, 2, "ibng,iend out of range.");
  const auto has = [](const std::vector<int32_t>& v, int32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); };
  const UvPassPoint* p = t->points;
  if (!has(k.first, p[first].polePart)) return erPushCode(k.name, 11, k.firstMessage);
  for (int32_t i = first + 1; i < last; ++i) {
    if (!has(k.inner, p[i].polePart)) return erPushCode(k.name, 3, k.innerMessage);
  }
  if (!has(k.last, p[last].polePart)) return erPushCode(k.name, 12, k.lastMessage);
  std::vector<int32_t> keep;
  for (int32_t i = first; i <= last; ++i) {
    if (p[i].polePart >= 0) keep.push_back(i);
  }
  TablePtr sub = SubTable(t, keep, false);
  if (sub == nullptr) return erPushCode(k.name, 4, "err in calloc of pass1.");
  if (uvMkNubs(sub.get(), out) != 0) return erPushCode(k.name, 5, "err in uv_mknubs().");
  return 0;
}

}  // namespace uv_UvFit_cpp

int uvBrkPpByBnd(const UvPassPointTable* table, int32_t minPoints, int32_t* divided, int32_t* count,
                 UvPassPointTable*** pieces, int32_t** pointFlags, int32_t** pieceFlags) {
  using namespace uv_UvFit_cpp;
  constexpr const char* kName = "uvBrkPpByBnd";
  if (table == nullptr || divided == nullptr || count == nullptr || pieces == nullptr) {
    return erPushCode(kName, 1, " NULL pointer");
  }
  *divided = 0;
  *count = 1;
  *pieces = nullptr;
  std::vector<int32_t> f;
  bool allEqual = false;
  try {
    ap_GetBoundaryFlagArray(table, &f, &allEqual);
  } catch (const std::bad_alloc&) {
    return erPushCode(kName, 11, " Error in ap_GetBoundaryFlagArray. ");
  }
  const int32_t n = table->count;
  std::vector<TablePtr> made;
  std::vector<int32_t> madeFlags;
  int32_t firstFlag = 0;
  if (allEqual || n <= 1) {
    firstFlag = n > 0 ? f[0] : 0;
  } else if (table->straightLine > 0) {
    firstFlag = 0;
  } else {
    int32_t s = 0, b = f[0], r = 0;
    for (int32_t j = 1; j < n; ++j) {
      if (j == s + 1 && (j != 1 || f[0] == f[1] || (f[0] != 0 && f[1] == 0))) {
        b = f[j] == f[r] ? f[j] : 0;
        continue;
      }
      if (f[j] == b) continue;
      const int32_t e = b != 0 ? j - 1 : j;
      if (e - s + 1 < minPoints || n - e < minPoints) continue;
      TablePtr piece = ap_GetDividedArray(table, s, e);
      if (piece == nullptr) return erPushCode(kName, 14, " Error in ap_GetDividedArray. ");
      made.push_back(std::move(piece));
      madeFlags.push_back(b);
      s = e;
      if (b != 0) {
        r = j - 1;
        b = f[j] == f[j - 1] ? f[j] : 0;
      } else {
        r = j;
      }
    }
    if (!made.empty() && s < n - 1) {
      TablePtr piece = ap_GetDividedArray(table, s, n - 1);
      if (piece == nullptr) return erPushCode(kName, 14, " Error in ap_GetDividedArray. ");
      made.push_back(std::move(piece));
      madeFlags.push_back(b);
    }
  }
  if (!made.empty()) {
    auto** array = static_cast<UvPassPointTable**>(std::calloc(made.size(), sizeof(UvPassPointTable*)));
    if (array == nullptr) return erPushCode(kName, 12, " Memory allocation error. ");
    for (std::size_t i = 0; i < made.size(); ++i) array[i] = made[i].release();
    *pieces = array;
    *divided = 1;
    *count = static_cast<int32_t>(made.size());
  } else {
    madeFlags.assign(1, firstFlag);
  }
  if (pieceFlags != nullptr) {
    *pieceFlags = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * madeFlags.size()));
    if (*pieceFlags == nullptr) return erPushCode(kName, 13, " unknown error ");
    std::copy(madeFlags.begin(), madeFlags.end(), *pieceFlags);
  }
  if (pointFlags != nullptr) {
    *pointFlags = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * std::max<std::size_t>(f.size(), 1)));
    if (*pointFlags == nullptr) return erPushCode(kName, 13, " unknown error ");
    std::copy(f.begin(), f.end(), *pointFlags);
  }
  return 0;
}

int ap_MkNubs4(const UvPassPointTable* t, NW_CURVE** out) {
  constexpr const char* kName = "ap_MkNubs4";
  if (t == nullptr || out == nullptr) return erPushCode(kName, 1, "illegal inputs ( pass0 = NULL ).");
  const int32_t n = t->count;
  if (n < 4) return erPushCode(kName, 12, "internal error.");
  const UvPassPoint* q = t->points;
  const double zero = nhGetUnderflowTol();
  std::vector<double> g;
  for (int k = 0; k < 4; ++k) g.push_back(q[0].fitParam);
  for (int32_t i = 1; i <= n - 2; ++i) g.push_back(q[i].fitParam);
  for (int k = 0; k < 4; ++k) g.push_back(q[n - 1].fitParam);
  const double h1 = q[1].fitParam - q[0].fitParam, h2 = q[2].fitParam - q[0].fitParam;
  if (!(h1 >= zero) || !(h2 >= zero)) return erPushCode(kName, 8, "Degenerate parameter.");
  const double e1 = q[n - 1].fitParam - q[n - 2].fitParam, e2 = q[n - 1].fitParam - q[n - 3].fitParam;
  if (!(e1 >= zero) || !(e2 >= zero)) return erPushCode(kName, 9, "Degenerate parameter.");
  // Rows k = 1..n of the unknowns P_1..P_n.
  std::vector<double> a(n + 2, 0.0), c(n + 2, 0.0), d(n + 2, 1.0), ru(n + 2, 0.0), rv(n + 2, 0.0);
  a[1] = 6.0 / (h1 * h1);
  c[1] = 6.0 / (h1 * h2);
  d[1] = -6.0 * (1.0 / (h1 * h2) + 1.0 / (h1 * h1));
  for (int32_t i = 1; i <= n - 2; ++i) {
    const double O = g[i + 1], M = g[i + 2], L = g[i + 3], K = g[i + 4], N = g[i + 5];
    if (!(K - L >= zero) || !(K - O >= zero) || !(K - M >= zero) || !(L - O >= zero)) {
      return erPushCode(kName, 10, "Degenerate parameter.");
    }
    a[i + 1] = (K - L) * (K - L) / ((K - M) * (K - O));
    c[i + 1] = (L - M) * (L - M) / ((N - M) * (K - M));
    d[i + 1] = (N - L) * (L - M) / ((N - M) * (K - M)) + (L - O) * (K - L) / ((K - M) * (K - O));
    ru[i + 1] = q[i].u;
    rv[i + 1] = q[i].v;
  }
  a[n] = 6.0 / (e1 * e2);
  c[n] = 6.0 / (e1 * e1);
  d[n] = -6.0 * (1.0 / (e1 * e1) + 1.0 / (e1 * e2));
  std::vector<double> pu(n + 2), pv(n + 2);
  pu[0] = q[0].u;
  pv[0] = q[0].v;
  for (int32_t k = 1; k <= n - 1; ++k) {
    pu[k] = q[k - 1].u;
    pv[k] = q[k - 1].v;
  }
  pu[n] = pu[n + 1] = q[n - 1].u;
  pv[n] = pv[n + 1] = q[n - 1].v;
  const double small = nhGetSmallTol();
  bool changed = true;
  for (int32_t sweep = 0; sweep < uv_UvFit_cpp::kMaxSweeps && changed; ++sweep) {
    changed = false;
    for (int32_t k = 1; k <= n; ++k) {
      const double b = 1.0 / d[k];
      const double nu = (ru[k] - a[k] * pu[k - 1] - c[k] * pu[k + 1]) * b;
      const double nv = (rv[k] - a[k] * pv[k - 1] - c[k] * pv[k + 1]) * b;
      if (!(std::fabs(nu - pu[k]) <= small) || !(std::fabs(nv - pv[k]) <= small)) changed = true;
      pu[k] = nu;
      pv[k] = nv;
    }
  }
  if (changed) return -1;
  std::vector<double> uv;
  for (int32_t k = 0; k <= n + 1; ++k) {
    uv.push_back(pu[k]);
    uv.push_back(pv[k]);
  }
  if (uv_UvFit_cpp::MakeCubic(uv, g, out) != 0) return erPushCode(kName, 2, "err in nwAlcNbs2().");
  return 0;
}

int ap_MkNubs(const UvPassPointTable* t, NW_CURVE** out) {
  using namespace uv_UvFit_cpp;
  constexpr const char* kName = "ap_MkNubs";
  if (t == nullptr || out == nullptr) return erPushCode(kName, 1, "illegal inputs ( pass0 = NULL ).");
  if (t->count <= 2 || t->straightLine != 0) {
    if (ap_MkNubs2(t, out) != 0) return erPushCode(kName, 2, "err in ap_MkNubs2().");
    return 0;
  }
  if (t->count == 3) {
    if (ap_MkNubs3(t, out) != 0) return erPushCode(kName, 3, "err in ap_MkNubs3().");
    return 0;
  }
  int32_t depth = 0;
  erGetNumEntry(&depth);
  const int rc = ap_MkNubs4(t, out);
  if (rc == 0) return 0;
  // A spline that cannot be had becomes the chord; only the spline's own
  // entries leave the stack, never what the caller pushed before.
  if (rc > 0) erPopTo(depth);
  if (ap_MkNubs2(t, out) != 0) return erPushCode(kName, 4, "err in ap_MkNubs4().");
  return 0;
}

int uvMkNubs(const UvPassPointTable* table, NW_CURVE** out) {
  using namespace uv_UvFit_cpp;
  constexpr const char* kName = "uvMkNubs";
  if (table == nullptr || out == nullptr) return erPushCode(kName, 1, "illegal inputs.");
  int32_t divided = 0;
  Pieces pieces;
  if (uvBrkPpByBnd(table, 2, &divided, &pieces.count, &pieces.tables, nullptr, nullptr) != 0) {
    return erPushCode(kName, 11, "err in uvBrkPpByBnd().");
  }
  if (divided == 0) {
    pieces.count = 0;
    if (ap_MkNubs(table, out) != 0) return erPushCode(kName, 12, "err in ap_MkNubs4().");
    return 0;
  }
  std::vector<NwCurvePtr> curves;
  for (int32_t i = 0; i < pieces.count; ++i) {
    NW_CURVE* raw = nullptr;
    if (ap_MkNubs(pieces.tables[i], &raw) != 0) return erPushCode(kName, 22, "err in ap_MkNubs4().");
    curves.emplace_back(raw);
  }
  if (JoinAll(curves, out) != 0) return erPushCode(kName, 23, "err in uvConcat().");
  return 0;
}

int uvMkCvPtVc(const UvPassPointTable* table, const double endVectors[4], int32_t checkEnd, NW_CURVE** out) {
  using namespace uv_UvFit_cpp;
  constexpr const char* kName = "uvMkCvPtVc";
  if (table == nullptr || table->surface == nullptr || endVectors == nullptr || out == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( pass0 = NULL ).");
  }
  const UvPassPoint* q = table->points;
  const int32_t n = table->count;
  const int32_t c = std::max(4, n);
  std::vector<double> g;
  for (int k = 0; k < 4; ++k) g.push_back(q[0].fitParam);
  for (int32_t i = 2; i <= n - 3; ++i) g.push_back(q[i].fitParam);
  for (int k = 0; k < 4; ++k) g.push_back(q[n - 1].fitParam);
  std::vector<double> P(2 * static_cast<std::size_t>(c), 0.0);
  const NF_SURFACE* s = table->surface;
  const auto clampUv = [&](double* p) {
    p[0] = std::clamp(p[0], RangeStart(s, 0), RangeEnd(s, 0));
    p[1] = std::clamp(p[1], RangeStart(s, 1), RangeEnd(s, 1));
  };
  P[0] = q[0].u;
  P[1] = q[0].v;
  P[2] = q[0].u + endVectors[0] / 3.0;
  P[3] = q[0].v + endVectors[1] / 3.0;
  P[2 * (c - 2)] = q[n - 1].u - endVectors[2] / 3.0;
  P[2 * (c - 2) + 1] = q[n - 1].v - endVectors[3] / 3.0;
  P[2 * (c - 1)] = q[n - 1].u;
  P[2 * (c - 1) + 1] = q[n - 1].v;
  clampUv(&P[2]);
  clampUv(&P[2 * (c - 2)]);
  const double zero = nhGetUnderflowTol();
  if (checkEnd != 0 && std::fabs(P[2 * (c - 1)] - P[2 * (c - 2)]) < zero &&
      std::fabs(P[2 * (c - 1) + 1] - P[2 * (c - 2) + 1]) < zero) {
    return -1;
  }
  if (n >= 5 && ap_CalcMidCntrl(table, g, P) != 0) return erPushCode(kName, 11, "memory allocation error.");
  if (MakeCubic(P, g, out) != 0) return erPushCode(kName, 2, "err in nwAlcNbs2().");
  return 0;
}

int ap_MkNubSE(const NW_CURVE* curve, const NF_SURFACE* surface, const UvPassPointTable* table, int32_t fitFlag,
               NW_CURVE** out) {
  using namespace uv_UvFit_cpp;
  constexpr const char* kName = "ap_MkNubSE";
  if (out == nullptr) return erPushCode(kName, 1, "NULL pointer ( pzNbUVC ) ");
  const auto fallback = [&]() {
    if (uvMkNubs(table, out) != 0) return erPushCode(kName, 21, "Error in uvMkNubs()");
    return 0;
  };
  if (curve == nullptr || surface == nullptr || table == nullptr || table->count < 2) return fallback();
  const UvPassPoint& a = table->points[0];
  const UvPassPoint& e = table->points[table->count - 1];
  double pa[3], Ta[3], pe[3], Te[3], Sa[3], Sua[3], Sva[3], Se[3], Sue[3], Sve[3];
  if (nwCvVect(curve, a.t, 1, pa, Ta) != 0) return erPushCode(kName, 11, "Error in nwCvVect() ");
  if (nwCvVect(curve, e.t, 1, pe, Te) != 0) return erPushCode(kName, 12, "Error in nwCvVect() ");
  if (nfSfVect(surface, a.u, a.v, 3, Sa, Sua, Sva) != 0) return erPushCode(kName, 13, "Error in nfSfVect() ");
  if (nfSfVect(surface, e.u, e.v, 3, Se, Sue, Sve) != 0) return erPushCode(kName, 14, "Error in nfSfVect() ");
  const double pnttol = nhGetCoincidentTol();
  double dirs[4] = {0, 0, 0, 0};
  struct Terminal {
    const UvPassPoint& p;
    const double* S;
    const double* T;
    const double* Su;
    const double* Sv;
    double* dir;
    int32_t degenCode, stepCode;
  } ends[2] = {{a, Sa, Ta, Sua, Sva, dirs, 30, 15}, {e, Se, Te, Sue, Sve, dirs + 2, 31, 16}};
  for (const Terminal& end : ends) {
    bool vPole = false, uPole = false;
    if (ap_CheckSurfaceDegenPoint(pnttol, surface, end.p.u, end.p.v, end.S, &vPole, &uPole) != 0) {
      return erPushCode(kName, end.degenCode, "Error in ap_CheckSurfaceDegenPoint()");
    }
    const int rc = st_DirectionOfTangent(end.T, end.Su, end.Sv, vPole, uPole, &end.dir[0], &end.dir[1]);
    if (rc < 0) return fallback();
    if (rc > 0) return erPushCode(kName, end.stepCode, "Error in nfUvStep() ");
  }
  // An end vector must not point out of the parameter rectangle.
  const double small = nhGetSmallTol();
  for (const Terminal& end : ends) {
    for (int dir = 0; dir < 2; ++dir) {
      const double x = dir == 0 ? end.p.u : end.p.v;
      double& dx = end.dir[dir];
      if ((std::fabs(x - RangeStart(surface, dir)) < small && dx < 0) ||
          (std::fabs(x - RangeEnd(surface, dir)) < small && dx > 0)) {
        dx = 0.0;
      }
    }
  }
  double vec[4];
  const int adj = ap_AdjustTerminalVector(dirs, table, fitFlag, vec);
  if (adj < 0) return fallback();
  if (adj > 0) return erPushCode(kName, 17, "Error in ap_AdjustTerminalVector() ");
  if (ap_AlignVectorOnBoundary(a, surface, Ta, vec) != 0) {
    return erPushCode(kName, 32, "Error in ap_AlignVectorOnBoundary()");
  }
  if (ap_AlignVectorOnBoundary(e, surface, Te, vec + 2) != 0) {
    return erPushCode(kName, 33, "Error in ap_AlignVectorOnBoundary()");
  }
  const int rc = uvMkCvPtVc(table, vec, 1, out);
  if (rc == 0) return 0;
  if (rc > 0) return erPushCode(kName, 22, "Error in uvMkCvPtVc()");
  return fallback();
}

int uvMkCvSS(const UvPassPointTable* table, int32_t first, int32_t last, NW_CURVE** out) {
  static const uv_UvFit_cpp::SegmentKinds k{
      "uvMkCvSS", {1}, {0, -1}, {0, 2}, "first point not START.", "pole part not only start.",
      "last point not ZERO,MIDDLE."};
  return uv_UvFit_cpp::MakeTerminalSegment(k, table, first, last, out);
}

int uvMkCvEE(const UvPassPointTable* table, int32_t first, int32_t last, NW_CURVE** out) {
  static const uv_UvFit_cpp::SegmentKinds k{
      "uvMkCvEE", {0, 2}, {0, -3}, {3}, "first point not ZERO,MIDDLE.", "pole part not only end.",
      "last point not END."};
  return uv_UvFit_cpp::MakeTerminalSegment(k, table, first, last, out);
}

int uvMkCvSE(const UvPassPointTable* table, int32_t first, int32_t last, NW_CURVE** out) {
  static const uv_UvFit_cpp::SegmentKinds k{
      "uvMkCvSE", {1}, {0, -1, -3}, {3}, "first point not START.", "strage part kind found.", "last point not END."};
  return uv_UvFit_cpp::MakeTerminalSegment(k, table, first, last, out);
}

int uvMkCvMM(const UvPassPointTable* table, int32_t first, int32_t last, NW_CURVE** out) {
  using namespace uv_UvFit_cpp;
  constexpr const char* kName = "uvMkCvMM";
  if (table == nullptr || out == nullptr) return erPushCode(kName, 1, "No input passing pints ??");
  if (first < 0 || last >= table->count || first >= last) return erPushCode(kName, 2, "ibng,iend out of range.");
  const UvPassPoint* p = table->points;
  if (p[first].poleEdge != 1) return erPushCode(kName, 3, "ptinfo of bgn is null.");
  if (p[last].poleEdge != 2) return erPushCode(kName, 4, "ptinfo of end is null.");
  const NF_SURFACE* s = table->surface;
  if (s == nullptr) return erPushCode(kName, 5, "srfp is null.");
  for (int32_t i = first; i <= last; ++i) {
    if (p[i].polePart != 2 && p[i].polePart != -2) return erPushCode(kName, 6, "polsme out of range.");
  }
  const double ua = p[first].u, va = p[first].v, ub = p[last].u, vb = p[last].v;
  const double uLo = s->uknot[0], uHi = s->uknot[s->uord + s->ucpnt - 1];
  const double vLo = s->vknot[0], vHi = s->vknot[s->vord + s->vcpnt - 1];
  double inner[4];
  switch (p[first].poleFlag) {
    case 1: inner[0] = uLo; inner[1] = va; inner[2] = uLo; inner[3] = vb; break;
    case 2: inner[0] = uHi; inner[1] = va; inner[2] = uHi; inner[3] = vb; break;
    case 3: inner[0] = ua; inner[1] = vLo; inner[2] = ub; inner[3] = vLo; break;
    case 4: inner[0] = ua; inner[1] = vHi; inner[2] = ub; inner[3] = vHi; break;
    default: return erPushCode(kName, 7, "polflg out of range.");
  }
  const std::vector<double> uv = {ua, va, inner[0], inner[1], inner[2], inner[3], ub, vb};
  if (MakeCubic(uv, {0, 0, 0, 0, 1, 1, 1, 1}, out) != 0) return erPushCode(kName, 8, "err in nwAlcNbs2().");
  return 0;
}

int uvMkCvOO(const UvPassPointTable* table, int32_t first, int32_t last, int32_t fitFlag, NW_CURVE** out) {
  using namespace uv_UvFit_cpp;
  constexpr const char* kName = "uvMkCvOO";
  if (table == nullptr || out == nullptr) return erPushCode(kName, 1, "No input passing pints ??");
  if (!(first < last)) return erPushCode(kName, 2, "zero or distorted range.");
  if (first < 0 || last >= table->count) return erPushCode(kName, 3, "ibng,iend out of range.");
  const UvPassPoint* p = table->points;
  if (p[first].polePart != 0 && p[first].polePart != 2) return erPushCode(kName, 11, "first pnt not ZERO,MIDDLE.");
  for (int32_t i = first + 1; i < last; ++i) {
    if (p[i].polePart != 0) return erPushCode(kName, 4, "pole part not only ordinary.");
  }
  if (p[last].polePart != 0 && p[last].polePart != 2) return erPushCode(kName, 12, "last  pnt not ZERO,MIDDLE.");
  std::vector<int32_t> all;
  for (int32_t i = first; i <= last; ++i) all.push_back(i);
  TablePtr sub = SubTable(table, all, true);
  if (sub == nullptr) return erPushCode(kName, 6, "err in calloc of pass1.");
  int32_t divided = 0;
  Pieces pieces;
  int32_t* flags = nullptr;
  if (uvBrkPpByBnd(sub.get(), 2, &divided, &pieces.count, &pieces.tables, nullptr, &flags) != 0) {
    return erPushCode(kName, 21, "err in uvBrkPpByBnd().");
  }
  std::unique_ptr<int32_t, decltype(&std::free)> ownedFlags(flags, &std::free);
  if (divided == 0) {
    pieces.count = 0;
    return FitPiece(table, sub.get(), flags[0], fitFlag, out, 25, 7);
  }
  std::vector<NwCurvePtr> curves;
  try {
    curves.reserve(static_cast<std::size_t>(pieces.count));
  } catch (const std::bad_alloc&) {
    return erPushCode(kName, 22, "Memory allocation error.");
  }
  for (int32_t i = 0; i < pieces.count; ++i) {
    NW_CURVE* raw = nullptr;
    if (const int rc = FitPiece(table, pieces.tables[i], flags[i], fitFlag, &raw, 25, 26); rc != 0) return rc;
    curves.emplace_back(raw);
  }
  if (JoinAll(curves, out) != 0) return erPushCode(kName, 24, "err in uvConcat().");
  return 0;
}

int uvMkNbs2(const UvPassPointTable* table, NW_CURVE** out) {
  using namespace uv_UvFit_cpp;
  constexpr const char* kName = "uvMkNbs2";
  if (table == nullptr || out == nullptr) return erPushCode(kName, 1, "No input passing points ??");
  const int32_t n = table->count;
  if (n < 4) return erPushCode(kName, 2, "no. of pass.pnts < 4.");
  const int32_t fitFlag = uvGetFitFlag();
  const UvPassPoint* p = table->points;
  bool hasStart = false, hasEnd = false;
  int32_t middles = 0;
  for (int32_t i = 0; i < n; ++i) {
    hasStart |= p[i].polePart == 1;
    hasEnd |= p[i].polePart == 3;
    middles += p[i].polePart == 2 ? 1 : 0;
  }
  const int32_t parts = middles / 2;
  std::vector<NwCurvePtr> segments;
  // Runs one segment builder and keeps its curve.
  const auto add = [&](const auto& build, int32_t status, const char* message) {
    NW_CURVE* made = nullptr;
    if (build(&made) != 0) return erPushCode(kName, status, message);
    segments.emplace_back(made);
    return 0;
  };
  constexpr const char* kSS = "err in uvMkCvSS().";
  constexpr const char* kMM = "err in uvMkCvMM().";
  constexpr const char* kOO = "err in uvMkCvOO().";
  constexpr const char* kEE = "err in uvMkCvEE().";
  if (parts == 0) {
    int rc = 0;
    if (hasStart && hasEnd) rc = add([&](NW_CURVE** o) { return uvMkCvSE(table, 0, n - 1, o); }, 11, "err in uvMkCvSE().");
    else if (hasStart) rc = add([&](NW_CURVE** o) { return uvMkCvSS(table, 0, n - 1, o); }, 12, kSS);
    else if (hasEnd) rc = add([&](NW_CURVE** o) { return uvMkCvEE(table, 0, n - 1, o); }, 21, kEE);
    else rc = add([&](NW_CURVE** o) { return uvMkCvOO(table, 0, n - 1, fitFlag, o); }, 22, kOO);
    if (rc != 0) return rc;
  } else {
    // Statuses of the first, pole, between and last segments by START and END.
    const int32_t base = hasStart ? (hasEnd ? 3 : 7) : (hasEnd ? 13 : 17);
    const auto next = [&](int32_t from, int32_t kind) {
      int32_t i = from;
      while (i < n && p[i].polePart != kind) ++i;
      return i;
    };
    int32_t M = next(1, 2);
    if (M >= n) return erPushCode(kName, 91, "point index out of range ?");
    int rc = hasStart ? add([&](NW_CURVE** o) { return uvMkCvSS(table, 0, M, o); }, base, kSS)
                      : add([&](NW_CURVE** o) { return uvMkCvOO(table, 0, M, fitFlag, o); }, base, kOO);
    if (rc != 0) return rc;
    int32_t Z = 0;
    for (int32_t part = 0; part < parts; ++part) {
      Z = next(M + 1, 0);
      if (Z >= n) return erPushCode(kName, 91, "point index out of range ?");
      if (static_cast<int32_t>(segments.size()) + 2 > kMaxSegments) {
        return erPushCode(kName, 92, "no. of segments > UV_CRV_MAXSEG.");
      }
      if ((rc = add([&](NW_CURVE** o) { return uvMkCvMM(table, M, Z - 1, o); }, base + 1, kMM)) != 0) return rc;
      if (part + 1 == parts) break;
      M = next(Z, 2);
      if (M >= n) return erPushCode(kName, 91, "point index out of range ?");
      if ((rc = add([&](NW_CURVE** o) { return uvMkCvOO(table, Z - 1, M, fitFlag, o); }, base + 2, kOO)) != 0) return rc;
    }
    rc = hasEnd ? add([&](NW_CURVE** o) { return uvMkCvEE(table, Z - 1, n - 1, o); }, base + 3, kEE)
                : add([&](NW_CURVE** o) { return uvMkCvOO(table, Z - 1, n - 1, fitFlag, o); }, base + 3, kOO);
    if (rc != 0) return rc;
  }
  if (JoinAll(segments, out) != 0) return erPushCode(kName, 23, "err in uvConcat().");
  return 0;
}
