// Attribute creation and registration: both element forms of a new attribute,
// its id, list place and index entry, copies and appended data items.
#include "zuk_element/ax_CreateAttribute.h"

#include <atomic>
#include <string>
#include <vector>

#include "kfc_attribute/KfxCreateAttribute.h"
#include "kfc_attribute/KfxCreateAttributeWithRelElm.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmVersion.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/KelElementCast.h"
#include "zuk_access/ax_GetAttrOwner.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_access/ax_ModelProperty.h"
#include "zuk_access/ax_ModelYrf3Link.h"
#include "zuk_access/ax_SetAttributeData.h"
#include "zuk_element/ax_delatr.h"
#include "zuk_env/KacElementCast.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_ListEditCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_CreateAttribute_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_CreateAttribute";

constexpr uint8_t kModelType = 11;
constexpr uint8_t kBodyType = 10;
constexpr uint8_t kAssemblyType = 16;
constexpr int kModelAttributeList = 29;
constexpr int kBodyAttributeList = 30;
constexpr int kAssemblyAttributeList = 41;

/// Room added beyond what an append needs, so that short appends in a row do
/// not grow the data slots each time.
constexpr int32_t kReserveMargin = 10;

std::atomic<int> g_iAttributeOrderMode{1};

[[noreturn]] void ThrowMsg(const char* acMessage, int iLine) {
  throw kfc::KxuRuntimeErrorWithMsg(acMessage, kSrc, iLine);
}

