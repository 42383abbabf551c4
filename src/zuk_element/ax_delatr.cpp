// Deleting attributes, the dependence rule that decides which attributes die
// with their elements, and the clean-up of the references to a deleted element.
#include "zuk_element/ax_delatr.h"

#include <cstdint>
#include <vector>

#include "kfc_attribute/KfxIsElmDependentAttr.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmImportedElementBase.h"
#include "kfc_model/KxmVersion.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/KelElementCast.h"
#include "zuk_access/ax_GetAttrOwner.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_element/ax_ElementAttrUseList.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_LockElement.h"
#include "zuk_list/ax_RemoveFromList.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_delatr_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_delatr";
constexpr int kUsesOfAttributeList = 28;
constexpr int kModelAttributeList = 29;
constexpr int kBodyAttributeList = 30;
constexpr int kAssemblyAttributeList = 41;
constexpr int kNoteType = 6;

/// The owner's attribute list type: model 29, body 30, assembly 41; 0 for any
/// other kind.
int st_OwnerListType(uint8_t eOwnerType) {
  switch (eOwnerType) {
    case AX_MODEL_TYPE: return kModelAttributeList;
    case AX_BODY_TYPE: return kBodyAttributeList;
    case AX_ASSEMBLY_TYPE: return kAssemblyAttributeList;
    default: return 0;
  }
}

/// Kinds whose handle is the header of a data-model element that can have an
/// alias; bodies, the model, primitives, histories, assemblies and instances
/// have none here.
bool st_HasAliasElement(uint8_t eType) {
  switch (eType) {
    case AX_VERTEX_TYPE: case AX_EDGE_TYPE: case AX_UVCRV_TYPE: case AX_TSUR_TYPE: case AX_LOOP_TYPE:
    case AX_FACE_TYPE: case AX_TFACE_TYPE: case AX_SHELL_TYPE: case AX_VOLUME_TYPE: case AX_ATTRIBUTE_TYPE:
      return true;
    default:
      return false;
  }
}

/// The attributes of the uses, each once (later repeats left null), each held
/// so that a cascade of deletions cannot free one under the caller's feet.
/// Status: 0; 4 after the report of a failed ax_GetAtuAttribute.
int st_CollectUseAttributes(const char* acName, void** apUse, int nUse,
                            std::vector<kfc::KxmSmartPtr<kfc::KxmAttribute>>* pvecAttr) {
  pvecAttr->assign(static_cast<std::size_t>(nUse), nullptr);
  for (int i = 0; i < nUse; ++i) {
    _AX_ATTRIBUTE* pzAttr = nullptr;
    if (const int iStatus = ax_GetAtuAttribute(apUse[i], &pzAttr); iStatus != 0 || pzAttr == nullptr) {
      ax_ReportError(acName, iStatus, "ax_GetAtuAttribute", kSrc, __LINE__);
      return 4;
    }
    kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr;
    if (ax_GetAttrYrf3Attribute(pzAttr, &pzYrf3Attr) != 0 || pzYrf3Attr.IsNull()) {
      ax_ReportError(acName, 0, "ax_GetAtuAttribute", kSrc, __LINE__);
      return 4;
    }
    bool bSeen = false;
    for (int k = 0; k < i && !bSeen; ++k) bSeen = (*pvecAttr)[static_cast<std::size_t>(k)] == pzYrf3Attr;
    if (!bSeen) (*pvecAttr)[static_cast<std::size_t>(i)] = pzYrf3Attr;
  }
  return 0;
}

/// One collected attribute after its relation to the deleted element went.
/// Status: 0; 6, 11, 21, 23 as ax_ElmDependentAttr.
int st_CleanOneAttribute(const char* acName, const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzYrf3Attr) {
  // Taken by an earlier deletion of the same clean-up.
  if (pzYrf3Attr->IsDeletedObject()) return 0;
  _AX_ATTRIBUTE* pzAttr = static_cast<_AX_ATTRIBUTE*>(zuk::KelElementCast::GetYrf2Attribute(pzYrf3Attr));
  int bDependent = 0;
  int bDeleteWithElement = 1;
  if (const int iStatus = ax_IsElmDependentAttr2(pzAttr, &bDependent, &bDeleteWithElement); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_IsElmDependentAttr", kSrc, __LINE__);
    return 6;
  }
  if (bDependent == 0) return 0;
  if (bDeleteWithElement != 0) {
    if (const int iStatus = ax_delatr(&pzAttr); iStatus != 0) {
      ax_ReportError(acName, iStatus, "ax_delatr", kSrc, __LINE__);
      return 11;
    }
    return 0;
  }
  int nUse = 0;
  if (ax_GetAllElement(pzAttr, kUsesOfAttributeList, &nUse, nullptr) != 0) {
    ax_ReportError(acName, 21, "ax_GetAllElement", kSrc, __LINE__);
    return 21;
  }
  if (nUse > 0) return 0;
  if (const int iStatus = ax_delatr(&pzAttr); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_delatr", kSrc, __LINE__);
    return 23;
  }
  return 0;
}

