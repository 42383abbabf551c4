// The crease test of NURBS surfaces and the checks of thin strips it shares
// with the relatively narrow patch test.
#include "zuk_geometry/ax_CheckSurfaceCrease.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/ac_SurfaceCache.h"
#include "geometry_core/bf_Memory.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nw_ChordLength.h"
#include "geometry_core/nw_KnotSpan.h"
#include "geometry_core/nw_Length.h"
#include "gr_geometry/ax_gtptvc.h"
#include "gr_geometry/gr_CheckAspectOfSurface.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_geometry/ax_CalculateCurveLengthByPassPoints.h"
#include "zuk_geometry/ax_nbsuvv.h"
#include "zuk_geometry/ax_sfvect.h"
#include "zuk_geometry/gm_GetNbfCptCrv.h"
#include "zuk_geometry/gm_GetSurfParamRange.h"
#include "zuk_geometry/gm_SamplePointsOnCurve.h"
#include "zuk_geometry/gm_SetNbfPoleFlag.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_CheckSurfaceCrease_cpp {
constexpr const char* kSrc = "src/zuk_geometry/ax_CheckSurfaceCrease";
constexpr double kRadToDeg = 57.29577951308232;
// Parameter units: a crease closer than this to the previous cut (or the
// start) is only kept when the strip between them is wide enough.
constexpr double kNearStrip = 0.1;
// Relative change of parameter speed across a boundary knot that counts as a jump.
constexpr double kSpeedJump = 0.8;
constexpr int32_t kSamplesPerSpan = 5;
// Model length below which a boundary extent counts as collapsed.
constexpr double kCollapsedExtent = 1e-6;
// A strip whose length along exceeds this multiple of its length across is
// worth a cut of its own.
constexpr double kStripRatio = 4.0;
// Knot spans this many times shorter than their neighbour's mark a narrow
// patch worth cutting off in the divide-anyway step.
constexpr double kDivideNarrowRatio = 7.5;
// Cosine of 135 degrees: a boundary whose end tangents are further apart
// turns back on itself.
constexpr double kTurnBackCos = -0.70710678;
// Room in the division lists beyond two entries per control point: the cuts
// that the divide step adds without a knot.
constexpr int32_t kDivideExtra = 3;
// Model length: the core's floor for a vector that still has a direction.
constexpr double kVectorFloor = 1e-15;
// The skinny width is this multiple of model tolerance 6.
constexpr double kSkinnyFactor = 5.0;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

double Distance(const double a[3], const double b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}

/// A zeroed double block from ax_calloc, freed unless released.
struct DoubleBlock {
  double* pdData = nullptr;
  DoubleBlock() = default;
  DoubleBlock(const DoubleBlock&) = delete;
  DoubleBlock& operator=(const DoubleBlock&) = delete;
  ~DoubleBlock() { ax_free(&pdData); }
  int Allocate(int32_t nCount) {
    return ax_calloc(static_cast<std::size_t>(std::max(nCount, int32_t{1})), sizeof(double),
                     &pdData);
  }
  /// Hands the block to *ppOut when ppOut is not null; otherwise it stays here.
  void HandOver(double** ppOut) {
    if (ppOut == nullptr) return;
    *ppOut = pdData;
    pdData = nullptr;
  }
};

struct CurveOwner {
  NW_CURVE* pzCurve = nullptr;
  CurveOwner() = default;
  CurveOwner(const CurveOwner&) = delete;
  CurveOwner& operator=(const CurveOwner&) = delete;
  ~CurveOwner() { nwFreNbs(&pzCurve); }
};

struct ParamOwner {
  double* pdParam = nullptr;
  ParamOwner() = default;
  ParamOwner(const ParamOwner&) = delete;
  ParamOwner& operator=(const ParamOwner&) = delete;
  ~ParamOwner() { bfFreeMem(&pdParam); }
};

/// What one direction's scan works with and fills.
struct Scan {
  const char* acName;
  const double* adTol;
  double dShortLeg;
  double dCreaseAngle;
  NF_SURFACE* pzSurf;
  int32_t lDir;
  bool bLargest;
  bool bSpeedTest;  // DIVIDE_CREASE_SRF is 2
  int32_t nOrder;
  int32_t nCount;  // control points in lDir: the room of the arrays
  int32_t nOther;  // control points in the other direction
  double dStart;   // parameter range of lDir
  double dEnd;
  int32_t* plCount;
  double* pdParam;
  double* pdAngle;
};

/// The rows of one knot: the best qualifying angle so far and whether the
/// strip gates (the same for every row of the knot) let it through.
struct KnotState {
  double t;
  double dSpanBefore;
  double dSpanAfter;
  bool bClosing;
  double dBest = -1.0;
  int iGate = -1;  // -1 not yet tested, 0 skipped, 1 passed
  bool bDone = false;
};

int Record(Scan& s, double t, double dAngle) {
  // The arrays have room for one entry per control point and a C0 knot uses
  // order - 1 of them; a fuller list means the knot walk went wrong.
  if (*s.plCount >= s.nCount) {
    Fail(s.acName, 0, "internal error", __LINE__);
    return 0;
  }
  s.pdParam[*s.plCount] = t;
  s.pdAngle[*s.plCount] = dAngle;
  ++*s.plCount;
  return 0;
}

/// The strip gates: a crease is dropped when the strip it cuts off towards the
/// previous cut (if near) or towards the end of the direction is skinny.
int PassesGates(const Scan& s, double t, bool* pbPass) {
  *pbPass = false;
  const double dPrev = *s.plCount > 0 ? s.pdParam[*s.plCount - 1] : s.dStart;
  int32_t bSkinny = 0;
  if (t - dPrev < kNearStrip) {
    const int iStatus = st_CheckSkinnySurface(s.pzSurf, s.lDir, dPrev, t, &bSkinny);
    if (iStatus != 0) return Fail(s.acName, iStatus, "st_CheckSkinnySurface", __LINE__);
    if (bSkinny != 0) return 0;
  }
  const int iStatus = st_CheckSkinnySurface(s.pzSurf, s.lDir, t, s.dEnd, &bSkinny);
  if (iStatus != 0) return Fail(s.acName, iStatus, "st_CheckSkinnySurface", __LINE__);
  *pbPass = bSkinny == 0;
  return 0;
}

