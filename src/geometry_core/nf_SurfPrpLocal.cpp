#include "geometry_core/nf_SurfPrpLocal.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry_core/bf_Vec3.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_PlaneProjection.h"
#include "geometry_core/nf_ProjectionSettings.h"
#include "geometry_core/nf_SurfDiff.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_SurfPrpBoundary.h"
#include "geometry_core/nf_SurfaceShape.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nf_TolerancePair.h"

namespace nf_SurfPrpLocal_cpp {

/// Distance of a buffer that holds no point yet.
constexpr double kNoDistance = 1e35;
constexpr int kMaxIterations = 100;
/// |cos| between P - S and a tangent below which they count as orthogonal.
constexpr double kOrthogonalCos = 1e-4;
/// Step factors of the candidate search, the full step first.
constexpr double kFactors[8] = {1.0, 0.5, 0.25, 0.125, 0.05, 0.01, 0.001, 1e-4};
/// A proposal with both parameters this near a corner of the unit square
/// continues along both sides meeting there.
constexpr double kCornerBand = 0.01;

using bf_Vec3_h::Dot;
double Len(const double a[3]) { return std::sqrt(Dot(a, a)); }
double Dist(const double a[3], const double b[3]) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}
void Copy3(const double src[3], double dst[3]) { std::copy(src, src + 3, dst); }

double LastKnot(const double* knot, int32_t ord, int32_t cpnt) { return knot[ord + cpnt - 1]; }

void SetDistance(const double P[3], NfPrpPointData* pd) {
  for (int k = 0; k < 3; ++k) pd->d[k] = P[k] - pd->S[k];
  pd->dist = Len(pd->d);
}

void FromRecord(const double rec[6][3], NfPrpPointData* pd) {
  Copy3(rec[0], pd->S);
  Copy3(rec[1], pd->Su);
  Copy3(rec[2], pd->Sv);
  Copy3(rec[3], pd->Suu);
  Copy3(rec[4], pd->Svv);
  Copy3(rec[5], pd->Suv);
}

void ToRecord(const NfPrpPointData& pd, double rec[6][3]) {
  Copy3(pd.S, rec[0]);
  Copy3(pd.Su, rec[1]);
  Copy3(pd.Sv, rec[2]);
  Copy3(pd.Suu, rec[3]);
  Copy3(pd.Svv, rec[4]);
  Copy3(pd.Suv, rec[5]);
}

int32_t DegeneracyClass(const NfPrpPointData& pd) {
  const double r = 2.0 * nhGetCoincidentTol();
  const bool uShort = Len(pd.Su) < r;
  const bool vShort = Len(pd.Sv) < r;
  return uShort ? (vShort ? 4 : 2) : (vShort ? 3 : 1);
}

int32_t CornerCode(double g, double h) {
  const bool lowU = g < kCornerBand, highU = g > 1.0 - kCornerBand;
  const bool lowV = h < kCornerBand, highV = h > 1.0 - kCornerBand;
  if (lowU && lowV) return 1;
  if (highU && lowV) return 2;
  if (lowU && highV) return 3;
  if (highU && highV) return 4;
  return 0;
}

/// The boundary code of the answer (u, v): the side the iteration last met
/// when the answer lies on it, else the first side it lies on, else 0. The side
/// met last can be left behind by a nearer inner candidate.
int32_t BoundaryCode(int32_t sideCode, double u, double v, double margin) {
  const bool on[5] = {false, u < margin, u > 1.0 - margin, v < margin, v > 1.0 - margin};
  if (sideCode >= 1 && sideCode <= 4 && on[sideCode]) return sideCode;
  for (int32_t side = 1; side <= 4; ++side) {
    if (on[side]) return side;
  }
  return 0;
}

/// A knot end within the parameter tolerance of 0 (first) or 1 (last).
bool Normalised(const double* knot, int32_t ord, int32_t cpnt, double paramTol) {
  return std::fabs(knot[0]) <= paramTol && std::fabs(LastKnot(knot, ord, cpnt) - 1.0) <= paramTol;
}

/// x snapped onto [lo, hi] when it lies outside by less than tol.
double Snap(double x, double lo, double hi, double tol) {
  if (x < lo && lo - x < tol) return lo;
  if (x > hi && x - hi < tol) return hi;
  return x;
}

