// Getters of a point element, the coordinate of a vertex: its position, its
// vertex, its counters and reserve slots and its display properties.
#include "zuk_access/ax_GetPointData.h"

#include <cstring>
#include <string>

#include "kfc_model/KfxConvertMaterialColor.h"
#include "kfc_model/KxmBrepPoint.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_access/ax_Yrf2ElementColor.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"

namespace ax_GetPointData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetPointData";
constexpr const char* kNullPointer = "NULL pointer";
// The default material-colour kind holds an opacity only, no RGB part.
constexpr int32_t kDefaultColorKind = 2;
// Layers from this value on are not display layers.
constexpr int32_t kDisplayLayerLimit = 256;

// Null for a null handle; a handle of another kind throws (99 at the boundary).
kfc::KxmBrepPoint* PointOf(const _AX_POINT* pzPoint) {
  if (pzPoint == nullptr) return nullptr;
  return &ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepPoint>(pzPoint, kSrc, __LINE__);
}

kfc::KxmBrepPoint& RequirePoint(const _AX_POINT* pzPoint, int iLine) {
  kfc::KxmBrepPoint* const pPoint = PointOf(pzPoint);
  if (pPoint == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, iLine);
  return *pPoint;
}

int32_t IntegerOr(const kfc::KxmElement& zElement, const char* acKey, int32_t iAbsent) {
  int32_t iValue = iAbsent;
  if (!zElement.GetIntegerProperty(acKey, &iValue)) iValue = iAbsent;
  return iValue;
}

const kfc::KxmMaterialColorDefinition* ColorOf(const kfc::KxmElement& zElement) {
  const kfc::KxmMaterialColor* pzColor = nullptr;
  if (!zElement.GetMaterialColorProperty("$Color", &pzColor) || pzColor == nullptr) return nullptr;
  return &pzColor->GetDefinition();
}
}  // namespace ax_GetPointData_cpp