/// Kind 1 with the angle in degrees when the legs P0P1 and P1P2 bend by more
/// than the crease angle; with bBoundary, kind 2 (angle 0) when the parameter
/// speed of the two legs differs by more than 80 % of its mean; else kind 0.
int st_CheckCornerAngle(const double adTol[3], int32_t bBoundary, double dCreaseAngle,
                        const double adP0[3], const double adP1[3], const double adP2[3],
                        double dSpanBefore, double dSpanAfter, int32_t* plKind,
                        double* pdAngle) {
  constexpr const char* kName = "st_CheckCornerAngle";
  *plKind = 0;
  *pdAngle = 0.0;
  double adLeg1[3] = {adP1[0] - adP0[0], adP1[1] - adP0[1], adP1[2] - adP0[2]};
  double adLeg2[3] = {adP2[0] - adP1[0], adP2[1] - adP1[1], adP2[2] - adP1[2]};
  const double dLen1 = bfVecNrm(adTol[1], adLeg1, adLeg1);
  const double dLen2 = bfVecNrm(adTol[1], adLeg2, adLeg2);
  // bfVecNrm gives 0 below max(tol, 1e-15): the same floor here.
  const double dMinLen = std::max(adTol[1], kVectorFloor);
  if (dLen1 < dMinLen || dLen2 < dMinLen) return 0;
  double dRad = 0.0;
  const int iStatus = bfVecRad(adTol[1], adLeg1, adLeg2, &dRad);
  if (iStatus != 0) return Fail(kName, iStatus, "bfVecRad", __LINE__);
  const double dDeg = dRad * kRadToDeg;
  if (dDeg > dCreaseAngle) {
    *plKind = 1;
    *pdAngle = dDeg;
    return 0;
  }
  // A knot span of no length has no speed to compare.
  if (bBoundary == 0 || dSpanBefore < adTol[1] || dSpanAfter < adTol[1]) return 0;
  const double dSpeed1 = dLen1 / dSpanBefore;
  const double dSpeed2 = dLen2 / dSpanAfter;
  if (std::fabs(dSpeed1 - dSpeed2) / ((dSpeed1 + dSpeed2) / 2.0) > kSpeedJump) *plKind = 2;
  return 0;
}

/// One row (or sample) of a C0 knot: its corner, the gates and the candidate.
int ConsiderRow(Scan& s, KnotState& k, const double adP0[3], const double adP1[3],
                const double adP2[3], bool bBoundaryRow) {
  if (Distance(adP1, adP0) < s.dShortLeg && Distance(adP1, adP2) < s.dShortLeg) return 0;
  int32_t lKind = 0;
  double dAngle = 0.0;
  const int32_t bBoundary = (s.bSpeedTest && bBoundaryRow) ? 1 : 0;
  int iStatus = st_CheckCornerAngle(s.adTol, bBoundary, s.dCreaseAngle, adP0, adP1, adP2,
                                    k.dSpanBefore, k.dSpanAfter, &lKind, &dAngle);
  if (iStatus != 0) return Fail(s.acName, iStatus, "st_CheckCornerAngle", __LINE__);
  if (lKind == 0) return 0;
  if (!k.bClosing) {
    if (k.iGate < 0) {
      bool bPass = false;
      iStatus = PassesGates(s, k.t, &bPass);
      if (iStatus != 0) return iStatus;
      k.iGate = bPass ? 1 : 0;
    }
    if (k.iGate == 0) return 0;
  }
  if (dAngle <= k.dBest) return 0;
  k.dBest = dAngle;
  if (s.bLargest) return 0;
  k.bDone = true;
  return Record(s, k.t, dAngle);
}

int FinishKnot(Scan& s, const KnotState& k) {
  if (!s.bLargest || k.dBest < 0.0) return 0;
  return Record(s, k.t, k.dBest);
}

/// Reads the scan's surface data; a null argument or a bad direction is
/// reported and leaves *pbGo false with status 0.
int PrepareScan(const char* acName, const double adTol[3], double dShortLeg, double dCreaseAngle,
                NF_SURFACE* pzSurf, int32_t lDir, int32_t bLargest, int32_t* plCount,
                double* pdParam, double* pdAngle, Scan* pzScan, bool* pbGo) {
  *pbGo = false;
  if (plCount != nullptr) *plCount = 0;
  if (adTol == nullptr || pzSurf == nullptr || plCount == nullptr || pdParam == nullptr ||
      pdAngle == nullptr) {
    Fail(acName, 0, "NULL pointer", __LINE__);
    return 0;
  }
  if (lDir != 0 && lDir != 1) {
    Fail(acName, 0, "invalid direction flag", __LINE__);
    return 0;
  }
  int32_t aiOrd[2] = {0, 0};
  int32_t aiCnt[2] = {0, 0};
  int iStatus = nfGetInt(pzSurf, &aiOrd[0], &aiOrd[1], &aiCnt[0], &aiCnt[1], nullptr, nullptr);
  if (iStatus != 0) return Fail(acName, iStatus, "nfGetInt", __LINE__);
  double adRange[2] = {0.0, 0.0};
  iStatus = ac_GetNbfStartParam(pzSurf, lDir, &adRange[0]);
  if (iStatus == 0) iStatus = ac_GetNbfEndParam(pzSurf, lDir, &adRange[1]);
  if (iStatus != 0) return Fail(acName, iStatus, "ac_GetNbfStartParam", __LINE__);
  int iSwitch = 0;
  ax_GetSwitchValue(zuk::DIVIDE_CREASE_SRF, &iSwitch);
  *pzScan = Scan{acName,       adTol,        dShortLeg,       dCreaseAngle, pzSurf, lDir,
                 bLargest != 0, iSwitch == 2, aiOrd[lDir],     aiCnt[lDir],  aiCnt[1 - lDir],
                 adRange[0],    adRange[1],   plCount,         pdParam,      pdAngle};
  *pbGo = true;
  return 0;
}

/// Knot value and multiplicity of the group starting at index l; *pbEnd when
/// the multiplicity is below 1 (reported, the scan ends quietly).
int ReadGroup(const Scan& s, int32_t l, double* pdT, int32_t* plMult, bool* pbEnd) {
  *pbEnd = false;
  int iStatus = ac_GetNbfKnot(s.pzSurf, s.lDir, l, pdT);
  if (iStatus != 0) return Fail(s.acName, iStatus, "ac_GetNbfKnot", __LINE__);
  iStatus = nfSchMnt2(s.adTol, s.lDir, l, *pdT, s.pzSurf, plMult);
  if (iStatus != 0) return Fail(s.acName, iStatus, "nfSchMnt2", __LINE__);
  if (*plMult < 1) {
    Fail(s.acName, 0, "internal error", __LINE__);
    *pbEnd = true;
  }
  return 0;
}

