// Cutting a loop of a face being divided into the two chains of its new faces.
#include "zuk_topology/df_SeparateLoop.h"

#include <cmath>
#include <limits>

#include "geometry_core/ac_CurveAccessor.h"
#include "gr_geometry/ax_gtptvc.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_element/ax_AttachUvcGeometry.h"
#include "zuk_element/ax_CheckUvcDegen.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/ax_sfvect.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace df_SeparateLoop_cpp {
constexpr const char* kSrc = "src/zuk_topology/df_SeparateLoop";
constexpr const char* kName = "df_SeparateLoop";
constexpr int32_t kWithEdge = 1;
constexpr int32_t kAgainstEdge = 2;
constexpr int32_t kOuterSide = 0;

int Fail(int iCode, const char* acMessage, int iLine) {
  ax_ReportError(kName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

bool st_Debug() { return ax_GetDebugLevel() > 5; }

template <class... Args>
void st_Print(const char* acFormat, Args... args) {
  char acText[512];
  kfx_sprintf(acText, acFormat, args...);
  ax_ShowMessageString(1, 6, acText);
}

struct Tolerances {
  double adCalc[3] = {};
  double dModel0 = 0.0;
  double dUv0 = 0.0;
};

// Where a uvc starts in the loop's travel direction.
struct UvcStart {
  int32_t iDirFlag = kWithEdge;  // 1 with its edge, 2 against it
  double dParam = 0.0;
  double adUv[3] = {};
  double adPnt[3] = {};
  _AX_VERTEX* pzVertex = nullptr;
  NW_CURVE* pzCurve = nullptr;  // lent
};

int st_GetUvcStart(const Tolerances& zTol, _AX_UVCRV* pzUvc, bool bDegen, UvcStart* pzStart) {
  int32_t iFlag = 0;
  int iRc = ax_getdir(pzUvc, &iFlag);
  if (iRc != 0) return Fail(iRc, "ax_getdir", __LINE__);
  pzStart->iDirFlag = iFlag == 1 ? kWithEdge : kAgainstEdge;
  const int iUvCode = pzStart->iDirFlag == kWithEdge ? 1 : 2;
  int32_t iGeomStatus = 0;
  pzStart->pzCurve = nullptr;
  if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iGeomStatus, &pzStart->pzCurve) != 0 || pzStart->pzCurve == nullptr)
    return Fail(iUvCode, "ax_GetUvc2DCurveGeometryPtr", __LINE__);
  const int iParamRc = pzStart->iDirFlag == kWithEdge ? ac_GetNbcStartParam(pzStart->pzCurve, &pzStart->dParam)
                                                      : ac_GetNbcEndParam(pzStart->pzCurve, &pzStart->dParam);
  if (iParamRc != 0 ||
      ax_gtptvc(zTol.adCalc, 0, pzStart->dParam, pzStart->pzCurve, pzStart->adUv, nullptr, nullptr) != 0)
    return Fail(iUvCode, "ax_gtptvc", __LINE__);
  _AX_EDGE* pzEdge = nullptr;
  if ((iRc = ax_GetUvcEdge(pzUvc, &pzEdge)) != 0) return Fail(iRc, "ax_GetUvcEdge", __LINE__);
  iRc = pzStart->iDirFlag == kWithEdge ? ax_GetEdgeStartVertex(pzEdge, &pzStart->pzVertex)
                                       : ax_GetEdgeEndVertex(pzEdge, &pzStart->pzVertex);
  if (iRc != 0) return Fail(iRc, "ax_GetEdgeStartVertex", __LINE__);
  int iBndFlag = 0;
  if ((iRc = ax_GetUvcBndFlag(pzUvc, &iBndFlag)) != 0) return Fail(iRc, "ax_GetUvcBndFlag", __LINE__);
  if (bDegen && iBndFlag == -1) {
    // A collapsed curve inside the face has no vertex of its own to trust.
    NF_SURFACE* pzSurface = nullptr;
    if ((iRc = ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface)) != 0)
      return Fail(iRc, "ax_GetUvcSurfaceGeometryPtr", __LINE__);
    iRc = ax_sfvect(zTol.adCalc, 0, pzStart->adUv[0], pzStart->adUv[1], pzSurface, pzStart->adPnt, nullptr, nullptr);
    if (iRc != 0) return Fail(iRc, "ax_sfvect", __LINE__);
    return 0;
  }
  if ((iRc = ax_gtcdvx(pzStart->pzVertex, pzStart->adPnt)) != 0) return Fail(iRc, "ax_gtcdvx", __LINE__);
  return 0;
}

double st_Dist3(const double* a, const double* b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }
double st_Dist2(const double* a, const double* b) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