int ax_GetPointGeometry(const _AX_POINT* pzPoint, double adCoord[3]) {
  using namespace ax_GetPointData_cpp;
  try {
    const kfc::KxmBrepPoint* const pPoint = PointOf(pzPoint);
    if (pPoint == nullptr) return 1;
    if (adCoord == nullptr) return 2;
    const double* const adPoint = pPoint->GetPoint();
    for (int i = 0; i < 3; ++i) adCoord[i] = adPoint[i];
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetPointGeometry", kSrc)
}

int ax_GetPointVertex(const _AX_POINT* pzPoint, _AX_VERTEX** ppzVertex) {
  using namespace ax_GetPointData_cpp;
  try {
    const kfc::KxmBrepPoint* const pPoint = PointOf(pzPoint);
    if (pPoint == nullptr) return 1;
    if (ppzVertex == nullptr) return 2;
    // The reference taken for the lookup goes with the smart pointer.
    const kfc::KxmSmartPtr<kfc::KxmBrepVertex> pzVertex = pPoint->GetVertex();
    *ppzVertex = ax_BrepHandle_h::st_HandleOf(pzVertex);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetPointVertex", kSrc)
}

int ax_GetPointModifyNum(const _AX_POINT* pzPoint, int32_t* piValue) {
  using namespace ax_GetPointData_cpp;
  try {
    const kfc::KxmBrepPoint* const pPoint = PointOf(pzPoint);
    if (pPoint == nullptr) return 1;
    if (piValue == nullptr) return 2;
    *piValue = pPoint->GetModifyNumber();
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetPointModifyNum", kSrc)
}

int ax_GetPointAllModifyNum(const _AX_POINT* pzPoint, int32_t* piValue) {
  using namespace ax_GetPointData_cpp;
  try {
    const kfc::KxmBrepPoint* const pPoint = PointOf(pzPoint);
    if (pPoint == nullptr) return 1;
    if (piValue == nullptr) return 2;
    *piValue = pPoint->GetAllModifyNumber();
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetPointAllModifyNum", kSrc)
}

int ax_GetPointDummy(const _AX_POINT* pzPoint, int32_t iIndex, int32_t* piValue) {
  using namespace ax_GetPointData_cpp;
  try {
    const kfc::KxmBrepPoint* const pPoint = PointOf(pzPoint);
    if (pPoint == nullptr || piValue == nullptr) return 1;
    if (static_cast<uint32_t>(iIndex) > 1u) return 2;
    *piValue = pPoint->GetReservedValue(iIndex);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetPointDummy", kSrc)
}

int ax_GetPointLayer(const _AX_POINT* pzPoint, int32_t* piValue) {
  using namespace ax_GetPointData_cpp;
  try {
    const kfc::KxmBrepPoint& zPoint = RequirePoint(pzPoint, __LINE__);
    if (piValue == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    *piValue = IntegerOr(zPoint, "$Layer", -1);
    if (!((*piValue >= -1) && (*piValue <= (0x7fffffff))))
      throw kfc::KxuRuntimeError("(*piValue >= -1) && (*piValue <= (0x7fffffff))", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetPointLayer", kSrc)
}

int ax_GetPointLayerText(const _AX_POINT* pzPoint, char** pacText) {
  using namespace ax_GetPointData_cpp;
  try {
    const kfc::KxmBrepPoint& zPoint = RequirePoint(pzPoint, __LINE__);
    if (pacText == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    std::string strText;
    if (!zPoint.GetTextProperty("$LayerText", &strText)) return -1;
    char* acCopy = nullptr;
    if (ax_calloc(strText.size() + 1, 1, &acCopy) != 0 || acCopy == nullptr)
      throw kfc::KxuRuntimeErrorWithMsg("ax_calloc", kSrc, __LINE__);
    std::memcpy(acCopy, strText.c_str(), strText.size() + 1);
    *pacText = acCopy;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetPointLayerText", kSrc)
}

int ax_GetPointMaterialColor(const _AX_POINT* pzPoint, kfc::KxmMaterialColorDefinition* pzColor, int32_t* pbOk) {
  using namespace ax_GetPointData_cpp;
  try {
    const kfc::KxmBrepPoint& zPoint = RequirePoint(pzPoint, __LINE__);
    if (pzColor == nullptr) throw kfc::KxuRuntimeError("pzColor != 0", kSrc, __LINE__);
    if (pbOk == nullptr) throw kfc::KxuRuntimeError("pbOk != 0", kSrc, __LINE__);
    const kfc::KxmMaterialColorDefinition* const pzStored = ColorOf(zPoint);
    *pbOk = pzStored != nullptr ? 1 : 0;
    if (pzStored != nullptr) *pzColor = *pzStored;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetPointMaterialColor", kSrc)
}

int ax_GetPointMaterialColorRgb(const _AX_POINT* pzPoint, double adValue[3], int32_t* pbOk) {
  using namespace ax_GetPointData_cpp;
  try {
    const kfc::KxmBrepPoint& zPoint = RequirePoint(pzPoint, __LINE__);
    if (adValue == nullptr) throw kfc::KxuRuntimeError("adValue != 0", kSrc, __LINE__);
    if (pbOk == nullptr) throw kfc::KxuRuntimeError("pbOk != 0", kSrc, __LINE__);
    const kfc::KxmMaterialColorDefinition* const pzStored = ColorOf(zPoint);
    *pbOk = 0;
    if (pzStored == nullptr || pzStored->iType == kDefaultColorKind) return 0;
    double adRgba[4] = {0.0, 0.0, 0.0, 0.0};
    kfc::KfxConvertMaterialColorToRgba(pzStored, adRgba);
    for (int i = 0; i < 3; ++i) adValue[i] = adRgba[i];
    *pbOk = 1;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetPointMaterialColorRgb", kSrc)
}

int ax_GetPointDispAttr(const _AX_POINT* pzPoint, int32_t iIndex, int32_t* piValue) {
  using namespace ax_GetPointData_cpp;
  constexpr const char* kName = "ax_GetPointDispAttr";
  try {
    const kfc::KxmBrepPoint* const pPoint = PointOf(pzPoint);
    if (pPoint == nullptr || piValue == nullptr) {
      ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
      return 1;
    }
    if (static_cast<uint32_t>(iIndex) > 7u) {
      ax_ReportError(kName, 2, "Invalid index", kSrc, __LINE__);
      return 2;
    }
    switch (iIndex) {
      case 0: {
        int32_t iLayer = -1;
        const int iStatus = ax_GetPointLayer(pzPoint, &iLayer);
        if (iStatus != 0) {
          ax_ReportError(kName, iStatus, "ax_GetPointLayer", kSrc, __LINE__);
          return iStatus;
        }
        *piValue = (iLayer < 0 || iLayer >= kDisplayLayerLimit) ? 0 : iLayer;
        return 0;
      }
      case 1:
        *piValue = IntegerOr(*pPoint, "$Display", 1);
        return 0;
      case 2:
        *piValue = IntegerOr(*pPoint, "$Pick", 1);
        return 0;
      case 3:
        *piValue = IntegerOr(*pPoint, "$Symbol", 0);
        return 0;
      case 4: {
        int32_t iColorId = -1;
        if (ax_GetYrf2ColorIdAndTransparencyFromKfcElement(kfc::KxmSmartPtr<kfc::KxmElement>(PointOf(pzPoint)), &iColorId,
                                                           nullptr) != 0)
          throw kfc::KxuRuntimeErrorWithMsg("ax_GetYrf2ColorIdAndTransparencyFromKfcElement", kSrc, __LINE__);
        *piValue = iColorId;
        return 0;
      }
      default:
        *piValue = 0;
        return 0;
    }
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetPointName(const _AX_POINT* pzPoint, int32_t nBuffer, int32_t* pnLength, char* acBuffer, int32_t* pbOk) {
  using namespace ax_GetPointData_cpp;
  try {
    _AX_VERTEX* pzVertex = nullptr;
    if (ax_GetPointVertex(pzPoint, &pzVertex) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetPointVertex", kSrc, __LINE__);
    return ax_GetVertexNameProperty(pzVertex, nBuffer, pnLength, acBuffer, pbOk);
  }
  KXU_CATCH_STATUS("ax_GetPointName", kSrc)
}
