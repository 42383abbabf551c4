#include "geometry_core/ap_RationalCheck.h"

#include <cmath>
#include <cstddef>
#include <memory>

#include "geometry_core/ac_CurvePoint.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_IsoBasis.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_CurveCoord.h"

namespace ap_RationalCheck_cpp {


/// The failure codes and messages that differ between the two analytic checks.
struct Kind {
  const char* name;
  int32_t sweepFlag;  // flag of the direction the rotation or sweep runs in
  int generalCode;
  const char* generalText;
};

/// *flag := the rational flag of the iso curve at the start of the fixed
/// direction (dirflg as nfNbsUvv). 0, or isoCode / isoCode + 1 pushed.
int IsoCurveFlag(const double tol[2], const Kind& kind, NF_SURFACE* s, int32_t dirflg, int isoCode,
                 int32_t* flag) {
  const double u0 = s->uknot[s->uord - 1];
  const double v0 = s->vknot[s->vord - 1];
  NW_CURVE* raw = nullptr;
  if (nfNbsUvv(tol, dirflg, u0, v0, s, &raw) != 0) {
    return erPushCode(kind.name, isoCode, "Erro in nfNbsUvv().");
  }
  const NwCurvePtr iso(raw);
  if (ap_CheckRatCrv(tol[1], iso.get(), flag) != 0) {
    return erPushCode(kind.name, isoCode + 1, "Error in ap_CheckRatCrv().");
  }
  return 0;
}

/// The common walk of the revolution and tabulated-cylinder checks.
int CheckByRotation(const double tol[2], const Kind& kind, NF_SURFACE* s, int32_t* uflag,
                    int32_t* vflag) {
  if (s == nullptr || tol == nullptr) return erPushCode(kind.name, 1, "No input NURBS surface ?");
  if (uflag == nullptr || vflag == nullptr) return erPushCode(kind.name, 2, "NULL pointer for output.");
  int32_t u = 0;
  int32_t v = 0;
  switch (s->rotparam) {
    case -1:
      if (ap_CheckRatGeneral(tol[1], s, &u) != 0) {
        return erPushCode(kind.name, kind.generalCode, kind.generalText);
      }
      v = u;
      break;
    case 0:
      u = kind.sweepFlag;
      if (const int rc = IsoCurveFlag(tol, kind, s, 1, 3, &v); rc != 0) return rc;
      break;
    case 1:
      v = kind.sweepFlag;
      if (const int rc = IsoCurveFlag(tol, kind, s, 2, 5, &u); rc != 0) return rc;
      break;
    default:
      return erPushCode(kind.name, 7, "Rotation flag is illegal.");
  }
  *uflag = u;
  *vflag = v;
  return 0;
}

/// The sample values 0.1·lo + 0.9·hi, the middle and 0.9·lo + 0.1·hi.
void Spread(double lo, double hi, double out[3]) {
  out[0] = 0.1 * lo + 0.9 * hi;
  out[1] = 0.5 * lo + 0.5 * hi;
  out[2] = 0.9 * lo + 0.1 * hi;
}

/// Whether x lies on a pole of a direction with pole flag f over [lo, hi].
bool OnPole(int32_t f, double x, double lo, double hi, double tol) {
  const bool atStart = (f == 1 || f == 3) && x - lo < tol;
  const bool atEnd = (f == 2 || f == 3) && hi - x < tol;
  return atStart || atEnd;
}

}  // namespace ap_RationalCheck_cpp

int ap_CheckRatCrv(double tol, const NW_CURVE* curve, int32_t* flag) {
  using namespace ap_RationalCheck_cpp;
  constexpr const char* kName = "ap_CheckRatCrv";
  if (curve == nullptr) return erPushCode(kName, 1, "No input NURBS curve ?");
  if (flag == nullptr) return erPushCode(kName, 2, "NULL pointer for output.");
  int32_t rational = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(curve->ncpnt) && rational == 0; ++i) {
    if (std::fabs(ac_CurvePoint_h::Component(curve, i, 3) - 1.0) > tol) rational = 1;
  }
  *flag = rational;
  return 0;
}

int ap_CheckRatGeneral(double tol, const NF_SURFACE* surface, int32_t* flag) {
  using namespace ap_RationalCheck_cpp;
  constexpr const char* kName = "ap_CheckRatGeneral";
  if (surface == nullptr) return erPushCode(kName, 1, "No input NURBS surface ?");
  if (flag == nullptr) return erPushCode(kName, 2, "NULL pointer for output");
  const std::size_t n =
      static_cast<std::size_t>(surface->ucpnt) * static_cast<std::size_t>(surface->vcpnt);
  int32_t rational = 0;
  for (std::size_t i = 0; i < n && rational == 0; ++i) {
    if (std::fabs(surface->cpnt[i * 4 + 3] - 1.0) > tol) rational = 1;
  }
  *flag = rational;
  return 0;
}

int ap_CheckRatRvl(const double tol[2], NF_SURFACE* surface, int32_t* uflag, int32_t* vflag) {
  using namespace ap_RationalCheck_cpp;
  // The circles of a revolution are rational.
  const Kind kind{"ap_CheckRatRvl", 1, 11, "Error in ap_CheckRatGeneral()"};
  return CheckByRotation(tol, kind, surface, uflag, vflag);
}

int ap_CheckRatTcl(const double tol[2], NF_SURFACE* surface, int32_t* uflag, int32_t* vflag) {
  using namespace ap_RationalCheck_cpp;
  // The sweep of a tabulated cylinder is a straight line.
  const Kind kind{"ap_CheckRatTcl", 0, 8, "Error in ap_CheckRatGeneral()."};
  return CheckByRotation(tol, kind, surface, uflag, vflag);
}

int ap_CheckPntOnPole(const NF_SURFACE* surface, double u, double v, int32_t* count,
                      double us[3], double vs[3]) {
  using namespace ap_RationalCheck_cpp;
  constexpr const char* kName = "ap_CheckPntOnPole";
  if (count == nullptr) return erPushCode(kName, 1, "illegal inputs ( on_seamp == NULL )");
  *count = 0;
  if (surface == nullptr || us == nullptr || vs == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( srfp == NULL )");
  }
  const double tol = nhGetParamTol();
  const double u0 = surface->uknot[surface->uord - 1];
  const double u1 = surface->uknot[surface->ucpnt];
  const double v0 = surface->vknot[surface->vord - 1];
  const double v1 = surface->vknot[surface->vcpnt];
  if (OnPole(surface->upolflg, u, u0, u1, tol)) {
    us[0] = us[1] = us[2] = u;
    Spread(v0, v1, vs);
  } else if (OnPole(surface->vpolflg, v, v0, v1, tol)) {
    Spread(u0, u1, us);
    vs[0] = vs[1] = vs[2] = v;
  } else {
    return 0;
  }
  *count = 3;
  return 0;
}