// The search state of one division point.
struct PointMatch {
  int32_t iFound = -1;      // exact match
  int32_t iCandidate = -1;  // best guess
  _AX_VERTEX* pzVertex = nullptr;
  _AX_VERTEX* pzCandVertex = nullptr;
  bool bNear = false;  // a candidate came within the model tolerance
  double dBestUv = std::numeric_limits<double>::max();
  double dBest3 = std::numeric_limits<double>::max();
};

enum class MatchResult { kNone, kExact, kCandidateByUv, kDuplicate };

// One uvc against one division point (the start or end test of the search).
MatchResult st_Match(const Tolerances& zTol, bool bStrict, bool bDistinct, const double* adPnt, const double* adUv,
                     int32_t i, const UvcStart& zStart, PointMatch* pzMatch) {
  const bool bFound = pzMatch->iFound >= 0;
  if (bFound && !bStrict) return MatchResult::kNone;
  const double d3 = st_Dist3(adPnt, zStart.adPnt);
  const double dUv = st_Dist2(adUv, zStart.adUv);
  if (st_Debug()) st_Print("(Separate_Loop) uv-distance =%lf\n", dUv);
  if (d3 < zTol.dModel0 && bDistinct && dUv < zTol.dUv0) {
    if (bFound) return MatchResult::kDuplicate;
    pzMatch->iFound = i;
    pzMatch->pzVertex = zStart.pzVertex;
    return MatchResult::kExact;
  }
  if (bFound) return MatchResult::kNone;
  if (d3 < zTol.dModel0) {
    pzMatch->bNear = true;
    if (dUv < pzMatch->dBestUv) {
      pzMatch->dBestUv = dUv;
      pzMatch->iCandidate = i;
      pzMatch->pzCandVertex = zStart.pzVertex;
      return MatchResult::kCandidateByUv;
    }
    return MatchResult::kNone;
  }
  if (!pzMatch->bNear && d3 < pzMatch->dBest3) {
    pzMatch->dBest3 = d3;
    pzMatch->iCandidate = i;
    pzMatch->pzCandVertex = zStart.pzVertex;
  }
  return MatchResult::kNone;
}

// Walk down from a to b, both included, or up from a to below b.
int st_WalkDown(const DF_LOOP_DATA* pLoop, int32_t a, int32_t b, DF_LOOP_DATA* pChain) {
  for (int32_t k = a; k >= b; --k)
    if (df_AddUVcpLoopData(pLoop->uv_table[k % pLoop->numuvc], pChain) != 0) return 1;
  return 0;
}
int st_WalkUp(const DF_LOOP_DATA* pLoop, int32_t a, int32_t b, DF_LOOP_DATA* pChain) {
  for (int32_t k = a; k < b; ++k)
    if (df_AddUVcpLoopData(pLoop->uv_table[k % pLoop->numuvc], pChain) != 0) return 1;
  return 0;
}

// The debug-only plausibility test of the side against the start tangent: on an
// outer loop the chain after the first point runs to the right (direction 1) or
// downwards (direction 2); on an inner loop the other way.
void st_CheckSide(const Tolerances& zTol, int32_t iSide, int32_t iDirection, const double adTangent[3]) {
  const double dCross = iDirection == 1 ? adTangent[0] : adTangent[1];
  if (std::fabs(dCross) <= zTol.adCalc[1]) return;
  const bool bOuterLike = iDirection == 1 ? dCross > 0.0 : dCross < 0.0;
  if (iSide == kOuterSide && !bOuterLike)
    st_Print("(Separate_Loop) idir was set to 1. Because this Outer data must be wrong !!\n");
  if (iSide != kOuterSide && bOuterLike)
    st_Print("(Separate_Loop) idir was set to 2. Because this Inner data must be wrong !!\n");
}

int st_ReadTolerances(Tolerances* pzTol) {
  int iRc = ax_GetTol(pzTol->adCalc);
  if (iRc != 0) return Fail(iRc, "ax_GetTol", __LINE__);
  if ((iRc = ax_GetModelTolerance(ax_GetModel(), 0, &pzTol->dModel0)) != 0)
    return Fail(iRc, "ax_GetModelTolerance", __LINE__);
  if ((iRc = ax_GetModelUVTolerance(ax_GetModel(), 0, &pzTol->dUv0)) != 0)
    return Fail(iRc, "ax_GetModelUVTolerance", __LINE__);
  return 0;
}

