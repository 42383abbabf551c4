#include "geometry_core/nw_RecordFlag.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "geometry_core/ac_CurvePoint.h"
#include "geometry_core/ap_RationalCheck.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_PolySurface.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_SurfaceShape.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "geometry_core/nw_ChordLength.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_CurveStorage.h"
#include "geometry_core/nw_KnotSpan.h"
#include "geometry_core/nw_Length.h"
#include "geometry_core/nw_PolyCurve.h"

namespace nw_RecordFlag_cpp {

double Dist(const double a[3], const double b[3]) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

double CrossLength(const double a[3], const double b[3]) {
  return std::hypot(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                    a[0] * b[1] - a[1] * b[0]);
}

/// Parameter step of a piece [a, b] whose points p0, p1, ... have the chord
/// length L: the step that moves about εp, 1 when the piece has no length,
/// never below εu.
double StepForLength(double a, double b, double length, const double tols[2]) {
  const double eps = length > tols[1] ? (b - a) * tols[0] / length : 1.0;
  return std::max(eps, tols[1]);
}

/// One direction of a surface as nfStClsF walks it: point (i, j) is the i-th
/// along the direction in the j-th row across it.
struct Walk {
  const NF_SURFACE* s;
  bool alongU;
  int32_t Along() const { return alongU ? s->ucpnt : s->vcpnt; }
  int32_t Across() const { return alongU ? s->vcpnt : s->ucpnt; }
  const double* Point(int32_t i, int32_t j) const {
    const int32_t iu = alongU ? i : j;
    const int32_t iv = alongU ? j : i;
    return s->cpnt + (static_cast<std::size_t>(iv) * s->ucpnt + iu) * 4;
  }
};

/// The first and last points of every row coincide in all four stored values.
bool SeamCloses(const Walk& w, double ep) {
  const int32_t last = w.Along() - 1;
  for (int32_t j = 0; j < w.Across(); ++j) {
    const double* p = w.Point(0, j);
    const double* q = w.Point(last, j);
    for (int k = 0; k < 4; ++k) {
      if (std::fabs(p[k] - q[k]) > ep) return false;
    }
  }
  return true;
}

/// *degenerate := the direction collapses: at the start, middle and end of the
/// other direction, the points at the start and middle of this one coincide.
/// 0, or 11 after the evaluation failure was pushed.
int CheckDegenerate(const double tols[2], const Walk& w, bool* degenerate) {
  constexpr const char* kName = "ap_CheckDegenerateInU";
  const NF_SURFACE* s = w.s;
  const double* along = w.alongU ? s->uknot : s->vknot;
  const double* across = w.alongU ? s->vknot : s->uknot;
  const int32_t alongOrd = w.alongU ? s->uord : s->vord;
  const int32_t alongCnt = w.alongU ? s->ucpnt : s->vcpnt;
  const int32_t acrossOrd = w.alongU ? s->vord : s->uord;
  const int32_t acrossCnt = w.alongU ? s->vcpnt : s->ucpnt;
  const double a0 = along[alongOrd - 1];
  const double aMid = 0.5 * (a0 + along[alongCnt]);
  const double c0 = across[acrossOrd - 1];
  const double c1 = across[acrossCnt];
  *degenerate = true;
  for (const double c : {c0, 0.5 * (c0 + c1), c1}) {
    double p[2][3];
    const double params[2] = {a0, aMid};
    for (int k = 0; k < 2; ++k) {
      const double u = w.alongU ? params[k] : c;
      const double v = w.alongU ? c : params[k];
      if (nfGtPtVc(tols, 0, u, v, s, p[k], nullptr, nullptr) != 0) {
        erPush(kName, 2 + k, "Error in nfGtPtVc()");
        return erPushCode("nfStClsF", 11, "unknown error");
      }
    }
    if (Dist(p[0], p[1]) > tols[0]) {
      *degenerate = false;
      return 0;
    }
  }
  return 0;
}

/// *flag := 2 when every row leaves and enters the seam in one direction (or
/// a row's end tangent vanishes), 1 at a kink. 0, or the weight code pushed
/// (firstCode + 0 .. 3 for the four points of a row).
int TangentFlag(const double tols[2], const Walk& w, int firstCode, int32_t* flag) {
  // Largest angle (radians) between the end tangents that still counts as smooth.
  const double kSinKink = std::sin(0.001);
  const int32_t n = w.Along();
  *flag = 2;
  for (int32_t j = 0; j < w.Across(); ++j) {
    const int32_t at[4] = {0, 1, n - 2, n - 1};
    double c[4][3];
    for (int k = 0; k < 4; ++k) {
      const double* p = w.Point(at[k], j);
      if (tols[1] > std::fabs(p[3])) return erPushCode("nfStClsF", firstCode + k, "zero weight.");
      for (int d = 0; d < 3; ++d) c[k][d] = p[d] / p[3];
    }
    double t0[3], t1[3];
    for (int d = 0; d < 3; ++d) {
      t0[d] = c[1][d] - c[0][d];
      t1[d] = c[3][d] - c[2][d];
    }
    if (std::hypot(t0[0], t0[1], t0[2]) < tols[1] || std::hypot(t1[0], t1[1], t1[2]) < tols[1]) {
      return 0;
    }
    if (bfVecUnt(tols[1], t0, t0) != 0 || bfVecUnt(tols[1], t1, t1) != 0) return 0;
    if (CrossLength(t0, t1) > kSinKink) {
      *flag = 1;
      return 0;
    }
  }
  return 0;
}

/// The closed flag of one direction; 0 or the code pushed.
int ClosedFlag(const double tols[2], const Walk& w, int firstWeightCode, int32_t* flag) {
  *flag = 0;
  if (!SeamCloses(w, tols[0])) return 0;
  bool degenerate = false;
  if (const int rc = CheckDegenerate(tols, w, &degenerate); rc != 0) return rc;
  if (degenerate) return 0;
  // Fewer than five points leave no inner tangent on both sides of the seam.
  if (w.Along() <= 4) {
    *flag = 1;
    return 0;
  }
  return TangentFlag(tols, w, firstWeightCode, flag);
}

/// Rational flags of a cylinder or cone, reported under name: the rotation
/// direction is rational, the straight one is not. 0, or the code pushed.
int RotationalRatFlags(const double tols[2], const char* name, const NF_SURFACE* s,
                       int32_t* uflag, int32_t* vflag) {
  switch (s->rotparam) {
    case 0:
      *uflag = 1;
      *vflag = 0;
      return 0;
    case 1:
      *uflag = 0;
      *vflag = 1;
      return 0;
    case -1:
      // Undecided: a linear direction against a quadratic one is the axis.
      if (s->uord == 2 && s->vord == 3) {
        *uflag = 0;
        *vflag = 1;
        return 0;
      }
      if (s->vord == 2 && s->uord == 3) {
        *uflag = 1;
        *vflag = 0;
        return 0;
      }
      if (ap_CheckRatGeneral(tols[1], s, uflag) != 0) {
        return erPushCode(name, 11, "error in ap_CheckRatGeneral()");
      }
      *vflag = *uflag;
      return 0;
    default:
      return erPushCode(name, 3, "Rotation flag is illegal.");
  }
}

}  // namespace nw_RecordFlag_cpp