/// The owner's attribute list type. Status: 0; 99 ("Invalid Owner!" or a failed
/// type read).
int st_GetListType(const void* pOwner, int* piListType) {
  constexpr const char* kName = "st_GetListType";
  try {
    uint8_t eType = 0;
    if (ax_GetElementType(pOwner, &eType) != 0) ThrowMsg("ax_GetElementType", __LINE__);
    switch (eType) {
      case kModelType: *piListType = kModelAttributeList; return 0;
      case kBodyType: *piListType = kBodyAttributeList; return 0;
      case kAssemblyType: *piListType = kAssemblyAttributeList; return 0;
      default: ThrowMsg("Invalid Owner!", __LINE__);
    }
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

void st_RequireListType(const void* pOwner, int* piListType) {
  if (st_GetListType(pOwner, piListType) != 0) ThrowMsg("st_GetListType", __LINE__);
}

kfc::KxmSmartPtr<kfc::KxmElementOwner> st_Yrf3Owner(const void* pOwner) {
  kfc::KxmSmartPtr<kfc::KxmElementOwner> pzYrf3Owner;
  if (ax_GetAttrOwnerYrf3AttributeOwner(pOwner, &pzYrf3Owner) != 0 || pzYrf3Owner.IsNull())
    ThrowMsg("ax_GetAttrOwnerYrf3AttributeOwner", __LINE__);
  return pzYrf3Owner;
}

kfc::KxmSmartPtr<kfc::KxmAttribute> st_Yrf3Attribute(const _AX_ATTRIBUTE* pzAttr) {
  kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr;
  if (ax_GetAttrYrf3Attribute(pzAttr, &pzYrf3Attr) != 0) ThrowMsg("ax_GetAttrYrf3Attribute", __LINE__);
  if (pzYrf3Attr.IsNull()) throw kfc::KxuRuntimeError("!pzYrf3Attr.IsNull()", kSrc, __LINE__);
  return pzYrf3Attr;
}

int32_t st_NextFreeId(void* pOwner) {
  int iMax = 0;
  if (ax_MaxAttrIdOwner(pOwner, &iMax) != 0) ThrowMsg("ax_MaxAttrIdOwner", __LINE__);
  return iMax + 1;
}

/// Flag 1 when the attribute already stands in the owner's data-model scope.
int st_IsAttributeAttachedToTheOwner(const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzYrf3Attr, const void* pOwner,
                                     int* pbAttached) {
  constexpr const char* kName = "st_IsAttributeAttachedToTheOwner";
  try {
    *pbAttached = 0;
    const kfc::KxmSmartPtr<kfc::KxmElementOwner> pzCurrent = pzYrf3Attr->GetElementOwner();
    if (pzCurrent.IsNull()) return 0;
    *pbAttached = pzCurrent == st_Yrf3Owner(pOwner) ? 1 : 0;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

/// The record goes into the owner's list at the place the order mode asks for.
void st_InsertIntoOwnerList(kfc::KxmAttribute* pzYrf3Attr, _AX_ATTRIBUTE* pzAttr, void* pOwner, int iListType) {
  // The lists add the attribute to the owner's scope themselves, so it has to
  // leave the scope the data model gave it; the caller's reference keeps it.
  pzYrf3Attr->DetachFromElementOwner();
  if (g_iAttributeOrderMode.load(std::memory_order_relaxed) == 0) {
    if (ax_PushFront(pzAttr, pOwner, iListType) != 0) ThrowMsg("ax_PushFront", __LINE__);
  } else if (ax_PushBack(pzAttr, pOwner, iListType) != 0) {
    ThrowMsg("ax_PushBack", __LINE__);
  }
}

/// An attribute that moves to another owner leaves the index table of the
/// kernel owner it had; else a look-up by id there would still find it.
void st_LeaveOldOwnerIndex(_AX_ATTRIBUTE* pzAttr) {
  void* pOldOwner = nullptr;
  if (ax_GetAttrOwner(pzAttr, nullptr, &pOldOwner) != 0) ThrowMsg("ax_GetAttrOwner", __LINE__);
  // -1: it was not entered there, which is fine.
  if (pOldOwner != nullptr && ax_DeleteElementFromIndexTable(pOldOwner, pzAttr) > 0)
    ThrowMsg("ax_DeleteElementFromIndexTable", __LINE__);
}

// ---- data items ---------------------------------------------------------------

/// How one data item is stored.
enum class ItemForm { kCut, kAsGiven, kRaw };

/// Stores item i with the setter of its form. 0, or the setter's status.
int st_StoreItem(_AX_ATTRIBUTE* pzAttr, int32_t i, const char* acText, ItemForm eForm) {
  switch (eForm) {
    case ItemForm::kCut: return ax_SetAttrData(pzAttr, i, acText);
    case ItemForm::kAsGiven: return ax_SetAttrDataNoCut(pzAttr, i, acText);
    case ItemForm::kRaw: return ax_SetAttrDataRiskily(pzAttr, i, acText);
  }
  return 99;
}

struct ItemStore {
  ItemForm eForm;
  int iFailure;
  const char* acMessage;
};

/// The form, failure code and message of item i of nCount in iMode.
ItemStore st_ItemStore(int32_t iMode, int32_t i, int32_t nCount) {
  const bool bLast = i == nCount - 1;
  switch (iMode) {
    case 0: return {ItemForm::kCut, 5, "ax_SetAttrData"};
    case 1: return bLast ? ItemStore{ItemForm::kCut, 7, "ax_SetAttrData"}
                         : ItemStore{ItemForm::kAsGiven, 6, "ax_SetAttrDataNoCut"};
    case 2: return {ItemForm::kAsGiven, 8, "ax_SetAttrDataNoCut"};
    default: return {ItemForm::kRaw, 9, "ax_SetAttrDataRiskily"};
  }
}
}  // namespace ax_CreateAttribute_cpp

void ax_SetAttributeOrderMode(int iMode) {
  ax_CreateAttribute_cpp::g_iAttributeOrderMode.store(iMode, std::memory_order_relaxed);
}

int ax_UpdateAttributeInfo(_AX_ATTRIBUTE* pzAttr, int32_t iId, void* pOwner) {
  using namespace ax_CreateAttribute_cpp;
  constexpr const char* kName = "ax_UpdateAttributeInfo";
  // Held to the end: out of its owner's scope the attribute lives on this
  // reference alone, and a failure still has to delete it.
  kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr;
  try {
    if (pzAttr == nullptr) throw kfc::KxuRuntimeError("pzAttr != 0", kSrc, __LINE__);
    pzYrf3Attr = st_Yrf3Attribute(pzAttr);
    int iListType = 0;
    st_RequireListType(pOwner, &iListType);
    if (ax_setidx(pzAttr, iId) != 0) ThrowMsg("ax_setidx", __LINE__);
    if (g_iAttributeOrderMode.load(std::memory_order_relaxed) == 0)
      st_InsertIntoOwnerList(pzYrf3Attr.GetPointer(), pzAttr, pOwner, iListType);
    if (ax_AddElementToIndexTable(pOwner, pzAttr) != 0) ThrowMsg("ax_AddElementToIndexTable", __LINE__);
    return 0;
  }
  KXU_CATCH_LOG(kName, kSrc)
  // A half-registered attribute must not stay behind in its owner: when the
  // kernel deletion stops early, the data-model attribute still goes.
  _AX_ATTRIBUTE* pzDelete = pzAttr;
  if (pzDelete != nullptr && ax_delatr(&pzDelete) != 0) {
    ax_ReportCalleeError(kName, 99, "ax_delatr", kSrc, __LINE__);
    try {
      kfc::KxmSmartPtr<kfc::KxmAttribute> pzLeft;
      if (ax_GetAttrYrf3Attribute(pzAttr, &pzLeft) == 0 && !pzLeft.IsNull()) pzLeft->DeleteElement();
    }
    KXU_CATCH_LOG(kName, kSrc)
  }
  return 99;
}

int ax_CreateAttribute(int32_t iId, int32_t iType, void* pOwner, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ax_CreateAttribute_cpp;
  constexpr const char* kName = "ax_CreateAttribute";
  try {
    if (ppzAttr == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    *ppzAttr = nullptr;
    if (kfc::KxmEnumAttributeType(iType).IsLogAttribute()) {
      ax_ReportError(kName, 2, "invalid attr type", kSrc, __LINE__);
      return 2;
    }
    int iListType = 0;
    if (st_GetListType(pOwner, &iListType) != 0) {
      ax_ReportError(kName, 11, "ax_GetElementType", kSrc, __LINE__);
      return 11;
    }
    kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr;
    kfc::KfxCreateAttribute(iType, st_Yrf3Owner(pOwner), &pzYrf3Attr);
    auto* const pzAttr = static_cast<_AX_ATTRIBUTE*>(zuk::KelElementCast::GetYrf2Attribute(pzYrf3Attr));
    if (ax_UpdateAttributeInfo(pzAttr, iId, pOwner) != 0) {
      ax_ReportError(kName, 22, "ax_UpdateAttributeInfo", kSrc, __LINE__);
      return 22;
    }
    *ppzAttr = pzAttr;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_CreateAttributeForYrf3Attribute(int32_t iId, const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzYrf3Attr,
                                       void* pOwner, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ax_CreateAttribute_cpp;
  constexpr const char* kName = "ax_CreateAttributeForYrf3Attribute";
  try {
    if (pzYrf3Attr.IsNull()) throw kfc::KxuRuntimeError("!pzYrf3Attr.IsNull()", kSrc, __LINE__);
    if (pOwner == nullptr) throw kfc::KxuRuntimeError("puOwner.pVoid != 0", kSrc, __LINE__);
    auto* const pzAttr = static_cast<_AX_ATTRIBUTE*>(zuk::KelElementCast::GetYrf2Attribute(pzYrf3Attr));
    if (pzAttr == nullptr) throw kfc::KxuRuntimeError("pzAttr != 0", kSrc, __LINE__);
    int iListType = 0;
    st_RequireListType(pOwner, &iListType);
    int bAttached = 0;
    if (st_IsAttributeAttachedToTheOwner(pzYrf3Attr, pOwner, &bAttached) != 0)
      ThrowMsg("st_IsAttributeAttachedToTheOwner", __LINE__);
    if (bAttached != 0) {
      if (ax_setidx(pzAttr, iId) != 0) ThrowMsg("ax_setidx", __LINE__);
    } else {
      st_LeaveOldOwnerIndex(pzAttr);
      if (ax_InitializeAttribute(pzAttr) != 0) ThrowMsg("ax_InitializeAttribute", __LINE__);
      if (ax_setidx(pzAttr, iId) != 0) ThrowMsg("ax_setidx", __LINE__);
      st_InsertIntoOwnerList(pzYrf3Attr.GetPointer(), pzAttr, pOwner, iListType);
      if (ax_AddElementToIndexTable(pOwner, pzAttr) != 0) {
        _AX_ATTRIBUTE* pzDelete = pzAttr;
        if (ax_delatr(&pzDelete) != 0) ax_ReportCalleeError(kName, 99, "ax_delatr", kSrc, __LINE__);
        ThrowMsg("ax_AddElementToIndexTable", __LINE__);
      }
    }
    if (ppzAttr != nullptr) *ppzAttr = pzAttr;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_CreateAttributeWithRelElm(int32_t iType, int32_t nElement, void* const* apElement, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ax_CreateAttribute_cpp;
  constexpr const char* kName = "ax_CreateAttributeWithRelElm";
  try {
    if (ppzAttr == nullptr) throw kfc::KxuRuntimeError("ppzAttr != 0", kSrc, __LINE__);
    *ppzAttr = nullptr;
    if (nElement > 0 && apElement == nullptr) throw kfc::KxuRuntimeError("apElement != 0", kSrc, __LINE__);
    kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession;
    if (ax_GetModelYrf3Model(ax_GetModel(), &pzSession) != 0 || pzSession.IsNull())
      ThrowMsg("ax_GetModelYrf3Model", __LINE__);
    std::vector<kfc::KxmSmartPtr<kfc::KxmElement>> vecElements;
    for (int32_t i = 0; i < nElement; ++i)
      vecElements.push_back(zuk::KacElementCast::GetElementForAttrUse(apElement[i], true));
    kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr;
    kfc::KfxCreateAttributeWithRelElm(iType, nElement > 0 ? nElement : 0, vecElements.data(), pzSession, &pzYrf3Attr);
    if (pzYrf3Attr.IsNull()) throw kfc::KxuRuntimeError("!pzYrf3Attr.IsNull()", kSrc, __LINE__);
    // The data model chose the owner; the kernel numbers the attribute there.
    void* const pOwner = zuk::KacElementCast::GetAttributeYrf2Owner(pzYrf3Attr->GetElementOwner());
    auto* const pzAttr = static_cast<_AX_ATTRIBUTE*>(zuk::KelElementCast::GetYrf2Attribute(pzYrf3Attr));
    if (ax_UpdateAttributeInfo(pzAttr, st_NextFreeId(pOwner), pOwner) != 0) ThrowMsg("ax_UpdateAttributeInfo", __LINE__);
    *ppzAttr = pzAttr;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_CreateAttributeWithRelElm2(int32_t iType, int32_t iId, void* pOwner, int32_t nElement, void* const* apElement,
                                  _AX_ATTRIBUTE** ppzAttr) {
  using namespace ax_CreateAttribute_cpp;
  constexpr const char* kName = "ax_CreateAttributeWithRelElm2";
  try {
    if (ppzAttr == nullptr) throw kfc::KxuRuntimeError("ppzAttr != 0", kSrc, __LINE__);
    if (nElement > 0 && apElement == nullptr) throw kfc::KxuRuntimeError("apElement != 0", kSrc, __LINE__);
    kfc::KxmSmartPtr<kfc::KxmElement> pzPropertyOwner;
    if (ax_GetElementPropertyOwner(pOwner, &pzPropertyOwner) != 0) ThrowMsg("ax_GetElementPropertyOwner", __LINE__);
    kfc::KxmElementOwner* const pzRawOwner =
        pzPropertyOwner.IsNull() ? nullptr : kfc::KfxDynamicCast<kfc::KxmElementOwner>(pzPropertyOwner.GetPointer());
    if (pzRawOwner == nullptr) throw kfc::KxuRuntimeError("!pzYrf3Owner.IsNull()", kSrc, __LINE__);
    std::vector<kfc::KxmSmartPtr<kfc::KxmElement>> vecElements;
    for (int32_t i = 0; i < nElement; ++i)
      vecElements.push_back(zuk::KacElementCast::GetElementForAttrUse(apElement[i], true));
    kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr;
    kfc::KfxCreateAttributeWithRelElm2(iType, kfc::KxmSmartPtr<kfc::KxmElementOwner>(pzRawOwner), nElement,
                                       vecElements.data(), &pzYrf3Attr);
    auto* const pzAttr = static_cast<_AX_ATTRIBUTE*>(zuk::KelElementCast::GetYrf2Attribute(pzYrf3Attr));
    const int32_t iNewId = iId < 0 ? st_NextFreeId(pOwner) : iId;
    if (ax_UpdateAttributeInfo(pzAttr, iNewId, pOwner) != 0) ThrowMsg("ax_UpdateAttributeInfo", __LINE__);
    *ppzAttr = pzAttr;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_CopyAttribute(_AX_ATTRIBUTE* pzAttr, void* pOwner, const double* adTransform, _AX_ATTRIBUTE** ppzCopy) {
  using namespace ax_CreateAttribute_cpp;
  constexpr const char* kName = "ax_CopyAttribute";
  try {
    if (ppzCopy == nullptr) throw kfc::KxuRuntimeError("ppzCopy != 0", kSrc, __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmAttribute> pzSource = st_Yrf3Attribute(pzAttr);
    _AX_ATTRIBUTE* pzCopy = nullptr;
    if (ax_CreateAttribute(-1, pzSource->GetAttributeType(), pOwner, &pzCopy) != 0)
      ThrowMsg("ax_CreateAttribute", __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmAttribute> pzTarget = st_Yrf3Attribute(pzCopy);
    pzTarget->CopyPropertiesFrom(pzSource);
    if (adTransform != nullptr) {
      double adCalcTol[3] = {0.0, 0.0, 0.0};
      if (ax_GetTol(adCalcTol) != 0) ThrowMsg("ax_GetTol", __LINE__);
      pzTarget->TransformProperties(adCalcTol[1], adTransform);
      pzTarget->OnPostTransformProperties(adCalcTol[1], adTransform);
    }
    *ppzCopy = pzCopy;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_addatr2(_AX_ATTRIBUTE* pzAttr, int32_t nCount, const char* const* aacText, int32_t iMode) {
  using namespace ax_CreateAttribute_cpp;
  constexpr const char* kName = "ax_addatr2";
  if (pzAttr == nullptr) {
    ax_ReportError(kName, 1, "NULL input", kSrc, __LINE__);
    return 1;
  }
  if (nCount <= 0) return 0;
  if (aacText == nullptr) {
    ax_ReportError(kName, 1, "NULL input", kSrc, __LINE__);
    return 1;
  }
  int nData = 0;
  if (ax_GetAttrDataLen(pzAttr, &nData) != 0) {
    ax_ReportError(kName, 2, "ax_GetAttrDataLen", kSrc, __LINE__);
    return 2;
  }
  int nAlloc = 0;
  if (ax_GetAttrAllocLen(pzAttr, &nAlloc) != 0) {
    ax_ReportError(kName, 3, "ax_GetAttrAllocLen", kSrc, __LINE__);
    return 3;
  }
  // Sizes in 64 bits: a count near the int range must not wrap the reservation.
  const int64_t nNeeded = static_cast<int64_t>(nData) + nCount;
  if (nNeeded + kReserveMargin > INT32_MAX) {
    ax_ReportError(kName, 4, "ax_ReallocAttrData2", kSrc, __LINE__);
    return 4;
  }
  if (nAlloc < nNeeded && ax_ReallocAttrData2(pzAttr, static_cast<int32_t>(nNeeded + kReserveMargin)) != 0) {
    ax_ReportError(kName, 4, "ax_ReallocAttrData2", kSrc, __LINE__);
    return 4;
  }
  for (int32_t i = 0; i < nCount; ++i) {
    int k = 0;
    if (ax_GetAttrDataLen(pzAttr, &k) != 0) {
      ax_ReportError(kName, 5, "ax_GetAttrDataLen", kSrc, __LINE__);
      return 5;
    }
    const ItemStore zStore = st_ItemStore(iMode, i, nCount);
    if (st_StoreItem(pzAttr, k, aacText[i], zStore.eForm) != 0) {
      ax_ReportError(kName, zStore.iFailure, zStore.acMessage, kSrc, __LINE__);
      return zStore.iFailure;
    }
    if (ax_SetAttrDataLen(pzAttr, k + 1) != 0) {
      ax_ReportError(kName, 11, "ax_SetAttrDataLen", kSrc, __LINE__);
      return 11;
    }
  }
  return 0;
}

int ax_addatr(_AX_ATTRIBUTE* pzAttr, int32_t nCount, const char* const* aacText) {
  return ax_addatr2(pzAttr, nCount, aacText, 0);
}
