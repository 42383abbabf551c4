// Recognition of straight lines and circles among NURBS curves, and the
// planarity test of a control polygon.
#include "geometry_core/nw_AnalyticRecognition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <vector>

#include "geometry_core/ap_CheckCurveOrder3.h"
#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/bf_Distance.h"
#include "geometry_core/bf_LinearSolve.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_AnalyticForm.h"
#include "geometry_core/nw_CircleData.h"
#include "geometry_core/nw_CurveEval.h"

namespace nw_AnalyticRecognition_cpp {

using Xyz = std::array<double, 3>;

double Dist(const double a[3], const double b[3]) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

/// Control point i made Cartesian; false when its weight is below eps.
bool st_Cartesian(const NW_CURVE* curve, int32_t i, double eps, double out[3]) {
  double h[4];
  if (ac_GetNbcCptHom(curve, i, h) != 0 || std::fabs(h[3]) < eps) return false;
  for (int k = 0; k < 3; ++k) out[k] = h[k] / h[3];
  return true;
}

/// Every sample of the curve within dtol of the line (s, d)? mord samples per
/// span from its start (the curve's start itself left out, being s), spans
/// shorter than eps skipped. Status: 0; 6 evaluation; 7 bfVecPtL.
int st_SamplesOnLine(const double tol[2], double dtol, const NW_CURVE* curve, const double s[3],
                     const double d[3], bool* onLine) {
  constexpr const char* kName = "nwApNbLn";
  *onLine = false;
  const int32_t k = curve->mord;
  bool first = true;
  for (int32_t i = k - 1; i < curve->ncpnt; ++i) {
    const double t0 = curve->knot[i];
    const double span = curve->knot[i + 1] - t0;
    if (span < tol[1]) continue;
    for (int32_t j = first ? 1 : 0; j < k; ++j) {
      double p[3];
      if (const int rc = nwGtPtVc(tol, 0, t0 + span * j / k, curve, p, nullptr, nullptr); rc != 0)
        return erPushCode(kName, 6, "nwGtPtVc");
      double dist = 0.0;
      if (bfVecPtL(tol[1], p, s, d, nullptr, &dist) != 0) return erPushCode(kName, 7, "bfVecPtL");
      if (dist > dtol) return 0;
    }
    first = false;
  }
  *onLine = true;
  return 0;
}

/// One least-squares plane through pts writing coordinate c as a linear
/// function of the other two. False when its normal equations are singular.
struct PlaneFit {
  double point[3];
  double normal[3];
  double maxDist;
  double sumSq;
};
bool st_FitPlane(const std::vector<Xyz>& pts, const double m[3], int c, double eps, PlaneFit* fit) {
  const int a = (c + 1) % 3;
  const int b = (c + 2) % 3;
  double lhs[9] = {};
  double rhs[3] = {};
  for (const Xyz& p : pts) {
    const double row[3] = {p[a], p[b], 1.0};
    for (int r = 0; r < 3; ++r) {
      for (int s = 0; s < 3; ++s) lhs[3 * r + s] += row[r] * row[s];
      rhs[r] += row[r] * p[c];
    }
  }
  double x[3];
  if (bfLEqGauss(3, 1, lhs, rhs, x) != 0) return false;
  double n[3];
  n[a] = -x[0];
  n[b] = -x[1];
  n[c] = 1.0;
  if (bfVecNrm(eps, n, fit->normal) <= 0.0) return false;
  fit->point[a] = m[a];
  fit->point[b] = m[b];
  fit->point[c] = x[0] * m[a] + x[1] * m[b] + x[2];
  fit->maxDist = 0.0;
  fit->sumSq = 0.0;
  for (const Xyz& p : pts) {
    double h = 0.0;
    for (int k = 0; k < 3; ++k) h += (p[k] - fit->point[k]) * fit->normal[k];
    fit->maxDist = std::max(fit->maxDist, std::fabs(h));
    fit->sumSq += h * h;
  }
  return true;
}
}  // namespace nw_AnalyticRecognition_cpp

