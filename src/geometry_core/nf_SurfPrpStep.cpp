#include "geometry_core/nf_SurfPrpStep.h"

#include <algorithm>
#include <cmath>

#include "geometry_core/bf_Vec3.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Analytic.h"
#include "geometry_core/nf_IsoCurve.h"
#include "geometry_core/nf_ProjectionSettings.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nf_TolerancePair.h"
#include "geometry_core/nw_LocalProjection.h"
#include "geometry_core/nw_WholeCurve.h"

namespace nf_SurfPrpStep_cpp {

/// Cosine of 15°: a second derivative closer than this to its tangent makes the
/// Newton step unreliable when the parallel check is on.
constexpr double kCos15 = 0.9659258;
/// A first-derivative component above this (parameter units) is checked for
/// turning more than kMaxTurn along its chord.
constexpr double kMaxMove = 0.25;
constexpr double kMaxTurn = 1.0471975511965976;  // π/3
/// Derivatives of a tangent this long or longer come from a near-singular
/// parametrisation and are not trusted for the method decision.
constexpr double kHugeTangent = 1e10;
/// Damped steps move 70 % of the way (a boundary was met twice on the same side).
constexpr double kDamping = 0.7;

using bf_Vec3_h::Dot;
double Len(const double a[3]) { return std::sqrt(Dot(a, a)); }
using bf_Vec3_h::Cross;
double CrossLen(const double a[3], const double b[3]) {
  double c[3];
  Cross(a, b, c);
  return Len(c);
}

/// Whether the Newton step crosses a parameter bound that the first-derivative
/// step does not.
bool CrossesBoundOnlyByNewton(double x, double dNewton, double dFirst, double lo, double hi) {
  return (x + dNewton < lo && x + dFirst > lo) || (x + dNewton > hi && x + dFirst < hi);
}

/// The first-derivative step (fu, fv), checked for excessive moves.
int CheckedFirstStep(const NF_SURFACE* surface, const NfPrpPointData* pd, int32_t cls,
                     int stepCode, double* du, double* dv) {
  constexpr const char* kName = "st_CalculateNextUV";
  if (st_EvaluateStepByFirstDeriv(cls, pd->d, pd->Su, pd->Sv, du, dv) != 0) {
    return erPushCode(kName, stepCode, "st_EvaluateStepByFirstDeriv");
  }
  if (st_CheckExcessiveMoveByFirstDeriv(surface, pd, du, dv) != 0) {
    return erPushCode(kName, 9, "st_CheckExcessiveMoveByFirstDeriv");
  }
  return 0;
}

}  // namespace nf_SurfPrpStep_cpp

int st_DecideEvaluateStep(int32_t /*boundaryFlag*/, const double Su[3], const double Sv[3],
                          const double Suu[3], const double Svv[3], const double Suv[3],
                          int32_t* cls, int32_t* method) {
  using namespace nf_SurfPrpStep_cpp;
  constexpr const char* kName = "st_DecideEvaluateStep";
  if (cls == nullptr || method == nullptr || Su == nullptr || Sv == nullptr || Suu == nullptr ||
      Svv == nullptr || Suv == nullptr) {
    return erPushCode(kName, 1, "NULL Input");
  }
  const double r = 2.0 * nhGetCoincidentTol();
  const double a = Len(Su);
  const double b = Len(Sv);
  if (a < r || b < r) {
    *cls = a < r && b < r ? 4 : a < r ? 2 : 3;
    *method = -1;
    return 0;
  }
  *cls = 1;
  *method = 2;
  if (CrossLen(Su, Sv) / (a * b) < nhGetUnderflowTol()) {
    *method = 3;
    return 0;
  }
  const bool trusted = a < kHugeTangent && b < kHugeTangent;
  const double luu = trusted ? Len(Suu) : 0.0;
  const double lvv = trusted ? Len(Svv) : 0.0;
  const double luv = trusted ? Len(Suv) : 0.0;
  bool second = luu <= 100.0 * a && lvv <= 100.0 * b && luv <= 100.0 * a && luv <= 100.0 * b &&
                !(a > 10.0 * luu && b > 10.0 * lvv);
  if (second && nfGetPrpParallelCheck() != 0) {
    const bool uParallel = a > r && luu > r && std::fabs(Dot(Suu, Su)) / (luu * a) > kCos15;
    const bool vParallel = b > r && lvv > r && std::fabs(Dot(Svv, Sv)) / (lvv * b) > kCos15;
    second = !uParallel && !vParallel;
  }
  if (!second) *method = 1;
  return 0;
}

