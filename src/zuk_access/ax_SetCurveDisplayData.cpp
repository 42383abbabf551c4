// Setters of a curve's display attributes and material colour.
#include "zuk_access/ax_SetCurveDisplayData.h"

#include "kfc_model/KxmBrepCurve.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_SetCurveData.h"
#include "zuk_access/ax_Yrf2ElementColor.h"
#include "zuk_access/st_SetMaterialColorProperty.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetCurveDisplayData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetCurveDisplayData";
constexpr const char* kNullPointer = "NULL pointer";
constexpr uint32_t kLastDispIndex = 7;

struct DisplaySlot {
  const char* acKey;
  const char* acRefusal;
};
// Indexes 1 to 4.
constexpr DisplaySlot kDisplaySlots[] = {{"$Display", "Invalid display value"},
                                         {"$Pick", "Invalid pick value"},
                                         {"$LineType", "Invalid linetype value"},
                                         {"$LineWidth", "Invalid linewidth value"}};

kfc::KxmBrepCurve* st_CurveOf(_AX_CURVE* pzCurve) {
  if (pzCurve == nullptr) return nullptr;
  return &ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepCurve>(pzCurve, kSrc, __LINE__);
}

kfc::KxmBrepCurve& st_RequireCurve(_AX_CURVE* pzCurve, int iLine) {
  kfc::KxmBrepCurve* const pCurve = st_CurveOf(pzCurve);
  if (pCurve == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, iLine);
  return *pCurve;
}
}  // namespace ax_SetCurveDisplayData_cpp

int ax_SetCurveDispAttr(_AX_CURVE* pzCurve, int32_t iIndex, int32_t iValue) {
  using namespace ax_SetCurveDisplayData_cpp;
  constexpr const char* kName = "ax_SetCurveDispAttr";
  try {
    kfc::KxmBrepCurve* const pCurve = st_CurveOf(pzCurve);
    if (pCurve == nullptr) {
      ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
      return 1;
    }
    if (static_cast<uint32_t>(iIndex) > kLastDispIndex) {
      ax_ReportError(kName, 2, "Invalid index", kSrc, __LINE__);
      return 2;
    }
    switch (iIndex) {
      case 0:
        if (const int iStatus = ax_SetCurveLayer(pzCurve, iValue); iStatus != 0) {
          ax_ReportError(kName, iStatus, "ax_SetCurveLayer", kSrc, __LINE__);
          return iStatus;
        }
        return 0;
      case 1:
      case 2:
      case 3:
      case 4: {
        const DisplaySlot& zSlot = kDisplaySlots[iIndex - 1];
        if (iValue < 0) throw kfc::KxuRuntimeErrorWithMsg(zSlot.acRefusal, kSrc, __LINE__);
        pCurve->SetIntegerProperty(zSlot.acKey, iValue);
        return 0;
      }
      case 5:
        if (ax_SetYrf2ColorIdAndTransparencyToKfcElement(kfc::KxmSmartPtr<kfc::KxmElement>(pCurve), iValue, 0) != 0)
          throw kfc::KxuRuntimeErrorWithMsg("ax_SetYrf2ColorIdAndTransparencyToKfcElement", kSrc, __LINE__);
        return 0;
      default:
        return 0;
    }
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetCurveMaterialColor(_AX_CURVE* pzCurve, const kfc::KxmMaterialColorDefinition* pzColor) {
  using namespace ax_SetCurveDisplayData_cpp;
  try {
    st_SetMaterialColorProperty(st_RequireCurve(pzCurve, __LINE__), pzColor, kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetCurveMaterialColor", kSrc)
}

int ax_RemoveCurveMaterialColor(_AX_CURVE* pzCurve) {
  using namespace ax_SetCurveDisplayData_cpp;
  try {
    st_RequireCurve(pzCurve, __LINE__).RemoveProperty("$Color");
    return 0;
  }
  KXU_CATCH_STATUS("ax_RemoveCurveMaterialColor", kSrc)
}
