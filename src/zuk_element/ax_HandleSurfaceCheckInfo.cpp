// The checked-for-self-intersection mark of trimmed surfaces.
#include "zuk_element/ax_HandleSurfaceCheckInfo.h"

#include <cstdint>

#include "kfc_model/KfxElementProperty.h"
#include "kfc_model/KxmElement.h"
#include "kfc_utility/KxuException.h"

namespace ax_HandleSurfaceCheckInfo_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_HandleSurfaceCheckInfo";
constexpr const char* kCheckedKey = "$CheckedSelfIntSurf";

/// The data-model element behind the handle; empty when it has none.
kfc::KxmSmartPtr<kfc::KxmElement> st_ElementOf(kfc::KxmObjectHeader* pzHandle) {
  kfc::KxmObject* const pObject = pzHandle->GetObject();
  if (pObject == nullptr || !pObject->IsKindOf(kfc::KxmElement::StaticRuntimeClass())) return {};
  return kfc::KxmSmartPtr<kfc::KxmElement>(static_cast<kfc::KxmElement*>(pObject));
}
}  // namespace ax_HandleSurfaceCheckInfo_cpp

int ax_CheckedInfoOfSelfIntSurfaceIsMarked(_AX_TSUR* pzTSur, int* pbExist, int* piStatus) {
  using namespace ax_HandleSurfaceCheckInfo_cpp;
  try {
    if (pzTSur == nullptr) throw kfc::KxuRuntimeError("pzTSur != 0", kSrc, __LINE__);
    if (pbExist == nullptr) throw kfc::KxuRuntimeError("pbExist != 0", kSrc, __LINE__);
    if (piStatus == nullptr) throw kfc::KxuRuntimeError("peStatus != 0", kSrc, __LINE__);
    *pbExist = 0;
    *piStatus = 0;
    const kfc::KxmSmartPtr<kfc::KxmElement> pzElement = st_ElementOf(pzTSur);
    int32_t iValue = 0;
    if (!pzElement.IsNull() && kfc::KfxGetElementIntegerProperty(pzElement, kCheckedKey, &iValue)) {
      *pbExist = 1;
      *piStatus = iValue;
    }
    return 0;
  }
  KXU_CATCH_STATUS("ax_CheckedInfoOfSelfIntSurfaceIsMarked", kSrc)
}

int ax_RemoveCheckedInfoOfSelfIntSurface(_AX_TSUR* pzTSur) {
  using namespace ax_HandleSurfaceCheckInfo_cpp;
  try {
    if (pzTSur == nullptr) throw kfc::KxuRuntimeError("pzTSur != 0", kSrc, __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmElement> pzElement = st_ElementOf(pzTSur);
    if (!pzElement.IsNull()) kfc::KfxRemoveElementProperty(pzElement, kCheckedKey);
    return 0;
  }
  KXU_CATCH_STATUS("ax_RemoveCheckedInfoOfSelfIntSurface", kSrc)
}

int ax_SetCheckedInfoOfSelfIntSurface(_AX_TSUR* pzTSur, int iValue) {
  using namespace ax_HandleSurfaceCheckInfo_cpp;
  try {
    if (pzTSur == nullptr) throw kfc::KxuRuntimeError("pzTSur != 0", kSrc, __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmElement> pzElement = st_ElementOf(pzTSur);
    if (pzElement.IsNull()) return 0;
    if (iValue != 0)
      kfc::KfxSetElementIntegerProperty(pzElement, kCheckedKey, iValue);
    else
      kfc::KfxRemoveElementProperty(pzElement, kCheckedKey);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetCheckedInfoOfSelfIntSurface", kSrc)
}