int st_EvaluateStepBySecondDeriv(int32_t cls, const double d[3], const double Su[3],
                                 const double Sv[3], const double Suu[3], const double Svv[3],
                                 const double Suv[3], double* du, double* dv) {
  using namespace nf_SurfPrpStep_cpp;
  constexpr const char* kName = "st_EvaluateStepBySecondDeriv";
  if (d == nullptr || Su == nullptr || Sv == nullptr || Suu == nullptr || Svv == nullptr ||
      Suv == nullptr || du == nullptr || dv == nullptr) {
    return erPushCode(kName, 1, "NULL Input");
  }
  const double zero = nhGetUnderflowTol();
  const double p = Dot(Su, Su), q = Dot(Sv, Sv), s = Dot(Su, Sv);
  const double gu = Dot(d, Su), gv = Dot(d, Sv);
  switch (cls) {
    case 1: {
      if (CrossLen(Su, Sv) < zero) return erPushCode(kName, 3, "parallel u, v vector");
      const double h00 = p - Dot(d, Suu), h01 = s - Dot(d, Suv), h11 = q - Dot(d, Svv);
      const double det = h00 * h11 - h01 * h01;
      if (std::fabs(det) >= zero) {
        *du = (gu * h11 - gv * h01) / det;
        *dv = (gv * h00 - gu * h01) / det;
      } else if (q > p) {
        *du = 0.0;
        *dv = gv / q;
      } else {
        *du = gu / p;
        *dv = 0.0;
      }
      return 0;
    }
    case 2:
      *du = 0.0;
      *dv = gv / q;
      return 0;
    case 3:
      *du = gu / p;
      *dv = 0.0;
      return 0;
    default:
      return erPushCode(kName, 2, "Illegal degenerate type input");
  }
}

int st_EvaluateStepByFirstDeriv(int32_t cls, const double d[3], const double Su[3],
                                const double Sv[3], double* du, double* dv) {
  using namespace nf_SurfPrpStep_cpp;
  constexpr const char* kName = "st_nfEvaluateStepByFirstDeriv";
  if (d == nullptr || Su == nullptr || Sv == nullptr || du == nullptr || dv == nullptr) {
    return erPushCode(kName, 1, "NULL Input");
  }
  const double zero = nhGetUnderflowTol();
  const double p = Dot(Su, Su), q = Dot(Sv, Sv), s = Dot(Su, Sv);
  const double gu = Dot(d, Su), gv = Dot(d, Sv);
  switch (cls) {
    case 1: {
      if (p < zero || q < zero) return erPushCode(kName, 4, "degenerate type (1) is not correct");
      if (CrossLen(Su, Sv) / (Len(Su) * Len(Sv)) < zero) {
        return erPushCode(kName, 3, "parallel u, v vector");
      }
      const double det = p * q - s * s;
      if (std::fabs(det) >= zero) {
        *du = (q * gu - s * gv) / det;
        *dv = (p * gv - s * gu) / det;
      } else if (q > p) {
        *du = 0.0;
        *dv = gv / q;
      } else {
        *du = gu / p;
        *dv = 0.0;
      }
      return 0;
    }
    case 2:
      if (q < zero) return erPushCode(kName, 5, "degenerate type (2) is not correct");
      *du = 0.0;
      *dv = gv / q;
      return 0;
    case 3:
      if (p < zero) return erPushCode(kName, 6, "degenerate type (3) is not correct");
      *du = gu / p;
      *dv = 0.0;
      return 0;
    default:
      return erPushCode(kName, 2, "Illegal degenerate type input");
  }
}

