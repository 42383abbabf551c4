// Setters of a surface element: counters, dummy slots, display properties.
#include "zuk_access/ax_SetSurfaceData.h"

#include <string>

#include "kfc_model/KxmBrepSurface.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_ExecElementModifyCallBack.h"
#include "zuk_access/ax_GetDisplayData.h"
#include "zuk_access/ax_Yrf2ElementColor.h"
#include "zuk_access/st_SetMaterialColorProperty.h"

namespace ax_SetSurfaceData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetSurfaceData";
constexpr int kSurfaceModifyKind = 5;
constexpr uint32_t kLastDispIndex = 7;
constexpr int32_t kTransparencyIndex = 4;
constexpr int32_t kColorIdIndex = 5;

struct DisplaySlot {
  const char* acKey;
  const char* acRefusal;
};
// Indexes 1 to 3.
constexpr DisplaySlot kDisplaySlots[] = {{"$Display", "Invalid display value"},
                                         {"$Pick", "Invalid pick value"},
                                         {"$LineType", "Invalid linetype value"}};

kfc::KxmBrepSurface& st_RequireSurface(_AX_SURFACE* pzSurface, int iLine) {
  if (pzSurface == nullptr) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, iLine);
  return ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepSurface>(pzSurface, kSrc, iLine);
}

void st_Require(bool bOk, const char* acMessage, int iLine) {
  if (!bOk) throw kfc::KxuRuntimeErrorWithMsg(acMessage, kSrc, iLine);
}

// The colour id and the transparency live in one "$Color": the half not given
// is read back so that it survives.
void st_SetColorPair(_AX_SURFACE* pzSurface, kfc::KxmBrepSurface& zSurface, int32_t iIndex, int32_t iValue) {
  const int32_t iOther = iIndex == kColorIdIndex ? kTransparencyIndex : kColorIdIndex;
  int32_t iKept = 0;
  st_Require(ax_GetSurfDispAttr(pzSurface, iOther, &iKept) == 0, "ax_GetSurfDispAttr", __LINE__);
  const int32_t iColorId = iIndex == kColorIdIndex ? iValue : iKept;
  const int32_t iTransparency = iIndex == kColorIdIndex ? iKept : iValue;
  st_Require(ax_SetYrf2ColorIdAndTransparencyToKfcElement(kfc::KxmSmartPtr<kfc::KxmElement>(&zSurface), iColorId,
                                                          iTransparency) == 0,
             "ax_SetYrf2ColorIdAndTransparencyToKfcElement", __LINE__);
}
}  // namespace ax_SetSurfaceData_cpp

int ax_IncrementSurfModification(_AX_SURFACE* pzSurface) {
  using namespace ax_SetSurfaceData_cpp;
  try {
    kfc::KxmBrepSurface& zSurface = st_RequireSurface(pzSurface, __LINE__);
    ax_CountModification(zSurface, pzSurface, kSurfaceModifyKind);
    return 0;
  }
  KXU_CATCH_STATUS("ax_IncrementSurfModification", kSrc)
}

int ax_ResetSurfModification(_AX_SURFACE* pzSurface) {
  using namespace ax_SetSurfaceData_cpp;
  try {
    st_RequireSurface(pzSurface, __LINE__).SetModifyNumber(0);
    return 0;
  }
  KXU_CATCH_STATUS("ax_ResetSurfModification", kSrc)
}

int ax_ResetSurfAllModification(_AX_SURFACE* pzSurface) {
  using namespace ax_SetSurfaceData_cpp;
  try {
    kfc::KxmBrepSurface& zSurface = st_RequireSurface(pzSurface, __LINE__);
    zSurface.SetModifyNumber(0);
    zSurface.SetAllModifyNumber(0);
    return 0;
  }
  KXU_CATCH_STATUS("ax_ResetSurfAllModification", kSrc)
}

int ax_SetSurfDummy(_AX_SURFACE* pzSurface, int32_t iIndex, int32_t iValue) {
  using namespace ax_SetSurfaceData_cpp;
  try {
    kfc::KxmBrepSurface& zSurface = st_RequireSurface(pzSurface, __LINE__);
    st_Require(static_cast<uint32_t>(iIndex) <= 1u, "Index is out of range", __LINE__);
    zSurface.SetReservedValue(iIndex, iValue);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetSurfDummy", kSrc)
}

int ax_SetSurfLayer(_AX_SURFACE* pzSurface, int32_t iLayer) {
  using namespace ax_SetSurfaceData_cpp;
  try {
    kfc::KxmBrepSurface& zSurface = st_RequireSurface(pzSurface, __LINE__);
    if (iLayer < 0)
      zSurface.RemoveProperty("$Layer");
    else
      zSurface.SetIntegerProperty("$Layer", iLayer);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetSurfLayer", kSrc)
}

int ax_SetSurfLayerText(_AX_SURFACE* pzSurface, const char* acText) {
  using namespace ax_SetSurfaceData_cpp;
  try {
    kfc::KxmBrepSurface& zSurface = st_RequireSurface(pzSurface, __LINE__);
    if (acText == nullptr)
      zSurface.OnRemovePropertyForZukInternalUse("$LayerText");
    else
      zSurface.SetTextProperty("$LayerText", std::string(acText));
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetSurfLayerText", kSrc)
}

int ax_SetSurfMaterialColor(_AX_SURFACE* pzSurface, const kfc::KxmMaterialColorDefinition* pzColor) {
  using namespace ax_SetSurfaceData_cpp;
  try {
    st_SetMaterialColorProperty(st_RequireSurface(pzSurface, __LINE__), pzColor, kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetSurfMaterialColor", kSrc)
}

int ax_RemoveSurfMaterialColor(_AX_SURFACE* pzSurface) {
  using namespace ax_SetSurfaceData_cpp;
  try {
    st_RequireSurface(pzSurface, __LINE__).RemoveProperty("$Color");
    return 0;
  }
  KXU_CATCH_STATUS("ax_RemoveSurfMaterialColor", kSrc)
}

int ax_SetSurfDispAttr(_AX_SURFACE* pzSurface, int32_t iIndex, int32_t iValue) {
  using namespace ax_SetSurfaceData_cpp;
  try {
    kfc::KxmBrepSurface& zSurface = st_RequireSurface(pzSurface, __LINE__);
    st_Require(static_cast<uint32_t>(iIndex) <= kLastDispIndex, "Invalid index", __LINE__);
    switch (iIndex) {
      case 0:
        st_Require(ax_SetSurfLayer(pzSurface, iValue) == 0, "ax_SetSurfLayer", __LINE__);
        return 0;
      case 1:
      case 2:
      case 3: {
        const DisplaySlot& zSlot = kDisplaySlots[iIndex - 1];
        st_Require(iValue >= 0, zSlot.acRefusal, __LINE__);
        zSurface.SetIntegerProperty(zSlot.acKey, iValue);
        return 0;
      }
      case kTransparencyIndex:
      case kColorIdIndex:
        st_SetColorPair(pzSurface, zSurface, iIndex, iValue);
        return 0;
      default:
        return 0;
    }
  }
  KXU_CATCH_STATUS("ax_SetSurfDispAttr", kSrc)
}