/// Steps 7 to 10 of the deletion: out of the owner's list and index table,
/// then the data-model attribute itself. Status: 0, 12, 13, 14.
int st_DeleteFromOwner(const char* acName, _AX_ATTRIBUTE* pzAttr,
                       const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzYrf3Attr) {
  char eOwnerType = 0;
  void* pOwner = nullptr;
  if (const int iStatus = ax_GetAttrOwner(pzAttr, &eOwnerType, &pOwner); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetAttrOwner", kSrc, __LINE__);
    return 12;
  }
  const int iListType = st_OwnerListType(static_cast<uint8_t>(eOwnerType));
  if (iListType == 0) {
    ax_ReportError(acName, 0, "Illegal owner type", kSrc, __LINE__);
    return 13;
  }
  int bListIsEmpty = 0;
  if (const int iStatus = ax_RemoveFromList(pzAttr, iListType, &bListIsEmpty); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_RemoveFromList", kSrc, __LINE__);
    return 13;
  }
  if (const int iStatus = ax_DeleteElementFromIndexTable(pOwner, pzAttr); iStatus > 0)
    ax_ReportCalleeError(acName, iStatus, "ax_DeleteElementFromIndexTable", kSrc, __LINE__);
  pzYrf3Attr->DeleteElement();
  if (const int iStatus = ax_UnlockAllElement(kfc::KxmSmartPtr<kfc::KxmObject>(pzYrf3Attr)); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_UnlockAllElement", kSrc, __LINE__);
    return 14;
  }
  return 0;
}
}  // namespace ax_delatr_cpp

int ax_delatu(void** ppzAtu) {
  using namespace ax_delatr_cpp;
  if (const int iStatus = ax_FreeAttrUse(ppzAtu); iStatus != 0) {
    ax_ReportError("ax_delatu", iStatus, "ax_FreeAttrUse", kSrc, __LINE__);
    return 1;
  }
  return 0;
}

int ax_delatr(_AX_ATTRIBUTE** ppzAttr) {
  using namespace ax_delatr_cpp;
  constexpr const char* kName = "ax_delatr";
  try {
    if (ppzAttr == nullptr) {
      ax_ReportError(kName, 0, "NULL input", kSrc, __LINE__);
      return 1;
    }
    _AX_ATTRIBUTE* const pzAttr = *ppzAttr;
    if (pzAttr == nullptr) return 0;
    kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr;
    if (const int iStatus = ax_GetAttrYrf3Attribute(pzAttr, &pzYrf3Attr); iStatus != 0 || pzYrf3Attr.IsNull()) {
      ax_ReportError(kName, iStatus, "ax_GetAttrYrf3Attribute", kSrc, __LINE__);
      return 21;
    }
    {
      int nUse = 0;
      KutAutoPtr<void*> zUses;
      if (const int iStatus = ax_GetAllElement(pzAttr, kUsesOfAttributeList, &nUse, &zUses.Ref()); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_GetAllElement", kSrc, __LINE__);
        return 1;
      }
      for (int i = 0; i < nUse; ++i) {
        if (const int iStatus = ax_delatu(&zUses[i]); iStatus != 0) {
          ax_ReportError(kName, iStatus, "ax_delatu", kSrc, __LINE__);
          return 2;
        }
      }
    }
    if (const int iStatus = ax_CleanElementReferences(pzAttr); iStatus != 0)
      ax_ReportCalleeError(kName, iStatus, "ax_CleanElementReferences", kSrc, __LINE__);
    if (const int iStatus = ax_ElmDependentAttr(pzAttr); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_CleanElmDependentAttr", kSrc, __LINE__);
      return 11;
    }
    if (kfc::KxmEnumAttributeType(pzYrf3Attr->GetAttributeType()).IsLogAttribute()) {
      pzYrf3Attr->DeleteElement();
      *ppzAttr = nullptr;
      return 0;
    }
    if (const int iStatus = st_DeleteFromOwner(kName, pzAttr, pzYrf3Attr); iStatus != 0) return iStatus;
    *ppzAttr = nullptr;
    return 0;
  }
  KXU_CATCH_STATUS("ax_delatr", ax_delatr_cpp::kSrc)
}