/// The trial point ul + f·Δ, brought back onto the knot range along the step.
int Trial(const NF_SURFACE& s, const double P[3], double ul, double vl, double du, double dv,
          double f, NfPrpCandidate* out) {
  constexpr const char* kName = "st_CalculateCurrentCandidate";
  const double zero = nhGetUnderflowTol();
  const double u0 = s.uknot[0], u1 = LastKnot(s.uknot, s.uord, s.ucpnt);
  const double v0 = s.vknot[0], v1 = LastKnot(s.vknot, s.vord, s.vcpnt);
  double u = ul + f * du, v = vl + f * dv;
  if (u < u0 || u > u1) {
    if (std::fabs(f * du) < zero) return erPushCode(kName, 4, "divide by zero");
    const double end = u < u0 ? u0 : u1;
    v = vl + f * dv * std::fabs(end - ul) / std::fabs(f * du);
    u = end;
  }
  if (v < v0 || v > v1) {
    if (std::fabs(f * dv) < zero) return erPushCode(kName, 4, "divide by zero");
    const double end = v < v0 ? v0 : v1;
    u = ul + f * du * std::fabs(end - vl) / std::fabs(f * dv);
    v = end;
  }
  double tol[2];
  nfGetTol(tol, nullptr);
  if (nfGtPtVc(tol, 0, u, v, &s, out->S, nullptr, nullptr) != 0) {
    return erPushCode(kName, 2, "error in nfGtPtVc()");
  }
  out->u = u;
  out->v = v;
  out->dist = Dist(P, out->S);
  return 0;
}

/// The start's point data: from the record, else the point and first
/// derivatives next to a side (second derivatives marked absent), else all.
int StartPointData(const NF_SURFACE& s, const double P[3], double u, double v,
                   const double rec[6][3], NfPrpPointData* pd, bool* secondAbsent) {
  constexpr const char* kName = "nfSfPrp1";
  *pd = NfPrpPointData{};
  pd->u = u;
  pd->v = v;
  *secondAbsent = false;
  const double m = nhGetKnotTol();
  if (rec != nullptr) {
    FromRecord(rec, pd);
  } else if (u < m || u > 1.0 - m || v < m || v > 1.0 - m) {
    // Second derivatives at the very side are not needed unless the start is
    // accepted, which fills them then.
    double tol[2];
    nfGetTol(tol, nullptr);
    if (nfGtPtVc(tol, 3, u, v, &s, pd->S, pd->Su, pd->Sv) != 0) {
      return erPushCode(kName, 11, "err in nfGtPtVc()");
    }
    *secondAbsent = true;
  } else {
    double out[6][3];
    if (nfSfDiff(&s, u, v, out) != 0) return erPushCode(kName, 5, "err in nfSfDiff()");
    FromRecord(out, pd);
  }
  SetDistance(P, pd);
  return 0;
}

/// Gradient data of the step: G = (d·Su, d·Sv) and the direction D, which
/// turns back against the last move when the distance vector did.
void GradientData(const NfPrpPointData& cur, const NfPrpPointData& prev, bool second, double G[2],
                  double D[3]) {
  G[0] = Dot(cur.d, cur.Su);
  G[1] = Dot(cur.d, cur.Sv);
  Copy3(cur.d, D);
  if (!second) return;
  double back[3];
  for (int k = 0; k < 3; ++k) back[k] = prev.d[k] - cur.d[k];
  if (Dot(back, cur.d) < 0.0) {
    for (int k = 0; k < 3; ++k) D[k] = cur.d[k] - prev.d[k];
  }
}

}  // namespace nf_SurfPrpLocal_cpp

int st_SetPointData(const NF_SURFACE* surface, const double P[3], double u, double v,
                    NfPrpPointData* pd) {
  using namespace nf_SurfPrpLocal_cpp;
  constexpr const char* kName = "st_SetPointData";
  if (surface == nullptr || P == nullptr || pd == nullptr) return erPushCode(kName, 1, "NULL Input");
  double out[6][3];
  if (const int rc = nfSfDiff(surface, u, v, out); rc != 0) return erPushCode(kName, rc, "nfSfDiff");
  pd->u = u;
  pd->v = v;
  FromRecord(out, pd);
  SetDistance(P, pd);
  return 0;
}

