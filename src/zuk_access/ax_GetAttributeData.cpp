// Getters of kernel attributes and attribute uses.
#include "zuk_access/ax_GetAttributeData.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetAttributeData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetAttributeData";
constexpr const char* kNullPointer = "NULL pointer";
constexpr int kAttrUseOfElementList = 17;
constexpr int kAttrUseOfAttributeList = 28;
constexpr int kBufferSize = kfc::KXM_LEN_EACH_RECORD_ALLOC;
constexpr int kLayerTypes[] = {1, 40, 41};

void Require(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

[[noreturn]] void ThrowMsg(const char* acMessage, int iLine) {
  throw kfc::KxuRuntimeErrorWithMsg(acMessage, kSrc, iLine);
}

// The KxmAttribute behind a handle; null when the header leads to none.
kfc::KxmAttribute* st_AttributeOf(const _AX_ATTRIBUTE* pzAttr) {
  kfc::KxmObject* const pObject = pzAttr == nullptr ? nullptr : pzAttr->GetObject();
  if (pObject == nullptr || !pObject->IsKindOf(kfc::KxmAttribute::StaticRuntimeClass())) return nullptr;
  return static_cast<kfc::KxmAttribute*>(pObject);
}

const kfc::KxmAttribute& st_RequireAttribute(const _AX_ATTRIBUTE* pzAttr, int iLine) {
  const kfc::KxmAttribute* const pzYrf3Attr = st_AttributeOf(pzAttr);
  if (pzYrf3Attr == nullptr) throw kfc::KxuRuntimeError("!pzYrf3Attr.IsNull()", kSrc, iLine);
  return *pzYrf3Attr;
}

// The plain frame of the three counters.
template <class Read>
int st_GetCounter(const char* acName, const _AX_ATTRIBUTE* pzAttr, int* piValue, Read fnRead) {
  const kfc::KxmAttribute* const pzYrf3Attr = st_AttributeOf(pzAttr);
  if (pzYrf3Attr == nullptr) {
    ax_ReportError(acName, 1, kNullPointer, kSrc, __LINE__);
    return 1;
  }
  if (piValue == nullptr) {
    ax_ReportError(acName, 2, kNullPointer, kSrc, __LINE__);
    return 2;
  }
  *piValue = fnRead(*pzYrf3Attr);
  return 0;
}

// Frees an ax_calloc block on every way out.
}  // namespace ax_GetAttributeData_cpp

int ax_GetAttrType(const _AX_ATTRIBUTE* pzAttr, int* piType) {
  return ax_GetAttributeData_cpp::st_GetCounter("ax_GetAttrType", pzAttr, piType,
                                                [](const kfc::KxmAttribute& z) { return z.GetAttributeType(); });
}

int ax_GetAttrDataLen(const _AX_ATTRIBUTE* pzAttr, int* pnCount) {
  return ax_GetAttributeData_cpp::st_GetCounter("ax_GetAttrDataLen", pzAttr, pnCount,
                                                [](const kfc::KxmAttribute& z) { return z.GetYrf2DataLength(); });
}

int ax_GetAttrAllocLen(const _AX_ATTRIBUTE* pzAttr, int* pnCount) {
  return ax_GetAttributeData_cpp::st_GetCounter(
      "ax_GetAttrAllocLen", pzAttr, pnCount, [](const kfc::KxmAttribute& z) { return z.GetYrf2DataAllocationLength(); });
}

int ax_GetAtuAttribute(void* pzAtu, _AX_ATTRIBUTE** ppzAttr) {
  return ax_GetParentElement(pzAtu, ax_GetAttributeData_cpp::kAttrUseOfAttributeList, reinterpret_cast<void**>(ppzAttr));
}

int ax_GetAtuElement(void* pzAtu, void** ppElement) {
  return ax_GetParentElement(pzAtu, ax_GetAttributeData_cpp::kAttrUseOfElementList, ppElement);
}

int ax_GetAtuNextInAttribute(void* pzAtu, void** ppNextAtu) {
  return ax_GetNextElement(pzAtu, ax_GetAttributeData_cpp::kAttrUseOfAttributeList, ppNextAtu);
}

