// The link accessors of the record lists and their single-field reads and writes.
#include "zuk_access/KliZukListFuncs.h"

#include <cstdint>
#include <cstdio>

#include "zuk_access/ax_AssemblyRecord.h"
#include "zuk_access/ax_HistoryData.h"
#include "zuk_access/ax_PrimitiveData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KliZukListFuncs_cpp {
constexpr const char* kSrc = "src/zuk_access/KliZukListFuncs";
constexpr int kNumListType = 42;

// Primitives and histories keep their three link words right after the head.
static_assert(sizeof(_AX_HISTORY::apLink) == sizeof(AxLinkControl));
static_assert(sizeof(_AX_PRIMITIVE::apLink) == sizeof(AxLinkControl));

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

uint8_t TypeOf(const void* pRecord) { return static_cast<const kfc::KxmYrf2ElementHeadInfo*>(pRecord)->m_eTypeSelf; }

/// The common checks of a record accessor; 0 when the control may be taken.
int CheckRecord(const char* acName, const void* pRecord, const void* pOut, uint8_t eType, bool bReportNull,
                int iLine) {
  if (pRecord == nullptr) return bReportNull ? Fail(acName, 1, "NULL pointer", iLine) : 1;
  if (pOut == nullptr) return Fail(acName, 2, "NULL input", iLine);
  if (TypeOf(pRecord) != eType) return Fail(acName, 3, "Illegal type", iLine);
  return 0;
}

int st_GetBodyPrimitiveListP(void* pzBody, AxListControl** ppzList) {
  if (const int iStatus = CheckRecord("st_GetBodyPrimitiveListP", pzBody, ppzList, AX_BODY_TYPE, true, __LINE__))
    return iStatus;
  *ppzList = &static_cast<_AX_BODY*>(pzBody)->zPrimitiveList;
  return 0;
}

int st_GetBodyHistoryListP(void* pzBody, AxListControl** ppzList) {
  if (const int iStatus = CheckRecord("st_GetBodyHistoryListP", pzBody, ppzList, AX_BODY_TYPE, true, __LINE__))
    return iStatus;
  *ppzList = &static_cast<_AX_BODY*>(pzBody)->zHistoryList;
  return 0;
}

struct AccessorRow {
  AxFncGetLinkCtl pfnLink;
  AxFncGetListCtl pfnList;
};

/// Indexed by list type; only the record lists have entries.
constexpr AccessorRow RowOf(int iListType) {
  switch (iListType) {
    case 15: return {ax_GetPrimitiveBodyLinkP, st_GetBodyPrimitiveListP};
    case 16: return {ax_GetHistoryBodyLinkP, st_GetBodyHistoryListP};
    case 31: return {ax_GetBodyModelLinkP, ax_GetModelBodyListP};
    case 35: return {ax_GetAssemblyModelLinkP, ax_GetModelAssemblyListP};
    default: return {nullptr, nullptr};
  }
}

bool IsIllegalType(int iListType) { return static_cast<unsigned>(iListType) >= static_cast<unsigned>(kNumListType); }

}  // namespace KliZukListFuncs_cpp

int ax_GetPrimitiveBodyLinkP(void* pzPrimitive, AxLinkControl** ppzLink) {
  using namespace KliZukListFuncs_cpp;
  if (const int iStatus =
          CheckRecord("ax_GetPrimitiveBodyLinkP", pzPrimitive, ppzLink, AX_PRIMITIVE_TYPE, true, __LINE__))
    return iStatus;
  *ppzLink = reinterpret_cast<AxLinkControl*>(static_cast<_AX_PRIMITIVE*>(pzPrimitive)->apLink);
  return 0;
}

int ax_GetHistoryBodyLinkP(void* pzHistory, AxLinkControl** ppzLink) {
  using namespace KliZukListFuncs_cpp;
  if (const int iStatus = CheckRecord("ax_GetHistoryBodyLinkP", pzHistory, ppzLink, AX_HISTORY_TYPE, true, __LINE__))
    return iStatus;
  *ppzLink = reinterpret_cast<AxLinkControl*>(static_cast<_AX_HISTORY*>(pzHistory)->apLink);
  return 0;
}