int st_IsAnswer(const NfPrpPointData* cur, const NfPrpPointData* prev, int32_t* answer) {
  using namespace nf_SurfPrpLocal_cpp;
  constexpr const char* kName = "st_IsAnswer";
  if (cur == nullptr || prev == nullptr || answer == nullptr) {
    return erPushCode(kName, 1, "illegal inputs");
  }
  *answer = 0;
  const double a = nfGetPrpAnswerTol();
  const double zero = nhGetUnderflowTol();
  if (cur->dist < a) {
    *answer = 1;
    return 0;
  }
  const double lu = Len(cur->Su), lv = Len(cur->Sv);
  if (lu < zero && lv < zero) return erPushCode(kName, 2, "vanish u&v tangent vector");
  if (lu > zero && lv > zero &&
      std::fabs(Dot(cur->d, cur->Su)) / (cur->dist * lu) < kOrthogonalCos &&
      std::fabs(Dot(cur->d, cur->Sv)) / (cur->dist * lv) < kOrthogonalCos) {
    *answer = 1;
    return 0;
  }
  if (Dist(cur->S, prev->S) < a) *answer = 1;
  return 0;
}

int st_IsPntOnPole(NF_WORK_SURF* work, const NfPrpCandidate* cand, int32_t* onPole) {
  using namespace nf_SurfPrpLocal_cpp;
  constexpr const char* kName = "st_IsPntOnPole";
  if (work == nullptr || work->surface == nullptr || cand == nullptr || onPole == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( srfp == NULL )");
  }
  *onPole = 0;
  const NF_SURFACE& s = *work->surface;
  const double fit = nhGetFitTol();
  if (s.upolflg == -1 || s.vpolflg == -1) {
    const double tol[2] = {fit, nhGetUnderflowTol()};
    if (nfwStPolF(tol, work) != 0) return erPushCode(kName, 3, "unknown error");
  }
  const int32_t uflag = s.upolflg != -1 ? s.upolflg : work->upolflg;
  const int32_t vflag = s.vpolflg != -1 ? s.vpolflg : work->vpolflg;
  const double ua = s.uknot[0], ue = LastKnot(s.uknot, s.uord, s.ucpnt);
  const double va = s.vknot[0], ve = LastKnot(s.vknot, s.vord, s.vcpnt);
  struct PoleTest {
    bool applies;
    double u, v;
    int code;
    const char* message;
  };
  const bool uStart = uflag == 1 || uflag == 3, uEnd = uflag == 2 || uflag == 3;
  const bool vStart = vflag == 1 || vflag == 3, vEnd = vflag == 2 || vflag == 3;
  const PoleTest tests[4] = {
      {uStart && cand->u < 0.9 * ua + 0.1 * ue, ua, va, 2, "err in nfSfVect()"},
      {uEnd && cand->u > 0.1 * ua + 0.9 * ue, ue, va, 3, "unknown error"},
      {vStart && cand->v < 0.9 * va + 0.1 * ve, ua, va, 2, "err in nfSfVect()"},
      {vEnd && cand->v > 0.1 * va + 0.9 * ve, ua, ve, 3, "unknown error"},
  };
  for (const PoleTest& t : tests) {
    if (!t.applies) continue;
    double pole[3];
    if (nfSfVect(&s, t.u, t.v, 0, pole, nullptr, nullptr) != 0) {
      return erPushCode(kName, t.code, t.message);
    }
    if (Dist(pole, cand->S) <= fit) {
      *onPole = 1;
      return 0;
    }
  }
  return 0;
}

