// Creation of UV curves and their append to loops.
#include "zuk_element/ax_AddUvc.h"

#include <cstdio>
#include <new>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_Curve.h"
#include "kfc_model/KxmBrepTEdge.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_SetUVCrvData.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_element/ax_ModifyUvcListInLoop.h"
#include "zuk_element/ax_UpdateUvgGeometry.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_list/ax_ListEditCalls.h"
#include "zuk_list/ax_LockElement.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_AddUvc_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_AddUvc";
constexpr int kEdgeUvcList = 1;

/// The UV geometry of the curve from control points. 0; 1 allocation; 2 the
/// values per point; 3 the record (or its handing over).
int st_CreateUVGeom(const kfc::KxmSmartPtr<kfc::KxmBrepTEdge>& pzUvc, int32_t nValues, int32_t iOrder,
                    int32_t nCpnt, const double* adKnot, const double* adCpnt) {
  kfc::KxmSmartPtr<kfc::KxmBrepUVGeom> pzUvGeom;
  if (ax_AllocateUVGeom(&pzUvGeom) != 0 || pzUvGeom.IsNull()) return 1;
  pzUvc->SetUVGeom(pzUvGeom);
  if (nValues < 2 || nValues > 4 || adCpnt == nullptr) return 2;
  std::vector<double> adBuffer(static_cast<size_t>(nCpnt) * 4, 0.0);
  bool bRational = false;
  for (int32_t i = 0; i < nCpnt; ++i) {
    const double* const p = adCpnt + static_cast<size_t>(i) * nValues;
    double* const q = adBuffer.data() + static_cast<size_t>(i) * 4;
    q[0] = p[0];
    q[1] = p[1];
    q[3] = nValues == 2 ? 1.0 : p[nValues - 1];
    bRational = bRational || q[3] != 1.0;
  }
  NW_CURVE* pzRaw = nullptr;
  if (nwStNURB2(iOrder, nCpnt, adBuffer.data(), adKnot, 2, bRational ? 1 : 0, &pzRaw) != 0) return 3;
  const NwCurvePtr pzCurve(pzRaw);
  if (ax_UpdateUvgGeometry(ax_BrepHandle_h::st_HandleOf(pzUvGeom), pzCurve.get()) != 0) return 3;
  return 0;
}

/// The UV geometry of the curve from the curve of a carrier edge, which is
/// deleted afterwards. 0; 2 the carrier's curve; 3 its record; 4 allocation; 5
/// the carrier's deletion; 99 the handing over. The UV geometry stays related.
int st_CopyGeomFromEdge(const kfc::KxmSmartPtr<kfc::KxmBrepTEdge>& pzUvc, _AX_EDGE* pzCarrier) {
  constexpr const char* kName = "st_CopyGeomFromEdge";
  _AX_CURVE* pzCurve = nullptr;
  if (ax_GetEdgeCurve(pzCarrier, &pzCurve) != 0 || pzCurve == nullptr) {
    ax_ReportError(kName, 2, "ax_GetEdgeCurve", kSrc, __LINE__);
    return 2;
  }
  NW_CURVE* pzRecord = nullptr;
  if (ax_GetCurveGeometryPtr(pzCurve, &pzRecord) != 0 || pzRecord == nullptr) {
    ax_ReportError(kName, 3, "ax_GetCurveGeometryPtr", kSrc, __LINE__);
    return 3;
  }
  kfc::KxmSmartPtr<kfc::KxmBrepUVGeom> pzUvGeom;
  if (ax_AllocateUVGeom(&pzUvGeom) != 0 || pzUvGeom.IsNull()) {
    ax_ReportError(kName, 4, "ax_AllocateUVGeom", kSrc, __LINE__);
    return 4;
  }
  pzUvc->SetUVGeom(pzUvGeom);
  // The record is copied in; a carrier whose curve could not be taken over is
  // kept, so that the 2D curve is not lost with it.
  if (ax_UpdateUvgGeometry(ax_BrepHandle_h::st_HandleOf(pzUvGeom), pzRecord) != 0) {
    ax_ReportError(kName, 99, "ax_UpdateUvgGeometry", kSrc, __LINE__);
    return 99;
  }
  _AX_EDGE* pzDoomed = pzCarrier;
  if (ax_deledg(&pzDoomed) != 0) {
    ax_ReportError(kName, 5, "ax_deledg", kSrc, __LINE__);
    return 5;
  }
  return 0;
}
}  // namespace ax_AddUvc_cpp

