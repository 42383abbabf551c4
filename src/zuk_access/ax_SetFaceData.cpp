// Setters of a face: status values, modification numbers, display properties
// and mesh.
#include "zuk_access/ax_SetFaceData.h"

#include <string>

#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_ExecElementModifyCallBack.h"
#include "zuk_access/ax_FreeMeshData.h"
#include "zuk_access/ax_GetDisplayData.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_Yrf2ElementColor.h"
#include "zuk_access/st_SetMaterialColorProperty.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetFaceData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetFaceData";
constexpr int kFaceModifyKind = 6;

template <class Store>
int SetStatus(const char* acName, _AX_FACE* pzFace, Store pfnStore) {
  try {
    if (pzFace == nullptr) {
      ax_ReportError(acName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    // Status fields are not notified: they are bookkeeping of the passes.
    pfnStore(ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepFace>(pzFace, kSrc, __LINE__));
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

kfc::KxmBrepFace& st_RequireFace(_AX_FACE* pzFace, int iLine) {
  if (pzFace == nullptr) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, iLine);
  return ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepFace>(pzFace, kSrc, iLine);
}

void st_Require(bool bOk, const char* acMessage, int iLine) {
  if (!bOk) throw kfc::KxuRuntimeErrorWithMsg(acMessage, kSrc, iLine);
}

struct DisplaySlot {
  const char* acKey;
  const char* acRefusal;
};
// Indexes 1 to 3.
constexpr DisplaySlot kDisplaySlots[] = {{"$Display", "Invalid display value"},
                                         {"$Pick", "Invalid pick value"},
                                         {"$LineType", "Invalid font value"}};
constexpr int32_t kColorIdIndex = 4;
constexpr int32_t kTransparencyIndex = 5;
constexpr uint32_t kLastDispIndex = 7;
}  // namespace ax_SetFaceData_cpp

int ax_SetFaceTrimStatus(_AX_FACE* pzFace, int32_t iStatus) {
  return ax_SetFaceData_cpp::SetStatus("ax_SetFaceTrimStatus", pzFace,
                                       [iStatus](kfc::KxmBrepFace& zFace) { zFace.SetTrimStatus(iStatus); });
}

int ax_SetFaceCreateStatus(_AX_FACE* pzFace, int32_t iStatus) {
  return ax_SetFaceData_cpp::SetStatus("ax_SetFaceCreateStatus", pzFace,
                                       [iStatus](kfc::KxmBrepFace& zFace) { zFace.SetCreateStatus(iStatus); });
}

int ax_IncrementFaceModification(_AX_FACE* pzFace) {
  using namespace ax_SetFaceData_cpp;
  const int iStatus = SetStatus("ax_IncrementFaceModification", pzFace, [](kfc::KxmBrepFace& zFace) {
    zFace.SetModifyNumber(zFace.GetModifyNumber() + 1);
    zFace.SetAllModifyNumber(zFace.GetAllModifyNumber() + 1);
  });
  if (iStatus != 0) return iStatus;
  // A failing host callback does not undo the count.
  (void)ax_ExecElementModifyCallBack(pzFace, kFaceModifyKind);
  return 0;
}

int ax_SetFaceMesh(_AX_FACE* pzFace, _AX_MESH* pzMesh) {
  return ax_SetFaceData_cpp::SetStatus("ax_SetFaceMesh", pzFace,
                                       [pzMesh](kfc::KxmBrepFace& zFace) { zFace.SetMeshData(pzMesh); });
}

int ax_RemoveFaceMesh(_AX_FACE* pzFace) {
  using namespace ax_SetFaceData_cpp;
  constexpr const char* kName = "ax_RemoveFaceMesh";
  _AX_MESH* pzMesh = nullptr;
  if (ax_GetFaceMesh(pzFace, &pzMesh) != 0) {
    ax_ReportError(kName, 1, "ax_GetFaceMesh", kSrc, __LINE__);
    return 1;
  }
  if (ax_FreeMeshData(&pzMesh) != 0) {
    ax_ReportError(kName, 2, "ax_FreeMeshData", kSrc, __LINE__);
    return 2;
  }
  if (ax_SetFaceMesh(pzFace, nullptr) != 0) {
    ax_ReportError(kName, 3, "ax_SetFaceMesh", kSrc, __LINE__);
    return 3;
  }
  return 0;
}

int ax_ResetFaceModification(_AX_FACE* pzFace) {
  return ax_SetFaceData_cpp::SetStatus("ax_ResetFaceModification", pzFace,
                                       [](kfc::KxmBrepFace& zFace) { zFace.SetModifyNumber(0); });
}

int ax_ResetFaceAllModification(_AX_FACE* pzFace) {
  return ax_SetFaceData_cpp::SetStatus("ax_ResetFaceAllModification", pzFace, [](kfc::KxmBrepFace& zFace) {
    zFace.SetModifyNumber(0);
    zFace.SetAllModifyNumber(0);
  });
}

int ax_SetFaceDummy(_AX_FACE* pzFace, int32_t iIndex, int32_t iValue) {
  using namespace ax_SetFaceData_cpp;
  try {
    kfc::KxmBrepFace& zFace = st_RequireFace(pzFace, __LINE__);
    st_Require(iIndex == 0 || iIndex == 1, "Index is out of range", __LINE__);
    zFace.SetReservedValue(iIndex, iValue);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetFaceDummy", kSrc)
}

int ax_UpdateFaceMesh(_AX_FACE* pzFace, _AX_MESH* pzMesh) {
  using namespace ax_SetFaceData_cpp;
  constexpr const char* kName = "ax_UpdateFaceMesh";
  if (ax_RemoveFaceMesh(pzFace) != 0) {
    ax_ReportError(kName, 1, "ax_RemoveFaceMesh", kSrc, __LINE__);
    return 1;
  }
  if (ax_SetFaceMesh(pzFace, pzMesh) != 0) {
    ax_ReportError(kName, 2, "ax_SetFaceMesh", kSrc, __LINE__);
    return 2;
  }
  return 0;
}

int ax_SetFaceLayer(_AX_FACE* pzFace, int32_t iLayer) {
  using namespace ax_SetFaceData_cpp;
  try {
    kfc::KxmBrepFace& zFace = st_RequireFace(pzFace, __LINE__);
    if (iLayer < 0)
      zFace.RemoveProperty("$Layer");
    else
      zFace.SetIntegerProperty("$Layer", iLayer);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetFaceLayer", kSrc)
}

int ax_SetFaceLayerText(_AX_FACE* pzFace, const char* acText) {
  using namespace ax_SetFaceData_cpp;
  try {
    kfc::KxmBrepFace& zFace = st_RequireFace(pzFace, __LINE__);
    if (acText == nullptr)
      zFace.OnRemovePropertyForZukInternalUse("$LayerText");
    else
      zFace.SetTextProperty("$LayerText", std::string(acText));
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetFaceLayerText", kSrc)
}

int ax_SetFaceName(_AX_FACE* pzFace, const char* acName) {
  using namespace ax_SetFaceData_cpp;
  try {
    kfc::KxmBrepFace& zFace = st_RequireFace(pzFace, __LINE__);
    st_Require(acName != nullptr, "NULL pointer", __LINE__);
    zFace.SetTextProperty("$Name", std::string(acName));
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetFaceName", kSrc)
}

int ax_SetFaceMaterialColor(_AX_FACE* pzFace, const kfc::KxmMaterialColorDefinition* pzColor) {
  using namespace ax_SetFaceData_cpp;
  try {
    st_SetMaterialColorProperty(st_RequireFace(pzFace, __LINE__), pzColor, kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetFaceMaterialColor", kSrc)
}

int ax_RemoveFaceMaterialColor(_AX_FACE* pzFace) {
  using namespace ax_SetFaceData_cpp;
  try {
    st_RequireFace(pzFace, __LINE__).RemoveProperty("$Color");
    return 0;
  }
  KXU_CATCH_STATUS("ax_RemoveFaceMaterialColor", kSrc)
}

int ax_SetFaceDispAttr(_AX_FACE* pzFace, int32_t iIndex, int32_t iValue) {
  using namespace ax_SetFaceData_cpp;
  try {
    kfc::KxmBrepFace& zFace = st_RequireFace(pzFace, __LINE__);
    st_Require(static_cast<uint32_t>(iIndex) <= kLastDispIndex, "Invalid index", __LINE__);
    switch (iIndex) {
      case 0:
        st_Require(ax_SetFaceLayer(pzFace, iValue) == 0, "ax_SetFaceLayer", __LINE__);
        return 0;
      case 1:
      case 2:
      case 3: {
        const DisplaySlot& zSlot = kDisplaySlots[iIndex - 1];
        st_Require(iValue >= 0, zSlot.acRefusal, __LINE__);
        zFace.SetIntegerProperty(zSlot.acKey, iValue);
        return 0;
      }
      case kColorIdIndex:
      case kTransparencyIndex: {
        // The pair is written in one call: the half not given is read back so
        // that it survives.
        const int32_t iOther = iIndex == kColorIdIndex ? kTransparencyIndex : kColorIdIndex;
        int32_t iKept = 0;
        st_Require(ax_GetFaceDispAttr(pzFace, iOther, &iKept) == 0, "ax_GetFaceDispAttr", __LINE__);
        const int32_t iColorId = iIndex == kColorIdIndex ? iValue : iKept;
        const int32_t iTransparency = iIndex == kColorIdIndex ? iKept : iValue;
        st_Require(ax_SetYrf2ColorIdAndTransparencyToKfcElement(kfc::KxmSmartPtr<kfc::KxmElement>(&zFace), iColorId,
                                                                iTransparency) == 0,
                   "ax_SetYrf2ColorIdAndTransparencyToKfcElement", __LINE__);
        return 0;
      }
      default:
        return 0;
    }
  }
  KXU_CATCH_STATUS("ax_SetFaceDispAttr", kSrc)
}