int st_CalculateCurrentCandidate(NF_WORK_SURF* work, const double P[3], double g, double h,
                                 double ul, double vl, double F, double Dold, int32_t* shortened,
                                 NfPrpCandidate* cand) {
  using namespace nf_SurfPrpLocal_cpp;
  constexpr const char* kName = "st_CalculateCurrentCandidate";
  if (work == nullptr || work->surface == nullptr || cand == nullptr || P == nullptr ||
      shortened == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( srfp == NULL )");
  }
  const NF_SURFACE& s = *work->surface;
  const double c = nhGetCoincidentTol();
  const double du = std::clamp(g, 0.0, 1.0) - ul;
  const double dv = std::clamp(h, 0.0, 1.0) - vl;
  NfPrpCandidate fallback{};
  for (int i = 0; i < 8; ++i) {
    const double f = kFactors[i];
    NfPrpCandidate trial{};
    if (const int rc = Trial(s, P, ul, vl, du, dv, f, &trial); rc != 0) return rc;
    if (trial.dist < F + c) {
      NfPrpCandidate half{};
      if (const int rc = Trial(s, P, ul, vl, du, dv, 0.5 * f, &half); rc != 0) return rc;
      *cand = half.dist < trial.dist ? half : trial;
      *shortened = i > 0 ? 1 : 0;
      return 0;
    }
    if (i == 0) {
      // A full step onto a pole lands on a point the distance cannot tell
      // apart from its neighbours; it is taken as it is.
      if (s.upolflg != 0 || s.vpolflg != 0) {
        int32_t onPole = 0;
        if (st_IsPntOnPole(work, &trial, &onPole) != 0) {
          return erPushCode(kName, 3, "error in st_IsPntOnPole()");
        }
        if (onPole != 0) {
          *cand = trial;
          *shortened = 0;
          return 0;
        }
      }
      fallback = trial;
    } else if (i < 7) {
      if (trial.dist < Dold) fallback = trial;
    }
  }
  *cand = fallback;
  *shortened = 1;
  return 0;
}