bool IsC0Group(const Scan& s, int32_t l, int32_t lMult) {
  return l >= s.nOrder && lMult >= s.nOrder - 1;
}

int ReadKnot(const Scan& s, int32_t i, double* pdKnot) {
  const int iStatus = ac_GetNbfKnot(s.pzSurf, s.lDir, i, pdKnot);
  if (iStatus != 0) return Fail(s.acName, iStatus, "ac_GetNbfKnot", __LINE__);
  return 0;
}

int CptOrd(const Scan& s, int32_t lRow, int32_t i, double adP[3]) {
  const int32_t iu = s.lDir == 0 ? lRow : i;
  const int32_t iv = s.lDir == 0 ? i : lRow;
  const int iStatus = ac_GetNbfCptOrd(s.adTol[1], s.pzSurf, iu, iv, adP);
  if (iStatus != 0) return Fail(s.acName, iStatus, "ac_GetNbfCptOrd", __LINE__);
  return 0;
}

/// The rows of the control net at the C0 knot group starting at l.
int SimpleKnot(Scan& s, int32_t l, int32_t lMult, double t) {
  KnotState k{t, 0.0, 0.0, false};
  double dBefore = 0.0;
  double dAfter = 0.0;
  int iStatus = ReadKnot(s, l - 1, &dBefore);
  if (iStatus == 0) iStatus = ReadKnot(s, l + lMult, &dAfter);
  if (iStatus != 0) return iStatus;
  k.dSpanBefore = t - dBefore;
  k.dSpanAfter = dAfter - t;
  for (int32_t i = 0; i < s.nOther && !k.bDone; ++i) {
    double adP[3][3];
    for (int32_t r = 0; r < 3; ++r) {
      iStatus = CptOrd(s, l - 2 + r, i, adP[r]);
      if (iStatus != 0) return iStatus;
    }
    iStatus = ConsiderRow(s, k, adP[0], adP[1], adP[2], i == 0 || i == s.nOther - 1);
    if (iStatus != 0) return iStatus;
  }
  return FinishKnot(s, k);
}

/// The curves through rows l - 2, l - 1 and l (at the closing knot n - 2,
/// n - 1 and 1), sampled along the other direction.
int SampledKnot(Scan& s, int32_t l, int32_t lMult, double t, bool bClosing) {
  KnotState k{t, 0.0, 0.0, bClosing};
  double dBefore = 0.0;
  int iStatus = ReadKnot(s, l - 1, &dBefore);
  if (iStatus != 0) return iStatus;
  k.dSpanBefore = t - dBefore;
  if (bClosing) {
    double dFirst = 0.0;
    double dOrder = 0.0;
    iStatus = ReadKnot(s, 0, &dFirst);
    if (iStatus == 0) iStatus = ReadKnot(s, s.nOrder, &dOrder);
    if (iStatus != 0) return iStatus;
    k.dSpanAfter = dOrder - dFirst;
  } else {
    double dAfter = 0.0;
    iStatus = ReadKnot(s, l + lMult, &dAfter);
    if (iStatus != 0) return iStatus;
    k.dSpanAfter = dAfter - t;
  }
  const int32_t alRow[3] = {bClosing ? s.nCount - 2 : l - 2, bClosing ? s.nCount - 1 : l - 1,
                            bClosing ? 1 : l};
  CurveOwner azCurve[3];
  for (int32_t r = 0; r < 3; ++r) {
    iStatus = gm_GetNbfCptCrv(s.pzSurf, s.lDir, alRow[r], &azCurve[r].pzCurve);
    if (iStatus != 0) return Fail(s.acName, iStatus, "gm_GetNbfCptCrv", __LINE__);
  }
  int32_t nSample = 0;
  ParamOwner zParam;
  iStatus = gm_SamplePointsOnCurve(s.adTol[1], azCurve[0].pzCurve, kSamplesPerSpan, &nSample,
                                   &zParam.pdParam);
  if (iStatus != 0) return Fail(s.acName, iStatus, "gm_SamplePointsOnCurve", __LINE__);
  for (int32_t i = 0; i < nSample && !k.bDone; ++i) {
    double adP[3][3];
    for (int32_t r = 0; r < 3; ++r) {
      iStatus = ax_gtptvc(s.adTol, 0, zParam.pdParam[i], azCurve[r].pzCurve, adP[r], nullptr,
                          nullptr);
      if (iStatus != 0) return Fail(s.acName, iStatus, "ax_gtptvc", __LINE__);
    }
    iStatus = ConsiderRow(s, k, adP[0], adP[1], adP[2], i == 0 || i == nSample - 1);
    if (iStatus != 0) return iStatus;
  }
  return FinishKnot(s, k);
}

int st_CheckCreaseSimpleFor1Dir(const double adTol[3], double dShortLeg, double dCreaseAngle,
                                NF_SURFACE* pzSurf, int32_t lDir, int32_t bLargest,
                                int32_t* plCount, double* pdParam, double* pdAngle) {
  constexpr const char* kName = "st_CheckCreaseSimpleFor1Dir";
  Scan s{};
  bool bGo = false;
  int iStatus = PrepareScan(kName, adTol, dShortLeg, dCreaseAngle, pzSurf, lDir, bLargest,
                            plCount, pdParam, pdAngle, &s, &bGo);
  if (iStatus != 0 || !bGo) return iStatus;
  for (int32_t l = 0;;) {
    double t = 0.0;
    int32_t lMult = 0;
    bool bEnd = false;
    iStatus = ReadGroup(s, l, &t, &lMult, &bEnd);
    if (iStatus != 0) return iStatus;
    if (bEnd || l + lMult >= s.nCount + 1) return 0;
    if (IsC0Group(s, l, lMult)) {
      iStatus = SimpleKnot(s, l, lMult, t);
      if (iStatus != 0) return iStatus;
    }
    l += lMult;
  }
}