int nwApNbLn(const double tol[2], double dtol, const NW_CURVE* curve, int32_t* line, NW_LINE** form) {
  using namespace nw_AnalyticRecognition_cpp;
  constexpr const char* kName = "nwApNbLn";
  if (curve == nullptr || tol == nullptr) return erPushCode(kName, 1, "illegal inputs ( curvp )");
  if (line == nullptr) return erPushCode(kName, 2, "illegal inputs ( line_flag )");
  *line = 0;
  const double ctol = tol[0];
  const double eps = tol[1];
  double s[3], e[3];
  if (!st_Cartesian(curve, 0, eps, s)) return erPushCode(kName, 3, "Weight is zero");
  if (!st_Cartesian(curve, curve->ncpnt - 1, eps, e)) return erPushCode(kName, 4, "Weight is zero");
  const double chord[3] = {e[0] - s[0], e[1] - s[1], e[2] - s[2]};
  double d[3] = {0.0, 0.0, 0.0};
  const double length = bfVecNrm(eps, chord, d);
  if (length < ctol) {
    // Closed or collapsed: a polygon that goes somewhere is a closed curve, not a line.
    double polygon = 0.0;
    double prev[3] = {s[0], s[1], s[2]};
    for (int32_t i = 1; i < curve->ncpnt; ++i) {
      double p[3];
      if (!st_Cartesian(curve, i, eps, p)) return erPushCode(kName, 21, "unknown error");
      polygon += Dist(prev, p);
      for (int k = 0; k < 3; ++k) prev[k] = p[k];
    }
    if (polygon > ctol) return 0;
    return erPushCode(kName, 5, "Very short curve");
  }
  if (!(curve->mord == 2 && curve->ncpnt == 2)) {
    bool onLine = false;
    if (const int rc = st_SamplesOnLine(tol, dtol, curve, s, d, &onLine); rc != 0) return rc;
    if (!onLine) return 0;
  }
  *line = 1;
  if (form != nullptr && nwSetLin(s, d, 0.0, length, form) != 0) {
    *line = 0;
    return erPushCode(kName, 8, "nwSetLin");
  }
  return 0;
}

int nwApNbCr(const double tol[2], double dtol, NW_CURVE* curve, int32_t* circle, NW_CIRCLE** form) {
  constexpr const char* kName = "nwApNbCr";
  if (curve == nullptr || tol == nullptr) return erPushCode(kName, 1, "illegal inputs ( curvp )");
  if (circle == nullptr) return erPushCode(kName, 2, "illegal inputs ( circle_flag )");
  *circle = 0;
  if (curve->ncpnt == 2) return 0;
  double centre[3], x[3], y[3], radius = 0.0, angle = 0.0;
  if (const int rc = nwClNbCr(tol, curve, centre, x, y, &radius, &angle); rc != 0) {
    if (rc > 0) return erPushCode(kName, 3, "ap_CalcCircleData");
    // Only a probe: "no circle" is an answer, not an error to keep.
    erClear();
    return 0;
  }
  int32_t isCircle = 0;
  if (ap_CalcCircleData(tol, dtol, curve, centre, x, y, radius, angle, &isCircle) != 0)
    return erPushCode(kName, 4, "nwCheckNbs2CirApx");
  if (isCircle != 1) return 0;
  if (form != nullptr && nwSetCir(centre, x, y, radius, 0.0, angle, form) != 0)
    return erPushCode(kName, 5, "nwSetCir");
  *circle = 1;
  return 0;
}