int nwStClsF(const double tols[2], double closeTol, NW_CURVE* curve) {
  using namespace nw_RecordFlag_cpp;
  constexpr const char* kName = "nwStClsF";
  if (curve == nullptr || tols == nullptr) return erPushCode(kName, 1, "No input NURBS curve ?");
  if (curve->clsflg != -1) return 0;
  const double t0 = curve->knot[curve->mord - 1];
  const double t1 = curve->knot[curve->ncpnt];
  double p0[3], p1[3];
  if (nwGtPtVc(tols, 0, t0, curve, p0, nullptr, nullptr) != 0) {
    return erPushCode(kName, 2, "Error in nwGtPtVc");
  }
  if (nwGtPtVc(tols, 0, t1, curve, p1, nullptr, nullptr) != 0) {
    return erPushCode(kName, 3, "Error in nwGtPtVc");
  }
  const double gap = Dist(p0, p1);
  int32_t closed = 0;
  if (gap <= closeTol) {
    double length = 0.0;
    if (nwLenNbs2(tols, t0, t1, curve, &length) != 0) return erPushCode(kName, 4, "Error in nwLenNbs2");
    // The chord sum never exceeds the arc; below twice the gap it may be too short to decide.
    if (length < 2.0 * gap && nwLenNbs(tols, t0, t1, curve, &length) != 0) {
      return erPushCode(kName, 5, "Error in nwLenNbs");
    }
    closed = length > tols[1] && gap / length <= 0.5 ? 1 : 0;
  }
  nhTrackedSet(&curve->tracker, &curve->clsflg, closed);
  return 0;
}

