// The data-model representative of primitives, histories and unloaded elements.
#include "zuk_env/KacYrf2Element.h"

#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BodyRecord.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_access/ax_HistoryData.h"
#include "zuk_access/ax_PrimitiveData.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_yrf3/KutLibInfoUtil.h"

namespace KacYrf2Element_cpp {
constexpr const char* kSrc = "src/zuk_env/KacYrf2Element";
constexpr int kBodyPrimitiveList = 15;
constexpr int kBodyHistoryList = 16;
constexpr const char* kUnloadedElementKey = "$UnloadedElement";

void st_Require(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

void st_Call(int iStatus, const char* acCallee, int iLine) {
  if (iStatus != 0) throw kfc::KxuRuntimeErrorWithMsg(acCallee, kSrc, iLine);
}

// The next id of the representation's scope, announced on the element first.
void st_Number(zuk::KacYrf2Element* pzElement, const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzBrep) {
  const kfc::KxmSmartPtr<kfc::KxmCompRepScope> pzScope = pzBrep->GetCompRepScope();
  st_Require(!pzScope.IsNull(), "!pzScope.IsNull()", __LINE__);
  const int32_t iElementId = pzScope->MakeNewElementId();
  pzElement->NotifyChanged();
  pzElement->SetElementId(iElementId);
}

// Writes the record's type code into the representative's header, so that the
// header reads like the record's handle.
kfc::KxmSmartPtr<kfc::KxmElement> st_MarkAs(kfc::KxmSmartPtr<kfc::KxmElement> pzElement, uint8_t eType) {
  if (pzElement.IsNull()) return pzElement;
  kfc::KxmObjectHeader* const pzHeader = pzElement.GetHeader();
  st_Require(pzHeader != nullptr, "pzHeader", __LINE__);
  pzHeader->SetElementTypeCode(eType);
  return pzElement;
}

// Codes whose handles have a data-model element of their own (or are one).
bool st_IsYrf2TypeCode(uint8_t eType) {
  switch (eType) {
    case AX_VERTEX_TYPE:
    case AX_EDGE_TYPE:
    case AX_UVCRV_TYPE:
    case AX_TSUR_TYPE:
    case AX_LOOP_TYPE:
    case AX_FACE_TYPE:
    case AX_TFACE_TYPE:
    case AX_SHELL_TYPE:
    case AX_VOLUME_TYPE:
    case AX_PRIMITIVE_TYPE:
    case AX_HISTORY_TYPE:
    case AX_INSTANCE_TYPE:
      return true;
    default:
      return false;
  }
}
}  // namespace KacYrf2Element_cpp

namespace zuk {

KUT_IMPLEMENT_ZUK_RUNTIME_CLASS(KacYrf2Element, ::kfc::KxmElement, &::kfc::KfxNewObjectOfClass<KacYrf2Element>)

KacYrf2Element::KacYrf2Element() = default;

KacYrf2Element::~KacYrf2Element() = default;

bool KacYrf2Element::IsDeletedObject() const {
  using namespace KacYrf2Element_cpp;
  try {
    if (IsUnloadedElement()) return false;
    return m_pRecord == nullptr;
  }
  KXU_CATCH_RETHROW("KacYrf2Element::IsDeletedObject", kSrc)
}

kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> KacYrf2Element::GetElementOwnerScope() const {
  using namespace KacYrf2Element_cpp;
  try {
    return nullptr;
  }
  KXU_CATCH_RETHROW("KacYrf2Element::GetElementOwnerScope", kSrc)
}

void KacYrf2Element::OnDeleteElement() {
  using namespace KacYrf2Element_cpp;
  try {
    if (GetGenericRUHListIfAny() != nullptr) RemoveAllGruhPair();
    m_pRecord = nullptr;
    kfc::KxmElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KacYrf2Element::OnDeleteElement", kSrc)
}

kfc::KxmSmartPtr<kfc::KxmElement> KacYrf2Element::CreateForPrimitive(_AX_PRIMITIVE* pzPrimitive, bool bCreate) {
  using namespace KacYrf2Element_cpp;
  try {
    return st_MarkAs(CreateForYrf2Element(pzPrimitive, ax_GetPrimitiveYrf3Element, ax_SetPrimitiveYrf3Element,
                                          kBodyPrimitiveList, bCreate),
                     AX_PRIMITIVE_TYPE);
  }
  KXU_CATCH_RETHROW("KacYrf2Element::CreateForPrimitive", kSrc)
}

kfc::KxmSmartPtr<kfc::KxmElement> KacYrf2Element::CreateForHistory(_AX_HISTORY* pzHistory, bool bCreate) {
  using namespace KacYrf2Element_cpp;
  try {
    return st_MarkAs(
        CreateForYrf2Element(pzHistory, ax_GetHistoryYrf3Element, ax_SetHistoryYrf3Element, kBodyHistoryList, bCreate),
        AX_HISTORY_TYPE);
  }
  KXU_CATCH_RETHROW("KacYrf2Element::CreateForHistory", kSrc)
}

template <class R>
kfc::KxmSmartPtr<kfc::KxmElement> KacYrf2Element::CreateForYrf2Element(
    R* pRecord, int (*pfnGet)(R*, kfc::KxmSmartPtr<kfc::KxmElement>*),
    int (*pfnSet)(R*, const kfc::KxmSmartPtr<kfc::KxmElement>&), int iListType, bool bCreate) {
  using namespace KacYrf2Element_cpp;
  try {
    st_Require(pRecord != 0, "pzElement != 0", __LINE__);
    kfc::KxmSmartPtr<kfc::KxmElement> pzElement;
    if (pfnGet(pRecord, &pzElement) == 0 && !pzElement.IsNull()) return pzElement;
    if (!bCreate) return nullptr;
    // Held here until the record takes its own reference: a failure below
    // releases the new element and leaves the record as it was.
    const kfc::KxmSmartPtr<kfc::KxmElement> pzNew = CreateForElement(pRecord, pRecord, iListType, bCreate);
    st_Call(pfnSet(pRecord, pzNew), "fpSetYrf3Element", __LINE__);
    return pzNew;
  }
  KXU_CATCH_RETHROW("KacYrf2Element::CreateForYrf2Element", kSrc)
}

template kfc::KxmSmartPtr<kfc::KxmElement> KacYrf2Element::CreateForYrf2Element<_AX_PRIMITIVE>(
    _AX_PRIMITIVE*, int (*)(_AX_PRIMITIVE*, kfc::KxmSmartPtr<kfc::KxmElement>*),
    int (*)(_AX_PRIMITIVE*, const kfc::KxmSmartPtr<kfc::KxmElement>&), int, bool);
template kfc::KxmSmartPtr<kfc::KxmElement> KacYrf2Element::CreateForYrf2Element<_AX_HISTORY>(
    _AX_HISTORY*, int (*)(_AX_HISTORY*, kfc::KxmSmartPtr<kfc::KxmElement>*),
    int (*)(_AX_HISTORY*, const kfc::KxmSmartPtr<kfc::KxmElement>&), int, bool);

kfc::KxmSmartPtr<KacYrf2Element> KacYrf2Element::CreateForElement(void* pRecord, void* pElement, int iListType,
                                                                  bool bCreate) {
  using namespace KacYrf2Element_cpp;
  try {
    void* pBody = nullptr;
    st_Call(ax_GetParentElement(pElement, iListType, &pBody), "ax_GetParentElement", __LINE__);
    if (!bCreate && pBody == nullptr) return nullptr;
    kfc::KxmSmartPtr<KacYrf2Element> pzNew = CreateInBody(static_cast<_AX_BODY*>(pBody), bCreate, false);
    if (!pzNew.IsNull()) pzNew->SetYrf2Record(pRecord);
    return pzNew;
  }
  KXU_CATCH_RETHROW("KacYrf2Element::CreateForElement", kSrc)
}

kfc::KxmSmartPtr<KacYrf2Element> KacYrf2Element::CreateInBody(_AX_BODY* pzBody, bool bCreate, bool bUnloaded) {
  using namespace KacYrf2Element_cpp;
  try {
    kfc::KxmSmartPtr<kfc::KxmCompRep> pzCompRep;
    st_Call(ax_GetBodyYrf3CompRep(pzBody, &pzCompRep), "ax_GetBodyYrf3CompRep", __LINE__);
    if (!bCreate && pzCompRep.IsNull()) return nullptr;
    // A loaded body always has its representation; an element outside any
    // representation would have no scope to number it.
    st_Require(!pzCompRep.IsNull(), "!pzCompRep.IsNull()", __LINE__);
    st_Require(pzCompRep->GetCompRepType() == kfc::KxmCompRep::BREP_TYPE,
               "pzCompRep->GetCompRepType() == KxmCompRep::BREP_TYPE", __LINE__);
    kfc::KxmSmartPtr<KacYrf2Element> pzNew = kfc::KfxCreateObject<KacYrf2Element>(pzCompRep->GetObjectFamily());
    st_Require(!pzNew.IsNull(), "!pzNew.IsNull()", __LINE__);
    if (bUnloaded) {
      const int32_t iMeaningCode = pzCompRep->PrepareGruhMeaningCodeFromText(kUnloadedElementKey);
      pzCompRep->AddSlaveGruhPair(pzNew, iMeaningCode, false, true);
    }
    st_Number(pzNew.GetPointer(), pzCompRep);
    return pzNew;
  }
  KXU_CATCH_RETHROW("KacYrf2Element::CreateInBody", kSrc)
}

kfc::KxmSmartPtr<KacYrf2Element> KacYrf2Element::CreateUnloadedElement(_AX_BODY* pzBody,
                                                                       const std::string& strUnloadedName) {
  using namespace KacYrf2Element_cpp;
  try {
    // An empty name would make an element that is neither loaded nor unloaded.
    st_Require(!strUnloadedName.empty(), "!strUnloadedName.empty()", __LINE__);
    kfc::KxmSmartPtr<KacYrf2Element> pzNew = CreateInBody(pzBody, true, true);
    pzNew->m_strUnloadedName = strUnloadedName;
    return pzNew;
  }
  KXU_CATCH_RETHROW("KacYrf2Element::CreateUnloadedElement", kSrc)
}

void KacYrf2Element::AttachToBrep(const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzBrep) {
  using namespace KacYrf2Element_cpp;
  try {
    st_Require(!pzBrep.IsNull(), "!pzBrep.IsNull()", __LINE__);
    st_Number(this, pzBrep);
  }
  KXU_CATCH_RETHROW("KacYrf2Element::AttachToBrep", kSrc)
}

void KacYrf2Element::DetachFromBrep(const kfc::KxmSmartPtr<kfc::KxmCompRep>& /*pzBrep*/) {
  using namespace KacYrf2Element_cpp;
  try {
    // The element keeps its number; a later attach gives it a new one.
  }
  KXU_CATCH_RETHROW("KacYrf2Element::DetachFromBrep", kSrc)
}

bool KacYrf2Element::IsUnloadedElement() const {
  using namespace KacYrf2Element_cpp;
  try {
    return !m_strUnloadedName.empty();
  }
  KXU_CATCH_RETHROW("KacYrf2Element::IsUnloadedElement", kSrc)
}

bool KacYrf2Element::IsYrf2Element(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement) {
  using namespace KacYrf2Element_cpp;
  try {
    st_Require(!pzElement.IsNull(), "!pzElement.IsNull()", __LINE__);
    const kfc::KxmObjectHeader* const pzObjectHeader = pzElement.GetHeader();
    st_Require(pzObjectHeader != nullptr, "pzObjectHeader", __LINE__);
    if (st_IsYrf2TypeCode(pzObjectHeader->GetElementTypeCode())) return true;
    const kfc::KxmObject* const pzObject = pzObjectHeader->GetObject();
    return pzObject != nullptr && pzObject->IsKindOf(StaticRuntimeClass());
  }
  KXU_CATCH_RETHROW("KacYrf2Element::IsYrf2Element", kSrc)
}

}  // namespace zuk

namespace KacYrf2Element_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&zuk::KacYrf2Element::StaticRuntimeClass);
}  // namespace KacYrf2Element_cpp
