#include "geometry_core/nw_AnalyticToNurb.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_AnalyticForm.h"
#include "geometry_core/nw_CircleArc.h"
#include "geometry_core/nw_ConicArc.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_CurveStorage.h"
#include "geometry_core/nw_LineDegree.h"
#include "geometry_core/nw_RecordFlag.h"
#include "geometry_core/nw_WholeCurve.h"

namespace nw_AnalyticToNurb_cpp {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kHalfPi = std::numbers::pi / 2.0;

/// Codes of the type and form steps of one converter.
struct FormCodes {
  int type;
  int copy;
  int noCopy;
};

/// Sets the type code and attaches a copy of geo through attach(curve, copy).
/// 0, or the converter's code (entry pushed under name).
template <class Form, class Attach>
int TypeAndForm(const char* name, NW_CURVE* curve, int32_t type, const Form* geo,
                const FormCodes& codes, Attach attach) {
  if (ax_SetNbcType(curve, type) != 0) return erPushCode(name, codes.type, "ac_SetNbcType");
  void* raw = nullptr;
  if (const int rc = nwCpyGeo(type, geo, &raw); rc != 0) {
    nwFreGeo(&raw);
    erPush(name, rc, "nfCpyGeo");
    return codes.copy;
  }
  if (raw == nullptr) {
    erPush(name, 0, "nfCpyGeo");
    return codes.noCopy;
  }
  attach(curve, static_cast<Form*>(raw));
  return 0;
}

void Combine(const double p[3], double s, const double d[3], double out[3]) {
  for (int k = 0; k < 3; ++k) out[k] = p[k] + s * d[k];
}

}  // namespace nw_AnalyticToNurb_cpp

int nwLineToNURB(const double tol[2], const NW_LINE* geo, NW_CURVE** crvpp) {
  using namespace nw_AnalyticToNurb_cpp;
  constexpr const char* kName = "nwLineToNURB";
  if (geo == nullptr) return erPushCode(kName, 1, "NULL pointer");
  if (crvpp == nullptr) return erPushCode(kName, 2, "NULL pointer");
  *crvpp = nullptr;
  double origin[3];
  double dir[3];
  double tbgn = 0.0;
  double tend = 0.0;
  if (nwGetLin(geo, origin, dir, &tbgn, &tend) != 0) return erPushCode(kName, 4, "nwGetLin");
  double start[3];
  double end[3];
  Combine(origin, tbgn, dir, start);
  Combine(origin, tend, dir, end);
  NW_CURVE* raw = nullptr;
  if (nwCvLnNb(tol, 0, start, end, &raw) != 0) return erPushCode(kName, 5, "nwCvLnNb");
  if (raw == nullptr) return erPushCode(kName, 6, "nwCvLnNb");
  NwCurvePtr curve(raw);
  if (const int rc = TypeAndForm(kName, curve.get(), NW_TYPE_LINE, geo, FormCodes{21, 22, 23},
                                 [](NW_CURVE* c, NW_LINE* f) { ac_SetNbcLine(c, f); });
      rc != 0) {
    return rc;
  }
  nhTrackedSet(&curve->tracker, &curve->clsflg, 0);
  nhTrackedSet(&curve->tracker, &curve->plnflg, 1);
  if (nwMdDmRtCp(tol, curve->dim, 0, curve.get()) != 0) return 24;
  *crvpp = curve.release();
  return 0;
}