int nwStClsF(const double tols[2], NW_CURVE* curve) {
  if (curve == nullptr || tols == nullptr) return erPushCode("nwStClsF", 1, "No input NURBS curve ?");
  return nwStClsF(tols, tols[0], curve);
}

int nwStRatF(const double tols[2], NW_CURVE* curve) {
  using namespace nw_RecordFlag_cpp;
  constexpr const char* kName = "nwStRatF";
  if (curve == nullptr || tols == nullptr) return erPushCode(kName, 1, "No input NURBS curve ?");
  if (curve->ratflg != -1) return 0;
  // An unknown flag stores the weight, so every point has one to read.
  int32_t rational = 0;
  for (int32_t i = 0; i < curve->ncpnt && rational == 0; ++i) {
    const double w = ac_CurvePoint_h::Component(curve, static_cast<std::size_t>(i), 3);
    if (std::fabs(1.0 - w) > tols[1]) rational = 1;
  }
  if (nwMdDmRtCp(tols, curve->dim, rational, curve) != 0) {
    return erPushCode(kName, 2, "err in nwMdDmRtCp()");
  }
  return 0;
}

int nfStClsF(const double tols[2], NF_SURFACE* surface) {
  using namespace nw_RecordFlag_cpp;
  if (surface == nullptr || tols == nullptr) return erPushCode("nfStClsF", 1, "No input NURBS surface ?");
  if (surface->uclsflg != -1 && surface->vclsflg != -1) return 0;
  int32_t uflag = 0;
  int32_t vflag = 0;
  if (const int rc = ClosedFlag(tols, Walk{surface, true}, 3, &uflag); rc != 0) return rc;
  if (const int rc = ClosedFlag(tols, Walk{surface, false}, 7, &vflag); rc != 0) return rc;
  nhTrackedSet(&surface->tracker, &surface->uclsflg, uflag);
  nhTrackedSet(&surface->tracker, &surface->vclsflg, vflag);
  return 0;
}

int nfStRatF(const double tols[2], NF_SURFACE* surface) {
  using namespace nw_RecordFlag_cpp;
  constexpr const char* kName = "nfStRatF";
  if (surface == nullptr || tols == nullptr) return erPushCode(kName, 1, "No input NURBS surface ?");
  if (surface->uratflg != -1 && surface->vratflg != -1) return 0;
  int32_t uflag = 0;
  int32_t vflag = 0;
  switch (surface->type) {
    case 1:
      break;
    case 2:
      if (RotationalRatFlags(tols, "ap_CheckRatCyl", surface, &uflag, &vflag) != 0) {
        return erPushCode(kName, 4, "unknown error");
      }
      break;
    case 3:
      if (RotationalRatFlags(tols, "ap_CheckRatCone", surface, &uflag, &vflag) != 0) {
        return erPushCode(kName, 5, "unknown error");
      }
      break;
    case 6:
      if (ap_CheckRatRvl(tols, surface, &uflag, &vflag) != 0) return erPushCode(kName, 6, "unknown error");
      break;
    case 7:
      if (ap_CheckRatTcl(tols, surface, &uflag, &vflag) != 0) return erPushCode(kName, 7, "unknown error");
      break;
    default:
      if (ap_CheckRatGeneral(tols[1], surface, &uflag) != 0) return erPushCode(kName, 3, "unknown error");
      vflag = uflag;
      break;
  }
  nhTrackedSet(&surface->tracker, &surface->uratflg, uflag);
  nhTrackedSet(&surface->tracker, &surface->vratflg, vflag);
  return 0;
}

int nfStPolF(const double tols[2], NF_SURFACE* surface) {
  using namespace nw_RecordFlag_cpp;
  constexpr const char* kName = "nfStPolF";
  if (surface == nullptr || tols == nullptr) return erPushCode(kName, 1, "nfsurf == NULL");
  int32_t uflag = surface->upolflg;
  int32_t vflag = surface->vpolflg;
  if (st_GetPoleFlag(tols, surface, uflag == -1 ? &uflag : nullptr,
                     vflag == -1 ? &vflag : nullptr) != 0) {
    return erPushCode(kName, 11, "err in st_GetPoleFlag()");
  }
  nhTrackedSet(&surface->tracker, &surface->upolflg, uflag);
  nhTrackedSet(&surface->tracker, &surface->vpolflg, vflag);
  return 0;
}

