// Setters of a volume's layer, name, colour, display attributes, dummy slots,
// tolerances and material name.
#include "zuk_access/ax_SetVolumeData.h"

#include <atomic>
#include <cstdio>
#include <string>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_GetDisplayData.h"
#include "zuk_access/ax_Yrf2ElementColor.h"
#include "zuk_access/st_SetMaterialColorProperty.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetVolumeData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetVolumeData";
constexpr const char* kNullPointer = "NULL pointer";
constexpr int32_t kTransparencyIndex = 3;
constexpr int32_t kColorIdIndex = 4;
constexpr uint32_t kLastDispIndex = 7;

// Names handed out to unnamed volumes; shared by every model of the process.
std::atomic<long> g_nVolumeName{0};

kfc::KxmBrepVolume& st_RequireVolume(_AX_VOLUME* pzVolume, int iLine) {
  if (pzVolume == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, iLine);
  return ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepVolume>(pzVolume, kSrc, iLine);
}

void st_Require(bool bOk, const char* acMessage, int iLine) {
  if (!bOk) throw kfc::KxuRuntimeErrorWithMsg(acMessage, kSrc, iLine);
}

/// A null text removes the key. Failures are reported here and passed on.
int st_SetVolumeTextProperty(_AX_VOLUME* pzVolume, const char* acKey, const char* acText) {
  try {
    kfc::KxmBrepVolume& zVolume = st_RequireVolume(pzVolume, __LINE__);
    if (acText == nullptr)
      zVolume.OnRemovePropertyForZukInternalUse(acKey);
    else
      zVolume.SetTextProperty(acKey, std::string(acText));
    return 0;
  }
  KXU_CATCH_STATUS("st_SetVolumeTextProperty", kSrc)
}

/// A negative value removes the key.
int st_SetVolumeLengthProperty(const char* acName, _AX_VOLUME* pzVolume, const char* acKey, double dValue) {
  try {
    kfc::KxmBrepVolume& zVolume = st_RequireVolume(pzVolume, __LINE__);
    if (dValue < 0.0)
      zVolume.OnRemovePropertyForZukInternalUse(acKey);
    else
      zVolume.SetFloatingPointProperty(acKey, dValue);
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}
}  // namespace ax_SetVolumeData_cpp