int nwCircleToNURB(const double tol[2], double closetol, const NW_CIRCLE* geo, NW_CURVE** crvpp) {
  using namespace nw_AnalyticToNurb_cpp;
  constexpr const char* kName = "nwCircleToNURB";
  if (geo == nullptr) return erPushCode(kName, 1, "NULL pointer");
  if (crvpp == nullptr) return erPushCode(kName, 2, "NULL pointer");
  *crvpp = nullptr;
  double origin[3];
  double u[3];
  double v[3];
  double rad = 0.0;
  double bgnang = 0.0;
  double endang = 0.0;
  if (nwGetCir(geo, origin, u, v, &rad, &bgnang, &endang) != 0) return erPushCode(kName, 3, "nwGetCir");
  for (int k = 0; k < 3; ++k) {
    u[k] *= rad;
    v[k] *= rad;
  }
  NW_CURVE* raw = nullptr;
  if (nwCvCrNb(tol, origin, u, v, bgnang, endang, &raw) != 0) return erPushCode(kName, 4, "nwCvCrNb");
  if (raw == nullptr) return erPushCode(kName, 5, "nwCvCrNb");
  NwCurvePtr curve(raw);
  if (const int rc = TypeAndForm(kName, curve.get(), NW_TYPE_CIRCLE, geo, FormCodes{21, 22, 23},
                                 [](NW_CURVE* c, NW_CIRCLE* f) { ac_SetNbcCircle(c, f); });
      rc != 0) {
    return rc;
  }
  if (const int rc = nwStClsF(tol, closetol, curve.get()); rc != 0) {
    erPush(kName, rc, "nwStClsF2");
    return 31;
  }
  nhTrackedSet(&curve->tracker, &curve->plnflg, 1);
  if (nwMdDmRtCp(tol, curve->dim, 1, curve.get()) != 0) return 32;
  *crvpp = curve.release();
  return 0;
}

int nwParabolaToNURB(const double tol[2], const NW_PARABOLA* geo, NW_CURVE** crvpp) {
  using namespace nw_AnalyticToNurb_cpp;
  constexpr const char* kName = "nwParabolaToNURB";
  if (geo == nullptr) return erPushCode(kName, 1, "NULL pointer");
  if (crvpp == nullptr) return erPushCode(kName, 2, "NULL pointer");
  *crvpp = nullptr;
  double vertex[3];
  double u[3];
  double v[3];
  double alpha = 0.0;
  double tbgn = 0.0;
  double tend = 0.0;
  if (nwGetPar(geo, vertex, u, v, &alpha, &tbgn, &tend) != 0) return erPushCode(kName, 14, "nwGetPar");
  if (tol == nullptr || !(std::fabs(alpha) >= tol[1])) return erPushCode(kName, 15, "Invalid constant");
  // Focus F on the axis towards the opening, G across it so that polar angles
  // at the focus grow with t. G takes |f|: with -f·U a negative alpha would
  // turn the angles against t and every such arc would be refused.
  const double f = 0.25 / alpha;
  double toFocus[3];
  double focus[3];
  double across[3];
  double fromFocusStart[3];
  double fromFocusEnd[3];
  for (int k = 0; k < 3; ++k) {
    toFocus[k] = f * v[k];
    focus[k] = vertex[k] + toFocus[k];
    across[k] = -std::fabs(f) * u[k];
    fromFocusStart[k] = tbgn * u[k] + alpha * tbgn * tbgn * v[k] - toFocus[k];
    fromFocusEnd[k] = tend * u[k] + alpha * tend * tend * v[k] - toFocus[k];
  }
  double thetaStart = 0.0;
  double thetaEnd = 0.0;
  if (bfVecRad2(tol[1], fromFocusStart, toFocus, across, &thetaStart) != 0) {
    return erPushCode(kName, 16, "bfVecRad2");
  }
  if (bfVecRad2(tol[1], fromFocusEnd, toFocus, across, &thetaEnd) != 0) {
    return erPushCode(kName, 17, "bfVecRad2");
  }
  NW_CURVE* raw = nullptr;
  if (nwCvPrNb(tol, focus, toFocus, across, thetaStart, thetaEnd, &raw) != 0) {
    return erPushCode(kName, 18, "nwCvPrNb");
  }
  if (raw == nullptr) return erPushCode(kName, 19, "nwCvPrNb");
  NwCurvePtr curve(raw);
  if (const int rc = TypeAndForm(kName, curve.get(), NW_TYPE_PARABOLA, geo, FormCodes{21, 22, 23},
                                 [](NW_CURVE* c, NW_PARABOLA* p) { ac_SetNbcParabora(c, p); });
      rc != 0) {
    return rc;
  }
  nhTrackedSet(&curve->tracker, &curve->clsflg, 0);
  nhTrackedSet(&curve->tracker, &curve->plnflg, 1);
  if (nwStRatF(tol, curve.get()) != 0) return erPushCode(kName, 24, "nwStRatF");
  *crvpp = curve.release();
  return 0;
}

