// The dividing edge of a face division with its two uvcs, and the clean-up of
// what a failed division made.
#include "zuk_topology/df_CreateDividingEdge.h"

#include <algorithm>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_element/ax_AddUvc.h"
#include "zuk_element/ax_AttachUvcGeometry.h"
#include "zuk_element/ax_CreateEdge.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_element/ax_SearchElementById.h"
#include "zuk_geometry/gm_GetSurfParamRange.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_RemoveFromList.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace df_CreateDividingEdge_cpp {
constexpr const char* kSrc = "src/zuk_topology/df_CreateDividingEdge";
constexpr int kEdgeUvcList = 1;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

// Removes what a failed creation made, so that no wire edge stays in the body.
void st_Discard(_AX_EDGE* pzEdge, _AX_UVCRV* pzUvc1, _AX_UVCRV* pzUvc2) {
  if (pzUvc2 != nullptr) ax_deluvc(1, pzUvc2);
  if (pzUvc1 != nullptr) ax_deluvc(1, pzUvc1);
  if (pzEdge != nullptr) ax_deledg(&pzEdge);
}
}  // namespace df_CreateDividingEdge_cpp

int st_CreateUvcFromGeometry(_AX_TSUR* pzTSur, _AX_EDGE* pzEdge, const NW_CURVE* pzCurveUv, int32_t iDirFlag,
                             _AX_UVCRV** ppzUvc) {
  using namespace df_CreateDividingEdge_cpp;
  constexpr const char* kName = "st_CreateUvcFromGeometry";
  _AX_UVCRV* pzUvc = nullptr;
  if (ax_adduv2(pzTSur, pzEdge, nullptr, iDirFlag, -1, 0, 0, 0, nullptr, nullptr, &pzUvc) != 0 || pzUvc == nullptr)
    return Fail(kName, 2, "ax_adduv2", __LINE__);
  if (ax_AttachUvcGeometry(pzUvc, pzCurveUv, 1) != 0) {
    ax_deluvc(1, pzUvc);
    return Fail(kName, 22, "ax_AttachUvcGeometry", __LINE__);
  }
  *ppzUvc = pzUvc;
  return 0;
}

int df_CreateDividingEdge(int32_t iDirection, _AX_TSUR* pzTSur, const NW_CURVE* pzCurve3D, const NW_CURVE* pzCurveUv,
                          _AX_EDGE** ppzEdge, _AX_UVCRV** ppzUvc1, _AX_UVCRV** ppzUvc2) {
  using namespace df_CreateDividingEdge_cpp;
  constexpr const char* kName = "df_CreateDividingEdge";
  try {
    if (ppzEdge == nullptr || ppzUvc1 == nullptr || ppzUvc2 == nullptr || pzCurve3D == nullptr ||
        pzCurveUv == nullptr)
      return Fail(kName, 1, "NULL pointer", __LINE__);
    int iMaxId = 0;
    if (ax_mxegid2(&iMaxId) != 0) return Fail(kName, 1, "ax_mxegid2", __LINE__);
    // The edge takes a copy; the creation may standardise the knots of the record it is given.
    NW_CURVE* pzRaw = nullptr;
    const int iCopy = nwCpyNbs(pzCurve3D, &pzRaw);
    const ::NwCurvePtr pzCopy(pzRaw);
    if (iCopy != 0) return Fail(kName, 1, "nwCpyNbs", __LINE__);
    _AX_EDGE* pzEdge = nullptr;
    if (ax_AddEdge2(iMaxId + 1, 0, 0, 0, 0, 0, 0, 1, 0, -1, 0, 0, 0, 0, nullptr, nullptr, pzCopy.get(), &pzEdge) != 0 ||
        pzEdge == nullptr)
      return Fail(kName, 1, "ax_AddEdge2", __LINE__);
    const int32_t iFirstFlag = iDirection == 1 ? 1 : -1;
    _AX_UVCRV* pzUvc1 = nullptr;
    _AX_UVCRV* pzUvc2 = nullptr;
    if (st_CreateUvcFromGeometry(pzTSur, pzEdge, pzCurveUv, iFirstFlag, &pzUvc1) != 0 ||
        st_CreateUvcFromGeometry(pzTSur, pzEdge, pzCurveUv, -iFirstFlag, &pzUvc2) != 0) {
      st_Discard(pzEdge, pzUvc1, pzUvc2);
      return Fail(kName, 1, "st_CreateUvcFromGeometry", __LINE__);
    }
    *ppzEdge = pzEdge;
    *ppzUvc1 = pzUvc1;
    *ppzUvc2 = pzUvc2;
    return 0;
  }
  KXU_CATCH_RETURN(kName, kSrc, 1)
}