int nfStAllF(const double tols[2], NF_SURFACE* surface) {
  using namespace nw_RecordFlag_cpp;
  constexpr const char* kName = "nfStAllF";
  if (surface == nullptr || tols == nullptr) return erPushCode(kName, 1, "No input NURBS surface ?");
  if (nfStClsF(tols, surface) != 0) return erPushCode(kName, 2, "err in nfStClsF()");
  if (nfStPolF(tols, surface) != 0) return erPushCode(kName, 3, "err in nfStPolF()");
  if (nfStRatF(tols, surface) != 0) return erPushCode(kName, 4, "err in nfStRatF()");
  return 0;
}

int nwStEPST(const double tols[2], double t, const NW_CURVE* curve, double* eps) {
  using namespace nw_RecordFlag_cpp;
  constexpr const char* kName = "nwStEPST";
  if (eps != nullptr) *eps = 0.0;
  if (tols == nullptr || eps == nullptr) return erPushCode(kName, 1, "NULL pointer");
  int32_t s = 0;
  if (nwGetIs(tols, t, &s, curve) != 0) return erPushCode(kName, 1, "err in nwGetIs()                 ");
  const double a = curve->knot[s];
  const double b = curve->knot[s + 1];
  const double c = (b - a) / 3.0;
  double q[4][3];
  const double at[4] = {a, a + c, a + 2.0 * c, b};
  for (int k = 0; k < 4; ++k) {
    if (nwGtPtVc(tols, 0, at[k], curve, q[k], nullptr, nullptr) != 0) {
      return erPushCode(kName, 2 + k, "err in nwGtPtVc()                ");
    }
  }
  const double length = Dist(q[0], q[1]) + Dist(q[1], q[2]) + Dist(q[2], q[3]);
  *eps = StepForLength(a, b, length, tols);
  return 0;
}

int nfStEPSU(const double tols[2], int32_t reqflg, double u, double v, const NF_SURFACE* surface,
             double* epsu, double* epsv) {
  using namespace nw_RecordFlag_cpp;
  constexpr const char* kName = "nfStEPSU";
  const bool askU = reqflg <= 1;
  const bool askV = reqflg == 0 || reqflg == 2;
  if (askU) {
    if (epsu == nullptr) return erPushCode(kName, 1, "illegal inputs ( epsu )");
    *epsu = 0.0;
  }
  if (askV) {
    if (epsv == nullptr) return erPushCode(kName, 2, "illegal inputs ( epsv )");
    *epsv = 0.0;
  }
  if (surface == nullptr || tols == nullptr) return erPushCode(kName, 3, "illegal inputs ( surfp )");
  if (reqflg > 2) return erPushCode(kName, 4, "illegal inputs ( reqflg )");
  int32_t useg = 0;
  int32_t vseg = 0;
  if (nfGetIs(tols, reqflg, u, v, &useg, &vseg, surface) != 0) {
    return erPushCode(kName, 5, "err in nwGetIs()");
  }
  // Three points across the span [a, b] of one direction, the other parameter fixed.
  const auto step = [&](bool alongU, int32_t span, int firstCode, double* out) {
    const double* K = alongU ? surface->uknot : surface->vknot;
    const double a = K[span];
    const double b = K[span + 1];
    const double at[3] = {a, 0.5 * (a + b), b};
    double p[3][3];
    for (int k = 0; k < 3; ++k) {
      const double pu = alongU ? at[k] : u;
      const double pv = alongU ? v : at[k];
      if (nfGtPtVc(tols, 0, pu, pv, surface, p[k], nullptr, nullptr) != 0) {
        return erPushCode(kName, firstCode + k, "err in nwGtPtVc()");
      }
    }
    *out = StepForLength(a, b, Dist(p[0], p[1]) + Dist(p[1], p[2]), tols);
    return 0;
  };
  if (askU) {
    if (const int rc = step(true, useg, 6, epsu); rc != 0) return rc;
  }
  if (askV) {
    if (const int rc = step(false, vseg, 13, epsv); rc != 0) return rc;
  }
  return 0;
}