int nwEllipseToNURB(const double tol[2], double closetol, const NW_ELLIPSE* geo, NW_CURVE** crvpp) {
  using namespace nw_AnalyticToNurb_cpp;
  constexpr const char* kName = "nwEllipseToNURB";
  if (geo == nullptr) return erPushCode(kName, 1, "NULL pointer");
  if (crvpp == nullptr) return erPushCode(kName, 2, "NULL pointer");
  *crvpp = nullptr;
  double centre[3];
  double first[3];
  double second[3];
  double a = 0.0;
  double b = 0.0;
  double bgnang = 0.0;
  double endang = 0.0;
  if (nwGetEll(geo, centre, first, second, &a, &b, &bgnang, &endang) != 0) {
    return erPushCode(kName, 3, "nwGetEll");
  }
  double polarStart = 0.0;
  double polarEnd = 0.0;
  if (nwCvElag(tol, 0, a, b, bgnang, &polarStart) != 0) {
    return erPushCode(kName, 4, "nwCvElag (create Ellipse)");
  }
  if (nwCvElag(tol, 0, a, b, endang, &polarEnd) != 0) {
    return erPushCode(kName, 5, "nwCvElag (create Ellipse)");
  }
  double e1[3];
  double e2[3];
  for (int k = 0; k < 3; ++k) {
    e1[k] = a * first[k];
    e2[k] = b * second[k];
  }
  NW_CURVE* raw = nullptr;
  if (nwCvElNb(tol, centre, e1, e2, polarStart, polarEnd, &raw) != 0) {
    return erPushCode(kName, 6, "nwCvElNb");
  }
  if (raw == nullptr) return erPushCode(kName, 7, "nwCvElNb");
  NwCurvePtr curve(raw);
  if (const int rc = TypeAndForm(kName, curve.get(), NW_TYPE_ELLIPSE, geo, FormCodes{21, 22, 23},
                                 [](NW_CURVE* c, NW_ELLIPSE* e) { ac_SetNbcEllipse(c, e); });
      rc != 0) {
    return rc;
  }
  const double sweep = polarEnd - polarStart;
  int32_t closed = 0;
  if (closetol > std::fabs(std::fabs(sweep * a) - std::fabs(kTwoPi * a)) ||
      closetol > std::fabs(std::fabs(sweep * b) - std::fabs(kTwoPi * b))) {
    double p0[3];
    double p1[3];
    if (nwGtPtVc(tol, 0, curve->knot[curve->mord - 1], curve.get(), p0, nullptr, nullptr) != 0) {
      return erPushCode(kName, 12, "nwGtPtVc");
    }
    if (nwGtPtVc(tol, 0, curve->knot[curve->ncpnt], curve.get(), p1, nullptr, nullptr) != 0) {
      return erPushCode(kName, 13, "nwGtPtVc");
    }
    const double gap = std::hypot(p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]);
    closed = gap < closetol ? 1 : 0;
  }
  nhTrackedSet(&curve->tracker, &curve->clsflg, closed);
  nhTrackedSet(&curve->tracker, &curve->plnflg, 1);
  if (nwMdDmRtCp(tol, curve->dim, 1, curve.get()) != 0) return 14;
  *crvpp = curve.release();
  return 0;
}

