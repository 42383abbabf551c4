// Questions about the four boundaries of a NURBS surface: its pole points,
// whether a point leaves it across a side, and which boundary a curve lies on.
#include "gr_geometry/gr_mcchkbnd.h"

#include <algorithm>
#include <cmath>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/ac_SurfaceCache.h"
#include "geometry_core/bf_Vec3.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nf_TolerancePair.h"
#include "geometry_core/nw_CurveBox.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_LocalProjection.h"
#include "geometry_core/nw_PointProjection.h"
#include "geometry_core/nw_WholeCurve.h"
#include "gr_geometry/gr_CalculateCurveLengthByPassPoints.h"
#include "gr_geometry/gr_CheckNbcOpnCls.h"
#include "gr_geometry/gr_CheckNbcOpnClsForDiv.h"
#include "gr_geometry/gr_CheckNbfOpnCls.h"
#include "gr_geometry/gr_CheckNbfOpnClsForDiv.h"
#include "gr_geometry/gr_CheckNbfOpnClsKeepPeriodic.h"
#include "gr_geometry/gr_CheckNbfPole.h"
#include "gr_geometry/gr_GetNbcKnots.h"
#include "gr_geometry/gr_Log.h"
#include "gr_geometry/gr_ReSetKnot.h"
#include "gr_geometry/gr_ThinEntries.h"
#include "gr_geometry/gr_WorkMemory.h"
#include "gr_geometry/gr_mkcrectp.h"

namespace gr_mcchkbnd_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_mcchkbnd";

bool IsSelector(int32_t lPole) { return lPole >= -1 && lPole <= 3; }
bool IsClosed(int32_t lClosed) { return lClosed == 1 || lClosed == 2; }
}  // namespace gr_mcchkbnd_cpp

int gr_GetSurfaceDegenPoints2(const KgrSettingContext* /*pzCtx*/, const double* pdTol, double /*dTolIdx0*/,
                              double /*dTolIdx3*/, NF_SURFACE* pzSurf, int32_t lPoleU, int32_t lPoleV,
                              int32_t /*bNoStorePole*/, int32_t* plCount, int32_t aiCode[4], double adPoint[4][3]) {
  using namespace gr_mcchkbnd_cpp;
  constexpr const char* kName = "gr_GetSurfaceDegenPoints2";
  *plCount = 0;
  if (!IsSelector(lPoleU) || !IsSelector(lPoleV)) {
    grLog(kName, 1, "Bad value in DegenV", kSrc, __LINE__);
    return 1;
  }
  int32_t nCptU = 0, nCptV = 0;
  if (const int rc = ac_GetNbfNumCpt(pzSurf, 0, &nCptU); rc != 0) {
    grLog(kName, rc, "ac_GetNbfNumCpt", kSrc, __LINE__);
    return rc;
  }
  if (const int rc = ac_GetNbfNumCpt(pzSurf, 1, &nCptV); rc != 0) {
    grLog(kName, rc, "ac_GetNbfNumCpt", kSrc, __LINE__);
    return rc;
  }
  // The stricter closed-for-division test (full turns of surfaces of
  // revolution, boundaries that overlap themselves) is not in this kernel yet:
  // the surface's own closed flags decide the seam codes.
  int32_t lClosedU = -1, lClosedV = -1;
  if (const int rc = gr_CheckNbfOpnCls(pdTol, pdTol[2], pzSurf, &lClosedU, &lClosedV); rc != 0) {
    grLogAndFlush(kName, rc, "gr_CheckNbfOpnClsForDiv", kSrc, __LINE__);
    lClosedU = lClosedV = -1;
  }
  struct Pole {
    bool bTaken;
    int32_t iu, iv, lCode;
  };
  const Pole azPole[4] = {
      {lPoleU == 1 || lPoleU == 3, 0, 0, IsClosed(lClosedU) ? 6 : 13},
      {lPoleU == 2 || lPoleU == 3, nCptU - 1, 0, IsClosed(lClosedU) ? 6 : 14},
      {lPoleV == 1 || lPoleV == 3, 0, 0, IsClosed(lClosedV) ? 5 : 11},
      {lPoleV == 2 || lPoleV == 3, 0, nCptV - 1, IsClosed(lClosedV) ? 5 : 12},
  };
  for (const Pole& zPole : azPole) {
    if (!zPole.bTaken) continue;
    if (const int rc = ac_GetNbfCptOrd(pdTol[1], pzSurf, zPole.iu, zPole.iv, adPoint[*plCount]); rc != 0) {
      grLog(kName, rc, "ac_GetNbfCptOrd", kSrc, __LINE__);
      return rc;
    }
    aiCode[*plCount] = zPole.lCode;
    ++*plCount;
  }
  return 0;
}

int gr_GetSurfaceDegenPoints(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0, double dTolIdx3,
                             NF_SURFACE* pzSurf, int32_t lPoleU, int32_t lPoleV, int32_t* plCount, int32_t aiCode[4],
                             double adPoint[4][3]) {
  return gr_GetSurfaceDegenPoints2(pzCtx, pdTol, dTolIdx0, dTolIdx3, pzSurf, lPoleU, lPoleV, 0, plCount, aiCode,
                                   adPoint);
}

