// Element index (id) tables.
#include "zuk_access/ax_IndexTable.h"

#include <memory>

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_assembly/KxmAssembly.h"
#include "kfc_assembly/KxmBody.h"
#include "kfc_model/KxmYrf2ElementHeadInfo.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/AxIndexMap.h"
#include "zuk_access/ax_GetAssemblyData.h"
#include "zuk_access/ax_GetAttrOwner.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_IndexTable_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_IndexTable";
constexpr int32_t kNoIndex = -1;

[[noreturn]] void ThrowMsg(const char* acMessage, int iLine) {
  throw kfc::KxuRuntimeErrorWithMsg(acMessage, kSrc, iLine);
}

void RequireNotNull(const void* p, int iLine) {
  if (p == nullptr) ThrowMsg("NULL pointer", iLine);
}

void st_VerifyIndexTableAlive(const _AX_INDEX_TABLE* pzIndex) {
  try {
    if (pzIndex == nullptr) ThrowMsg("NULL pointer(index table)", __LINE__);
    if (pzIndex->pzIndexMap == nullptr) ThrowMsg("NULL pointer(map)", __LINE__);
    if (pzIndex->pzUnindexedSet == nullptr) ThrowMsg("NULL pointer(set)", __LINE__);
  }
  KXU_CATCH_RETHROW("st_VerifyIndexTableAlive", kSrc)
}

void st_InsertElement(_AX_INDEX_TABLE* pzIndex, int32_t iIndex, void* pElement) {
  try {
    if (iIndex == kNoIndex)
      pzIndex->pzUnindexedSet->insert(pElement);
    else
      pzIndex->pzIndexMap->Insert(iIndex, pElement);
  }
  KXU_CATCH_RETHROW("st_InsertElement", kSrc)
}

uint8_t ElementTypeOf(const void* pElement, int iLine) {
  uint8_t eType = 0;
  if (ax_GetElementType(pElement, &eType) != 0) ThrowMsg("ax_GetElementType", iLine);
  return eType;
}

int32_t IndexOf(const void* pElement) {
  return static_cast<const kfc::KxmYrf2ElementHeadInfo*>(pElement)->m_iElementId;
}

// Every handle begins with the element head, headers of data-model objects
// included (their head is laid out the same way).
void StoreIndex(void* pElement, int32_t iIndex) {
  static_cast<kfc::KxmYrf2ElementHeadInfo*>(pElement)->m_iElementId = iIndex;
}

// The list through which a B-rep element reaches its body; -1 for the kinds
// whose table owner is found otherwise or not at all.
int BodyListTypeOf(uint8_t eType) {
  switch (eType) {
    case AX_VERTEX_TYPE: return 8;
    case AX_EDGE_TYPE: return 9;
    case AX_TSUR_TYPE: return 10;
    case AX_LOOP_TYPE: return 11;
    case AX_FACE_TYPE: return 12;
    case AX_SHELL_TYPE: return 13;
    case AX_VOLUME_TYPE: return 14;
    default: return -1;
  }
}

// Bodies and assemblies mirror their record's head in their data-model
// object's header, so that casts from the object side see the same id.
int st_UpdateElementObjectHeader(uint8_t eType, void* pElement, const void* pSource) {
  try {
    kfc::KxmObjectHeader* pzHeadInfoDst = nullptr;
    if (eType == AX_BODY_TYPE) {
      kfc::KxmSmartPtr<kfc::KxmBody> pzKxmBody;
      if (ax_GetBodyKxmBody(static_cast<_AX_BODY*>(pElement), &pzKxmBody) != 0 || pzKxmBody.IsNull())
        ThrowMsg("ax_GetBodyKxmBody", __LINE__);
      pzHeadInfoDst = pzKxmBody.GetHeader();
    } else if (eType == AX_ASSEMBLY_TYPE) {
      kfc::KxmSmartPtr<kfc::KxmAssembly> pzKxmAssembly;
      if (ax_GetAssemblyKxmAssembly(static_cast<_AX_ASSEMBLY*>(pElement), &pzKxmAssembly) != 0 ||
          pzKxmAssembly.IsNull())
        ThrowMsg("ax_GetAssemblyKxmAssembly", __LINE__);
      pzHeadInfoDst = pzKxmAssembly.GetHeader();
    } else {
      return 0;
    }
    if (!(pzHeadInfoDst != 0)) throw kfc::KxuRuntimeError("pzHeadInfoDst != 0", kSrc, __LINE__);
    const auto* pzSource = static_cast<const kfc::KxmYrf2ElementHeadInfo*>(pSource);
    pzHeadInfoDst->SetElementTypeCode(pzSource->m_eTypeSelf);
    pzHeadInfoDst->SetElementId(pzSource->m_iElementId);
    return 0;
  }
  KXU_CATCH_STATUS("st_UpdateElementObjectHeader", kSrc)
}