int ax_SetVolLayer(_AX_VOLUME* pzVolume, int32_t iLayer) {
  using namespace ax_SetVolumeData_cpp;
  try {
    kfc::KxmBrepVolume& zVolume = st_RequireVolume(pzVolume, __LINE__);
    if (iLayer < 0)
      zVolume.RemoveProperty("$Layer");
    else
      zVolume.SetIntegerProperty("$Layer", iLayer);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetVolLayer", kSrc)
}

int ax_SetVolLayerText(_AX_VOLUME* pzVolume, const char* acText) {
  using namespace ax_SetVolumeData_cpp;
  try {
    st_Require(st_SetVolumeTextProperty(pzVolume, "$LayerText", acText) == 0, "st_SetVolumeTextProperty", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetVolLayerText", kSrc)
}

int ax_SetVolName(_AX_VOLUME* pzVolume, const char* acName) {
  using namespace ax_SetVolumeData_cpp;
  try {
    kfc::KxmBrepVolume& zVolume = st_RequireVolume(pzVolume, __LINE__);
    if (acName != nullptr) {
      zVolume.SetTextProperty("$Name", std::string(acName));
      return 0;
    }
    char acGenerated[32];
    std::snprintf(acGenerated, sizeof acGenerated, "Vol%ld", ++g_nVolumeName);
    zVolume.SetTextProperty("$Name", std::string(acGenerated));
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetVolName", kSrc)
}

int ax_SetVolMaterialColor(_AX_VOLUME* pzVolume, const kfc::KxmMaterialColorDefinition* pzColor) {
  using namespace ax_SetVolumeData_cpp;
  try {
    st_SetMaterialColorProperty(st_RequireVolume(pzVolume, __LINE__), pzColor, kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetVolMaterialColor", kSrc)
}

int ax_RemoveVolMaterialColor(_AX_VOLUME* pzVolume) {
  using namespace ax_SetVolumeData_cpp;
  try {
    st_RequireVolume(pzVolume, __LINE__).RemoveProperty("$Color");
    return 0;
  }
  KXU_CATCH_STATUS("ax_RemoveVolMaterialColor", kSrc)
}

int ax_SetVolDispAttr(_AX_VOLUME* pzVolume, int32_t iIndex, int32_t iValue) {
  using namespace ax_SetVolumeData_cpp;
  try {
    kfc::KxmBrepVolume& zVolume = st_RequireVolume(pzVolume, __LINE__);
    st_Require(static_cast<uint32_t>(iIndex) <= kLastDispIndex, "Invalid index", __LINE__);
    switch (iIndex) {
      case 0:
        st_Require(ax_SetVolLayer(pzVolume, iValue) == 0, "ax_SetVolLayer", __LINE__);
        return 0;
      case 1:
        st_Require(iValue >= 0, "Invalid display value", __LINE__);
        zVolume.SetIntegerProperty("$Display", iValue);
        return 0;
      case 2:
        st_Require(iValue >= 0, "Invalid pick value", __LINE__);
        zVolume.SetIntegerProperty("$Pick", iValue);
        return 0;
      case kTransparencyIndex:
      case kColorIdIndex: {
        // The pair is written in one call: the half not given is read back so
        // that it survives.
        const int32_t iOther = iIndex == kColorIdIndex ? kTransparencyIndex : kColorIdIndex;
        int32_t iKept = 0;
        st_Require(ax_GetVolDispAttr(pzVolume, iOther, &iKept) == 0, "ax_GetVolDispAttr", __LINE__);
        const int32_t iColorId = iIndex == kColorIdIndex ? iValue : iKept;
        const int32_t iTransparency = iIndex == kColorIdIndex ? iKept : iValue;
        st_Require(ax_SetYrf2ColorIdAndTransparencyToKfcElement(kfc::KxmSmartPtr<kfc::KxmElement>(&zVolume),
                                                                iColorId, iTransparency) == 0,
                   "ax_SetYrf2ColorIdAndTransparencyToKfcElement", __LINE__);
        return 0;
      }
      default:
        return 0;
    }
  }
  KXU_CATCH_STATUS("ax_SetVolDispAttr", kSrc)
}

int ax_SetVolDummy(_AX_VOLUME* pzVolume, int32_t iIndex, int32_t iValue) {
  using namespace ax_SetVolumeData_cpp;
  constexpr const char* kName = "ax_SetVolDummy";
  if (pzVolume == nullptr) {
    erPush(kName, 1, kNullPointer);
    return 1;
  }
  if (iIndex != 0 && iIndex != 1) {
    erPush(kName, 2, "Index is out of range");
    return 2;
  }
  try {
    st_RequireVolume(pzVolume, __LINE__).SetReservedValue(iIndex, iValue);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetVolPointCoinc(_AX_VOLUME* pzVolume, double dTol) {
  return ax_SetVolumeData_cpp::st_SetVolumeLengthProperty("ax_SetVolPointCoinc", pzVolume, "$CoincTol", dTol);
}

int ax_SetVolCrvMinLen(_AX_VOLUME* pzVolume, double dLength) {
  return ax_SetVolumeData_cpp::st_SetVolumeLengthProperty("ax_SetVolCrvMinLen", pzVolume, "$MinCurveLen", dLength);
}

int ax_SetVolumeMaterial(_AX_VOLUME* pzVolume, const char* acText) {
  using namespace ax_SetVolumeData_cpp;
  try {
    st_Require(st_SetVolumeTextProperty(pzVolume, "$Material", acText) == 0, "st_SetVolumeTextProperty", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetVolumeMaterial", kSrc)
}