int nfwSfPrp1(NF_WORK_SURF* work, const double P[3], double u0, double v0, int32_t verify,
              const double startRecord[6][3], double foot[3], double* u, double* v, double* dist,
              int32_t* boundary, int32_t* degeneracy, double record[6][3]) {
  using namespace nf_SurfPrpLocal_cpp;
  constexpr const char* kName = "nfSfPrp1";
  u0 = std::clamp(u0, 0.0, 1.0);
  v0 = std::clamp(v0, 0.0, 1.0);
  if (work == nullptr || P == nullptr) return erPushCode(kName, 1, "illegal inputs ( pzWorkSurf == NULL )");
  if (work->surface == nullptr) return erPushCode(kName, 2, "illegal inputs ( srfp == NULL )");
  const NF_SURFACE& s = *work->surface;
  int32_t entries = 0;
  erGetNumEntry(&entries);
  double planeRecord[6][3];
  double planeFoot[3], planeU = 0.0, planeV = 0.0, planeDist = 0.0;
  int32_t planeSide = 0;
  if (st_PrpPlaneSurf(work, P, planeFoot, &planeU, &planeV, &planeDist, &planeSide,
                      record != nullptr ? 1 : 0, planeRecord) == 0) {
    if (foot != nullptr) Copy3(planeFoot, foot);
    if (u != nullptr) *u = planeU;
    if (v != nullptr) *v = planeV;
    if (dist != nullptr) *dist = planeDist;
    if (boundary != nullptr) *boundary = planeSide;
    if (degeneracy != nullptr) *degeneracy = 1;
    if (record != nullptr) std::copy(&planeRecord[0][0], &planeRecord[0][0] + 18, &record[0][0]);
    return 0;
  }
  erPopTo(entries);
  const double paramTol = nhGetParamTol();
  if (!Normalised(s.uknot, s.uord, s.ucpnt, paramTol)) return erPushCode(kName, 3, "surface not normalized");
  if (!Normalised(s.vknot, s.vord, s.vcpnt, paramTol)) return erPushCode(kName, 4, "surface not normalized");
  u0 = Snap(u0, s.uknot[0], LastKnot(s.uknot, s.uord, s.ucpnt), paramTol);
  v0 = Snap(v0, s.vknot[0], LastKnot(s.vknot, s.vord, s.vcpnt), paramTol);

  // buf[0] is A, buf[1] is B: iteration j writes into B when j is odd.
  NfPrpPointData buf[2]{};
  bool secondAbsent = false;
  if (const int rc = StartPointData(s, P, u0, v0, startRecord, &buf[0], &secondAbsent); rc != 0) {
    return rc;
  }
  buf[1].dist = kNoDistance;
  const double m = nhGetKnotTol();
  double F = kNoDistance;
  int stall = 0;
  int32_t lastSide = 0, sideCode = 0, damping = 0;
  double g = u0, h = v0;
  int result = 0;
  NfPrpPointData* target = &buf[1];
  for (int j = 1;; ++j) {
    target = &buf[j % 2 == 1 ? 1 : 0];
    NfPrpPointData* const other = &buf[j % 2 == 1 ? 0 : 1];
    const double Dold = target->dist;

    NfPrpCandidate cand{buf[0].u, buf[0].v, {buf[0].S[0], buf[0].S[1], buf[0].S[2]}, buf[0].dist};
    if (j > 1) {
      int32_t shortened = 0;
      if (st_CalculateCurrentCandidate(work, P, g, h, other->u, other->v, F, Dold, &shortened,
                                       &cand) != 0) {
        return erPushCode(kName, 10, "err in st_CalculateCurrentCandidate()");
      }
      if (shortened != 0) {
        // A shortened step slides once more along one parameter from the
        // shortened point, which often escapes a narrow valley.
        const bool alongU = (h - other->v) > (g - other->u);
        const double ul = alongU ? other->u : cand.u, vl = alongU ? cand.v : other->v;
        const double gs = alongU ? g : cand.u, hs = alongU ? cand.v : h;
        int32_t again = 0;
        if (st_CalculateCurrentCandidate(work, P, gs, hs, ul, vl, F, Dold, &again, &cand) != 0) {
          return erPushCode(kName, 10, "err in st_CalculateCurrentCandidate()");
        }
      }
    }

    double NB = std::numeric_limits<double>::infinity();
    double bndPoint[3], bndU = 0.0, bndV = 0.0;
    int32_t bndSide = 0;
    if (g < m || g > 1.0 - m || h < m || h > 1.0 - m) {
      sideCode = h > 1.0 - m ? 4 : h < m ? 3 : g > 1.0 - m ? 2 : 1;
      damping = sideCode == lastSide ? 2 : 0;
      int32_t degenerate = 0;
      if (st_CalcNextPointOnBoundary(P, work, other->u, other->v, g, h, other->Su, other->Sv,
                                     sideCode, CornerCode(g, h), other->dist, bndPoint, &bndU,
                                     &bndV, &NB, &bndSide, &degenerate) != 0) {
        return erPushCode(kName, 8, "err in st_CalcNextPointOnBoundary()");
      }
    } else {
      sideCode = 0;
      damping = 0;
    }

    const double Dc = cand.dist;
    if (Dold > Dc || NB < Dold) {
      if (NB < Dc) {
        if (st_SetPointData(&s, P, bndU, bndV, target) != 0) {
          return erPushCode(kName, 5, "err in nfSfDiff()");
        }
        sideCode = lastSide = bndSide;
      } else if (j == 1) {
        if (secondAbsent) {
          if (st_SetPointData(&s, P, buf[0].u, buf[0].v, &buf[0]) != 0) {
            return erPushCode(kName, 5, "err in nfSfDiff()");
          }
        }
        buf[1] = buf[0];
      } else if (st_SetPointData(&s, P, cand.u, cand.v, target) != 0) {
        return erPushCode(kName, 5, "err in nfSfDiff()");
      }
      stall = 0;
      F = std::min(F, target->dist);
    } else if (++stall >= 2) {
      if (Dold > other->dist) *target = *other;
      break;
    }

    if (j > 1) {
      int32_t answer = 0;
      if (st_IsAnswer(target, other, &answer) != 0) {
        return erPushCode(kName, 6, "vanish u&v tangent vector");
      }
      if (answer != 0) break;
    }

    double G[2], D[3];
    if (verify != 0) GradientData(*target, *other, j >= 2, G, D);
    if (st_CalculateNextUV(&s, P, target, 0, verify != 0 ? G : nullptr,
                           verify != 0 ? D : nullptr, &damping, &g, &h) != 0) {
      return erPushCode(kName, 7, "err in st_CalculateNextUV()");
    }
    if (j >= kMaxIterations) {
      result = -1;
      break;
    }
  }

  if (foot != nullptr) Copy3(target->S, foot);
  if (u != nullptr) *u = target->u;
  if (v != nullptr) *v = target->v;
  if (dist != nullptr) *dist = target->dist;
  if (boundary != nullptr) *boundary = BoundaryCode(sideCode, target->u, target->v, m);
  if (degeneracy != nullptr) *degeneracy = DegeneracyClass(*target);
  if (record != nullptr) ToRecord(*target, record);
  return result;
}