int nfParTol(const NF_SURFACE* surface, double* utol, double* vtol) {
  using namespace nw_RecordFlag_cpp;
  constexpr const char* kName = "nfParTol";
  if (surface == nullptr || utol == nullptr || vtol == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( srfp == NULL )");
  }
  const double u0 = surface->uknot[0];
  const double du = surface->uknot[surface->uord + surface->ucpnt - 1] - u0;
  const double v0 = surface->vknot[0];
  const double dv = surface->vknot[surface->vord + surface->vcpnt - 1] - v0;
  double e = 0.0;
  double f = 0.0;
  for (const double su : {0.25, 0.5, 0.75}) {
    for (const double sv : {0.25, 0.5, 0.75}) {
      double p[3], dsu[3], dsv[3];
      if (nfSfVect(surface, u0 + su * du, v0 + sv * dv, 3, p, dsu, dsv) != 0) {
        return erPushCode(kName, 2, "err in nfSfVect()");
      }
      e = std::max(e, std::hypot(dsu[0], dsu[1], dsu[2]));
      f = std::max(f, std::hypot(dsv[0], dsv[1], dsv[2]));
    }
  }
  // Exactly zero is the one value the divisions below cannot take.
  if (e * du == 0.0) return erPushCode(kName, 3, "Surface degenerate in u.");
  if (f * dv == 0.0) return erPushCode(kName, 4, "Surface degenerate in v.");
  // The record's knot field itself: the getters' names follow another numbering.
  const NhThreadPrivate* block = nhGetThreadPrivateBlock();
  const double knotTol = block != nullptr ? block->dKnotTol : 0.0;
  const double coincidentTol = nhGetCoincidentTol();
  *utol = std::max(knotTol, coincidentTol / e);
  *vtol = std::max(knotTol, coincidentTol / f);
  return 0;
}

int nwStPlcv(NW_CURVE* curve) {
  using namespace nw_RecordFlag_cpp;
  constexpr const char* kName = "nwStPlcv";
  if (curve == nullptr) return erPushCode(kName, 1, "illegal inputs ( crvp == NULL )  ");
  if (curve->plcurv != nullptr) return erPushCode(kName, 11, "poly. curve data already exist");
  NW_PLCURV* form = nullptr;
  if (nwXcnfPl(curve, &form) != 0) {
    nwFreCvP(&form);
    // The placeholder stays unfilled: the message is kept as it has always read.
    return erPushCode(kName, 3, "err in nwXcnfPl() = %d           ");
  }
  curve->plcurv = form;
  return 0;
}

int nfStPlsf(NF_SURFACE* surface) {
  using namespace nw_RecordFlag_cpp;
  constexpr const char* kName = "nfStPlsf";
  if (surface == nullptr) return erPushCode(kName, 1, "illegal inputs ( srfp == NULL )");
  if (surface->plsurf != nullptr) return erPushCode(kName, 11, "poly. surf data already exist");
  NF_PLSURF* form = nullptr;
  if (nfXfnfPl(surface, &form) != 0) {
    nfFreSfP(&form);
    return erPushCode(kName, 3, "err in nfXfnfPl()");
  }
  if (form == nullptr) {
    erPush(kName, 11, "poly. surf data does not exist");
    // The message names another routine; callers match it as it stands.
    return erPushCode(kName, 4, "err in nfSetCrvt()");
  }
  surface->plsurf = form;
  return 0;
}

int nfChkPlsf(const NF_SURFACE* surface) {
  using namespace nw_RecordFlag_cpp;
  if (surface == nullptr) return erPushCode("nfStPlsf", 1, "illegal inputs ( srfp == NULL )");
  if (surface->plsurf == nullptr) return erPushCode("nfStPlsf", 11, "poly. surf data does not exist");
  return 0;
}

bool nwSetModifiedFlag(NW_CURVE* curve, int32_t value) {
  curve->tracker.notified = value != 0 ? 1 : 0;
  return value != 0;
}
void nwSetModifyOwner(NW_CURVE* curve, void* owner) { curve->tracker.owner = owner; }
bool nfSetModifiedFlag(NF_SURFACE* surface, int32_t value) {
  surface->tracker.notified = value != 0 ? 1 : 0;
  return value != 0;
}
void nfSetModifyOwner(NF_SURFACE* surface, void* owner) { surface->tracker.owner = owner; }