int nwHyperbolaToNURB(const double tol[2], const NW_HYPERBOLA* geo, NW_CURVE** crvpp) {
  using namespace nw_AnalyticToNurb_cpp;
  constexpr const char* kName = "nwHyperbolaToNURB";
  if (geo == nullptr) return erPushCode(kName, 1, "NULL pointer");
  if (crvpp == nullptr) return erPushCode(kName, 2, "NULL pointer");
  *crvpp = nullptr;
  double centre[3];
  double first[3];
  double second[3];
  double a = 0.0;
  double b = 0.0;
  double t1 = 0.0;
  double t2 = 0.0;
  if (nwGetHyp(geo, centre, first, second, &a, &b, &t1, &t2) != 0) {
    return erPushCode(kName, 3, "nwGetHyp");
  }
  if (tol == nullptr || t1 < -kHalfPi || t2 > kHalfPi || t1 > t2) {
    return erPushCode(kName, 4, "Invalid parameter");
  }
  const double c = std::sqrt(a * a + b * b);
  double focus[3];
  double e1[3];
  double e2[3];
  for (int k = 0; k < 3; ++k) {
    focus[k] = centre[k] + c * first[k];
    e1[k] = a * first[k];
    e2[k] = b * second[k];
  }
  // Polar angle at the focus of the branch point at t.
  const auto angleAt = [&](double t, double* angle) {
    double rel[3];
    for (int k = 0; k < 3; ++k) {
      rel[k] = centre[k] + a / std::cos(t) * first[k] + b * std::tan(t) * second[k] - focus[k];
    }
    return bfVecRad2(tol[1], rel, e1, e2, angle);
  };
  double angle2 = 0.0;
  double angle1 = 0.0;
  if (angleAt(t2, &angle2) != 0) return erPushCode(kName, 17, "bfVecRad2");
  if (angleAt(t1, &angle1) != 0) return erPushCode(kName, 18, "bfVecRad2");
  // The polar angle falls as t grows: the arc is built from t2 to t1 and reversed.
  NW_CURVE* rawArc = nullptr;
  if (nwCvHpNb(tol, focus, e1, e2, angle2, angle1, &rawArc) != 0 || rawArc == nullptr) {
    nwFreNbs(&rawArc);
    return erPushCode(kName, 19, "nwCvHpNb");
  }
  NwCurvePtr arc(rawArc);
  NW_CURVE* raw = nullptr;
  if (nwRevNbs(arc.get(), &raw) != 0) return erPushCode(kName, 20, "nwRevNbs");
  if (raw == nullptr) return erPushCode(kName, 21, "nwRevNbs");
  NwCurvePtr curve(raw);
  if (const int rc = TypeAndForm(kName, curve.get(), NW_TYPE_HYPERBOLA, geo, FormCodes{22, 23, 24},
                                 [](NW_CURVE* cv, NW_HYPERBOLA* h) { ac_SetNbcHyperbola(cv, h); });
      rc != 0) {
    return rc;
  }
  nhTrackedSet(&curve->tracker, &curve->clsflg, 0);
  nhTrackedSet(&curve->tracker, &curve->plnflg, 1);
  if (nwMdDmRtCp(tol, curve->dim, 1, curve.get()) != 0) return 25;
  *crvpp = curve.release();
  return 0;
}

int nwCvAnalNb(const double tol[2], double closetol, const void* geo, NW_CURVE** crvpp) {
  using namespace nw_AnalyticToNurb_cpp;
  constexpr const char* kName = "nwCvAnalNb";
  if (geo == nullptr) return erPushCode(kName, 1, "Input Error : Not an Analytical Geometry");
  if (crvpp == nullptr) return erPushCode(kName, 2, "NULL pointer");
  *crvpp = nullptr;
  int rc = 0;
  int code = 0;
  const char* converter = nullptr;
  switch (nwGeoType(geo)) {
    case NW_TYPE_LINE:
      rc = nwLineToNURB(tol, static_cast<const NW_LINE*>(geo), crvpp);
      code = 11;
      converter = "nwLineToNURB";
      break;
    case NW_TYPE_CIRCLE:
      rc = nwCircleToNURB(tol, closetol, static_cast<const NW_CIRCLE*>(geo), crvpp);
      code = 12;
      converter = "nwCircleToNURB";
      break;
    case NW_TYPE_ELLIPSE:
      rc = nwEllipseToNURB(tol, closetol, static_cast<const NW_ELLIPSE*>(geo), crvpp);
      code = 13;
      converter = "nwEllipseToNURB";
      break;
    case NW_TYPE_PARABOLA:
      rc = nwParabolaToNURB(tol, static_cast<const NW_PARABOLA*>(geo), crvpp);
      code = 14;
      converter = "nwParabolaToNURB";
      break;
    case NW_TYPE_HYPERBOLA:
      rc = nwHyperbolaToNURB(tol, static_cast<const NW_HYPERBOLA*>(geo), crvpp);
      code = 15;
      converter = "nwHyperbolaToNURB";
      break;
    default:
      return erPushCode(kName, 21, "Not Support this Type of Analytical Geometry");
  }
  if (rc != 0) {
    erPush(kName, rc, converter);
    return code;
  }
  if (*crvpp == nullptr) return erPushCode(kName, 31, "Create NULL NW_CURVP curve");
  return 0;
}