int st_CheckCreaseFor1Dir(const double adTol[3], double dShortLeg, double dCreaseAngle,
                          NF_SURFACE* pzSurf, int32_t lDir, int32_t bLargest, int32_t* plCount,
                          double* pdParam, double* pdAngle) {
  constexpr const char* kName = "st_CheckCreaseFor1Dir";
  Scan s{};
  bool bGo = false;
  int iStatus = PrepareScan(kName, adTol, dShortLeg, dCreaseAngle, pzSurf, lDir, bLargest,
                            plCount, pdParam, pdAngle, &s, &bGo);
  if (iStatus != 0 || !bGo) return iStatus;
  int32_t lClosed = 0;
  iStatus = ac_GetNbfOpnCls(pzSurf, lDir, &lClosed);
  if (iStatus != 0) return Fail(kName, iStatus, "ac_GetNbfOpnCls", __LINE__);
  const bool bClosed = lClosed == 2;
  const int32_t lLast = bClosed ? s.nCount : s.nCount - 1;
  for (int32_t l = 0; l <= lLast;) {
    double t = 0.0;
    int32_t lMult = 0;
    bool bEnd = false;
    iStatus = ReadGroup(s, l, &t, &lMult, &bEnd);
    if (iStatus != 0) return iStatus;
    if (bEnd || (!bClosed && l + lMult >= s.nCount + 1)) return 0;
    const bool bClosing = bClosed && l == s.nCount;
    // A group that reaches the last knot before the closing index has no
    // knot after it to measure its span by.
    if (!bClosing && l + lMult >= s.nCount + s.nOrder) return 0;
    if (IsC0Group(s, l, lMult)) {
      iStatus = SampledKnot(s, l, lMult, t, bClosing);
      if (iStatus != 0) return iStatus;
    }
    l += lMult;
  }
  return 0;
}


/// Status codes of one direction's narrow-patch scan; 0 leaves a read unchecked.
struct NarrowCodes {
  int iKnot, iMult, iBefore, iAfter, iFirst1, iFirst2, iSecond1, iSecond2, iInsert;
};
constexpr NarrowCodes kNarrowCodes[2] = {{21, 22, 23, 24, 31, 32, 41, 42, 51},
                                         {21, 22, 0, 0, 23, 24, 25, 26, 26}};

/// Which patch beside a knot one boundary marks as narrow.
enum class Narrow { kNone, kBefore, kAfter };

Narrow Judge(double dZero, double dRatio, double dBefore, double dAfter) {
  if (dBefore < dZero) return Narrow::kBefore;
  if (dAfter < dZero) return Narrow::kAfter;
  if (dBefore / dAfter > dRatio) return Narrow::kAfter;
  if (dAfter / dBefore > dRatio) return Narrow::kBefore;
  return Narrow::kNone;
}

/// The lengths of boundary pzBnd before and after knot t (spans l - 1 and
/// l + m - 1) and what they mark.
int JudgeBoundary(const char* acName, const double* pdTol, double dRatio, const NW_CURVE* pzBnd,
                  int32_t l, int32_t m, double tMinus, double t, double tPlus, int iCode1,
                  int iCode2, Narrow* peNarrow) {
  double dBefore = 0.0;
  double dAfter = 0.0;
  int iStatus = nwLenSeg(pdTol, l - 1, tMinus, t, pzBnd, &dBefore);
  if (iStatus != 0) {
    ax_ReportError(acName, iCode1, "nwLenSeg", kSrc, __LINE__);
    return iCode1;
  }
  iStatus = nwLenSeg(pdTol, l + m - 1, t, tPlus, pzBnd, &dAfter);
  if (iStatus != 0) {
    ax_ReportError(acName, iCode2, "nwLenSeg", kSrc, __LINE__);
    return iCode2;
  }
  *peNarrow = Judge(pdTol[1], dRatio, dBefore, dAfter);
  return 0;
}

/// Appends to the caller's list; nCapacity < 0 trusts the caller's room.
bool HasRoom(const char* acName, int32_t nCount, int32_t nCapacity) {
  if (nCapacity < 0 || nCount < nCapacity) return true;
  ax_ReportError(acName, 0, "no room for another division parameter", kSrc, __LINE__);
  return false;
}