int nwPlnChk(const double tol[2], const NW_CURVE* curve, int32_t* planar, double point[3], double normal[3]) {
  using namespace nw_AnalyticRecognition_cpp;
  constexpr const char* kName = "nwPlnChk";
  if (tol == nullptr || curve == nullptr || planar == nullptr) return erPushCode(kName, 1, "err in calloc()");
  *planar = 0;
  const double ctol = tol[0];
  const double eps = tol[1];
  std::vector<Xyz> pts;
  try {
    pts.resize(static_cast<size_t>(std::max(curve->ncpnt, 0)));
  } catch (const std::bad_alloc&) {
    return erPushCode(kName, 1, "err in calloc()");
  }
  double m[3] = {0.0, 0.0, 0.0};
  for (int32_t i = 0; i < curve->ncpnt; ++i) {
    if (!st_Cartesian(curve, i, eps, pts[static_cast<size_t>(i)].data()))
      return erPushCode(kName, 2, "small weight error");
    for (int k = 0; k < 3; ++k) m[k] += pts[static_cast<size_t>(i)][k] / curve->ncpnt;
  }
  if (curve->mord == 2 && curve->ncpnt == 2) {
    *planar = -1;
    return 0;
  }
  const double* p0 = pts.front().data();
  if (Dist(m, p0) > ctol) {
    const double d[3] = {m[0] - p0[0], m[1] - p0[1], m[2] - p0[2]};
    bool collinear = true;
    for (const Xyz& p : pts) {
      double dist = 0.0;
      if (bfVecPtL(eps, p.data(), p0, d, nullptr, &dist) != 0) return erPushCode(kName, 3, "err in bfVecPtL()");
      if (dist > ctol) {
        collinear = false;
        break;
      }
    }
    if (collinear) {
      *planar = -1;
      return 0;
    }
  }
  bool found = false;
  PlaneFit best{};
  for (int c = 0; c < 3; ++c) {
    PlaneFit fit{};
    if (!st_FitPlane(pts, m, c, eps, &fit)) continue;
    if (!found || fit.sumSq < best.sumSq) best = fit;
    found = true;
  }
  if (!found) {
    erPush(kName, 0, "could not solve");
    return 0;
  }
  if (best.maxDist >= ctol) return 0;
  *planar = 1;
  for (int k = 0; k < 3; ++k) {
    if (point != nullptr) point[k] = best.point[k];
    if (normal != nullptr) normal[k] = best.normal[k];
  }
  return 0;
}

int nwApNbAn(const double tol[2], double dtol, NW_CURVE* curve, int32_t* type, void** form) {
  constexpr const char* kName = "nwApNbAn";
  if (curve == nullptr || tol == nullptr) return erPushCode(kName, 1, "illegal inputs ( curvp )");
  if (type == nullptr) return erPushCode(kName, 2, "illegal inputs ( id )");
  int32_t found = NW_TYPE_GENERAL;
  void* result = nullptr;
  const bool wantForm = form != nullptr;
  if (curve->mord == 2) {
    constexpr const char* kStep = "ap_CheckCurveOrder2";
    const bool twoPoints = curve->ncpnt == 2;
    int32_t isLine = 0;
    NW_LINE* line = nullptr;
    if (nwApNbLn(tol, dtol, curve, &isLine, wantForm ? &line : nullptr) != 0) {
      erPush(kStep, twoPoints ? 4 : 6, "nwApNbLn");
      return erPushCode(kName, 3, kStep);
    }
    if (twoPoints && isLine != 1) {
      erPush(kStep, 5, "Internal error");
      return erPushCode(kName, 3, kStep);
    }
    if (isLine == 1) found = NW_TYPE_LINE;
    result = line;
  } else if (curve->mord == 3) {
    if (ap_CheckCurveOrder3(tol, dtol, curve, &found, wantForm ? &result : nullptr) != 0)
      return erPushCode(kName, 4, "ap_CheckCurveOrder3");
  } else {
    constexpr const char* kStep = "ap_CheckCurveOrderGeneral";
    if (curve->mord < 2) {
      erPush(kStep, 3, "order is less than 4");
      return erPushCode(kName, 5, kStep);
    }
    int32_t isLine = 0;
    NW_LINE* line = nullptr;
    if (nwApNbLn(tol, dtol, curve, &isLine, wantForm ? &line : nullptr) != 0) {
      erPush(kStep, 4, "nwApNbLn");
      return erPushCode(kName, 5, kStep);
    }
    if (isLine == 1) {
      found = NW_TYPE_LINE;
      result = line;
    } else {
      int32_t isCircle = 0;
      NW_CIRCLE* circle = nullptr;
      if (nwApNbCr(tol, dtol, curve, &isCircle, wantForm ? &circle : nullptr) != 0) {
        erPush(kStep, 5, "nwApNbCr");
        return erPushCode(kName, 5, kStep);
      }
      if (isCircle == 1) found = NW_TYPE_CIRCLE;
      result = circle;
    }
  }
  *type = found;
  if (wantForm) {
    if (found == NW_TYPE_GENERAL) nwFreGeo(&result);
    *form = result;
  }
  return 0;
}