int ax_GetAssemblyModelLinkP(void* pzAssembly, AxLinkControl** ppzLink) {
  using namespace KliZukListFuncs_cpp;
  if (const int iStatus =
          CheckRecord("ax_GetAssemblyModelLinkP", pzAssembly, ppzLink, AX_ASSEMBLY_TYPE, true, __LINE__))
    return iStatus;
  *ppzLink = &static_cast<_AX_ASSEMBLY*>(pzAssembly)->zModelLink;
  return 0;
}

int ax_GetBodyModelLinkP(void* pzBody, AxLinkControl** ppzLink) {
  using namespace KliZukListFuncs_cpp;
  if (const int iStatus = CheckRecord("ax_GetBodyModelLinkP", pzBody, ppzLink, AX_BODY_TYPE, false, __LINE__))
    return iStatus;
  *ppzLink = &static_cast<_AX_BODY*>(pzBody)->zModelLink;
  return 0;
}

int ax_GetModelBodyListP(void* pzModel, AxListControl** ppzList) {
  using namespace KliZukListFuncs_cpp;
  if (const int iStatus = CheckRecord("ax_GetModelBodyListP", pzModel, ppzList, AX_MODEL_TYPE, true, __LINE__))
    return iStatus;
  *ppzList = &static_cast<_AX_MODEL*>(pzModel)->zBodyList;
  return 0;
}

int ax_GetModelAssemblyListP(void* pzModel, AxListControl** ppzList) {
  using namespace KliZukListFuncs_cpp;
  if (const int iStatus = CheckRecord("ax_GetModelAssemblyListP", pzModel, ppzList, AX_MODEL_TYPE, true, __LINE__))
    return iStatus;
  *ppzList = &static_cast<_AX_MODEL*>(pzModel)->zAssemblyList;
  return 0;
}

