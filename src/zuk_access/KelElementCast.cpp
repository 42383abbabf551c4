// Casts between kernel element handles and data-model bodies, assemblies and instances.
#include "zuk_access/KelElementCast.h"

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_assembly/KxmAssembly.h"
#include "kfc_assembly/KxmBody.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_AssemblyRecord.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KelElementCast_cpp {
constexpr const char* kSrc = "src/zuk_access/KelElementCast";

// The kernel record a data-model body or assembly points back at; null when
// the object is not of the class its type code claims.
template <class T>
void* st_Yrf2RecordOf(kfc::KxmObject* pObject) {
  if (pObject == nullptr || !pObject->IsKindOf(T::StaticRuntimeClass())) return nullptr;
  return static_cast<T*>(pObject)->GetYrf2Record();
}
}  // namespace KelElementCast_cpp

namespace zuk {

void* KelElementCast::GetYrf2Element(kfc::KxmSmartPtr<kfc::KxmElement> pzElement) {
  using namespace KelElementCast_cpp;
  try {
    if (pzElement.IsNull()) return nullptr;
    kfc::KxmObjectHeader* const pzObjectHeader = pzElement.GetHeader();
    if (!(pzObjectHeader != 0)) throw kfc::KxuRuntimeError("pzObjectHeader != 0", kSrc, __LINE__);
    switch (pzObjectHeader->GetElementTypeCode()) {
      case AX_BODY_TYPE: return st_Yrf2RecordOf<kfc::KxmBody>(pzObjectHeader->GetObject());
      case AX_ASSEMBLY_TYPE: return st_Yrf2RecordOf<kfc::KxmAssembly>(pzObjectHeader->GetObject());
      case AX_INSTANCE_TYPE: return pzObjectHeader;
      default: return nullptr;
    }
  }
  KXU_CATCH_RETHROW("KelElementCast::GetYrf2Element", kSrc)
}

void KelElementCast::GetYrf3Element(const void* pElement, kfc::KxmSmartPtr<kfc::KxmElement>* ppzElement) {
  using namespace KelElementCast_cpp;
  try {
    if (!(ppzElement != 0)) throw kfc::KxuRuntimeError("ppzElement != 0", kSrc, __LINE__);
    if (pElement == nullptr) {
      *ppzElement = nullptr;
      return;
    }
    uint8_t eType = AX_NO_ELEMENT_TYPE;
    if (ax_GetElementType(pElement, &eType) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetElementType", kSrc, __LINE__);
    kfc::KxmSmartPtr<kfc::KxmElement> pzResult;
    switch (eType) {
      case AX_BODY_TYPE:
        st_SetSmartPtrFromObject(static_cast<const _AX_BODY*>(pElement)->pzYrf3Link, &pzResult);
        break;
      case AX_ASSEMBLY_TYPE:
        st_SetSmartPtrFromObject(static_cast<const _AX_ASSEMBLY*>(pElement)->pzKxmAssembly, &pzResult);
        break;
      case AX_INSTANCE_TYPE: {
        kfc::KxmObject* const pObject = static_cast<const kfc::KxmObjectHeader*>(pElement)->GetObject();
        // An instance handle always leads to a KxmAsmInst; anything else would be a
        // header whose type code was overwritten.
        if (pObject != nullptr && pObject->IsKindOf(kfc::KxmAsmInst::StaticRuntimeClass()))
          st_SetSmartPtrFromObject(static_cast<kfc::KxmAsmInst*>(pObject), &pzResult);
        break;
      }
      default: break;
    }
    pzResult.Swap(*ppzElement);
  }
  KXU_CATCH_RETHROW("KelElementCast::GetYrf3Element", kSrc)
}

void* KelElementCast::GetYrf2Attribute(kfc::KxmSmartPtr<kfc::KxmElement> pzAttribute) {
  using namespace KelElementCast_cpp;
  try {
    if (pzAttribute.IsNull()) return nullptr;
    kfc::KxmObjectHeader* const pzObjectHeader = pzAttribute.GetHeader();
    const kfc::KxmObject* const pObject = pzObjectHeader->GetObject();
    if (pObject == nullptr || !pObject->IsKindOf(kfc::KxmAttribute::StaticRuntimeClass())) return nullptr;
    return pzObjectHeader;
  }
  KXU_CATCH_RETHROW("KelElementCast::GetYrf2Attribute", kSrc)
}

void* KelElementCast::GetYrf2Body(kfc::KxmSmartPtr<kfc::KxmCompRep> pzCompRep) {
  using namespace KelElementCast_cpp;
  try {
    return pzCompRep.IsNull() ? nullptr : pzCompRep->GetBody();
  }
  KXU_CATCH_RETHROW("KelElementCast::GetYrf2Body", kSrc)
}

}  // namespace zuk
