// Casts between element handles and the data-model carriers of their
// attributes and properties.
#include "zuk_env/KacElementCast.h"

#include <cstdint>

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_assembly/KxmAssembly.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmOccInst.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/KelElementCast.h"
#include "zuk_access/ax_BodyRecord.h"
#include "zuk_access/ax_GetAssemblyData.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_access/ax_GetInstanceData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_HistoryData.h"
#include "zuk_access/ax_ModelProperty.h"
#include "zuk_access/ax_ModelYrf3Link.h"
#include "zuk_access/ax_PrimitiveData.h"
#include "zuk_env/KacYrf2Element.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KacElementCast_cpp {
constexpr const char* kSrc = "src/zuk_env/KacElementCast";
// The header code of an object without element type, read as a signed byte.
constexpr int8_t kNoElementType = -1;

void st_Require(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

void st_Call(int iStatus, const char* acCallee, int iLine) {
  if (iStatus != 0) throw kfc::KxuRuntimeErrorWithMsg(acCallee, kSrc, iLine);
}

uint8_t st_TypeOf(const void* pElement) {
  uint8_t eType = AX_NO_ELEMENT_TYPE;
  st_Call(ax_GetElementType(pElement, &eType), "ax_GetElementType", __LINE__);
  return eType;
}

// The element whose header the handle is; null for a null handle or a header
// without element.
kfc::KxmSmartPtr<kfc::KxmElement> st_OwnObject(void* pElement) {
  if (pElement == nullptr) return nullptr;
  kfc::KxmObject* const pzObject = static_cast<kfc::KxmObjectHeader*>(pElement)->GetObject();
  if (pzObject == nullptr || !pzObject->IsKindOf(kfc::KxmElement::StaticRuntimeClass())) return nullptr;
  return kfc::KxmSmartPtr<kfc::KxmElement>(static_cast<kfc::KxmElement*>(pzObject));
}

bool st_IsOwnObjectCode(uint8_t eType) {
  return eType == AX_VERTEX_TYPE || (eType >= AX_EDGE_TYPE && eType <= AX_VOLUME_TYPE) || eType == AX_ATTRIBUTE_TYPE;
}

kfc::KxmSmartPtr<kfc::KxmElement> st_ModelComponent() {
  kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession;
  st_Call(ax_GetModelYrf3Model(ax_GetModel(), &pzSession), "ax_GetModelYrf3Model", __LINE__);
  st_Require(!pzSession.IsNull(), "!pzSession.IsNull()", __LINE__);
  return pzSession->GetModel()->GetModelComponentForZukInternalUse();
}

kfc::KxmSmartPtr<kfc::KxmElement> st_GetElementForAttrUse(uint8_t eType, void* pElement, bool bCreate) {
  try {
    if (st_IsOwnObjectCode(eType) || eType == AX_INSTANCE_TYPE) return st_OwnObject(pElement);
    switch (eType) {
      case AX_BODY_TYPE: {
        kfc::KxmSmartPtr<kfc::KxmCompRep> pzRep;
        st_Call(ax_GetBodyYrf3CompRep(static_cast<const _AX_BODY*>(pElement), &pzRep), "ax_GetBodyYrf3CompRep",
                __LINE__);
        if (pzRep.IsNull()) return nullptr;
        return pzRep->GetOwnerComponent();
      }
      case AX_MODEL_TYPE:
        return st_ModelComponent();
      case AX_PRIMITIVE_TYPE:
        return zuk::KacYrf2Element::CreateForPrimitive(static_cast<_AX_PRIMITIVE*>(pElement), bCreate);
      case AX_HISTORY_TYPE:
        return zuk::KacYrf2Element::CreateForHistory(static_cast<_AX_HISTORY*>(pElement), bCreate);
      case AX_ASSEMBLY_TYPE: {
        kfc::KxmSmartPtr<kfc::KxmComponent> pzComp;
        st_Call(ax_GetAssemblyYrf3Component(static_cast<const _AX_ASSEMBLY*>(pElement), &pzComp),
                "ax_GetAssemblyYrf3Component", __LINE__);
        return pzComp;
      }
      default:
        throw kfc::KxuRuntimeErrorWithMsg("Invalid argument. Input type is not supported.", kSrc, __LINE__);
    }
  }
  KXU_CATCH_RETHROW("st_GetElementForAttrUse", kSrc)
}

// The kernel record a component points back at; only assembly components
// carry one that attribute uses name.
void* st_ComponentRecord(kfc::KxmObject* pzObject) {
  if (pzObject == nullptr || !pzObject->IsKindOf(kfc::KxmComponent::StaticRuntimeClass())) return nullptr;
  return static_cast<kfc::KxmComponent*>(pzObject)->GetKernelElement();
}

// The assembly record the root occurrence of a tree stands for.
void* st_OccTreeRecord(kfc::KxmOccTree* pzTree) {
  const kfc::KxmSmartPtr<kfc::KxmAssembly> pzAssembly =
      kfc::KfxGetKxmAssemblyRelatedToOccurrence(pzTree->GetRootOccurrence());
  return pzAssembly.IsNull() ? nullptr : pzAssembly->GetYrf2Record();
}
}  // namespace KacElementCast_cpp