int ax_GetFncChildLink(int iListType, AxFncGetLinkCtl* ppfnAccess) {
  using namespace KliZukListFuncs_cpp;
  constexpr const char* kName = "ax_GetFncChildLink";
  if (ppfnAccess == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
  if (IsIllegalType(iListType)) return Fail(kName, 2, "Illegal type", __LINE__);
  const AxFncGetLinkCtl pfnAccess = RowOf(iListType).pfnLink;
  if (pfnAccess == nullptr) return Fail("fncGetLinkDataPtr", 3, "Finction is not implemented", __LINE__);
  *ppfnAccess = pfnAccess;
  return 0;
}

int ax_GetFncParentList(int iListType, AxFncGetListCtl* ppfnAccess) {
  using namespace KliZukListFuncs_cpp;
  constexpr const char* kName = "ax_GetFncParentList";
  if (ppfnAccess == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
  if (IsIllegalType(iListType)) {
    char acMessage[48];
    std::snprintf(acMessage, sizeof acMessage, "Illegal type, %d", iListType);
    return Fail(kName, 1, acMessage, __LINE__);
  }
  const AxFncGetListCtl pfnAccess = RowOf(iListType).pfnList;
  if (pfnAccess == nullptr) return Fail("fncGetLinkDataPtr", 3, "Function is not implemented", __LINE__);
  *ppfnAccess = pfnAccess;
  return 0;
}

int ax_GetLinkCtl(void* pRecord, int iListType, AxLinkControl** ppzLink) {
  using namespace KliZukListFuncs_cpp;
  constexpr const char* kName = "ax_GetLinkCtl";
  if (pRecord == nullptr) return Fail(kName, 1, "NULL input", __LINE__);
  if (ppzLink == nullptr) return Fail(kName, 2, "NULL input", __LINE__);
  AxFncGetLinkCtl pfnAccess = nullptr;
  if (const int iStatus = ax_GetFncChildLink(iListType, &pfnAccess); iStatus != 0) return iStatus;
  return pfnAccess(pRecord, ppzLink);
}

int ax_GetListCtl(void* pOwner, int iListType, AxListControl** ppzList) {
  using namespace KliZukListFuncs_cpp;
  constexpr const char* kName = "ax_GetListCtl";
  if (pOwner == nullptr) return Fail(kName, 1, "NULL input", __LINE__);
  if (ppzList == nullptr) return Fail(kName, 2, "NULL input", __LINE__);
  AxFncGetListCtl pfnAccess = nullptr;
  if (const int iStatus = ax_GetFncParentList(iListType, &pfnAccess); iStatus != 0) return iStatus;
  return pfnAccess(pOwner, ppzList);
}

namespace KliZukListFuncs_cpp {
int ReadLink(const char* acName, const AxLinkControl* pzLink, void* AxLinkControl::*pField, void** ppElement,
             int iLine) {
  if (pzLink == nullptr) return Fail(acName, 1, "NULL input", iLine);
  if (ppElement == nullptr) return Fail(acName, 2, "NULL input", iLine);
  *ppElement = pzLink->*pField;
  return 0;
}
int WriteLink(const char* acName, AxLinkControl* pzLink, void* AxLinkControl::*pField, void* pElement, int iLine) {
  if (pzLink == nullptr) return Fail(acName, 1, "NULL input", iLine);
  pzLink->*pField = pElement;
  return 0;
}
}  // namespace KliZukListFuncs_cpp

int ax_GetLinkParent(const AxLinkControl* pzLink, void** ppElement) {
  return KliZukListFuncs_cpp::ReadLink("ax_GetLinkParent", pzLink, &AxLinkControl::pParent, ppElement, __LINE__);
}
int ax_GetLinkPrev(const AxLinkControl* pzLink, void** ppElement) {
  return KliZukListFuncs_cpp::ReadLink("ax_GetLinkPrev", pzLink, &AxLinkControl::pPrev, ppElement, __LINE__);
}
int ax_GetLinkNext(const AxLinkControl* pzLink, void** ppElement) {
  return KliZukListFuncs_cpp::ReadLink("ax_GetLinkNext", pzLink, &AxLinkControl::pNext, ppElement, __LINE__);
}
int ax_SetLinkParent(AxLinkControl* pzLink, void* pElement) {
  return KliZukListFuncs_cpp::WriteLink("ax_SetLinkParent", pzLink, &AxLinkControl::pParent, pElement, __LINE__);
}
int ax_SetLinkPrev(AxLinkControl* pzLink, void* pElement) {
  return KliZukListFuncs_cpp::WriteLink("ax_SetLinkPrev", pzLink, &AxLinkControl::pPrev, pElement, __LINE__);
}
int ax_SetLinkNext(AxLinkControl* pzLink, void* pElement) {
  return KliZukListFuncs_cpp::WriteLink("ax_SetLinkNext", pzLink, &AxLinkControl::pNext, pElement, __LINE__);
}

int ax_GetListFirst(const AxListControl* pzList, void** ppElement) {
  using namespace KliZukListFuncs_cpp;
  if (pzList == nullptr) return Fail("ax_GetListFirst", 1, "NULL input", __LINE__);
  if (ppElement == nullptr) return Fail("ax_GetListFirst", 2, "NULL input", __LINE__);
  *ppElement = pzList->pFirst;
  return 0;
}

int ax_SetListFirst(AxListControl* pzList, void* pElement) {
  using namespace KliZukListFuncs_cpp;
  if (pzList == nullptr) return Fail("ax_SetListFirst", 1, "NULL input", __LINE__);
  pzList->pFirst = pElement;
  return 0;
}

int ax_GetListElementNumber(const AxListControl* pzList, int* pnElement) {
  using namespace KliZukListFuncs_cpp;
  if (pzList == nullptr) return Fail("ax_GetListElementNumber", 1, "NULL input", __LINE__);
  if (pnElement == nullptr) return Fail("ax_GetListElementNumber", 2, "NULL input", __LINE__);
  *pnElement = pzList->nElement;
  return 0;
}

int ax_IncrementElementNumber(AxListControl* pzList) {
  using namespace KliZukListFuncs_cpp;
  if (pzList == nullptr) return Fail("ax_IncrementElementNumber", 1, "NULL input", __LINE__);
  ++pzList->nElement;
  return 0;
}

int ax_DecrementElementNumber(AxListControl* pzList) {
  using namespace KliZukListFuncs_cpp;
  if (pzList == nullptr) return Fail("ax_DecrementElementNumber", 1, "NULL input", __LINE__);
  --pzList->nElement;
  return 0;
}

int ax_GetNextElementInList(void* pElement, AxFncGetLinkCtl pfnAccess, void** ppNext) {
  using namespace KliZukListFuncs_cpp;
  constexpr const char* kName = "ax_GetNextElementInList";
  if (ppNext == nullptr || pfnAccess == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
  AxLinkControl* pzLink = nullptr;
  if (const int iStatus = pfnAccess(pElement, &pzLink); iStatus != 0) return Fail(kName, iStatus, "pfncAccess", __LINE__);
  if (pzLink == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
  *ppNext = pzLink->pNext;
  return 0;
}