int st_CheckExcessiveMoveByFirstDeriv(const NF_SURFACE* surface, const NfPrpPointData* pd,
                                      double* du, double* dv) {
  using namespace nf_SurfPrpStep_cpp;
  constexpr const char* kName = "st_CheckExcessiveMoveByFirstDeriv";
  if (surface == nullptr || pd == nullptr || du == nullptr || dv == nullptr) {
    return erPushCode(kName, 1, "NULL Input");
  }
  double tol[2];
  nfGetTol(tol, nullptr);
  const double zero = tol[1];
  for (int k = 0; k < 2; ++k) {
    double* step = k == 0 ? du : dv;
    if (std::fabs(*step) <= kMaxMove) continue;
    const double u = k == 0 ? std::clamp(pd->u + *step, 0.0, 1.0) : pd->u;
    const double v = k == 1 ? std::clamp(pd->v + *step, 0.0, 1.0) : pd->v;
    double point[3];
    if (const int rc = nfGtPtVc(tol, 0, u, v, surface, point, nullptr, nullptr); rc != 0) {
      return erPushCode(kName, rc, "nfGtPtVc");
    }
    double w[3];
    const double sign = *step < -zero ? -1.0 : 1.0;
    for (int c = 0; c < 3; ++c) w[c] = sign * (point[c] - pd->S[c]);
    const double* tangent = k == 0 ? pd->Su : pd->Sv;
    if (Len(w) < zero || bfVecAng(zero, tangent, w) > kMaxTurn) {
      *step = std::clamp(*step, -kMaxMove, kMaxMove);
    }
  }
  return 0;
}

int st_CalculateNextUVAroundPole(const NF_SURFACE* surface, const double P[3],
                                 const NfPrpPointData* pd, int32_t cls, double* u, double* v) {
  using namespace nf_SurfPrpStep_cpp;
  constexpr const char* kName = "st_CalculateNextUVAroundPole";
  if (surface == nullptr || P == nullptr || pd == nullptr || u == nullptr || v == nullptr) {
    return erPushCode(kName, 1, "NULL Input");
  }
  if (cls < 2 || cls > 4) return erPushCode(kName, 2, "illegal degen_flag");
  // Class 2: Su vanishes, so the iso curve running in u is (nearly) a point
  // here; it is taken a little towards the middle of v, where it is not.
  const bool runInU = cls == 2;
  const auto iso = [&](bool alongU, double fixed, NW_CURVE** out) {
    return alongU ? nfUisoCv(surface, fixed, out) : nfVisoCv(surface, fixed, out);
  };
  const double* fixedKnots = runInU ? surface->vknot : surface->uknot;
  const int32_t fixedLast = runInU ? surface->vord + surface->vcpnt - 1
                                   : surface->uord + surface->ucpnt - 1;
  const double* runKnots = runInU ? surface->uknot : surface->vknot;
  const int32_t runLast = runInU ? surface->uord + surface->ucpnt - 1
                                 : surface->vord + surface->vcpnt - 1;
  const double t0 = runInU ? pd->v : pd->u;
  const double tMid = 0.5 * (fixedKnots[0] + fixedKnots[fixedLast]);
  double first = 0.5 * (runKnots[0] + runKnots[runLast]);
  for (int i = 1; i <= 49; ++i) {
    const double t = (1.0 - 0.02 * i) * t0 + 0.02 * i * tMid;
    NW_CURVE* raw = nullptr;
    if (iso(runInU, t, &raw) != 0) return erPushCode(kName, 3, "error in nf?isoCv()");
    const NwCurvePtr curve(raw);
    int32_t degn = 0;
    if (nwCvDegn(curve.get(), &degn) != 0) return erPushCode(kName, 11, "error in nwCvDegn()");
    if (degn != 0) continue;
    double foot[3], dist = 0.0;
    int32_t end = 0;
    if (nwCvPrp0(curve.get(), P, foot, &first, &dist, &end) != 0) {
      return erPushCode(kName, 4, "error in nwCvPrp0()");
    }
    break;
  }
  NW_CURVE* raw = nullptr;
  if (iso(!runInU, first, &raw) != 0) return erPushCode(kName, 5, "error in nf?isoCv()");
  const NwCurvePtr curve(raw);
  double foot[3], dist = 0.0, second = 0.0;
  int32_t end = 0;
  if (nwCvPrp0(curve.get(), P, foot, &second, &dist, &end) != 0) {
    return erPushCode(kName, 6, "error in nwCvPrp0()");
  }
  *u = runInU ? first : second;
  *v = runInU ? second : first;
  return 0;
}

