#include "geometry_core/nf_PatchProjection.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "geometry_core/bf_Vec3.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_SamplePoints.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nf_UVStep.h"
#include "geometry_core/nw_LocalProjection.h"

namespace nf_PatchProjection_cpp {

using bf_Vec3_h::Cross;
using bf_Vec3_h::Dot;

constexpr int kMaxSteps = 100;
// Feet whose P - S makes an angle with a tangent this close to 90 degrees (as
// a cosine) are taken as perpendicular.
constexpr double kPerpendicularCos = 1e-4;

double Len(const double a[3]) { return std::sqrt(Dot(a, a)); }

struct Patch {
  double U0, U1, V0, V1;
};

/// Where a search ended.
struct Search {
  bool found = false;
  bool left = false;
  int32_t side = 0;
  double u = 0.0, v = 0.0;  // the answer, or the attempted point when left
  double S[3] = {0.0, 0.0, 0.0};
  double Su[3] = {0.0, 0.0, 0.0};
  double Sv[3] = {0.0, 0.0, 0.0};
  double dist = 0.0;
};

/// The damping of one parameter's step against its previous sign and its
/// smallest length so far.
double Damp(double d, double* sign, double* smallest) {
  double step = d * *sign >= 0.0 ? 0.7 * d : 0.5 * d;
  if (std::fabs(step) > 50.0 * *smallest) {
    *smallest = 1.0;
  } else if (std::fabs(step) > 0.8 * *smallest) {
    step = std::copysign(0.8 * *smallest, step);
  }
  return step;
}

/// Halves the step up to four times while x + step stays outside [lo, hi].
double Shorten(double x, double step, double lo, double hi) {
  for (int k = 0; k < 4 && (x + step < lo || x + step > hi); ++k) step *= 0.5;
  return step;
}

int st_SearchNearestPointAsFootOfParpendicular(const NF_SURFACE* surface, const double P[3],
                                               const Patch& p, double u, double v, Search* out) {
  constexpr const char* kName = "st_SearchNearestPointAsFootOfParpendicular";
  const double c = nhGetCoincidentTol(), z = nhGetUnderflowTol();
  double signU = 1.0, signV = 1.0, smallU = 1.0, smallV = 1.0;
  double prev[3] = {0.0, 0.0, 0.0};
  for (int step = 0; step < kMaxSteps; ++step) {
    double S[3], Su[3], Sv[3];
    if (nfSfVect(surface, u, v, 3, S, Su, Sv) != 0) return erPushCode(kName, 5, "err in nfSfVect()");
    const double d[3] = {P[0] - S[0], P[1] - S[1], P[2] - S[2]};
    const double dist = Len(d), lu = Len(Su), lv = Len(Sv);
    auto finish = [&]() {
      out->found = true;
      out->u = u;
      out->v = v;
      std::copy(S, S + 3, out->S);
      out->dist = dist;
      return 0;
    };
    if (dist < c / 2.0) return finish();
    if (lu < z && lv < z) return erPushCode(kName, 20, "degenerated surface ??");
    if (lu > z && lv > z && std::fabs(Dot(d, Su)) / (dist * lu) < kPerpendicularCos &&
        std::fabs(Dot(d, Sv)) / (dist * lv) < kPerpendicularCos) {
      return finish();
    }
    const double moved[3] = {S[0] - prev[0], S[1] - prev[1], S[2] - prev[2]};
    if (step > 0 && Len(moved) < c / 2.0) return finish();
    std::copy(S, S + 3, prev);
    double du = 0.0, dv = 0.0;
    if (nfUVStep(d, Su, Sv, &du, &dv) != 0) return erPushCode(kName, 6, "err in nfUVStep()");
    du = Shorten(u, Damp(du, &signU, &smallU), p.U0, p.U1);
    dv = Shorten(v, Damp(dv, &signV, &smallV), p.V0, p.V1);
    const double nu = u + du, nv = v + dv;
    const int32_t side = nu < p.U0 ? 1 : nu > p.U1 ? 2 : nv < p.V0 ? 3 : nv > p.V1 ? 4 : 0;
    if (side != 0) {
      out->left = true;
      out->side = side;
      out->u = nu;
      out->v = nv;
      std::copy(Su, Su + 3, out->Su);
      std::copy(Sv, Sv + 3, out->Sv);
      return 0;
    }
    u = nu;
    v = nv;
    if (du != 0.0) signU = du > 0.0 ? 1.0 : -1.0;
    if (dv != 0.0) signV = dv > 0.0 ? 1.0 : -1.0;
    smallU = std::min(smallU, std::fabs(du));
    smallV = std::min(smallV, std::fabs(dv));
  }
  return 0;
}

/// The corner (1 to 4) that the attempted point lies at, 0 for none. -1 when
/// the side is not one of the corner's two sides.
int32_t st_CheckCorner(const Patch& p, double u, double v, const double Su[3], const double Sv[3],
                       int32_t side) {
  const double wu = 0.01 * (p.U1 - p.U0), wv = 0.01 * (p.V1 - p.V0);
  const bool atU0 = std::fabs(u - p.U0) < wu, atU1 = std::fabs(u - p.U1) < wu;
  const bool atV0 = std::fabs(v - p.V0) < wv, atV1 = std::fabs(v - p.V1) < wv;
  int32_t corner = 0;
  if (atU0 && atV0) corner = 1;
  else if (atU1 && atV0) corner = 2;
  else if (atU0 && atV1) corner = 3;
  else if (atU1 && atV1) corner = 4;
  if (corner == 0) return 0;
  static constexpr int32_t kSides[5][2] = {{0, 0}, {1, 3}, {2, 3}, {1, 4}, {2, 4}};
  if (side != kSides[corner][0] && side != kSides[corner][1]) return -1;
  const double z = nhGetUnderflowTol();
  const double lu = std::sqrt(Dot(Su, Su)), lv = std::sqrt(Dot(Sv, Sv));
  if (lu < z || lv < z) return 0;
  double n[3];
  Cross(Su, Sv, n);
  // Only where the two tangents run nearly parallel does the corner matter.
  if (std::sqrt(Dot(n, n)) / (lu * lv) > 0.25) return 0;
  return corner;
}

/// One side's foot by the given side projection (ap_cvprp1 or apc_cvprp1).
template <class Surface, class SideProjection>
int OnBoundary(const char* name, const char* callee, Surface* surface, const double P[3],
               const Patch& p, const Search& s, SideProjection project, Search* out) {
  static constexpr int32_t kSides[5][2] = {{0, 0}, {1, 3}, {2, 3}, {1, 4}, {2, 4}};
  const int32_t corner = st_CheckCorner(p, s.u, s.v, s.Su, s.Sv, s.side);
  if (corner < 0) {
    erPush("st_SearchNearestPointOnBoundaryCurve", 22, "internal error");
    return erPushCode(name, 22, "err in st_CheckCorner()");
  }
  const double su = std::clamp(s.u, p.U0, p.U1), sv = std::clamp(s.v, p.V0, p.V1);
  auto run = [&](int32_t side, Search* r) {
    r->side = side;
    return project(P, surface, side, p.U0, p.U1, p.V0, p.V1, su, sv, r->S, &r->u, &r->v, &r->dist);
  };
  if (corner == 0) {
    if (run(s.side, out) != 0) return erPushCode(name, 23, callee);
    return 0;
  }
  Search a, b;
  if (run(kSides[corner][0], &a) != 0) return erPushCode(name, 24, callee);
  if (run(kSides[corner][1], &b) != 0) return erPushCode(name, 25, callee);
  *out = a.dist < b.dist ? a : b;
  return 0;
}

template <class Surface, class SideProjection>
int PatchProjection(const char* name, const char* boundaryName, const char* callee,
                    Surface* surface, const double P[3], int32_t i, int32_t j, double u0,
                    double v0, SideProjection project, double foot[3], double* u, double* v,
                    double* dist, int32_t* sideOut) {
  if (surface == nullptr || P == nullptr) return erPushCode(name, 1, "illegal inputs ( srfp == NULL )");
  const double pt = nhGetParamTol();
  const int32_t nu = surface->uord + surface->ucpnt, nv = surface->vord + surface->vcpnt;
  auto normalised = [pt](const double* k, int32_t n) {
    return std::fabs(k[0]) <= pt && std::fabs(k[n - 1] - 1.0) <= pt;
  };
  if (!normalised(surface->uknot, nu)) return erPushCode(name, 2, "surface not normalized");
  if (!normalised(surface->vknot, nv)) return erPushCode(name, 3, "surface not normalized");
  // The span indices come from the caller and index the knot vectors.
  if (i < 0 || i + 1 >= nu || j < 0 || j + 1 >= nv) {
    return erPushCode(name, 4, "illegal segment request");
  }
  const Patch p{surface->uknot[i], surface->uknot[i + 1], surface->vknot[j], surface->vknot[j + 1]};
  Search answer;
  for (int attempt = 0; attempt < 2; ++attempt) {
    Search s;
    if (st_SearchNearestPointAsFootOfParpendicular(surface, P, p, u0, v0, &s) != 0) {
      return erPushCode(name, 6, "err in st_SearchNearestPointAsFootOfParpendicular()");
    }
    if (s.found) {
      answer = s;
      answer.side = 0;
      break;
    }
    if (s.left) {
      if (OnBoundary(boundaryName, callee, surface, P, p, s, project, &answer) != 0) {
        return erPushCode(name, 22, (std::string("err in ") + boundaryName + "()").c_str());
      }
      break;
    }
    if (attempt == 1) return erPushCode(name, 7, "can not converted ??");
    if (nfPchStPt(surface, P, i, j, nullptr, &u0, &v0, nullptr) != 0) {
      return erPushCode(name, 51, "err in nfStatPt()");
    }
  }
  if (foot != nullptr) std::copy(answer.S, answer.S + 3, foot);
  if (u != nullptr) *u = answer.u;
  if (v != nullptr) *v = answer.v;
  if (dist != nullptr) *dist = answer.dist;
  if (sideOut != nullptr) *sideOut = answer.side;
  return 0;
}

}  // namespace nf_PatchProjection_cpp

int nfSfPchPrp(NF_SURFACE* surface, const double P[3], int32_t i, int32_t j, double u0, double v0,
               double foot[3], double* u, double* v, double* dist, int32_t* side) {
  return nf_PatchProjection_cpp::PatchProjection("nfSfPchPrp", "st_SearchNearestPointOnBoundaryCurve",
                                                 "err in ap_cvprp1()", surface, P, i, j, u0, v0,
                                                 ap_cvprp1, foot, u, v, dist, side);
}

int nfcSfPchPrp(const NF_SURFACE* surface, const double P[3], int32_t i, int32_t j, double u0,
                double v0, double foot[3], double* u, double* v, double* dist, int32_t* side) {
  return nf_PatchProjection_cpp::PatchProjection(
      "nfcSfPchPrp", "stc_SearchNearestPointOnBoundaryCurve", "err in apc_cvprp1()", surface, P, i,
      j, u0, v0, apc_cvprp1, foot, u, v, dist, side);
}