int ax_ElmDependentAttr(void* pElement) {
  using namespace ax_delatr_cpp;
  constexpr const char* kName = "ax_ElmDependentAttr";
  try {
    int nUse = 0;
    KutAutoPtr<void*> zUses;
    if (const int iCode = ax_GetElementAllAttrUse(kName, pElement, 1, 2, &nUse, &zUses.Ref()); iCode != 0)
      return iCode;
    std::vector<kfc::KxmSmartPtr<kfc::KxmAttribute>> vecAttr;
    if (const int iStatus = st_CollectUseAttributes(kName, zUses.Ref(), nUse, &vecAttr); iStatus != 0) return iStatus;
    for (int i = 0; i < nUse; ++i) {
      if (const int iStatus = ax_delatu(&zUses[i]); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_delatu", kSrc, __LINE__);
        return 5;
      }
    }
    for (const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzYrf3Attr : vecAttr) {
      if (pzYrf3Attr.IsNull()) continue;
      if (const int iStatus = st_CleanOneAttribute(kName, pzYrf3Attr); iStatus != 0) return iStatus;
    }
    return 0;
  }
  KXU_CATCH_STATUS("ax_ElmDependentAttr", ax_delatr_cpp::kSrc)
}

int ax_CleanElmDependentAttr(void* pElement) { return ax_ElmDependentAttr(pElement); }

int ax_IsElmDependentAttr2(_AX_ATTRIBUTE* pzAttr, int* pbDependent, int* pbDeleteWithElement) {
  using namespace ax_delatr_cpp;
  constexpr const char* kName = "ax_IsElmDependentAttr2";
  try {
    if (pbDependent == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    *pbDependent = 0;
    if (pbDeleteWithElement != nullptr) *pbDeleteWithElement = 1;
    int iType = 0;
    if (const int iStatus = ax_GetAttrType(pzAttr, &iType); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAttributeType", kSrc, __LINE__);
      return 2;
    }
    // The dependence rules live with the data-model attribute types.
    kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr;
    if (ax_GetAttrYrf3Attribute(pzAttr, &pzYrf3Attr) != 0 || pzYrf3Attr.IsNull()) {
      ax_ReportError(kName, 13, iType == kNoteType ? "st_IsElmDependentNote" : "ax_GetAttrYrf3Attribute", kSrc,
                     __LINE__);
      return 3;
    }
    int32_t iDeleteWithElement = 1;
    kfc::KfxIsElmDependentAttr2(pzYrf3Attr, pbDependent, &iDeleteWithElement);
    if (pbDeleteWithElement != nullptr) *pbDeleteWithElement = iDeleteWithElement;
    return 0;
  }
  KXU_CATCH_STATUS("ax_IsElmDependentAttr2", ax_delatr_cpp::kSrc)
}

int ax_IsElmDependentAttr(_AX_ATTRIBUTE* pzAttr, int* pbDependent) {
  return ax_IsElmDependentAttr2(pzAttr, pbDependent, nullptr);
}

int ax_CleanElementReferences(void* pElement) {
  using namespace ax_delatr_cpp;
  try {
    const kfc::KxmSmartPtr<kfc::KxmElement> pzElement = st_GetYrf3ElementForAlias(pElement, nullptr);
    if (pzElement.IsNull()) throw kfc::KxuRuntimeError("!pzElement.IsNull()", kSrc, __LINE__);
    kfc::KxmSmartPtr<kfc::KxmElementAlias> pzAlias;
    pzElement->GetAliasRUH().GetPairElement(pzAlias);
    if (pzAlias.IsNull()) return 0;
    // Deleting a reference unbinds it from the alias: walk a copy.
    const std::vector<kfc::KxmSmartPtr<kfc::KxmImportedElementBase>> vecReferences = pzAlias->GetAllReferringElement();
    for (const kfc::KxmSmartPtr<kfc::KxmImportedElementBase>& pzReference : vecReferences) {
      if (!pzReference.IsNull()) pzReference->DeleteElement();
    }
    return 0;
  }
  KXU_CATCH_STATUS("ax_CleanElementReferences", ax_delatr_cpp::kSrc)
}

kfc::KxmSmartPtr<kfc::KxmElement> st_GetYrf3ElementForAlias(void* pElement, _AX_BODY** ppzBody) {
  using namespace ax_delatr_cpp;
  if (ppzBody != nullptr) *ppzBody = nullptr;
  uint8_t eType = AX_NO_ELEMENT_TYPE;
  if (ax_GetElementType(pElement, &eType) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetElementType", kSrc, __LINE__);
  if (!st_HasAliasElement(eType)) return nullptr;
  kfc::KxmObject* const pzObject = static_cast<kfc::KxmObjectHeader*>(pElement)->GetObject();
  kfc::KxmSmartPtr<kfc::KxmElement> pzElement(kfc::KfxDynamicCast<kfc::KxmElement>(pzObject));
  if (ppzBody != nullptr) {
    if (const int iStatus = ax_GetElementBody(pElement, ppzBody); iStatus > 0)
      ax_ReportCalleeError("st_GetYrf3ElementForAlias", iStatus, "ax_GetElementBody", kSrc, __LINE__);
  }
  return pzElement;
}