/// The narrow-patch scan of direction lDir (0 u along boundaries 3 and 4, 1 v
/// along boundaries 1 and 2).
int NarrowScan(const char* acName, int32_t lDir, const double* pdTol, double dRatio,
               NF_SURFACE* pzSurf, int32_t bInsertCheck, int32_t bC0Only, int32_t* plCount,
               double* pdParam, int32_t* plPatch, int32_t nCapacity) {
  const NarrowCodes& c = kNarrowCodes[lDir];
  if (plCount == nullptr || pdTol == nullptr) return Fail(acName, 1, "NULL pointer", __LINE__);
  int iStatus = gm_SetNbfPoleFlag(pdTol, pzSurf);
  if (iStatus != 0) return Fail(acName, 2, "gm_SetNbfPoleFlag", __LINE__);
  int32_t lPole = 0;  // of the other direction: its boundaries are the ones measured
  iStatus = ac_GetNbfPoleFlag(pzSurf, 1 - lDir, &lPole);
  if (iStatus != 0) return Fail(acName, 3, "ac_GetNbfPoleFlag", __LINE__);
  if (lPole == 3) return 0;
  // Boundaries 3 and 4 run in u, 1 and 2 in v.
  const int32_t lFirst = lDir == 0 ? 3 : 1;
  NW_CURVE* apzBnd[2] = {nullptr, nullptr};  // owned by the surface
  if (lPole != 1) {
    iStatus = ac_GetNbfBndCrv(pzSurf, lFirst, &apzBnd[0]);
    if (iStatus != 0) return Fail(acName, 11, "ac_GetNbfBndCrv", __LINE__);
  }
  if (lPole != 2) {
    iStatus = ac_GetNbfBndCrv(pzSurf, lFirst + 1, &apzBnd[1]);
    if (iStatus != 0) return Fail(acName, 12, "ac_GetNbfBndCrv", __LINE__);
  }
  int32_t aiOrd[2] = {0, 0};
  int32_t aiCnt[2] = {0, 0};
  iStatus = nfGetInt(pzSurf, &aiOrd[0], &aiOrd[1], &aiCnt[0], &aiCnt[1], nullptr, nullptr);
  if (iStatus != 0) return Fail(acName, 13, "nfGetInt", __LINE__);
  const int32_t k = aiOrd[lDir];
  const int32_t n = aiCnt[lDir];
  for (int32_t l = 0;;) {
    if (l >= n) return 0;
    double t = 0.0;
    iStatus = ac_GetNbfKnot(pzSurf, lDir, l, &t);
    if (iStatus != 0) return Fail(acName, c.iKnot, "ac_GetNbfKnot", __LINE__);
    int32_t m = 0;
    iStatus = nfSchMnt2(pdTol, lDir, l, t, pzSurf, &m);
    if (iStatus != 0) return Fail(acName, c.iMult, "nfSchMnt2", __LINE__);
    // A group always holds its own first knot; fewer would loop for ever.
    if (m < 1) {
      Fail(acName, 0, "internal error", __LINE__);
      return 0;
    }
    if (l + m >= n + 1) return 0;
    const int32_t lGroup = l;
    l += m;
    if (lGroup < k || (bC0Only != 0 && m <= k - 2)) continue;
    double tMinus = 0.0;
    double tPlus = 0.0;
    iStatus = ac_GetNbfKnot(pzSurf, lDir, lGroup - 1, &tMinus);
    if (iStatus != 0 && c.iBefore != 0) return Fail(acName, c.iBefore, "ac_GetNbfKnot", __LINE__);
    iStatus = ac_GetNbfKnot(pzSurf, lDir, lGroup + m, &tPlus);
    if (iStatus != 0 && c.iAfter != 0) return Fail(acName, c.iAfter, "ac_GetNbfKnot", __LINE__);
    Narrow eNarrow = Narrow::kNone;
    if (apzBnd[0] != nullptr) {
      iStatus = JudgeBoundary(acName, pdTol, dRatio, apzBnd[0], lGroup, m, tMinus, t, tPlus,
                              c.iFirst1, c.iFirst2, &eNarrow);
      if (iStatus != 0) return iStatus;
    }
    if (eNarrow == Narrow::kNone && apzBnd[1] != nullptr) {
      iStatus = JudgeBoundary(acName, pdTol, dRatio, apzBnd[1], lGroup, m, tMinus, t, tPlus,
                              c.iSecond1, c.iSecond2, &eNarrow);
      if (iStatus != 0) return iStatus;
    }
    if (eNarrow == Narrow::kNone) continue;
    if (bInsertCheck != 0) {
      int32_t bAllowed = 0;
      const int32_t nListed = pdParam != nullptr ? *plCount : 0;
      iStatus = st_CheckInsertion(pzSurf, lDir, nListed, pdParam, t, &bAllowed);
      if (iStatus != 0) return Fail(acName, c.iInsert, "st_CheckInsertion", __LINE__);
      if (bAllowed == 0) continue;
    }
    if (plPatch != nullptr) {
      const int32_t lPatch = eNarrow == Narrow::kBefore ? lGroup - 1 : lGroup + m - 1;
      if (*plCount > 0 && plPatch[*plCount - 1] == lPatch) continue;
      if (!HasRoom(acName, *plCount, nCapacity)) return 0;
      plPatch[(*plCount)++] = lPatch;
    } else if (pdParam != nullptr) {
      if (!HasRoom(acName, *plCount, nCapacity)) return 0;
      pdParam[(*plCount)++] = t;
      std::qsort(pdParam, static_cast<std::size_t>(*plCount), sizeof(double), st_CompareDouble);
    }
  }
}

/// Lengths across (iso curves at a and b of direction lDir) and along (iso
/// curves at 0 and 1 of the other direction, between a and b) of a strip.
int StripLengths(const double* pdTol, int32_t lDir, double a, double b, NF_SURFACE* pzSurf,
                 double* pdAcross, double* pdAlong) {
  constexpr const char* kName = "CheckAspect";
  *pdAcross = 0.0;
  *pdAlong = 0.0;
  const double adAt[2] = {a, b};
  for (double dAt : adAt) {
    CurveOwner zIso;
    int iStatus = ax_nbsuvv(pdTol, lDir + 1, dAt, pzSurf, &zIso.pzCurve);
    if (iStatus != 0) return Fail(kName, iStatus, "ax_nbsuvv", __LINE__);
    double dLen = 0.0;
    iStatus = ax_CalculateCurveLengthByPassPoints(pdTol, zIso.pzCurve, &dLen);
    if (iStatus != 0) return Fail(kName, iStatus, "ax_CalculateCurveLengthByPassPoints", __LINE__);
    *pdAcross = std::max(*pdAcross, dLen);
  }
  const double adEnd[2] = {0.0, 1.0};
  for (double dAt : adEnd) {
    CurveOwner zIso;
    int iStatus = ax_nbsuvv(pdTol, 2 - lDir, dAt, pzSurf, &zIso.pzCurve);
    if (iStatus != 0) return Fail(kName, iStatus, "ax_nbsuvv", __LINE__);
    double dLen = 0.0;
    iStatus = nwLenNbs2(pdTol, a, b, zIso.pzCurve, &dLen);
    if (iStatus != 0) return Fail(kName, iStatus, "nwLenNbs2", __LINE__);
    *pdAlong = std::max(*pdAlong, dLen);
  }
  return 0;
}

/// Class of the strip between a and b of direction lDir (0 u, 1 v) of a
/// surface parameterised over [0, 1]: 1 when it is more than four times
/// longer than wide, -1 when shorter than the larger of model tolerances 5
/// and 0, else 0.
int CheckAspect(const double* pdTol, int32_t lDir, double a, double b, NF_SURFACE* pzSurf,
                int32_t* plClass) {
  constexpr const char* kName = "CheckAspect";
  *plClass = 0;
  double dAcross = 0.0;
  double dAlong = 0.0;
  int iStatus = StripLengths(pdTol, lDir, a, b, pzSurf, &dAcross, &dAlong);
  if (iStatus != 0) return iStatus;
  const _AX_MODEL* pzModel = ax_GetModel();
  double dTol5 = 0.0;
  double dTol0 = 0.0;
  iStatus = ax_GetModelTolerance(pzModel, 5, &dTol5);
  if (iStatus == 0) iStatus = ax_GetModelTolerance(pzModel, 0, &dTol0);
  if (iStatus != 0) return Fail(kName, iStatus, "ax_GetModelTolerance", __LINE__);
  if (dAlong < std::max(dTol5, dTol0)) {
    *plClass = -1;
    return 0;
  }
  *plClass = dAlong / dAcross > kStripRatio ? 1 : 0;
  return 0;
}