_AX_INDEX_TABLE* GetOwnerTable(void* pOwner, uint8_t eType) {
  const uint8_t eOwnerType = ElementTypeOf(pOwner, __LINE__);
  _AX_INDEX_TABLE* pzIndex = nullptr;
  int iStatus = 0;
  switch (eOwnerType) {
    case AX_BODY_TYPE:
      iStatus = ax_GetElementIndexTable(static_cast<_AX_BODY*>(pOwner), eType, &pzIndex);
      break;
    case AX_ASSEMBLY_TYPE:
      iStatus = ax_GetAssyElementIndexTable(static_cast<_AX_ASSEMBLY*>(pOwner), eType, &pzIndex);
      break;
    case AX_MODEL_TYPE:
      iStatus = ax_GetModelElementIndexTable(static_cast<_AX_MODEL*>(pOwner), eType, &pzIndex);
      break;
    default:
      ThrowMsg("bad owner type of index table", __LINE__);
  }
  if (iStatus != 0) ThrowMsg("failed to get index table", __LINE__);
  return pzIndex;
}

// Only bodies keep stored tables (the indices before a renumbering).
_AX_INDEX_TABLE* GetOwnerStoredTable(void* pOwner, uint8_t eType) {
  _AX_INDEX_TABLE* pzIndex = nullptr;
  if (ElementTypeOf(pOwner, __LINE__) != AX_BODY_TYPE ||
      ax_GetElementIndexTableStored(static_cast<_AX_BODY*>(pOwner), eType, &pzIndex) != 0)
    ThrowMsg("ax_GetElementIndexTableStored", __LINE__);
  return pzIndex;
}

}  // namespace ax_IndexTable_cpp

int ax_InitializeIndexTable(_AX_INDEX_TABLE* pzIndex) {
  using namespace ax_IndexTable_cpp;
  try {
    RequireNotNull(pzIndex, __LINE__);
    auto pzMap = std::make_unique<AxIndexMap>();
    auto pzSet = std::make_unique<AxUnindexedSet>();
    pzIndex->pzIndexMap = pzMap.release();
    pzIndex->pzUnindexedSet = pzSet.release();
    pzIndex->iMaxIndex = 0;
    return 0;
  }
  KXU_CATCH_STATUS("ax_InitializeIndexTable", kSrc)
}

int ax_TerminateIndexTable(_AX_INDEX_TABLE* pzIndex) {
  using namespace ax_IndexTable_cpp;
  try {
    RequireNotNull(pzIndex, __LINE__);
    std::unique_ptr<AxIndexMap>(pzIndex->pzIndexMap).reset();
    std::unique_ptr<AxUnindexedSet>(pzIndex->pzUnindexedSet).reset();
    pzIndex->pzIndexMap = nullptr;
    pzIndex->pzUnindexedSet = nullptr;
    pzIndex->iMaxIndex = 0;
    return 0;
  }
  KXU_CATCH_STATUS("ax_TerminateIndexTable", kSrc)
}