int st_AvoidUvcExceedSurfParam(const NF_SURFACE* pzSurface, NW_CURVE* pzCurveUv) {
  using namespace df_CreateDividingEdge_cpp;
  constexpr const char* kName = "st_AvoidUvcExceedSurfParam";
  double dTol1 = 0.0;
  if (ax_GetModelTolerance(ax_GetModel(), 1, &dTol1) != 0) return Fail(kName, 1, "ax_GetModelTolerance", __LINE__);
  double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
  if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0) return Fail(kName, 11, "gm_GetSurfParamRange", __LINE__);
  int32_t nCpnt = 0;
  if (ac_GetNbcNumCpt(pzCurveUv, &nCpnt) != 0) return Fail(kName, 12, "ac_GetNbcNumCpt", __LINE__);
  std::vector<double> adCpnt(static_cast<std::size_t>(nCpnt) * 4);
  if (nCpnt > 0 && nwGetDbl(pzCurveUv, adCpnt.data(), nullptr) != 0) return Fail(kName, 21, "nwGetDbl", __LINE__);
  bool bMoved = false;
  for (int32_t i = 0; i < nCpnt; ++i) {
    double adPnt[3] = {};
    if (ac_GetNbcCptOrd(dTol1, pzCurveUv, i, adPnt) != 0) return Fail(kName, 21, "ac_GetNbcCptOrd", __LINE__);
    const double u = std::clamp(adPnt[0], u0, u1);
    const double v = std::clamp(adPnt[1], v0, v1);
    if (u == adPnt[0] && v == adPnt[1]) continue;  // exact: only points that moved are written
    double dWeight = 1.0;
    if (ac_GetNbcWeight(pzCurveUv, i, &dWeight) != 0) return Fail(kName, 22, "ac_GetNbcWeight", __LINE__);
    adCpnt[4 * i] = u * dWeight;
    adCpnt[4 * i + 1] = v * dWeight;
    bMoved = true;
  }
  if (bMoved && nwSetDbl(pzCurveUv, adCpnt.data(), nullptr) != 0) return Fail(kName, 23, "nwSetDbl", __LINE__);
  return 0;
}

void st_DeleteAllUvcsInLoopData(DF_LOOP_DATA* pLoopData) {
  using namespace df_CreateDividingEdge_cpp;
  if (pLoopData == nullptr) return;
  for (int32_t i = 0; i < pLoopData->numuvc; ++i)
    if (pLoopData->uv_table[i] != nullptr && ax_deluvc(1, pLoopData->uv_table[i]) != 0)
      ax_ReportError("st_DeleteAllUvcsInLoopData", 1, "ax_deluvc", kSrc, __LINE__);
}

int st_ForceToRemveEdge(int32_t iEdgeId) {
  using namespace df_CreateDividingEdge_cpp;
  constexpr const char* kName = "st_ForceToRemveEdge";
  _AX_EDGE* pzEdge = nullptr;
  if (ax_ckegid(iEdgeId, &pzEdge) != 0 || pzEdge == nullptr) return Fail(kName, 1, "ax_ckegid", __LINE__);
  KutAutoPtr<void*> apUvc;
  int nUvc = 0;
  if (ax_GetAllElement(pzEdge, kEdgeUvcList, &nUvc, &apUvc.Ref()) != 0) return Fail(kName, 2, "ax_GetAllElement", __LINE__);
  int iRc = 0;
  for (int i = 0; i < nUvc && iRc == 0; ++i) {
    int bEmpty = 0;
    if (ax_RemoveFromList(apUvc[i], kEdgeUvcList, &bEmpty) != 0) iRc = Fail(kName, 3, "ax_RemoveFromList", __LINE__);
  }
  if (ax_deledg(&pzEdge) != 0 && iRc == 0) iRc = Fail(kName, 4, "ax_deledg", __LINE__);
  return iRc;
}

void st_DeleteWireEdge(int32_t iEdgeId) {
  using namespace df_CreateDividingEdge_cpp;
  constexpr const char* kName = "st_DeleteWireEdge";
  _AX_EDGE* pzEdge = nullptr;
  if (ax_ckegid(iEdgeId, &pzEdge) != 0 || pzEdge == nullptr) {
    ax_ReportError(kName, 1, "ax_ckegid", kSrc, __LINE__);
    return;
  }
  int nUvc = 0;
  if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0) {
    ax_ReportError(kName, 2, "ax_GetEdgeFirstUvc", kSrc, __LINE__);
    return;
  }
  if (nUvc == 0 && ax_deledg(&pzEdge) != 0) ax_ReportError(kName, 3, "ax_deledg", kSrc, __LINE__);
}