/// The divide list of one direction, with the room the caller allocated.
struct DivideList {
  int32_t* plCount;
  double* pdParam;
  int32_t nCapacity;
  void Add(const char* acName, double t) {
    if (!HasRoom(acName, *plCount, nCapacity)) return;
    pdParam[(*plCount)++] = t;
    std::qsort(pdParam, static_cast<std::size_t>(*plCount), sizeof(double), st_CompareDouble);
  }
};

/// A boundary that turns back on itself by more than 135 degrees between its
/// ends: unit tangents at parameters 0 and 1 pointing against each other.
int TurnsBack(const double* pdTol, NF_SURFACE* pzSurf, int32_t lBnd, bool* pbBack) {
  constexpr const char* kName = "st_DivideAnyway";
  *pbBack = false;
  NW_CURVE* pzBnd = nullptr;  // owned by the surface
  int iStatus = ac_GetNbfBndCrv(pzSurf, lBnd, &pzBnd);
  if (iStatus != 0) return Fail(kName, iStatus, "ac_GetNbfBndCrv", __LINE__);
  double adTan[2][3];
  const double adAt[2] = {0.0, 1.0};
  for (int e = 0; e < 2; ++e) {
    double adPnt[3];
    double adD1[3];
    iStatus = ax_gtptvc(pdTol, 1, adAt[e], pzBnd, adPnt, adD1, nullptr);
    if (iStatus != 0) return Fail(kName, iStatus, "ax_gtptvc", __LINE__);
    bfVecNrm(pdTol[1], adD1, adTan[e]);
  }
  const double dDot =
      adTan[0][0] * adTan[1][0] + adTan[0][1] * adTan[1][1] + adTan[0][2] * adTan[1][2];
  *pbBack = dDot < kTurnBackCos;
  return 0;
}

/// The divide-anyway step of direction lDir for a surface much longer in that
/// direction: relatively narrow patches, a boundary turning back, and cuts
/// that keep a collapsed end from leaving a long thin strip. adLen holds the
/// lengths of boundaries 1 to 4.
int DivideAnyway(const char* acName, const double* pdTol, NF_SURFACE* pzSurf, int32_t lDir,
                 const double adLen[4], DivideList& list) {
  int iStatus = lDir == 0 ? NarrowScan("gm_CheckRelativelyNarrowPatch2U", 0, pdTol,
                                       kDivideNarrowRatio, pzSurf, 1, 1, list.plCount,
                                       list.pdParam, nullptr, list.nCapacity)
                          : NarrowScan("gm_CheckRelativelyNarrowPatch2V", 1, pdTol,
                                       kDivideNarrowRatio, pzSurf, 1, 1, list.plCount,
                                       list.pdParam, nullptr, list.nCapacity);
  if (iStatus != 0)
    return Fail(acName, iStatus,
                lDir == 0 ? "gm_CheckRelativelyNarrowPatch2U" : "gm_CheckRelativelyNarrowPatch2V",
                __LINE__);
  // Boundaries running in lDir: 3 and 4 for u, 1 and 2 for v; then the two
  // boundaries at the start and the end of lDir.
  const int32_t lAlong = lDir == 0 ? 3 : 1;
  const double dLenStart = adLen[lDir == 0 ? 0 : 2];
  const double dLenEnd = adLen[lDir == 0 ? 1 : 3];
  if (*list.plCount == 0) {
    const int32_t lLonger = adLen[lAlong - 1] > adLen[lAlong] ? lAlong : lAlong + 1;
    bool bBack = false;
    iStatus = TurnsBack(pdTol, pzSurf, lLonger, &bBack);
    if (iStatus != 0) return iStatus;
    if (bBack) list.Add(acName, 0.5);
  }
  int32_t lClass = 0;
  if (dLenStart < kCollapsedExtent) {
    const double f = *list.plCount > 0 ? list.pdParam[0] : 1.0;
    iStatus = CheckAspect(pdTol, lDir, 0.0, f, pzSurf, &lClass);
    if (iStatus != 0) return Fail(acName, iStatus, "CheckAspect", __LINE__);
    if (lClass == 1) {
      double g = 0.5;
      do {
        iStatus = CheckAspect(pdTol, lDir, 0.0, g, pzSurf, &lClass);
        if (iStatus != 0) return Fail(acName, iStatus, "CheckAspect", __LINE__);
        g /= 2.0;
      } while (lClass == 1);
      if (lClass == 0) list.Add(acName, g);
    }
  }
  if (dLenEnd < kCollapsedExtent) {
    const double f = *list.plCount > 0 ? list.pdParam[0] : 0.0;
    iStatus = CheckAspect(pdTol, lDir, f, 1.0, pzSurf, &lClass);
    if (iStatus != 0) return Fail(acName, iStatus, "CheckAspect", __LINE__);
    if (lClass == 1) {
      double g = *list.plCount > 0 ? (list.pdParam[*list.plCount - 1] + 1.0) / 2.0 : 0.5;
      do {
        iStatus = CheckAspect(pdTol, lDir, g, 1.0, pzSurf, &lClass);
        if (iStatus != 0) return Fail(acName, iStatus, "CheckAspect", __LINE__);
        g = (g + 1.0) / 2.0;
      } while (lClass == 1);
      if (lClass == 0) list.Add(acName, g);
    }
  }
  std::qsort(list.pdParam, static_cast<std::size_t>(*list.plCount), sizeof(double),
             st_CompareDouble);
  return 0;
}

int st_DivideUAnyway(const double* pdTol, NF_SURFACE* pzSurf, const double adLen[4],
                     DivideList& list) {
  return DivideAnyway("st_DivideUAnyway", pdTol, pzSurf, 0, adLen, list);
}

int st_DivideVAnyway(const double* pdTol, NF_SURFACE* pzSurf, const double adLen[4],
                     DivideList& list) {
  return DivideAnyway("st_DivideVAnyway", pdTol, pzSurf, 1, adLen, list);
}

/// After the divide step the scan's angles go back beside their parameters;
/// added cuts have angle 0, as a speed jump has.
void RepairAngles(const std::vector<std::pair<double, double>>& azScan, int32_t nCount,
                  const double* pdParam, double* pdAngle) {
  std::vector<bool> abUsed(azScan.size(), false);
  for (int32_t i = 0; i < nCount; ++i) {
    pdAngle[i] = 0.0;
    for (std::size_t j = 0; j < azScan.size(); ++j) {
      // The same value copied, not computed: exact comparison is meant.
      if (!abUsed[j] && azScan[j].first == pdParam[i]) {
        pdAngle[i] = azScan[j].second;
        abUsed[j] = true;
        break;
      }
    }
  }
}

}  // namespace ax_CheckSurfaceCrease_cpp