int ax_ResetIndexTable(_AX_INDEX_TABLE* pzIndex) {
  using namespace ax_IndexTable_cpp;
  try {
    if (ax_TerminateIndexTable(pzIndex) != 0) ThrowMsg("ax_TerminateIndexTable", __LINE__);
    if (ax_InitializeIndexTable(pzIndex) != 0) ThrowMsg("ax_InitializeIndexTable", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_ResetIndexTable", kSrc)
}

int ax_IsIndexTableAvailable(const _AX_INDEX_TABLE* pzIndex, int* pbAvailable) {
  using namespace ax_IndexTable_cpp;
  try {
    if (!(pzIndex != 0)) throw kfc::KxuRuntimeError("pzIndex != 0", kSrc, __LINE__);
    if (!(pbAvailable != 0)) throw kfc::KxuRuntimeError("pbAvailable != 0", kSrc, __LINE__);
    *pbAvailable = (pzIndex->pzIndexMap != nullptr && pzIndex->pzUnindexedSet != nullptr) ? 1 : 0;
    return 0;
  }
  KXU_CATCH_STATUS("ax_IsIndexTableAvailable", kSrc)
}

int ax_AddElementToIndexTable2(_AX_INDEX_TABLE* pzIndex, int32_t iIndex, void* pElement) {
  using namespace ax_IndexTable_cpp;
  try {
    RequireNotNull(pElement, __LINE__);
    st_VerifyIndexTableAlive(pzIndex);
    if (iIndex < 0) iIndex = IndexOf(pElement);
    st_InsertElement(pzIndex, iIndex, pElement);
    if (pzIndex->iMaxIndex < iIndex) pzIndex->iMaxIndex = iIndex;
    return 0;
  }
  KXU_CATCH_STATUS("ax_AddElementToIndexTable2", kSrc)
}

int ax_AddElementToIndexTable(void* pOwner, void* pElement) {
  using namespace ax_IndexTable_cpp;
  try {
    RequireNotNull(pOwner, __LINE__);
    RequireNotNull(pElement, __LINE__);
    const uint8_t eType = ElementTypeOf(pElement, __LINE__);
    _AX_INDEX_TABLE* pzIndex = nullptr;
    if (ax_GetElementIndexTableOwner(pOwner, eType, &pzIndex) != 0)
      ThrowMsg("ax_GetElementIndexTableOwner", __LINE__);
    if (ax_AddElementToIndexTable2(pzIndex, -1, pElement) != 0) ThrowMsg("ax_AddElementToIndexTable2", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_AddElementToIndexTable", kSrc)
}

int ax_DeleteElementFromIndexTable2(_AX_INDEX_TABLE* pzIndex, int32_t iIndex, const void* pElement) {
  using namespace ax_IndexTable_cpp;
  try {
    RequireNotNull(pElement, __LINE__);
    st_VerifyIndexTableAlive(pzIndex);
    bool bRemoved = false;
    if (iIndex == kNoIndex)
      bRemoved = pzIndex->pzUnindexedSet->erase(const_cast<void*>(pElement)) != 0;
    else
      bRemoved = pzIndex->pzIndexMap->Erase(iIndex, pElement);
    return bRemoved ? 0 : -1;
  }
  KXU_CATCH_STATUS("ax_DeleteElementFromIndexTable2", kSrc)
}

int ax_DeleteElementFromIndexTable(void* pOwner, void* pElement) {
  using namespace ax_IndexTable_cpp;
  try {
    RequireNotNull(pOwner, __LINE__);
    RequireNotNull(pElement, __LINE__);
    const uint8_t eType = ElementTypeOf(pElement, __LINE__);
    _AX_INDEX_TABLE* pzIndex = nullptr;
    if (ax_GetElementIndexTableOwner(pOwner, eType, &pzIndex) != 0)
      ThrowMsg("ax_GetElementIndexTableOwner", __LINE__);
    const int iStatus = ax_DeleteElementFromIndexTable2(pzIndex, IndexOf(pElement), pElement);
    if (iStatus > 0) ThrowMsg("ax_DeleteElementFromIndexTable2", __LINE__);
    return iStatus;
  }
  KXU_CATCH_STATUS("ax_DeleteElementFromIndexTable", kSrc)
}

int ax_CheckIndexTable2(const _AX_INDEX_TABLE* pzIndex, int32_t iIndex, void** ppElement) {
  using namespace ax_IndexTable_cpp;
  try {
    st_VerifyIndexTableAlive(pzIndex);
    RequireNotNull(ppElement, __LINE__);
    // Unindexed elements are not in the map, so -1 finds nothing.
    void* const pFound = pzIndex->pzIndexMap->Find(iIndex);
    if (pFound == nullptr) return -1;
    *ppElement = pFound;
    return 0;
  }
  KXU_CATCH_STATUS("ax_CheckIndexTable2", kSrc)
}

int ax_CheckIndexTable(void* pOwner, uint8_t eType, int32_t iIndex, void** ppElement, void* /*pReserved*/) {
  using namespace ax_IndexTable_cpp;
  try {
    _AX_INDEX_TABLE* pzIndex = nullptr;
    if (ax_GetElementIndexTableOwner(pOwner, eType, &pzIndex) != 0)
      ThrowMsg("ax_GetElementIndexTableOwner", __LINE__);
    const int iStatus = ax_CheckIndexTable2(pzIndex, iIndex, ppElement);
    if (iStatus > 0) ThrowMsg("ax_CheckIndexTable2", __LINE__);
    return iStatus;
  }
  KXU_CATCH_STATUS("ax_CheckIndexTable", kSrc)
}

int ax_GetElementIndexTableOwner(void* pOwner, uint8_t eType, _AX_INDEX_TABLE** ppzIndex) {
  using namespace ax_IndexTable_cpp;
  try {
    RequireNotNull(pOwner, __LINE__);
    RequireNotNull(ppzIndex, __LINE__);
    *ppzIndex = GetOwnerTable(pOwner, eType);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetElementIndexTableOwner", kSrc)
}

int ax_RestoreElementIndexByIDTableAll(void* pOwner, uint8_t eType) {
  using namespace ax_IndexTable_cpp;
  try {
    RequireNotNull(pOwner, __LINE__);
    _AX_INDEX_TABLE* const pzStored = GetOwnerStoredTable(pOwner, eType);
    st_VerifyIndexTableAlive(pzStored);
    // ax_setidx moves entries of the live table, never of the stored one, but
    // the walk is over a snapshot all the same.
    pzStored->pzIndexMap->ForEachAscending([](int32_t iIndex, void* pElement) {
      if (ax_setidx(pElement, iIndex) != 0) ThrowMsg("ax_setidx", __LINE__);
    });
    return 0;
  }
  KXU_CATCH_STATUS("ax_RestoreElementIndexByIDTableAll", kSrc)
}

int ax_GetModelAttrIndex(_AX_MODEL* pzModel, _AX_INDEX_TABLE** ppzIndex) {
  using namespace ax_IndexTable_cpp;
  constexpr const char* kName = "ax_GetModelAttrIndex";
  if (pzModel == nullptr) {
    ax_ReportError(kName, 1, "NULL input", kSrc, __LINE__);
    return 1;
  }
  if (ppzIndex == nullptr) {
    ax_ReportError(kName, 2, "NULL input", kSrc, __LINE__);
    return 2;
  }
  *ppzIndex = pzModel->pzAttrIndexTable;
  return 0;
}

int ax_GetModelElementIndexTable(_AX_MODEL* pzModel, uint8_t eType, _AX_INDEX_TABLE** ppzIndex) {
  using namespace ax_IndexTable_cpp;
  constexpr const char* kName = "ax_GetModelElementIndexTable";
  if (eType != AX_ATTRIBUTE_TYPE) {
    ax_ReportError(kName, -1, "Invalid type", kSrc, __LINE__);
    return -1;
  }
  if (ax_GetModelAttrIndex(pzModel, ppzIndex) != 0) {
    ax_ReportError(kName, 8, "ax_GetModelAttrIndex", kSrc, __LINE__);
    return 8;
  }
  return 0;
}

int ax_setidx(void* pElement, int32_t iIndex) {
  using namespace ax_IndexTable_cpp;
  constexpr const char* kName = "ax_setidx";
  if (pElement == nullptr) {
    ax_ReportError(kName, 1, "NULL Pointer", kSrc, __LINE__);
    return 1;
  }
  uint8_t eType = 0;
  if (ax_GetElementType(pElement, &eType) != 0) {
    ax_ReportError(kName, 2, "ax_GetElementType", kSrc, __LINE__);
    return 2;
  }
  void* pOwner = nullptr;
  if (const int iListType = BodyListTypeOf(eType); iListType >= 0) {
    if (ax_GetParentElement(pElement, iListType, &pOwner) != 0) {
      ax_ReportError(kName, 5, "ax_GetParentElement", kSrc, __LINE__);
      return 5;
    }
  } else if (eType == AX_ATTRIBUTE_TYPE) {
    // An attribute without an owner is re-indexed alone.
    ax_GetAttrOwner(pElement, nullptr, &pOwner);
  }
  if (pOwner == nullptr) {
    StoreIndex(pElement, iIndex);
    if (st_UpdateElementObjectHeader(eType, pElement, pElement) != 0) {
      ax_ReportError(kName, 6, "st_UpdateElementObjectHeader", kSrc, __LINE__);
      return 6;
    }
    return 0;
  }
  const int iDeleted = ax_DeleteElementFromIndexTable(pOwner, pElement);
  StoreIndex(pElement, iIndex);
  // An element that was not entered in its owner's table stays out of it.
  if (iDeleted == 0 && ax_AddElementToIndexTable(pOwner, pElement) != 0) {
    ax_ReportError(kName, 4, "ax_AddElementToIndexTable", kSrc, __LINE__);
    return 4;
  }
  return 0;
}
