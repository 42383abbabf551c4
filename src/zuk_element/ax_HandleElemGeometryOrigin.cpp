#include "zuk_element/ax_HandleElemGeometryOrigin.h"

#include <cstdint>

#include "kfc_model/KfxElementProperty.h"
#include "kfc_model/KxmElement.h"
#include "kfc_utility/KxuException.h"
#include "zuk_list/ax_ElementListCalls.h"

namespace ax_HandleElemGeometryOrigin_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_HandleElemGeometryOrigin";
constexpr const char* kOriginKey = "$GeometryOrigin";

/// The data-model element behind the handle; empty when it has none.
kfc::KxmSmartPtr<kfc::KxmElement> st_ElementOf(kfc::KxmObjectHeader* pzHandle) {
  kfc::KxmObject* const pObject = pzHandle->GetObject();
  if (pObject == nullptr || !pObject->IsKindOf(kfc::KxmElement::StaticRuntimeClass())) return {};
  return kfc::KxmSmartPtr<kfc::KxmElement>(static_cast<kfc::KxmElement*>(pObject));
}

int st_GetElemGeometryOrigin(const char* acName, void* pElement, int* pbExist, int* piOrigin) {
  try {
    if (pElement == nullptr) throw kfc::KxuRuntimeError("pElement != 0", kSrc, __LINE__);
    if (pbExist == nullptr) throw kfc::KxuRuntimeError("pbExist != 0", kSrc, __LINE__);
    if (piOrigin == nullptr) throw kfc::KxuRuntimeError("piOrigin != 0", kSrc, __LINE__);
    *pbExist = 0;
    *piOrigin = -1;
    uint8_t eType = AX_NO_ELEMENT_TYPE;
    if (ax_GetElementType(pElement, &eType) != 0 ||
        (eType != AX_EDGE_TYPE && eType != AX_UVCRV_TYPE && eType != AX_TSUR_TYPE))
      throw kfc::KxuRuntimeErrorWithMsg("element type is not appropriate", kSrc, __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmElement> pzElement = st_ElementOf(static_cast<kfc::KxmObjectHeader*>(pElement));
    int32_t iValue = 0;
    if (!pzElement.IsNull() && kfc::KfxGetElementIntegerProperty(pzElement, kOriginKey, &iValue)) {
      *pbExist = 1;
      *piOrigin = iValue;
    }
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}
}  // namespace ax_HandleElemGeometryOrigin_cpp

int ax_GetEdgeGeometryOrigin(_AX_EDGE* pzEdge, int* pbExist, int* piOrigin) {
  return ax_HandleElemGeometryOrigin_cpp::st_GetElemGeometryOrigin("ax_GetEdgeGeometryOrigin", pzEdge, pbExist,
                                                                   piOrigin);
}

int ax_GetTSurGeometryOrigin(_AX_TSUR* pzTSur, int* pbExist, int* piOrigin) {
  return ax_HandleElemGeometryOrigin_cpp::st_GetElemGeometryOrigin("ax_GetTSurGeometryOrigin", pzTSur, pbExist,
                                                                   piOrigin);
}

int ax_GetUvcGeometryOrigin(_AX_UVCRV* pzUvc, int* pbExist, int* piOrigin) {
  return ax_HandleElemGeometryOrigin_cpp::st_GetElemGeometryOrigin("ax_GetUvcGeometryOrigin", pzUvc, pbExist,
                                                                   piOrigin);
}