namespace zuk {

kfc::KxmSmartPtr<kfc::KxmElement> KacElementCast::GetElementForAttrUse(void* pElement, bool bCreate) {
  using namespace KacElementCast_cpp;
  try {
    return st_GetElementForAttrUse(st_TypeOf(pElement), pElement, bCreate);
  }
  KXU_CATCH_RETHROW("KacElementCast::GetElementForAttrUse", kSrc)
}

kfc::KxmSmartPtr<kfc::KxmElement> KacElementCast::GetElementForProperty(void* pElement, bool bCreate) {
  using namespace KacElementCast_cpp;
  try {
    const uint8_t eType = st_TypeOf(pElement);
    switch (eType) {
      case AX_BODY_TYPE:
      case AX_MODEL_TYPE:
      case AX_ASSEMBLY_TYPE: {
        kfc::KxmSmartPtr<kfc::KxmElement> pzOwner;
        st_Call(ax_GetElementPropertyOwner(pElement, &pzOwner), "ax_GetElementPropertyOwner", __LINE__);
        return pzOwner;
      }
      case AX_INSTANCE_TYPE: {
        kfc::KxmSmartPtr<kfc::KxmOccInst> pzOccInst;
        st_Call(ax_GetInstanceYrf3OccInst(static_cast<const _AX_INSTANCE*>(pElement), &pzOccInst),
                "ax_GetInstanceYrf3OccInst", __LINE__);
        if (!pzOccInst.IsNull()) return pzOccInst;
        return st_OwnObject(pElement);
      }
      default:
        return st_GetElementForAttrUse(eType, pElement, bCreate);
    }
  }
  KXU_CATCH_RETHROW("KacElementCast::GetElementForProperty", kSrc)
}

void* KacElementCast::GetYrf2PointerForAttrUse(const kfc::KxmSmartPtr<kfc::KxmElement>& pzAttrUseOwner) {
  using namespace KacElementCast_cpp;
  try {
    st_Require(!pzAttrUseOwner.IsNull(), "!pzAttrUseOwner.IsNull()", __LINE__);
    kfc::KxmObjectHeader* const pzObjectHeader = pzAttrUseOwner.GetHeader();
    st_Require(pzObjectHeader != 0, "pzObjectHeader != 0", __LINE__);
    kfc::KxmObject* const pzObject = pzObjectHeader->GetObject();
    const uint8_t eType = pzObjectHeader->GetElementTypeCode();
    if (st_IsOwnObjectCode(eType)) return pzObject != nullptr ? pzObjectHeader : nullptr;
    switch (static_cast<int8_t>(eType)) {
      case AX_PRIMITIVE_TYPE:
      case AX_HISTORY_TYPE: {
        const bool bYrf2 = pzObject != nullptr && pzObject->IsKindOf(KacYrf2Element::StaticRuntimeClass());
        st_Require(bYrf2, "!pzYrf2Elem.IsNull()", __LINE__);
        return static_cast<KacYrf2Element*>(pzObject)->GetYrf2Record();
      }
      case AX_INSTANCE_TYPE: {
        const bool bAsmInst = pzObject != nullptr && pzObject->IsKindOf(kfc::KxmAsmInst::StaticRuntimeClass());
        st_Require(bAsmInst, "!pzYrf2AsmInst.IsNull()", __LINE__);
        return pzObjectHeader;
      }
      case kNoElementType:
        return st_ComponentRecord(pzObject);
      default:
        return nullptr;
    }
  }
  KXU_CATCH_RETHROW("KacElementCast::GetYrf2PointerForAttrUse", kSrc)
}

void* KacElementCast::GetAttributeYrf2Owner(kfc::KxmSmartPtr<kfc::KxmElementOwner> pzOwner) {
  using namespace KacElementCast_cpp;
  try {
    kfc::KxmElementOwner* const pzObject = pzOwner.GetPointer();
    if (pzObject != nullptr && pzObject->IsKindOf(kfc::KxmComponent::StaticRuntimeClass())) return ax_GetModel();
    void* pRecord = nullptr;
    if (pzObject != nullptr && pzObject->IsKindOf(kfc::KxmOccTree::StaticRuntimeClass()))
      pRecord = st_OccTreeRecord(static_cast<kfc::KxmOccTree*>(pzObject));
    else if (pzObject != nullptr && pzObject->IsKindOf(kfc::KxmCompRep::StaticRuntimeClass()))
      pRecord = KelElementCast::GetYrf2Body(kfc::KxmSmartPtr<kfc::KxmCompRep>(static_cast<kfc::KxmCompRep*>(pzObject)));
    else
      throw kfc::KxuRuntimeErrorWithMsg("invalid owner type", kSrc, __LINE__);
    st_TypeOf(pRecord);
    return pRecord;
  }
  KXU_CATCH_RETHROW("KacElementCast::GetAttributeYrf2Owner", kSrc)
}

}  // namespace zuk