int ax_adduv2(_AX_TSUR* pzTSur, _AX_EDGE* pzEdge, _AX_EDGE* pzCarrier, int32_t iDirection,
              int32_t iBoundary, int32_t nValues, int32_t iOrder, int32_t nCpnt, const double* adKnot,
              const double* adCpnt, _AX_UVCRV** ppzUvc) {
  using namespace ax_AddUvc_cpp;
  constexpr const char* kName = "ax_adduv2";
  const auto fail = [](int rc) {
    char acText[64];
    std::snprintf(acText, sizeof acText, "(ax_adduvc) Error irc = (%ld)\n", static_cast<long>(rc));
    if (ax_GetDebugLevel() >= 2) ax_ShowMessageString(3, 2, acText);
    return rc;
  };
  try {
    kfc::KxmSmartPtr<kfc::KxmBrepTEdge> pzUvc;
    if (ax_AllocateUVCrv(&pzUvc) != 0 || pzUvc.IsNull()) {
      ax_ReportError(kName, 3, "ax_AllocateUVCrv", kSrc, __LINE__);
      return fail(3);
    }
    if (const int rc = ax_LockElement(pzUvc); rc != 0) {
      ax_ReportCalleeError(kName, rc, "ax_LockElement", kSrc, __LINE__);
      return fail(rc);
    }
    _AX_UVCRV* const pzHandle = ax_BrepHandle_h::st_HandleOf(pzUvc);
    pzUvc->SetGeometryStatus(1);
    if (pzCarrier != nullptr) {
      if (st_CopyGeomFromEdge(pzUvc, pzCarrier) != 0) {
        ax_ReportError(kName, 5, "st_CopyGeomFromEdge", kSrc, __LINE__);
        return fail(5);
      }
    } else if (nCpnt >= 1) {
      if (const int rc = st_CreateUVGeom(pzUvc, nValues, iOrder, nCpnt, adKnot, adCpnt); rc != 0) {
        ax_ReportCalleeError(kName, 4, "st_CreateUVGeom", kSrc, __LINE__);
        return fail(4);
      }
    } else {
      pzUvc->SetGeometryStatus(0);
    }
    if (pzEdge == nullptr || ax_PushBack(pzHandle, pzEdge, kEdgeUvcList) != 0) {
      erPush("st_InitLinkData", 7, "ax_PushBack");
      return fail(7);
    }
    if (ax_SetUvcTSur(pzHandle, pzTSur) != 0) {
      erPush("st_SetRelatedElement", 8, "ax_SetUvcTSur");
      return fail(8);
    }
    pzHandle->SetElementId(0);
    pzUvc->SetBoundaryFlag(iBoundary);
    pzUvc->SetSeamFlag(0);
    pzUvc->SetDirectionFlag(iDirection);
    pzUvc->SetReservedValue(0, 0);
    pzUvc->SetReservedValue(1, 0);
    if (ppzUvc != nullptr) *ppzUvc = pzHandle;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_atlpuv2(_AX_LOOP* pzLoop, _AX_UVCRV* pzUvc) {
  const int rc = ax_PushBackUvc2(pzUvc, pzLoop, 1);
  if (rc != 0) erPush("ax_atlpuv2", rc, "ax_PushBackUvc");
  return rc;
}
