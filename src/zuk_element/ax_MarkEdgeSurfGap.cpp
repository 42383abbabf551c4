// Gap marks of parameter curves and edges, reached through the model's cache
// of property meaning codes.
#include "zuk_element/ax_MarkEdgeSurfGap.h"

#include <cstdint>

#include "kfc_model/KfxElementProperty.h"
#include "kfc_model/KxmElement.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_ModelProperty.h"

namespace ax_MarkEdgeSurfGap_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_MarkEdgeSurfGap";
constexpr int kRemoveValue = -1;

int32_t st_GetMeaningCode(int32_t iSlot) {
  int32_t iCode = 0;
  if (ax_GetModelCachedPropertyMeaningCode(ax_GetModel(), iSlot, &iCode) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetModelCachedPropertyMeaningCode", kSrc, __LINE__);
  return iCode;
}

/// The data-model element behind a handle, counted while the mark is used;
/// empty when the handle has none.
kfc::KxmSmartPtr<kfc::KxmElement> st_ElementOf(kfc::KxmObjectHeader* pzHandle) {
  kfc::KxmObject* const pObject = pzHandle->GetObject();
  if (pObject == nullptr || !pObject->IsKindOf(kfc::KxmElement::StaticRuntimeClass())) return {};
  return kfc::KxmSmartPtr<kfc::KxmElement>(static_cast<kfc::KxmElement*>(pObject));
}

void st_Write(kfc::KxmObjectHeader* pzHandle, int32_t iSlot, int iValue) {
  const kfc::KxmSmartPtr<kfc::KxmElement> pzElement = st_ElementOf(pzHandle);
  if (pzElement.IsNull()) return;
  if (iValue == kRemoveValue)
    kfc::KfxRemoveElementProperty(pzElement, st_GetMeaningCode(iSlot));
  else
    kfc::KfxSetElementIntegerProperty(pzElement, st_GetMeaningCode(iSlot), iValue);
}

void st_Read(kfc::KxmObjectHeader* pzHandle, int32_t iSlot, int* pbMarked, int* piValue) {
  int32_t iValue = -1;
  bool bMarked = false;
  const kfc::KxmSmartPtr<kfc::KxmElement> pzElement = st_ElementOf(pzHandle);
  if (!pzElement.IsNull()) bMarked = kfc::KfxGetElementIntegerProperty(pzElement, st_GetMeaningCode(iSlot), &iValue);
  if (!bMarked) iValue = -1;
  if (pbMarked != nullptr) *pbMarked = bMarked ? 1 : 0;
  if (piValue != nullptr) *piValue = iValue;
}

/// The parameter curve's edge, null when it has none.
_AX_EDGE* st_EdgeOf(_AX_UVCRV* pzUvc) {
  _AX_EDGE* pzEdge = nullptr;
  if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetUvcEdge", kSrc, __LINE__);
  return pzEdge;
}
}  // namespace ax_MarkEdgeSurfGap_cpp

int ax_SetGapUvc(_AX_UVCRV* pzUvc, int iValue, void** ppOut) {
  using namespace ax_MarkEdgeSurfGap_cpp;
  try {
    if (pzUvc == nullptr) throw kfc::KxuRuntimeError("pzUvc != 0", kSrc, __LINE__);
    st_Write(pzUvc, AX_MODEL_CACHED_GAP, iValue);
    if (ppOut != nullptr) *ppOut = nullptr;
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetGapUvc", kSrc)
}

int ax_GapIsMarkedToUvc(_AX_UVCRV* pzUvc, int* pbMarked, int* piValue) {
  using namespace ax_MarkEdgeSurfGap_cpp;
  try {
    if (pzUvc == nullptr) throw kfc::KxuRuntimeError("pzUvc != 0", kSrc, __LINE__);
    st_Read(pzUvc, AX_MODEL_CACHED_GAP, pbMarked, piValue);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GapIsMarkedToUvc", kSrc)
}

int ax_RemoveGapUvcMark(_AX_UVCRV* pzUvc) {
  using namespace ax_MarkEdgeSurfGap_cpp;
  try {
    if (pzUvc == nullptr) throw kfc::KxuRuntimeError("pzUvc != 0", kSrc, __LINE__);
    st_Write(pzUvc, AX_MODEL_CACHED_GAP, kRemoveValue);
    return 0;
  }
  KXU_CATCH_STATUS("ax_RemoveGapUvcMark", kSrc)
}

int ax_SetGapUv3d(_AX_EDGE* pzEdge, int iValue) {
  using namespace ax_MarkEdgeSurfGap_cpp;
  try {
    if (pzEdge == nullptr) throw kfc::KxuRuntimeError("pzEdge != 0", kSrc, __LINE__);
    st_Write(pzEdge, AX_MODEL_CACHED_UV3D_GAP, iValue);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetGapUv3d", kSrc)
}

int ax_GetGapUv3d(_AX_EDGE* pzEdge, int* pbMarked, int* piValue) {
  using namespace ax_MarkEdgeSurfGap_cpp;
  try {
    if (pzEdge == nullptr) throw kfc::KxuRuntimeError("pzEdge != 0", kSrc, __LINE__);
    st_Read(pzEdge, AX_MODEL_CACHED_UV3D_GAP, pbMarked, piValue);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetGapUv3d", kSrc)
}

int ax_SetGapUv3dViaUvc(_AX_UVCRV* pzUvc, int iValue) {
  using namespace ax_MarkEdgeSurfGap_cpp;
  try {
    if (pzUvc == nullptr) throw kfc::KxuRuntimeError("pzUvc != 0", kSrc, __LINE__);
    _AX_EDGE* const pzEdge = st_EdgeOf(pzUvc);
    if (pzEdge != nullptr) st_Write(pzEdge, AX_MODEL_CACHED_UV3D_GAP, iValue);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetGapUv3dViaUvc", kSrc)
}

int ax_GetGapUv3dViaUvc(_AX_UVCRV* pzUvc, int* pbMarked, int* piValue) {
  using namespace ax_MarkEdgeSurfGap_cpp;
  try {
    if (pzUvc == nullptr) throw kfc::KxuRuntimeError("pzUvc != 0", kSrc, __LINE__);
    _AX_EDGE* const pzEdge = st_EdgeOf(pzUvc);
    if (pzEdge != nullptr) {
      st_Read(pzEdge, AX_MODEL_CACHED_UV3D_GAP, pbMarked, piValue);
    } else {
      if (pbMarked != nullptr) *pbMarked = 0;
      if (piValue != nullptr) *piValue = -1;
    }
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetGapUv3dViaUvc", kSrc)
}

int ax_SetHealStatusToUvc(_AX_UVCRV* pzUvc, int iStatus) {
  using namespace ax_MarkEdgeSurfGap_cpp;
  try {
    if (pzUvc == nullptr) throw kfc::KxuRuntimeError("pzUvc != 0", kSrc, __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmElement> pzElement = st_ElementOf(pzUvc);
    if (pzElement.IsNull()) return 0;
    if (iStatus == kRemoveValue)
      pzElement->OnRemovePropertyForZukInternalUse("$HealStatus");
    else
      pzElement->SetIntegerProperty("$HealStatus", iStatus);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetHealStatusToUvc", kSrc)
}