int st_Distribute(int32_t iSide, int32_t iDirection, int32_t s, int32_t e, const DF_LOOP_DATA* pLoop,
                  DF_LOOP_DATA* pFirst, DF_LOOP_DATA* pSecond) {
  const int32_t n = pLoop->numuvc;
  int32_t p = s == 0 ? n - 1 : s - 1;
  if (p < e) p += n;
  const int32_t q = e < s ? e + n : e;
  const bool bDebug = st_Debug();
  const bool bOuter = iSide == kOuterSide;
  // The first chain walks down (from p to e) for outer/1 and inner/2, up otherwise.
  const bool bFirstDown = bOuter == (iDirection == 1);
  const char* acFirst = iDirection == 1 ? "Left" : "Under";
  const char* acSecond = iDirection == 1 ? "Right" : (bOuter ? "Right(upper)" : "Upper");
  const int iFirstCode = bOuter ? (iDirection == 1 ? 12 : 10) : (iDirection == 1 ? 13 : 11);
  const int iSecondCode = bOuter ? (iDirection == 1 ? 13 : 11) : (iDirection == 1 ? 12 : 10);
  if (bDebug) st_Print("(Separate_Loop) %s iwst=(%ld),iwen=(%ld)\n", acFirst, static_cast<long>(bFirstDown ? p : s),
                       static_cast<long>(bFirstDown ? e : q));
  if ((bFirstDown ? st_WalkDown(pLoop, p, e, pFirst) : st_WalkUp(pLoop, s, q, pFirst)) != 0)
    return Fail(iFirstCode, "df_AddUVcpLoopData", __LINE__);
  if (bDebug) st_Print("(Separate_Loop) %s iwst=(%ld),iwen=(%ld)\n", acSecond, static_cast<long>(bFirstDown ? s : p),
                       static_cast<long>(bFirstDown ? q : e));
  if ((bFirstDown ? st_WalkUp(pLoop, s, q, pSecond) : st_WalkDown(pLoop, p, e, pSecond)) != 0)
    return Fail(iSecondCode, "df_AddUVcpLoopData", __LINE__);
  return 0;
}