int st_CheckSkinnySurface(NF_SURFACE* pzSurf, int32_t lDir, double dP, double dQ,
                          int32_t* pbSkinny) {
  using namespace ax_CheckSurfaceCrease_cpp;
  constexpr const char* kName = "st_CheckSkinnySurface";
  try {
    if (lDir != 0 && lDir != 1) return Fail(kName, 1, "Illegal flag", __LINE__);
    if (pzSurf == nullptr || pbSkinny == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
    *pbSkinny = 0;
    const _AX_MODEL* pzModel = ax_GetModel();
    double adTol[3] = {0.0, 0.0, 0.0};
    int iStatus = ax_GetModelCalcTolerances(pzModel, adTol);
    if (iStatus != 0) return Fail(kName, iStatus, "ax_GetModelCalcTolerances", __LINE__);
    double dTol6 = 0.0;
    iStatus = ax_GetModelTolerance(pzModel, 6, &dTol6);
    if (iStatus != 0) return Fail(kName, iStatus, "ax_GetModelTolerance", __LINE__);
    const double dWidth = kSkinnyFactor * dTol6;
    double adRange[4] = {0.0, 0.0, 0.0, 0.0};
    iStatus = gm_GetSurfParamRange(pzSurf, &adRange[0], &adRange[1], &adRange[2], &adRange[3]);
    if (iStatus != 0) return Fail(kName, iStatus, "gm_GetSurfParamRange", __LINE__);
    // The ends of the other direction, where the strip's two widths are taken.
    const double dW0 = lDir == 0 ? adRange[2] : adRange[0];
    const double dW1 = lDir == 0 ? adRange[3] : adRange[1];
    auto Point = [&](double dAlong, double dAcross, double adOut[3]) {
      const double u = lDir == 0 ? dAlong : dAcross;
      const double v = lDir == 0 ? dAcross : dAlong;
      return ax_sfvect(adTol, 0, u, v, pzSurf, adOut, nullptr, nullptr);
    };
    double adA[3], adB[3], adC[3], adD[3];
    if ((iStatus = Point(dP, dW0, adA)) != 0 || (iStatus = Point(dQ, dW0, adB)) != 0)
      return Fail(kName, iStatus, "ax_sfvect", __LINE__);
    if (lDir == 1 && Distance(adA, adB) > dWidth) return 0;
    if ((iStatus = Point(dP, dW1, adC)) != 0 || (iStatus = Point(dQ, dW1, adD)) != 0)
      return Fail(kName, iStatus, "ax_sfvect", __LINE__);
    *pbSkinny = (Distance(adA, adB) <= dWidth && Distance(adC, adD) <= dWidth) ? 1 : 0;
    return 0;
  }
  KXU_CATCH_STATUS(kName, ax_CheckSurfaceCrease_cpp::kSrc)
}

int ax_CheckAspectOfSurface(NF_SURFACE* pzSurf, int32_t* plAspect, double* pdLen1,
                            double* pdLen2, double* pdLen3, double* pdLen4) {
  using namespace ax_CheckSurfaceCrease_cpp;
  constexpr const char* kName = "ax_CheckAspectOfSurface";
  try {
    if (plAspect != nullptr) *plAspect = 0;
    if (pzSurf == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
    const _AX_MODEL* pzModel = ax_GetModel();
    double adTol[3] = {0.0, 0.0, 0.0};
    int iStatus = ax_GetModelCalcTolerances(pzModel, adTol);
    if (iStatus != 0) return Fail(kName, iStatus, "ax_GetModelCalcTolerances", __LINE__);
    double dTol0 = 0.0;
    iStatus = ax_GetModelTolerance(pzModel, 0, &dTol0);
    if (iStatus != 0) return Fail(kName, iStatus, "ax_GetModelTolerance", __LINE__);
    iStatus = gr_CheckAspectOfSurface(adTol, dTol0, pzSurf, plAspect, pdLen1, pdLen2, pdLen3,
                                      pdLen4);
    if (iStatus != 0) return Fail(kName, iStatus, "gr_CheckAspectOfSurface", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, ax_CheckSurfaceCrease_cpp::kSrc)
}

int ax_CheckSurfaceCrease2(const double adTol[3], NF_SURFACE* pzSurf, int32_t bSimple,
                           int32_t bLargest, int32_t* plUCount, double** ppdUParam,
                           double** ppdUAngle, int32_t* plVCount, double** ppdVParam,
                           double** ppdVAngle, int32_t* plAspect) {
  using namespace ax_CheckSurfaceCrease_cpp;
  constexpr const char* kName = "ax_CheckSurfaceCrease2";
  try {
    if (plUCount == nullptr || plVCount == nullptr || adTol == nullptr || pzSurf == nullptr)
      return Fail(kName, 1, "NULL pointer", __LINE__);
    *plUCount = 0;
    *plVCount = 0;
    double dCreaseAngle = 0.0;
    int iStatus = ax_GetModelTolerance(ax_GetModel(), 3, &dCreaseAngle);
    if (iStatus != 0) return Fail(kName, iStatus, "ax_GetModelTolerance", __LINE__);
    int32_t anCpt[2] = {0, 0};
    for (int32_t d = 0; d < 2; ++d) {
      iStatus = ac_GetNbfNumCpt(pzSurf, d, &anCpt[d]);
      if (iStatus != 0) return Fail(kName, iStatus, "ac_GetNbfNumCpt", __LINE__);
    }
    // One entry per control point holds what the scans find; the divide step
    // may add up to one cut per C0 knot and three more.
    int32_t anRoom[2] = {0, 0};
    for (int32_t d = 0; d < 2; ++d) anRoom[d] = 2 * std::max(anCpt[d], int32_t{1}) + kDivideExtra;
    DoubleBlock azBlock[4];  // u parameters, u angles, v parameters, v angles
    for (int32_t b = 0; b < 4; ++b) {
      iStatus = azBlock[b].Allocate(anRoom[b / 2]);
      if (iStatus != 0) return Fail(kName, iStatus, "ax_calloc", __LINE__);
    }
    int32_t lAspect = 0;
    double adLen[4] = {0.0, 0.0, 0.0, 0.0};
    iStatus = ax_CheckAspectOfSurface(pzSurf, &lAspect, &adLen[0], &adLen[1], &adLen[2],
                                      &adLen[3]);
    if (iStatus != 0) return Fail(kName, iStatus, "ax_CheckAspectOfSurface", __LINE__);
    int iAspectSwitch = 0;
    ax_GetSwitchValue(zuk::CHK_DVD_SRF_ASPCT, &iAspectSwitch);
    if (iAspectSwitch == 0) lAspect = 0;
    const auto Scan1Dir = bSimple != 0 ? st_CheckCreaseSimpleFor1Dir : st_CheckCreaseFor1Dir;
    const char* acScan = bSimple != 0 ? "st_CheckCreaseSimpleFor1Dir" : "st_CheckCreaseFor1Dir";
    int32_t alCount[2] = {0, 0};
    for (int32_t d = 0; d < 2; ++d) {
      iStatus = Scan1Dir(adTol, adTol[2], dCreaseAngle, pzSurf, d, bLargest, &alCount[d],
                         azBlock[2 * d].pdData, azBlock[2 * d + 1].pdData);
      if (iStatus != 0) return Fail(kName, iStatus, acScan, __LINE__);
    }
    int iDivideSwitch = 0;
    ax_GetSwitchValue(zuk::DIVIDE_CREASE_SRF, &iDivideSwitch);
    if (iDivideSwitch == 2 && (lAspect == 1 || lAspect == 2)) {
      const int32_t d = lAspect == 1 ? 0 : 1;
      double* pdParam = azBlock[2 * d].pdData;
      double* pdAngle = azBlock[2 * d + 1].pdData;
      std::vector<std::pair<double, double>> azScan;
      for (int32_t i = 0; i < alCount[d]; ++i) azScan.emplace_back(pdParam[i], pdAngle[i]);
      DivideList list{&alCount[d], pdParam, anRoom[d]};
      iStatus = d == 0 ? st_DivideUAnyway(adTol, pzSurf, adLen, list)
                       : st_DivideVAnyway(adTol, pzSurf, adLen, list);
      if (iStatus != 0)
        return Fail(kName, iStatus, d == 0 ? "st_DivideUAnyway" : "st_DivideVAnyway", __LINE__);
      RepairAngles(azScan, alCount[d], pdParam, pdAngle);
    }
    *plUCount = alCount[0];
    *plVCount = alCount[1];
    azBlock[0].HandOver(ppdUParam);
    azBlock[1].HandOver(ppdUAngle);
    azBlock[2].HandOver(ppdVParam);
    azBlock[3].HandOver(ppdVAngle);
    if (plAspect != nullptr) *plAspect = lAspect;
    return 0;
  }
  KXU_CATCH_STATUS(kName, ax_CheckSurfaceCrease_cpp::kSrc)
}

int st_CheckInsertion(NF_SURFACE* pzSurf, int32_t lDir, int32_t nCount, const double* adParam,
                      double t, int32_t* pbAllowed) {
  using namespace ax_CheckSurfaceCrease_cpp;
  constexpr const char* kName = "st_CheckInsertion";
  try {
    if (pzSurf == nullptr || pbAllowed == nullptr || (nCount > 0 && adParam == nullptr))
      return Fail(kName, 1, "NULL pointer", __LINE__);
    *pbAllowed = 0;
    double dLo = 0.0;
    double dHi = 0.0;
    bool bHasHi = true;
    if (nCount <= 0) {
      int iStatus = ac_GetNbfStartParam(pzSurf, lDir, &dLo);
      if (iStatus == 0) iStatus = ac_GetNbfEndParam(pzSurf, lDir, &dHi);
      if (iStatus != 0) return Fail(kName, iStatus, "ac_GetNbfStartParam", __LINE__);
    } else {
      int32_t iLo = 0;  // the first entry also when t lies below all
      for (int32_t i = 1; i < nCount && adParam[i] <= t; ++i) iLo = i;
      dLo = adParam[iLo];
      bHasHi = iLo + 1 < nCount;
      if (bHasHi) dHi = adParam[iLo + 1];
    }
    int32_t bSkinny = 0;
    if (t - dLo < kNearStrip) {
      const int iStatus = st_CheckSkinnySurface(pzSurf, lDir, dLo, t, &bSkinny);
      if (iStatus != 0) return Fail(kName, iStatus, "st_CheckSkinnySurface", __LINE__);
    }
    if (bSkinny == 0 && bHasHi && dHi - t < kNearStrip) {
      const int iStatus = st_CheckSkinnySurface(pzSurf, lDir, dHi, t, &bSkinny);
      if (iStatus != 0) return Fail(kName, iStatus, "st_CheckSkinnySurface", __LINE__);
    }
    *pbAllowed = bSkinny == 0 ? 1 : 0;
    return 0;
  }
  KXU_CATCH_STATUS(kName, ax_CheckSurfaceCrease_cpp::kSrc)
}

int st_CompareDouble(const void* pA, const void* pB) {
  const double dA = *static_cast<const double*>(pA);
  const double dB = *static_cast<const double*>(pB);
  return dA < dB ? -1 : (dB < dA ? 1 : 0);
}

int gm_CheckRelativelyNarrowPatch2U(const double* pdTol, double dRatio, NF_SURFACE* pzSurf,
                                    int32_t bInsertCheck, int32_t bC0Only, int32_t* plCount,
                                    double* pdParam, int32_t* plPatch) {
  using namespace ax_CheckSurfaceCrease_cpp;
  constexpr const char* kName = "gm_CheckRelativelyNarrowPatch2U";
  try {
    return NarrowScan(kName, 0, pdTol, dRatio, pzSurf, bInsertCheck, bC0Only, plCount, pdParam,
                      plPatch, -1);
  }
  KXU_CATCH_STATUS(kName, ax_CheckSurfaceCrease_cpp::kSrc)
}

int gm_CheckRelativelyNarrowPatch2V(const double* pdTol, double dRatio, NF_SURFACE* pzSurf,
                                    int32_t bInsertCheck, int32_t bC0Only, int32_t* plCount,
                                    double* pdParam, int32_t* plPatch) {
  using namespace ax_CheckSurfaceCrease_cpp;
  constexpr const char* kName = "gm_CheckRelativelyNarrowPatch2V";
  try {
    return NarrowScan(kName, 1, pdTol, dRatio, pzSurf, bInsertCheck, bC0Only, plCount, pdParam,
                      plPatch, -1);
  }
  KXU_CATCH_STATUS(kName, ax_CheckSurfaceCrease_cpp::kSrc)
}