int st_CalculateNextUV(const NF_SURFACE* surface, const double P[3], const NfPrpPointData* pd,
                       int32_t boundaryFlag, const double G[2], const double D[3],
                       int32_t* damping, double* u, double* v) {
  using namespace nf_SurfPrpStep_cpp;
  constexpr const char* kName = "st_CalculateNextUV";
  if (surface == nullptr || pd == nullptr || damping == nullptr || u == nullptr || v == nullptr) {
    return erPushCode(kName, 1, "NULL Input");
  }
  int32_t cls = 0, method = 0;
  if (st_DecideEvaluateStep(boundaryFlag, pd->Su, pd->Sv, pd->Suu, pd->Svv, pd->Suv, &cls,
                            &method) != 0) {
    return erPushCode(kName, 2, "st_DecideEvaluateStep");
  }
  if (cls != 1) {
    if (st_CalculateNextUVAroundPole(surface, P, pd, cls, u, v) != 0) {
      return erPushCode(kName, 11, "unknown error");
    }
    return 0;
  }
  const double zero = nhGetUnderflowTol();
  double du = 0.0, dv = 0.0;
  if (method == 1) {
    if (const int rc = CheckedFirstStep(surface, pd, cls, 3, &du, &dv); rc != 0) return rc;
  } else if (method == 3) {
    const double p = Dot(pd->Su, pd->Su), q = Dot(pd->Sv, pd->Sv);
    if (p < zero || q < zero) {
      erPush("st_EvaluateStepParallelUVSameDir", p < zero ? 2 : 3,
             p < zero ? "u vector is degenerated" : "v vector is degenerated");
      return erPushCode(kName, 7, "st_EvaluateStepParallelUVSameDir");
    }
    du = Dot(pd->d, pd->Su) / p;
    dv = Dot(pd->d, pd->Sv) / q;
  } else {
    if (st_EvaluateStepBySecondDeriv(cls, pd->d, pd->Su, pd->Sv, pd->Suu, pd->Svv, pd->Suv, &du,
                                     &dv) != 0) {
      return erPushCode(kName, 4, "st_EvaluateStepBySecondDeriv");
    }
    bool decided = false;
    if (G != nullptr && D != nullptr && du * G[0] + dv * G[1] < 0.0) {
      // The Newton step climbs the distance: a descending Gauss-Newton step that
      // does not turn back against the recent direction is taken instead.
      double fu = 0.0, fv = 0.0;
      if (st_EvaluateStepByFirstDeriv(cls, pd->d, pd->Su, pd->Sv, &fu, &fv) != 0) {
        return erPushCode(kName, 8, "st_EvaluateStepByFirstDeriv");
      }
      double move[3];
      for (int c = 0; c < 3; ++c) move[c] = fu * pd->Su[c] + fv * pd->Sv[c];
      if (fu * G[0] + fv * G[1] >= 0.0 && Dot(move, D) > 0.0) {
        if (st_CheckExcessiveMoveByFirstDeriv(surface, pd, &fu, &fv) != 0) {
          return erPushCode(kName, 9, "st_CheckExcessiveMoveByFirstDeriv");
        }
        du = fu;
        dv = fv;
        decided = true;
      }
    }
    if (!decided && (std::fabs(du) > 5.0 || std::fabs(dv) > 5.0)) {
      if (const int rc = CheckedFirstStep(surface, pd, cls, 5, &du, &dv); rc != 0) return rc;
      decided = true;
    }
    if (!decided && !(std::fabs(du) <= 0.05 && std::fabs(dv) <= 0.05)) {
      double fu = 0.0, fv = 0.0;
      if (st_EvaluateStepByFirstDeriv(cls, pd->d, pd->Su, pd->Sv, &fu, &fv) != 0) {
        return erPushCode(kName, 6, "st_EvaluateStepByFirstDeriv");
      }
      const int32_t last_u = surface->uord + surface->ucpnt - 1;
      const int32_t last_v = surface->vord + surface->vcpnt - 1;
      // On a sphere the two steps disagree near the poles by nature; Newton's is right there.
      const bool disagree = (fu * du < 0.0 || fv * dv < 0.0) && surface->type != NF_TYPE_SPHERE;
      const bool crosses =
          CrossesBoundOnlyByNewton(pd->u, du, fu, surface->uknot[0], surface->uknot[last_u]) ||
          CrossesBoundOnlyByNewton(pd->v, dv, fv, surface->vknot[0], surface->vknot[last_v]);
      if (disagree || crosses) {
        if (st_CheckExcessiveMoveByFirstDeriv(surface, pd, &fu, &fv) != 0) {
          return erPushCode(kName, 9, "st_CheckExcessiveMoveByFirstDeriv");
        }
        du = fu;
        dv = fv;
      }
    }
  }
  du = std::clamp(du, -1.0, 1.0);
  dv = std::clamp(dv, -1.0, 1.0);
  if (*damping > 0) {
    *u = pd->u + kDamping * du;
    *v = pd->v + kDamping * dv;
    --*damping;
  } else {
    *u = pd->u + du;
    *v = pd->v + dv;
  }
  return 0;
}
