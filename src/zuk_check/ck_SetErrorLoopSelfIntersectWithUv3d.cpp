// Recording LoopSelfIntersectWithUv3d check errors.
#include "zuk_check/ck_SetErrorLoopSelfIntersectWithUv3d.h"

#include <cstddef>

#include "gr_geometry/ax_gtptvc.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_Uv3dPreparationEntry.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_element/ax_HandleElemGeometryOrigin.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorLoopSelfIntersectWithUv3d_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorLoopSelfIntersectWithUv3d";

[[noreturn]] void st_Fail(const char* acStep, int iLine) { throw kfc::KxuRuntimeErrorWithMsg(acStep, kSrc, iLine); }

/// The parameter curve's UV3D curve, made when missing; null (and 0) when
/// the curve has no usable UV geometry.
int st_GetUv3d(_AX_UVCRV* pzUvc, NW_CURVE** ppzUvc3d) {
  try {
    if (!(pzUvc != 0)) throw kfc::KxuRuntimeError("pzUvc != 0", kSrc, __LINE__);
    if (!(ppzUvc3d != 0)) throw kfc::KxuRuntimeError("ppzUvc3d != 0", kSrc, __LINE__);
    *ppzUvc3d = nullptr;
    int32_t iStatus = 0;
    NW_CURVE* pz2d = nullptr;
    NW_CURVE* pz3d = nullptr;
    if (ax_GetUvcUVGeomDataPtr(pzUvc, &iStatus, &pz2d, &pz3d) != 0) st_Fail("ax_GetUvcUVGeomDataPtr", __LINE__);
    if (iStatus != 1 || pz2d == nullptr) return 0;
    if (pz3d != nullptr) {
      *ppzUvc3d = pz3d;
      return 0;
    }
    const fpPrepareAndGetUV3DPtr pfPrepare = ck_GetPrepareAndGetUV3DPtrEntry();
    if (pfPrepare == nullptr) st_Fail("ax_PrepareAndGetUV3DPtr not registered", __LINE__);
    if (pfPrepare(pzUvc, ppzUvc3d) != 0) st_Fail("ax_PrepareAndGetUV3DPtr", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("st_GetUv3d", kSrc)
}

/// The curve evaluated for the parameter curve under iMode.
int st_GetUvcGeomDataPtr(int iMode, _AX_UVCRV* pzUvc, NW_CURVE** ppzNbc) {
  try {
    if (!(pzUvc != 0)) throw kfc::KxuRuntimeError("pzUvc != 0", kSrc, __LINE__);
    if (!(ppzNbc != 0)) throw kfc::KxuRuntimeError("ppzNbc != 0", kSrc, __LINE__);
    _AX_EDGE* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) st_Fail("ax_GetUvcEdge", __LINE__);
    bool bUv3d = iMode == 1;
    if (iMode == 2) {
      int bExist = 0;
      int iOrigin = -1;
      if (ax_GetUvcGeometryOrigin(pzUvc, &bExist, &iOrigin) != 0) st_Fail("st_GetElemGeometryOrigin", __LINE__);
      bUv3d = bExist != 0 && (iOrigin == 1 || iOrigin == 2);
    }
    if (bUv3d) {
      if (st_GetUv3d(pzUvc, ppzNbc) != 0) st_Fail("st_GetUv3d", __LINE__);
    } else if (ax_GetEdgeGeometryPtr(pzEdge, ppzNbc) != 0) {
      st_Fail("ax_GetEdgeGeometryPtr", __LINE__);
    }
    return 0;
  }
  KXU_CATCH_STATUS("st_GetUvcGeomDataPtr", kSrc)
}
}  // namespace ck_SetErrorLoopSelfIntersectWithUv3d_cpp

int ck_SetErrorLoopSelfIntersectWithUv3d(int iMode, _AX_UVCRV* pzUvc0, _AX_UVCRV* pzUvc1, int nPair,
                                         const double* adPair, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorLoopSelfIntersectWithUv3d_cpp;
  constexpr const char* kName = "ck_SetErrorLoopSelfIntersectWithUv3d";
  try {
    if (!(pzUvc0 != 0)) throw kfc::KxuRuntimeError("pzUvc0 != 0", kSrc, __LINE__);
    if (!(pzUvc1 != 0)) throw kfc::KxuRuntimeError("pzUvc1 != 0", kSrc, __LINE__);
    if (!(nPair <= 0 || adPair != 0)) throw kfc::KxuRuntimeError("nPair <= 0 || adPair != 0", kSrc, __LINE__);
    _AX_UVCRV* const apzUvc[2] = {pzUvc0, pzUvc1};
    _AX_LOOP* apzLoop[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i)
      if (ax_GetUvcLoop(apzUvc[i], &apzLoop[i]) != 0) st_Fail("ax_GetUvcLoop", __LINE__);
    if (!(apzLoop[0] == apzLoop[1])) throw kfc::KxuRuntimeError("apzLoop[0] == apzLoop[1]", kSrc, __LINE__);
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzUvc0, &pzBody) != 0 || pzBody == nullptr) st_Fail("ax_GetElementBody", __LINE__);
    CkNewErrorAttribute zAttr;
    if (ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D, 99,
                                      zAttr.Ref()) != 0)
      st_Fail("ax_CreateAttribute", __LINE__);
    if (ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzUvc0, 99) != 0) st_Fail("ax_AttachAttribute", __LINE__);
    if (pzUvc1 != pzUvc0 && ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzUvc1, 99) != 0)
      st_Fail("ax_AttachAttribute", __LINE__);
    if (nPair > 0) {
      CkErrorItems zItems;
      for (int i = 0; i < nPair; ++i)
        zItems.AddReals({adPair[2 * static_cast<std::ptrdiff_t>(i)], adPair[2 * static_cast<std::ptrdiff_t>(i) + 1]});
      double adTol[3] = {0.0, 0.0, 0.0};
      NW_CURVE* apzCurve[2] = {nullptr, nullptr};
      for (int i = 0; i < 2; ++i)
        if (st_GetUvcGeomDataPtr(iMode, apzUvc[i], &apzCurve[i]) != 0) st_Fail("st_GetUvcGeomDataPtr", __LINE__);
      if (ax_GetTol(adTol) != 0) st_Fail("ax_GetTol", __LINE__);
      for (int i = 0; i < 2; ++i) {
        double adPoint[3] = {0.0, 0.0, 0.0};
        if (apzCurve[i] == nullptr || ax_gtptvc(adTol, 0, adPair[i], apzCurve[i], adPoint, nullptr, nullptr) != 0)
          st_Fail("ax_gtptvc", __LINE__);
        zItems.AddReals({adPoint[0], adPoint[1], adPoint[2]});
      }
      if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 99) != 0) st_Fail("ax_addatr", __LINE__);
    }
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