namespace gr_mcchkbnd_cpp {
using bf_Vec3_h::Dot;
using bf_Vec3_h::Cross;
double Dist(const double a[3], const double b[3]) {
  const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
  return std::sqrt(Dot(d, d));
}

int Fail(const char* acName, int iCode, const char* acMsg, int iLine) {
  grLog(acName, iCode, acMsg, kSrc, iLine);
  return iCode;
}

/// Side ("fBnd": 1 v start, 2 v end, 3 u start, 4 u end) of core boundary lBnd
/// (1 u start, 2 u end, 3 v start, 4 v end).
int32_t SideOfBoundary(int32_t lBnd) { return lBnd <= 2 ? lBnd + 2 : lBnd - 2; }

/// Surface parameters of the point at boundary parameter dT on side fBnd.
void SidePoint(int32_t fBnd, double dT, const double adRange[4], double* pdU, double* pdV) {
  switch (fBnd) {
    case 1: *pdU = dT; *pdV = adRange[2]; break;
    case 2: *pdU = dT; *pdV = adRange[3]; break;
    case 3: *pdU = adRange[0]; *pdV = dT; break;
    default: *pdU = adRange[1]; *pdV = dT; break;
  }
}


/// Frees a ts_calloc block on every exit.
struct WorkBlock {
  double* pd = nullptr;
  WorkBlock() = default;
  WorkBlock(const WorkBlock&) = delete;
  WorkBlock& operator=(const WorkBlock&) = delete;
  ~WorkBlock() { ts_free(&pd); }
};

/// The tolerances and surface every curve-on-boundary step shares.
struct BoundaryJob {
  const KgrSettingContext* pzCtx;
  const double* pdTol;
  double dTolIdx0, dTolIdx3;
  double dTol, dMaxTol;
  NF_SURFACE* pzSurf;
  int32_t bNoStorePole;
  int32_t fBnd;
  NW_CURVE* pzBnd;
};

/// Whether a boundary curve has collapsed to a point; a curve the core cannot
/// judge counts as a real boundary and is left to the projections.
bool IsDegenerateCurve(const NW_CURVE* pzCurve) {
  int32_t lDegn = 0;
  if (nwCvDegn(pzCurve, &lDegn) != 0) {
    erClear();
    return false;
  }
  return lDegn != 0;
}

bool InBox(const double adPnt[3], const double adMin[3], const double adMax[3], double dTol) {
  for (int k = 0; k < 3; ++k)
    if (adPnt[k] < adMin[k] - dTol || adPnt[k] > adMax[k] + dTol) return false;
  return true;
}

/// *pbOn := 1 when adPnt, at distance dDist from its foot adFoot at boundary
/// parameter dT, lies on the side opposite to the job's side (the surface is
/// narrower than dTol there). Status: 0; 1 bad side; 11, 12 evaluation; 21
/// pole flags; 22 pole points.
int st_CheckPointOnOppositeBoundary(const BoundaryJob& zJob, const double adPnt[3], const double adFoot[3], double dT,
                                    double dDist, int32_t* pbOn) {
  constexpr const char* kName = "st_CheckPointOnOppositeBoundary";
  *pbOn = 0;
  if (zJob.fBnd < 1 || zJob.fBnd > 4) return Fail(kName, 1, "Illegal value for fBnd", __LINE__);
  if (dDist < zJob.pdTol[0]) return 0;
  double adRange[4];
  if (gr_GetSurfParamRange(zJob.pzSurf, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
    return Fail(kName, 11, "gr_GetSurfParamRange", __LINE__);
  const bool bAlongU = zJob.fBnd <= 2;
  const double dMu = bAlongU ? dT : 0.5 * (adRange[0] + adRange[1]);
  const double dMv = bAlongU ? 0.5 * (adRange[2] + adRange[3]) : dT;
  static constexpr int32_t kOpposite[5] = {0, 2, 1, 4, 3};
  double dOu = 0.0, dOv = 0.0;
  SidePoint(kOpposite[zJob.fBnd], dT, adRange, &dOu, &dOv);
  double adMid[3], adOpp[3];
  if (gr_sfvect(zJob.pdTol, 0, dMu, dMv, zJob.pzSurf, adMid, nullptr, nullptr) != 0)
    return Fail(kName, 11, "gr_sfvect", __LINE__);
  if (gr_sfvect(zJob.pdTol, 0, dOu, dOv, zJob.pzSurf, adOpp, nullptr, nullptr) != 0)
    return Fail(kName, 12, "gr_sfvect", __LINE__);
  if (Dist(adFoot, adMid) + Dist(adMid, adOpp) > zJob.dTol) return 0;
  int32_t lPoleU = 0, lPoleV = 0;
  if (gr_CheckNbfPole2(zJob.pdTol, zJob.pzSurf, zJob.bNoStorePole, &lPoleU, &lPoleV) != 0)
    return Fail(kName, 21, "gr_CheckNbfPole2", __LINE__);
  int32_t lCount = 0;
  int32_t aiCode[4];
  double adPole[4][3];
  if (gr_GetSurfaceDegenPoints2(zJob.pzCtx, zJob.pdTol, zJob.dTolIdx0, zJob.dTolIdx3, zJob.pzSurf, lPoleU, lPoleV,
                                zJob.bNoStorePole, &lCount, aiCode, adPole) != 0)
    return Fail(kName, 22, "gr_GetSurfaceDegenPoints2", __LINE__);
  for (int32_t i = 0; i < lCount; ++i)
    if (Dist(adPnt, adPole[i]) <= zJob.dTol) return 0;
  if (zJob.pdTol[1] <= dDist && Dist(adPnt, adOpp) <= 0.25 * dDist) *pbOn = 1;
  return 0;
}

/// One terminal of the curve against the boundary curve: *pbOn, its foot, the
/// foot's parameter, distance and end flag. Status: 0; 10·c + 3 projection,
/// 10·c + 1 gr_CheckPntOutOfBnd, 10·c + 5 the opposite-boundary test.
struct TerminalFoot {
  double adFoot[3] = {0.0, 0.0, 0.0};
  double dParam = 0.0;
  double dDist = 0.0;
  int32_t lEnd = 0;
};

int CheckTerminal(const BoundaryJob& zJob, const double adPnt[3], TerminalFoot* pzFoot, int32_t* pbOn) {
  *pbOn = 0;
  if (const int c = nwCvPrp0(zJob.pzBnd, adPnt, pzFoot->adFoot, &pzFoot->dParam, &pzFoot->dDist, &pzFoot->lEnd);
      c != 0)
    return 10 * c + 3;
  if (pzFoot->dDist > zJob.dTol) {
    if (pzFoot->dDist >= zJob.dMaxTol) return 0;
    int32_t bOut = 0;
    if (const int c = gr_CheckPntOutOfBnd(zJob.pzCtx, zJob.pdTol, zJob.dTolIdx0, zJob.dTolIdx3, zJob.dTol, adPnt,
                                          pzFoot->adFoot, pzFoot->dParam, zJob.fBnd, zJob.pzSurf, &bOut, nullptr);
        c != 0 && c != 4)
      return 10 * c + 1;
    if (bOut == 0) return 0;
  }
  int32_t bOpposite = 0;
  if (const int c = st_CheckPointOnOppositeBoundary(zJob, adPnt, pzFoot->adFoot, pzFoot->dParam, pzFoot->dDist,
                                                    &bOpposite);
      c != 0)
    return 10 * c + 5;
  *pbOn = bOpposite == 0 ? 1 : 0;
  return 0;
}

/// Terminal test: *plOn 0 not on, 1 on, 2 on and reaching both ends of the
/// boundary; *pdStartParam the start terminal's boundary parameter, *pdMax the
/// larger terminal distance. Status: 0; 12 box; c + 10·k per terminal (see
/// CheckTerminal, 10 for the start, 20 for the end).
int st_CheckIntPointAndCrv(const BoundaryJob& zJob, const double adStart[3], const double adEnd[3],
                           const double adBndStart[3], const double adBndEnd[3], int32_t* plOn,
                           double* pdStartParam, double* pdMax) {
  *plOn = 0;
  if (ac_PrepareNbcPolynomial(zJob.pzBnd) != 0)
    grLogAndFlush("CheckTerminalPoint", 0, "ac_PrepareNbcPolynomial", kSrc, __LINE__);
  const double dBoxTol = std::max(zJob.dTol, zJob.dMaxTol);
  const double adPair[2] = {zJob.pdTol[0], zJob.pdTol[1]};
  double adMin[3], adMax[3];
  if (nwBoxNbs2(adPair, zJob.pzBnd, 3, adMin, adMax) != 0) {
    grLog("CheckTerminalPoint", 1, "nwBoxNbs2", kSrc, __LINE__);
    return 12;
  }
  if (!InBox(adStart, adMin, adMax, dBoxTol) || !InBox(adEnd, adMin, adMax, dBoxTol)) return 0;
  // The oriented-box filter (vmOBBNbc, vmOBBPntInt) is not in this kernel yet;
  // the projections below decide alone.
  TerminalFoot zStart, zEnd;
  int32_t bOn = 0;
  if (const int c = CheckTerminal(zJob, adStart, &zStart, &bOn); c != 0) return c;
  if (bOn == 0) return 0;
  if (const int c = CheckTerminal(zJob, adEnd, &zEnd, &bOn); c != 0) return c;
  if (bOn == 0) return 0;
  *pdStartParam = zStart.dParam;
  *pdMax = std::max(zStart.dDist, zEnd.dDist);
  *plOn = 1;
  const bool bEndPastMiddle = zEnd.dParam > 0.5;
  const double* const pdNear = bEndPastMiddle ? adBndStart : adBndEnd;
  const double* const pdFar = bEndPastMiddle ? adBndEnd : adBndStart;
  const int32_t lNearEnd = bEndPastMiddle ? 1 : 2;
  const bool bStartAtNear = zStart.lEnd == lNearEnd || Dist(zStart.adFoot, pdNear) <= zJob.dTol;
  const bool bEndAtFar =
      (zEnd.lEnd != 0 && zEnd.lEnd != zStart.lEnd) || Dist(zEnd.adFoot, pdFar) <= zJob.dTol;
  if (bStartAtNear && bEndAtFar) *plOn = 2;
  return 0;
}

/// Samples the curve strictly inside its range (lPerSpan per knot span, one
/// fewer in the last) against the boundary: *pbOn 1 when every sample is on
/// it; *pdMax grows to the largest sample distance. Status: 0; 100·c + k, k = 2
/// evaluation, 3 local projection, 4 global projection, 5 gr_CheckPntOutOfBnd.
int CheckCurveOnBnd(const BoundaryJob& zJob, const NW_CURVE* pzCurve, int32_t lNumKnot, const double* pdKnot,
                    int32_t lPerSpan, double dStartParam, int32_t* pbOn, double* pdMax) {
  *pbOn = 0;
  const double adPair[2] = {zJob.pdTol[0], zJob.pdTol[1]};
  double dPrev = dStartParam;
  // Whether the surface folds back on itself near its boundaries
  // (gr_PredictSelfIntSurfFromBoundary) is not in this kernel yet: a sample
  // beyond the boundary is taken as off the surface, without the second look
  // at the surface itself.
  for (int32_t i = 0; i + 1 < lNumKnot; ++i) {
    const double dSpan = pdKnot[i + 1] - pdKnot[i];
    const int32_t nLast = i + 2 == lNumKnot ? lPerSpan - 1 : lPerSpan;
    for (int32_t j = 1; j <= nLast; ++j) {
      const double t = pdKnot[i] + j * dSpan / lPerSpan;
      double adPnt[3];
      if (const int c = nwCvVect(pzCurve, t, 0, adPnt, nullptr); c != 0) return 100 * c + 2;
      double adFoot[3], dParam = 0.0, dDist = 0.0;
      int32_t lEnd = 0;
      if (const int c = nwCvPrp1(zJob.pzBnd, adPnt, dPrev, adFoot, &dParam, &dDist, &lEnd); c != 0)
        return 100 * c + 3;
      if (dDist > zJob.dTol) {
        if (const int c = nwCvPrp0WithTol(adPair, std::min(zJob.dTol, zJob.dMaxTol), zJob.pzBnd, adPnt, adFoot,
                                          &dParam, &dDist, &lEnd);
            c != 0)
          return 100 * c + 4;
      }
      if (dDist > zJob.dTol) {
        if (dDist >= zJob.dMaxTol) return 0;
        int32_t bOut = 0;
        if (const int c = gr_CheckPntOutOfBnd(zJob.pzCtx, zJob.pdTol, zJob.dTolIdx0, zJob.dTolIdx3, zJob.dTol,
                                              adPnt, adFoot, dParam, zJob.fBnd, zJob.pzSurf, &bOut, nullptr);
            c != 0 && c != 4)
          return 100 * c + 5;
        if (bOut == 0) return 0;
      }
      *pdMax = std::max(*pdMax, dDist);
      dPrev = dParam;
    }
  }
  *pbOn = 1;
  return 0;
}

/// For a curve reaching both ends of a closed boundary: *plOn drops from 2 to
/// 0 unless the boundary's middle point lies on the curve too. Status: 0; 11,
/// 12 the closed tests; 22, 23 the range; 24 evaluation; 25 projection.
int st_CheckMidPointOfClosedBoundary(const BoundaryJob& zJob, const NW_CURVE* pzCurve, int32_t* plOn) {
  constexpr const char* kName = "st_CheckMidPointOfClosedBoundary";
  int32_t lClosed = 0;
  if (gr_CheckNbcOpnCls(zJob.pdTol, zJob.dTol, zJob.pzBnd, &lClosed) != 0)
    return Fail(kName, 11, "gr_CheckNbcOpnCls", __LINE__);
  if (lClosed != 1 && lClosed != 2) {
    if (gr_CheckNbcOpnClsForDiv(zJob.pzCtx, zJob.pdTol, zJob.dTol, zJob.pzBnd, &lClosed) != 0)
      return Fail(kName, 12, "gr_CheckNbcOpnClsForDiv", __LINE__);
    if (lClosed != 1 && lClosed != 2) return 0;
  }
  if (ac_PrepareNbcPolynomial(zJob.pzBnd) != 0)
    grLogAndFlush(kName, 0, "ac_PrepareNbcPolynomial", kSrc, __LINE__);
  double dStart = 0.0, dEnd = 0.0;
  if (ac_GetNbcStartParam(zJob.pzBnd, &dStart) != 0) return Fail(kName, 22, "ac_GetNbcStartParam", __LINE__);
  if (ac_GetNbcEndParam(zJob.pzBnd, &dEnd) != 0) return Fail(kName, 23, "ac_GetNbcEndParam", __LINE__);
  double adMid[3];
  if (gr_gtptvc(zJob.pdTol, 0, 0.5 * (dStart + dEnd), zJob.pzBnd, adMid, nullptr, nullptr) != 0)
    return Fail(kName, 24, "gr_gtptvc", __LINE__);
  const double adPair[2] = {zJob.pdTol[0], zJob.pdTol[1]};
  double adFoot[3], dParam = 0.0, dDist = 0.0;
  int32_t lEnd = 0;
  if (nwCvPrp0WithTol(adPair, std::max(zJob.dTol, zJob.dMaxTol), pzCurve, adMid, adFoot, &dParam, &dDist, &lEnd) !=
      0)
    return Fail(kName, 25, "nwCvPrp0WithTol", __LINE__);
  if (dDist > zJob.dTol && dDist > zJob.dMaxTol) *plOn = 0;
  return 0;
}

/// The pole flags of boundaries 1 to 4 and the working distance tolerance: a
/// closed boundary of a closed surface shorter than ten times dTol lowers it to
/// a tenth of its length, never below a tenth of the fitting tolerance.
/// Status: 0; 1 pole test; 10 closed flags; 20 boundary curve; 21 its closed
/// flag; 30 its length.
int st_CheckSurfaceBoundary(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0, double dTolIdx3,
                            double dTol, NF_SURFACE* pzSurf, int32_t bNoStorePole, int32_t abPole[4],
                            double* pdWorkTol) {
  constexpr const char* kName = "st_CheckSurfaceBoundary";
  *pdWorkTol = dTol;
  if (gr_mkCkDgNf(pdTol, pzSurf, &abPole[0], &abPole[1], &abPole[2], &abPole[3]) != 0)
    return Fail(kName, 1, "gr_mkCkDgNf", __LINE__);
  int32_t lClsU = 0, lClsV = 0;
  if (gr_CheckNbfOpnClsForDiv_opt(pzCtx, pdTol, dTolIdx0, dTolIdx3, pzSurf, bNoStorePole, &lClsU, &lClsV) != 0)
    return Fail(kName, 10, "gr_CheckNbfOpnClsForDiv_opt", __LINE__);
  if (!IsClosed(lClsU) && !IsClosed(lClsV)) return 0;
  const double dFloor = 0.1 * pdTol[2];
  for (int32_t lBnd = 1; lBnd <= 4; ++lBnd) {
    if (abPole[lBnd - 1] != 0) continue;
    NW_CURVE* pzBnd = nullptr;
    if (ac_GetNbfBndCrv(pzSurf, lBnd, &pzBnd) != 0) return Fail(kName, 20, "ac_GetNbfBndCrv", __LINE__);
    if (IsDegenerateCurve(pzBnd)) continue;
    int32_t lClosed = 0;
    if (gr_CheckNbcOpnCls(pdTol, pdTol[0], pzBnd, &lClosed) != 0) return Fail(kName, 21, "gr_CheckNbcOpnCls", __LINE__);
    if (!IsClosed(lClosed)) continue;
    double dLength = 0.0;
    if (gr_CalculateCurveLengthByPassPoints(pdTol, pzBnd, &dLength) != 0)
      return Fail(kName, 30, "gr_CalculateCurveLengthByPassPoints", __LINE__);
    *pdWorkTol = std::min(*pdWorkTol, 0.1 * dLength);
    if (*pdWorkTol < dFloor) {
      *pdWorkTol = dFloor;
      break;
    }
  }
  return 0;
}
}  // namespace gr_mcchkbnd_cpp

int gr_GetOutGoingVector(const double* pdTol, NF_SURFACE* pzSurf, int32_t fBnd, double dT, double adVec[3],
                         double adTan[3]) {
  using namespace gr_mcchkbnd_cpp;
  constexpr const char* kName = "gr_GetOutGoingVector";
  if (pdTol == nullptr || pzSurf == nullptr || adVec == nullptr || adTan == nullptr)
    return Fail(kName, 1, "NULL pointer", __LINE__);
  if (fBnd < 1 || fBnd > 4) return Fail(kName, 2, "value of fBnd is illegal", __LINE__);
  double adRange[4];
  if (gr_GetSurfParamRange(pzSurf, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
    return Fail(kName, 11, "gr_GetSurfParamRange", __LINE__);
  double dU = 0.0, dV = 0.0;
  SidePoint(fBnd, dT, adRange, &dU, &dV);
  int32_t lPoleU = 0, lPoleV = 0;
  if (ac_GetNbfPoleFlag(pzSurf, 0, &lPoleU) != 0) return Fail(kName, 31, "ac_GetNbfPoleFlag", __LINE__);
  if (ac_GetNbfPoleFlag(pzSurf, 1, &lPoleV) != 0) return Fail(kName, 32, "ac_GetNbfPoleFlag", __LINE__);
  // Flags -1 (not yet decided) mark no pole.
  const auto HasPole = [](int32_t lFlag, int32_t lEnd) { return lFlag >= 1 && lFlag <= 3 && (lFlag & lEnd) != 0; };
  const double dNear = pdTol[1];
  if (HasPole(lPoleU, 1) && std::fabs(dU - adRange[0]) <= dNear) return -11;
  if (HasPole(lPoleU, 2) && std::fabs(dU - adRange[1]) <= dNear) return -12;
  if (HasPole(lPoleV, 1) && std::fabs(dV - adRange[2]) <= dNear) return -13;
  if (HasPole(lPoleV, 2) && std::fabs(dV - adRange[3]) <= dNear) return -14;
  double adPnt[3], adSu[3], adSv[3];
  if (nfSfVect(pzSurf, dU, dV, 3, adPnt, adSu, adSv) != 0) return Fail(kName, 21, "nfSfVect", __LINE__);
  if (bfVecNrm(pdTol[1], adSu, adSu) < pdTol[1]) return -1;
  if (bfVecNrm(pdTol[1], adSv, adSv) < pdTol[1]) return -2;
  double adN[3];
  Cross(adSu, adSv, adN);
  switch (fBnd) {
    case 1: Cross(adSu, adN, adVec); break;
    case 2: Cross(adN, adSu, adVec); break;
    case 3: Cross(adN, adSv, adVec); break;
    default: Cross(adSv, adN, adVec); break;
  }
  if (bfVecNrm(pdTol[1], adVec, adVec) < pdTol[1]) return -3;
  const double* const pdTan = fBnd <= 2 ? adSu : adSv;
  for (int k = 0; k < 3; ++k) adTan[k] = pdTan[k];
  return 0;
}

int gr_CheckPntOutOfBnd(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0, double dTolIdx3,
                        double dTol, const double adPnt[3], const double adFoot[3], double dT, int32_t fBnd,
                        NF_SURFACE* pzSurf, int32_t* pbFlag, double* pdDist) {
  using namespace gr_mcchkbnd_cpp;
  constexpr const char* kName = "gr_CheckPntOutOfBnd";
  if (pdTol == nullptr || adPnt == nullptr || adFoot == nullptr || pzSurf == nullptr || pbFlag == nullptr)
    return Fail(kName, 1, "NULL pointer", __LINE__);
  *pbFlag = 0;
  int iResult = 0;
  int32_t lClsU = -1, lClsV = -1;
  if (gr_CheckNbfOpnClsKeepPeriodic(pdTol, pdTol[2], pzSurf, &lClsU, &lClsV) != 0)
    return Fail(kName, 3, "gr_CheckNbfOpnClsKeepPeriodic", __LINE__);
  if (gr_CheckNbfOpnClsForDiv_opt(pzCtx, pdTol, dTolIdx0, dTolIdx3, pzSurf, 0, &lClsU, &lClsV) != 0) {
    grLog(kName, 4, "gr_CheckNbfOpnClsForDiv", kSrc, __LINE__);
    iResult = 4;
  }
  // A side of a closed direction is a seam, not a boundary: nothing lies beyond it.
  if (IsClosed(fBnd <= 2 ? lClsV : lClsU)) return iResult;
  double adOut[3], adTan[3];
  const int iVec = gr_GetOutGoingVector(pdTol, pzSurf, fBnd, dT, adOut, adTan);
  if (iVec > 0) return Fail(kName, 11, "gr_GetOutGoingVector", __LINE__);
  if (iVec < 0) return iResult;
  const double adD[3] = {adPnt[0] - adFoot[0], adPnt[1] - adFoot[1], adPnt[2] - adFoot[2]};
  const double r = Dot(adD, adOut);
  const double s = Dot(adD, adTan);
  if (r > 0.0 || std::sqrt(r * r + s * s) < dTol) *pbFlag = 1;
  if (pdDist != nullptr) *pdDist = r;
  return iResult;
}

int gr_CrvIsOnSrfBoundary2(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0, double dTolIdx3,
                           double dTol, double dMaxTol, const NW_CURVE* pzCurve, int32_t lNumKnot,
                           const double* pdKnot, int32_t lPerSpan, const double* pdCrvStart, const double* pdCrvEnd,
                           NF_SURFACE* pzSurf, int32_t bNoStorePole, int32_t lBnd, const double* pdBndStart,
                           const double* pdBndEnd, int32_t* pbOn, double* pdDist) {
  using namespace gr_mcchkbnd_cpp;
  constexpr const char* kName = "gr_CrvIsOnSrfBoundary2";
  if (pdTol == nullptr || pzCurve == nullptr || pzSurf == nullptr || pbOn == nullptr)
    return Fail(kName, 1, "NULL pointer", __LINE__);
  if (lBnd < 1 || lBnd > 4) return Fail(kName, 2, "illegal value of fBnd", __LINE__);
  *pbOn = 0;
  if (pdDist != nullptr) *pdDist = -1.0;
  NW_CURVE* pzBnd = nullptr;
  if (ac_GetNbfBndCrv(pzSurf, lBnd, &pzBnd) != 0) return Fail(kName, 10, "ac_GetNbfBndCrv", __LINE__);
  if (IsDegenerateCurve(pzBnd)) return 0;

  WorkBlock zKnots;
  if (pdKnot == nullptr) {
    if (gr_GetNbcKnots(pdTol[1], pzCurve, &lNumKnot, &zKnots.pd) != 0)
      return Fail(kName, 11, "gr_GetNbcKnots", __LINE__);
    pdKnot = zKnots.pd;
  }
  if (lPerSpan <= 0) {
    int32_t lOrder = 0;
    if (ac_GetNbcOrder(pzCurve, &lOrder) != 0) return Fail(kName, 12, "ac_GetNbcOrder", __LINE__);
    lPerSpan = 2 * lOrder;
  }
  const double adPair[2] = {pdTol[0], pdTol[1]};
  double adCrv[2][3], adBnd[2][3];
  const NW_CURVE* const apzOwner[2] = {pzCurve, pzBnd};
  const double* const apdGiven[2][2] = {{pdCrvStart, pdCrvEnd}, {pdBndStart, pdBndEnd}};
  double (*const apdOut[2])[3] = {adCrv, adBnd};
  const int aiCode[2][4] = {{13, 14, 15, 16}, {21, 22, 23, 24}};
  for (int c = 0; c < 2; ++c) {
    for (int e = 0; e < 2; ++e) {
      if (apdGiven[c][e] != nullptr) {
        std::copy(apdGiven[c][e], apdGiven[c][e] + 3, apdOut[c][e]);
        continue;
      }
      double dParam = 0.0;
      const int iRead = e == 0 ? ac_GetNbcStartParam(apzOwner[c], &dParam) : ac_GetNbcEndParam(apzOwner[c], &dParam);
      if (iRead != 0)
        return Fail(kName, aiCode[c][2 * e], e == 0 ? "ac_GetNbcStartParam" : "ac_GetNbcEndParam", __LINE__);
      if (nwGtPtVc(adPair, 0, dParam, apzOwner[c], apdOut[c][e], nullptr, nullptr) != 0)
        return Fail(kName, aiCode[c][2 * e + 1], "nwGtPtVc", __LINE__);
    }
  }
  const double dCoinc = pzCtx != nullptr ? pzCtx->dTolCoincOrg2 : 0.0;
  const BoundaryJob zJob{pzCtx,  pdTol, dTolIdx0, dTolIdx3, dTol, dMaxTol > 0.0 ? dMaxTol : std::max(10.0 * dTol, dCoinc),
                         pzSurf, bNoStorePole, SideOfBoundary(lBnd), pzBnd};
  int32_t lOn = 0;
  double dStartParam = 0.0, dMax = -1.0;
  if (st_CheckIntPointAndCrv(zJob, adCrv[0], adCrv[1], adBnd[0], adBnd[1], &lOn, &dStartParam, &dMax) != 0)
    return Fail(kName, 31, "CheckTerminalPoint", __LINE__);
  if (lOn == 0) return 0;
  int32_t bAllOn = 0;
  if (CheckCurveOnBnd(zJob, pzCurve, lNumKnot, pdKnot, lPerSpan, dStartParam, &bAllOn, &dMax) != 0)
    return Fail(kName, 41, "CheckCurveOnBnd", __LINE__);
  if (bAllOn == 0) return 0;
  if (lOn == 2 && st_CheckMidPointOfClosedBoundary(zJob, pzCurve, &lOn) != 0)
    return Fail(kName, 42, "st_CheckMidPointOfClosedBoundary", __LINE__);
  if (lOn == 0) return 0;
  *pbOn = lOn;
  if (pdDist != nullptr) *pdDist = dMax;
  return 0;
}

int mcCkBdTl2(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0, double dTolIdx3, double dTol,
              double dMaxTol, NF_SURFACE* pzSurf, const NW_CURVE* pzCurve, int32_t bNoStorePole,
              int32_t* plResult) {
  using namespace gr_mcchkbnd_cpp;
  constexpr const char* kName = "mcCkBdTl2";
  if (pdTol == nullptr || pzSurf == nullptr || pzCurve == nullptr || plResult == nullptr)
    return Fail(kName, 1, "NULL pointer", __LINE__);
  *plResult = 0;
  const NfTolRestore zRestore;
  int32_t lClsU = -1, lClsV = -1;
  const int iKeep = gr_CheckNbfOpnClsKeepPeriodic(pdTol, dTolIdx0, pzSurf, &lClsU, &lClsV);
  if (iKeep != 0) {
    grLogAndFlush(kName, iKeep, "gr_CheckNbfOpnClsKeepPeriodic", kSrc, __LINE__);
    lClsU = lClsV = -1;
  }
  if (iKeep != 0 || (!IsClosed(lClsU) && !IsClosed(lClsV))) {
    if (const int rc = gr_CheckNbfOpnClsForDiv_opt(pzCtx, pdTol, dTolIdx0, dTolIdx3, pzSurf, bNoStorePole, &lClsU,
                                                   &lClsV);
        rc != 0)
      grLogAndFlush(kName, rc, "gr_CheckNbfOpnClsForDiv", kSrc, __LINE__);
  }
  const double adPair[2] = {pdTol[0], pdTol[1]};
  nfSetTol(adPair, pdTol[2]);

  int32_t lOrder = 0, lNumCpt = 0, lNumKnot = 0;
  if (const int rc = nwGetInt(pzCurve, &lOrder, &lNumCpt, &lNumKnot); rc != 0) return Fail(kName, rc, "nwGetInt", __LINE__);
  WorkBlock zKnots;
  if (const int rc = ts_calloc(static_cast<std::size_t>(lNumKnot), sizeof(double), &zKnots.pd); rc != 0)
    return Fail(kName, rc, "ts_calloc", __LINE__);
  if (const int rc = nwGetDbl(pzCurve, nullptr, zKnots.pd); rc != 0) return Fail(kName, rc, "nwGetDbl", __LINE__);
  const double dStart = zKnots.pd[lOrder - 1];
  const double dEnd = zKnots.pd[lNumCpt];
  if (const int rc = gr_ReSetKnot(&lNumKnot, &zKnots.pd); rc != 0) return Fail(kName, rc, "gr_ReSetKnot", __LINE__);
  zKnots.pd[lNumKnot - 1] = dEnd;
  // The curve is the caller's and stays as it is: its polynomial form would
  // only speed up the evaluations, so it is not prepared here.
  double adCrvStart[3], adCrvEnd[3];
  if (const int rc = nwCvVect(pzCurve, dStart, 0, adCrvStart, nullptr); rc != 0)
    return Fail(kName, rc, "nwCvVect", __LINE__);
  if (const int rc = nwCvVect(pzCurve, dEnd, 0, adCrvEnd, nullptr); rc != 0)
    return Fail(kName, rc, "nwCvVect", __LINE__);
  double dU0 = 0.0, dU1 = 0.0, dV0 = 0.0, dV1 = 0.0;
  if (const int rc = gr_GetSurfParamRange(pzSurf, &dU0, &dU1, &dV0, &dV1); rc != 0)
    return Fail(kName, rc, "gr_GetSurfParamRange", __LINE__);
  // Corners (umin, vmin), (umax, vmin), (umin, vmax), (umax, vmax).
  double adCorner[4][3];
  const double adCornerUv[4][2] = {{dU0, dV0}, {dU1, dV0}, {dU0, dV1}, {dU1, dV1}};
  for (int k = 0; k < 4; ++k)
    if (const int rc = nfSfVect(pzSurf, adCornerUv[k][0], adCornerUv[k][1], 0, adCorner[k], nullptr, nullptr); rc != 0)
      return Fail(kName, rc, "nfSfVect", __LINE__);

  int32_t abPole[4] = {0, 0, 0, 0};
  double dWorkTol = dTol;
  if (const int rc = st_CheckSurfaceBoundary(pzCtx, pdTol, dTolIdx0, dTolIdx3, dTol, pzSurf, bNoStorePole, abPole,
                                             &dWorkTol);
      rc != 0)
    return Fail(kName, rc, "st_CheckSurfaceBoundary", __LINE__);

  struct SideTest {
    int32_t lBnd;
    int iFrom, iTo;
  };
  // Sides 1 to 4: v start, v end, u start, u end.
  static constexpr SideTest kSides[4] = {{3, 0, 1}, {4, 2, 3}, {1, 0, 2}, {2, 1, 3}};
  const int32_t lPerSpan = 2 * lOrder;
  int32_t lCode = 0;
  double dBest = -1.0;
  bool bAmbiguous = false;
  const double dSame = pdTol[0];
  for (int32_t fBnd = 1; fBnd <= 4; ++fBnd) {
    const SideTest& zSide = kSides[fBnd - 1];
    if (abPole[zSide.lBnd - 1] != 0) continue;
    int32_t lOn = 0;
    double dDist = -1.0;
    if (const int rc = gr_CrvIsOnSrfBoundary2(pzCtx, pdTol, dTolIdx0, dTolIdx3, dWorkTol, dMaxTol, pzCurve, lNumKnot,
                                              zKnots.pd, lPerSpan, adCrvStart, adCrvEnd, pzSurf, bNoStorePole,
                                              zSide.lBnd, adCorner[zSide.iFrom], adCorner[zSide.iTo], &lOn, &dDist);
        rc != 0)
      return Fail(kName, rc, "gr_CrvIsOnSrfBoundary2", __LINE__);
    if (lOn != 1 && lOn != 2) continue;
    const int32_t lThis = lOn == 2 ? fBnd : 10 + fBnd;
    const bool bAsNear = dBest > 0.0 && std::fabs(dBest - dDist) < dSame;
    const bool bNearer = dBest < 0.0 || dBest > dDist;
    const bool bClearlyNearer = dBest > 0.0 && dBest - dDist > dSame;
    switch (fBnd) {
      case 1:
        lCode = lThis;
        dBest = std::max(dDist, -1.0);
        break;
      case 2:
        // On a surface closed in v both v sides are the seam: not ambiguous.
        if (bAsNear && (lCode == 11 || lCode == 1) && !IsClosed(lClsV)) bAmbiguous = true;
        if (bNearer) {
          lCode = lThis;
          dBest = dDist;
        }
        break;
      case 3:
        if (bAsNear) bAmbiguous = true;
        if (bNearer) {
          if (bClearlyNearer) bAmbiguous = false;
          lCode = lThis;
          dBest = dDist;
        }
        break;
      default:
        if (bAsNear && (lCode == 13 || lCode == 3) && !IsClosed(lClsU)) bAmbiguous = true;
        if (bNearer) {
          if (bClearlyNearer) bAmbiguous = false;
          lCode = lThis;
          dBest = dDist;
        }
        break;
    }
  }
  *plResult = bAmbiguous ? -1 : lCode;
  return 0;
}

int gr_mcCkBdTl2_opt(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0, double dTolIdx3,
                     double dTol, double dMaxTol, NF_SURFACE* pzSurf, const NW_CURVE* pzCurve, int32_t bNoStorePole,
                     int32_t* plResult) {
  return mcCkBdTl2(pzCtx, pdTol, dTolIdx0, dTolIdx3, dTol, dMaxTol, pzSurf, pzCurve, bNoStorePole, plResult);
}