int ax_GetAttrAllElements(_AX_ATTRIBUTE* pzAttr, int* pnCount, void*** papElements) {
  using namespace ax_GetAttributeData_cpp;
  constexpr const char* kName = "ax_GetAttrAllElements";
  if (pnCount == nullptr) {
    ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
    return 1;
  }
  int nUse = 0;
  KutAutoPtr<void*> zUses;
  if (const int iStatus = ax_GetAllElement(pzAttr, kAttrUseOfAttributeList, &nUse, &zUses.Ref()); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetAllElement", kSrc, __LINE__);
    return 11;
  }
  if (papElements != nullptr) {
    if (ax_calloc(static_cast<std::size_t>(nUse), sizeof(void*), papElements) != 0) {
      ax_ReportError(kName, 12, "ax_calloc", kSrc, __LINE__);
      return 12;
    }
    for (int i = 0; i < nUse; ++i) {
      if (ax_GetAtuElement(zUses[i], &(*papElements)[i]) != 0) {
        ax_ReportError(kName, 13, "ax_GetAtuElement", kSrc, __LINE__);
        return 13;
      }
    }
  }
  *pnCount = nUse;
  return 0;
}

int ax_CopyAttrData(const _AX_ATTRIBUTE* pzAttr, int iIndex, char* acData) {
  using namespace ax_GetAttributeData_cpp;
  constexpr const char* kName = "ax_CopyAttrData";
  try {
    Require(pzAttr != 0, "pzAttr != 0", __LINE__);
    Require(acData != 0, "acData != 0", __LINE__);
    const std::string strText = st_RequireAttribute(pzAttr, __LINE__).GetYrf2DataAt(iIndex);
    const std::size_t nLength = strText.size();
    if (nLength >= static_cast<std::size_t>(kBufferSize)) {
      // The status is the number of bytes that do not fit; items are short
      // texts, so it stays far below the 99 of a caught exception in practice.
      const int iExcess = static_cast<int>(std::min<std::size_t>(nLength - (kBufferSize - 1), INT32_MAX));
      ax_ReportError(kName, iExcess, "Bytes_owerwrite", kSrc, __LINE__);
      return iExcess;
    }
    std::memcpy(acData, strText.c_str(), nLength + 1);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetAttrData(const _AX_ATTRIBUTE* pzAttr, int iIndex, char** pacData) {
  using namespace ax_GetAttributeData_cpp;
  try {
    Require(pzAttr != 0, "pzAttr != 0", __LINE__);
    Require(pacData != 0, "pacData != 0", __LINE__);
    const std::string strText = st_RequireAttribute(pzAttr, __LINE__).GetYrf2DataAt(iIndex);
    char* acBlock = nullptr;
    if (ax_calloc(strText.size() + 1, 1, &acBlock) != 0) ThrowMsg("ax_calloc", __LINE__);
    std::memcpy(acBlock, strText.data(), strText.size());
    *pacData = acBlock;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetAttrData", kSrc)
}

int ax_GetAttrData2(const _AX_ATTRIBUTE* pzAttr, int iIndex, int iLength, char* acData) {
  using namespace ax_GetAttributeData_cpp;
  try {
    Require(pzAttr != 0, "pzAttr != 0", __LINE__);
    Require(acData != 0, "acData != 0", __LINE__);
    Require(0 <= iLength, "0 <= iLength", __LINE__);
    const kfc::KxmAttribute& zYrf3Attr = st_RequireAttribute(pzAttr, __LINE__);
    const std::size_t nLength = static_cast<std::size_t>(iLength);
    if (const char* const pcRecord = zYrf3Attr.GetYrf2DataBinaryAt(iIndex); pcRecord != nullptr) {
      // A raw record has 89 bytes; a longer request gets zeros after them
      // instead of a read past the record.
      const std::size_t nCopy = std::min(nLength, static_cast<std::size_t>(kBufferSize));
      std::memcpy(acData, pcRecord, nCopy);
      std::memset(acData + nCopy, 0, nLength - nCopy);
    } else {
      const std::string strText = zYrf3Attr.GetYrf2DataAt(iIndex);
      const std::size_t nCopy = std::min(nLength, strText.size());
      std::memcpy(acData, strText.data(), nCopy);
      std::memset(acData + nCopy, 0, nLength - nCopy);
    }
    acData[nLength] = '\0';
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetAttrData2", kSrc)
}

int ax_GetAttrYRF3Layer(const _AX_ATTRIBUTE* pzAttr, int* piValue, int* piFound) {
  using namespace ax_GetAttributeData_cpp;
  try {
    if (pzAttr == nullptr || piValue == nullptr || piFound == nullptr) ThrowMsg(kNullPointer, __LINE__);
    *piValue = 0;
    *piFound = 0;
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0) ThrowMsg("ax_GetAttrType", __LINE__);
    if (std::find(std::begin(kLayerTypes), std::end(kLayerTypes), iType) == std::end(kLayerTypes))
      ThrowMsg("not supported attribute type", __LINE__);
    kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr;
    if (ax_GetAttrYrf3Attribute(pzAttr, &pzYrf3Attr) != 0) ThrowMsg("ax_GetAttrYrf3Attribute", __LINE__);
    Require(!pzYrf3Attr.IsNull(), "!pzYrf3Attr.IsNull()", __LINE__);
    int32_t iExtend = 0;
    if (!pzYrf3Attr->GetIntegerProperty("$ExtendDispAttr", &iExtend) || (iExtend & 1) == 0) return 0;
    *piFound = 1;
    int32_t iLayer = -1;
    if (!pzYrf3Attr->GetIntegerProperty("$Layer", &iLayer)) iLayer = -1;
    *piValue = iLayer;
    Require((*piValue >= -1) && (*piValue <= (0x7fffffff)), "(*piValue >= -1) && (*piValue <= (0x7fffffff))",
            __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetAttrYRF3Layer", kSrc)
}

int ax_GetAttrYrf3Attribute(const _AX_ATTRIBUTE* pzAttr, kfc::KxmSmartPtr<kfc::KxmAttribute>* ppzYrf3Attr) {
  using namespace ax_GetAttributeData_cpp;
  try {
    Require(pzAttr != 0, "pzAttr != 0", __LINE__);
    Require(ppzYrf3Attr != 0, "ppzYrf3Attr != 0", __LINE__);
    kfc::KxmAttribute* const pzYrf3Attr = st_AttributeOf(pzAttr);
    if (pzYrf3Attr == nullptr || pzYrf3Attr->IsDeletedObject())
      *ppzYrf3Attr = nullptr;
    else
      *ppzYrf3Attr = kfc::KxmSmartPtr<kfc::KxmAttribute>(pzYrf3Attr);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetAttrYrf3Attribute", kSrc)
}

int ax_GetAtuYrf3AttrUse(void* pzAtu, kfc::KxmGenericRUHListRelation** ppzYrf3AttrUse) {
  using namespace ax_GetAttributeData_cpp;
  try {
    Require(pzAtu != 0, "pzAtu != 0", __LINE__);
    Require(ppzYrf3AttrUse != 0, "ppzYrf3AttrUse != 0", __LINE__);
    auto* const pzHead = static_cast<kfc::KxmYrf2ElementHeadInfo*>(pzAtu);
    // Only a relation object carries this code; anything else is no attribute use.
    Require(pzHead->m_eTypeSelf == kfc::KxmGenericRUHListRelation::kElementTypeCode,
            "pzHead->m_eTypeSelf == KxmGenericRUHListRelation::kElementTypeCode", __LINE__);
    kfc::KxmGenericRUHListRelation* pzRelation = static_cast<kfc::KxmGenericRUHListRelation*>(pzHead);
    // Linked to neither side, nothing owns the relation any more.
    if (!pzRelation->IsLinkedAsMaster() && !pzRelation->IsLinkedAsSlave()) {
      delete pzRelation;
      pzRelation = nullptr;
    }
    *ppzYrf3AttrUse = pzRelation;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetAtuYrf3AttrUse", kSrc)
}