int st_SeparateLoop(int32_t iSide, int32_t iDirection, int32_t bStrict, const double adPnt1[3],
                    const double adUv1[2], const double adPnt2[3], const double adUv2[2],
                    const DF_LOOP_DATA* pLoopData, DF_LOOP_DATA** ppFirst, DF_LOOP_DATA** ppSecond,
                    _AX_VERTEX* apzVertex[2]) {
  if (adUv1 == nullptr || adUv2 == nullptr || adPnt1 == nullptr || adPnt2 == nullptr || pLoopData == nullptr ||
      ppFirst == nullptr || ppSecond == nullptr || apzVertex == nullptr)
    return Fail(1, "null pointer", __LINE__);
  Tolerances zTol;
  int iRc = st_ReadTolerances(&zTol);
  if (iRc != 0) return iRc;
  const bool bDebug = st_Debug();
  if (bDebug) {
    st_Print("(Separate_Loop) From pnt1=(%lf,%lf,%lf)\n", adPnt1[0], adPnt1[1], adPnt1[2]);
    st_Print("(Separate_Loop) To   pnt2=(%lf,%lf,%lf)\n", adPnt2[0], adPnt2[1], adPnt2[2]);
    st_Print("(Separate_Loop) From uvp1=(%lf,%lf)\n", adUv1[0], adUv1[1]);
    st_Print("(Separate_Loop) To   uvp2=(%lf,%lf)\n", adUv2[0], adUv2[1]);
  }
  const int32_t n = pLoopData->numuvc;
  KutAutoPtr<int32_t> abDegen;
  if (n > 0 && ax_calloc(static_cast<std::size_t>(n), sizeof(int32_t), &abDegen.Ref()) != 0)
    return Fail(14, "ax_calloc", __LINE__);
  for (int32_t i = 0; i < n; ++i)
    if ((iRc = ax_CheckUvcDegen(pLoopData->uv_table[i], &abDegen[i])) != 0)
      return Fail(iRc, "ax_CheckUvcDegen", __LINE__);

  const bool bDistinct = st_Dist2(adUv1, adUv2) >= 2.0 * zTol.dUv0;
  const bool bStrictMode = bStrict != 0;
  PointMatch zS;
  PointMatch zE;
  int32_t iDirFlag = 0;
  int32_t iCandDirFlag = 0;
  UvcStart zStart;
  for (int32_t i = 0; i < n; ++i) {
    if ((iRc = st_GetUvcStart(zTol, pLoopData->uv_table[i], abDegen[i] != 0, &zStart)) != 0) return iRc;
    if (bDebug) {
      st_Print(zStart.iDirFlag == kWithEdge ? "(Separate_Loop) Normal wuvp=(%lf,%lf)\n"
                                            : "(Separate_Loop) Opposit wuvp=(%lf,%lf)\n",
               zStart.adUv[0], zStart.adUv[1]);
      st_Print("(Separate_Loop) wpnt=(%lf,%lf,%lf)\n", zStart.adPnt[0], zStart.adPnt[1], zStart.adPnt[2]);
      st_Print("(Separate_Loop) global distance(Sta) =%lf\n", st_Dist3(adPnt1, zStart.adPnt));
      st_Print("(Separate_Loop) global distance(End) =%lf\n", st_Dist3(adPnt2, zStart.adPnt));
    }
    const MatchResult eStart = st_Match(zTol, bStrictMode, bDistinct, adPnt1, adUv1, i, zStart, &zS);
    if (eStart == MatchResult::kDuplicate) return Fail(16, "two uvcs start at the first division point", __LINE__);
    if (eStart == MatchResult::kExact) {
      iDirFlag = zStart.iDirFlag;
      if (zE.iFound >= 0 && !bStrictMode) break;
    } else if (eStart == MatchResult::kCandidateByUv || zS.iCandidate == i) {
      iCandDirFlag = zStart.iDirFlag;
    }
    const MatchResult eEnd = st_Match(zTol, bStrictMode, bDistinct, adPnt2, adUv2, i, zStart, &zE);
    if (eEnd == MatchResult::kDuplicate) return Fail(18, "two uvcs start at the second division point", __LINE__);
    if (eEnd == MatchResult::kExact && zS.iFound >= 0 && !bStrictMode) break;
    if (eEnd == MatchResult::kCandidateByUv && !bDistinct) iCandDirFlag = zStart.iDirFlag;
  }
  if (bDebug) {
    st_Print("(Separate_Loop) ifin[0]=(%ld),ifin[1]=(%ld),ipse=(%ld),isave(%ld,%ld)\n", static_cast<long>(zS.iFound),
             static_cast<long>(zE.iFound), static_cast<long>(iDirFlag), static_cast<long>(zS.iCandidate),
             static_cast<long>(zE.iCandidate));
    st_Print("(Separate_Loop) dstsvp(%le,%le), dstsvg(%le,%le)\n", zS.dBestUv, zE.dBestUv, zS.dBest3, zE.dBest3);
  }
  if (zS.iFound < 0) {
    if (zS.iCandidate < 0) return Fail(3, "no uvc at the first division point", __LINE__);
    zS.iFound = zS.iCandidate;
    zS.pzVertex = zS.pzCandVertex;
    iDirFlag = iCandDirFlag;
  }
  if (zE.iFound < 0) {
    if (zE.iCandidate < 0) return Fail(4, "no uvc at the second division point", __LINE__);
    zE.iFound = zE.iCandidate;
    zE.pzVertex = zE.pzCandVertex;
  }

  // The start tangent only serves the plausibility message.
  if ((iRc = st_GetUvcStart(zTol, pLoopData->uv_table[zS.iFound], abDegen[zS.iFound] != 0, &zStart)) != 0)
    return iRc;
  double adTangent[3] = {};
  double adDummy[3] = {};
  if (ax_gtptvc(zTol.adCalc, 1, zStart.dParam, zStart.pzCurve, adDummy, adTangent, nullptr) != 0)
    return Fail(zStart.iDirFlag == kWithEdge ? 5 : 6, "ax_gtptvc", __LINE__);
  if (zStart.iDirFlag != kWithEdge)
    for (double& d : adTangent) d = -d;
  if (bDebug) {
    st_Print("(Separate_Loop) tval =(%lf)\n", zStart.dParam);
    st_CheckSide(zTol, iSide, iDirection, adTangent);
  }

  if (*ppFirst == nullptr && df_AllocateLoopData(pLoopData->capacity, ppFirst) != 0)
    return Fail(8, "df_AllocateLoopData", __LINE__);
  if (*ppSecond == nullptr && df_AllocateLoopData(pLoopData->capacity, ppSecond) != 0)
    return Fail(9, "df_AllocateLoopData", __LINE__);
  if ((iRc = st_Distribute(iSide, iDirection, zS.iFound, zE.iFound, pLoopData, *ppFirst, *ppSecond)) != 0) return iRc;
  apzVertex[0] = zS.pzVertex;
  apzVertex[1] = zE.pzVertex;
  return 0;
}
}  // namespace df_SeparateLoop_cpp

int df_SeparateLoop(int32_t iSide, int32_t iDirection, int32_t bStrict, const double adPnt1[3], const double adUv1[2],
                    const double adPnt2[3], const double adUv2[2], const DF_LOOP_DATA* pLoopData,
                    DF_LOOP_DATA** ppFirst, DF_LOOP_DATA** ppSecond, _AX_VERTEX* apzVertex[2]) {
  using namespace df_SeparateLoop_cpp;
  try {
    const int iRc = st_SeparateLoop(iSide, iDirection, bStrict, adPnt1, adUv1, adPnt2, adUv2, pLoopData, ppFirst,
                                    ppSecond, apzVertex);
    if (st_Debug()) st_Print("(Separate_Loop) rc=(%ld)\n", static_cast<long>(iRc));
    return iRc;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
