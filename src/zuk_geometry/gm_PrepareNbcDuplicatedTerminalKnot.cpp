// A curve whose end knots are not of full multiplicity, rebuilt clamped at
// both ends: the start is clamped by knot insertion, then the reversed curve's
// start, so that one routine serves both ends.
#include "zuk_geometry/gm_PrepareNbcDuplicatedTerminalKnot.h"

#include <cmath>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/nw_KnotInsert.h"
#include "geometry_core/nw_KnotSpan.h"
#include "geometry_core/nw_WholeCurve.h"
#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace gm_PrepareNbcDuplicatedTerminalKnot_cpp {
constexpr const char* kSrc = "src/zuk_geometry/gm_PrepareNbcDuplicatedTerminalKnot";
// Public point arrays hold (x, y, z, w) per control point.
constexpr size_t kPointStride = 4;

/// Whether both ends are clamped: the first and the last `order` knots equal
/// within adTol[1]. An order-1 curve counts as clamped. Status: 0; 1 nwGetInt;
/// 2 to 5 reading a knot.
int st_CheckKnotTerminal(const double adTol[3], const NW_CURVE* pzCurve, bool* pbFull) {
  int32_t iOrder = 0, nPoint = 0, nKnot = 0;
  if (nwGetInt(pzCurve, &iOrder, &nPoint, &nKnot) != 0) return 1;
  double dFirst = 0.0, dLast = 0.0;
  if (ac_GetNbcKnot(pzCurve, 0, &dFirst) != 0) return 2;
  bool bStartFull = true;
  for (int32_t i = 1; i < iOrder && bStartFull; ++i) {
    double dKnot = 0.0;
    if (ac_GetNbcKnot(pzCurve, i, &dKnot) != 0) return 3;
    bStartFull = std::fabs(dKnot - dFirst) <= adTol[1];
  }
  if (ac_GetNbcKnot(pzCurve, nKnot - 1, &dLast) != 0) return 4;
  bool bEndFull = true;
  for (int32_t i = nKnot - 2; i >= nPoint && bEndFull; --i) {
    double dKnot = 0.0;
    if (ac_GetNbcKnot(pzCurve, i, &dKnot) != 0) return 5;
    bEndFull = std::fabs(dKnot - dLast) <= adTol[1];
  }
  *pbFull = bStartFull && bEndFull;
  return 0;
}

/// The curve with its start clamped: the start parameter inserted until it
/// has full multiplicity, the knots and control points before it dropped.
/// Status: 0; 1 copy; 2 counts; 3 start knot; 4 multiplicity; 5 insertion;
/// 6 to 8 reading the refined curve; 9 the new record.
int st_DupStartKnot(const double adTol[3], const NW_CURVE* pzCurve, NwCurvePtr* ppzOut) {
  NW_CURVE* pzRaw = nullptr;
  if (nwCpyNbs(pzCurve, &pzRaw) != 0) return 1;
  NwCurvePtr pzWork(pzRaw);
  int32_t iOrder = 0, nPoint = 0, nKnot = 0;
  if (nwGetInt(pzWork.get(), &iOrder, &nPoint, &nKnot) != 0) return 2;
  double dStart = 0.0;
  if (ac_GetNbcKnot(pzWork.get(), iOrder - 1, &dStart) != 0) return 3;
  int32_t iMult = 0;
  if (nwSchMnt(adTol, dStart, pzWork.get(), &iMult) != 0) return 4;
  if (iMult >= iOrder) {
    *ppzOut = std::move(pzWork);
    return 0;
  }
  for (int32_t r = 0; r < iOrder - iMult; ++r) {
    int32_t iIndex = 0;
    NW_CURVE* pzRefined = pzWork.release();
    const int rc = nwInsNt(adTol, dStart, &iIndex, &pzRefined);
    pzWork.reset(pzRefined);
    if (rc != 0) return 5;
  }
  if (nwGetInt(pzWork.get(), &iOrder, &nPoint, &nKnot) != 0) return 6;
  std::vector<double> vecPoint(static_cast<size_t>(nPoint) * kPointStride);
  std::vector<double> vecKnot(static_cast<size_t>(nKnot));
  if (nwGetDbl(pzWork.get(), vecPoint.data(), vecKnot.data()) != 0) return 8;
  int32_t j = 0;
  while (j < nKnot && std::fabs(vecKnot[static_cast<size_t>(j)] - dStart) > adTol[1]) ++j;
  const int32_t nKept = nPoint - j;
  if (j >= nKnot || nKept < iOrder) return 9;
  NW_CURVE* pzNew = nullptr;
  if (nwStNURB2(iOrder, nKept, vecPoint.data() + static_cast<size_t>(j) * kPointStride,
                vecKnot.data() + j, pzCurve->dim, pzCurve->ratflg, &pzNew) != 0)
    return 9;
  // The same point set: its recorded shape still holds.
  pzNew->type = pzCurve->type;
  pzNew->clsflg = pzCurve->clsflg;
  pzNew->plnflg = pzCurve->plnflg;
  ppzOut->reset(pzNew);
  return 0;
}

/// Both ends clamped: the start, then the start of the reversed curve, then
/// reversed back. Status: 0; 1, 3 clamping; 2, 4 reversing.
int st_DupKnot(const double adTol[3], const NW_CURVE* pzCurve, NwCurvePtr* ppzOut) {
  NwCurvePtr pzStart;
  if (st_DupStartKnot(adTol, pzCurve, &pzStart) != 0) return 1;
  NW_CURVE* pzRaw = nullptr;
  if (nwRevNbs(pzStart.get(), &pzRaw) != 0) return 2;
  const NwCurvePtr pzReversed(pzRaw);
  NwCurvePtr pzBoth;
  if (st_DupStartKnot(adTol, pzReversed.get(), &pzBoth) != 0) return 3;
  pzRaw = nullptr;
  if (nwRevNbs(pzBoth.get(), &pzRaw) != 0) return 4;
  ppzOut->reset(pzRaw);
  return 0;
}
}  // namespace gm_PrepareNbcDuplicatedTerminalKnot_cpp

int gm_PrepareNbcDuplicatedTerminalKnot(const double adTol[3], const NW_CURVE* pzCurve,
                                        int32_t* pbModified, NW_CURVE** ppzModifiedNbc) {
  using namespace gm_PrepareNbcDuplicatedTerminalKnot_cpp;
  constexpr const char* kName = "gm_PrepareNbcDuplicatedTerminalKnot";
  try {
    if (pbModified == nullptr) throw kfc::KxuRuntimeError("pbModified != 0", kSrc, __LINE__);
    if (ppzModifiedNbc == nullptr) throw kfc::KxuRuntimeError("ppzModifiedNbc != 0", kSrc, __LINE__);
    *pbModified = 0;
    *ppzModifiedNbc = nullptr;
    if (adTol == nullptr) throw kfc::KxuRuntimeError("adTol != 0", kSrc, __LINE__);
    bool bFull = false;
    if (st_CheckKnotTerminal(adTol, pzCurve, &bFull) != 0)
      throw kfc::KxuRuntimeError("st_CheckKnotTerminal", kSrc, __LINE__);
    if (bFull) return 0;
    NwCurvePtr pzClamped;
    if (st_DupKnot(adTol, pzCurve, &pzClamped) != 0) throw kfc::KxuRuntimeError("st_DupKnot", kSrc, __LINE__);
    *ppzModifiedNbc = pzClamped.release();
    *pbModified = 1;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
