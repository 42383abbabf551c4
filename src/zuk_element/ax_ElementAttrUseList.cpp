// The list types that follow from an element's kind.
#include "zuk_element/ax_ElementAttrUseList.h"

#include <cstdint>

#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_ElementAttrUseList_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_ElementAttrUseList";

int st_BodyListType(int iKind) {
  switch (iKind) {
    case 0: return 8;
    case 2: return 9;
    case 4: return 10;
    case 5: return 11;
    case 6: return 12;
    case 8: return 13;
    case 9: return 14;
    case 14: return 30;
    default: return -1;
  }
}

int st_AttrUseListType(int iKind) {
  switch (iKind) {
    case 0: return 17;
    case 2: return 18;
    case 3: return 19;
    case 4: return 20;
    case 5: return 21;
    case 6: return 22;
    case 7: return 23;
    case 8: return 24;
    case 9: return 25;
    case 10: return 26;
    case 11: return 27;
    case 12: return 33;
    case 13: return 34;
    case 14: return 32;
    case 16: return 39;
    case 17: return 40;
    default: return -1;
  }
}
}  // namespace ax_ElementAttrUseList_cpp

int ax_GetBodyElementListType(int iKind, int* piListType) {
  using namespace ax_ElementAttrUseList_cpp;
  constexpr const char* kName = "st_GetBodyListType";
  if (piListType == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  const int iListType = st_BodyListType(iKind);
  if (iListType < 0) {
    ax_ReportError(kName, -1, "Invalid Element", kSrc, __LINE__);
    return -1;
  }
  *piListType = iListType;
  return 0;
}

int ax_GetElementAttrUseListType(const void* pElement, int* piListType) {
  using namespace ax_ElementAttrUseList_cpp;
  constexpr const char* kName = "ax_GetElementAttrUseListType";
  if (piListType == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  uint8_t eType = 0;
  if (ax_GetElementType(pElement, &eType) != 0) {
    ax_ReportCalleeError(kName, 2, "ax_GetElementType", kSrc, __LINE__);
    return 2;
  }
  const int iListType = st_AttrUseListType(eType);
  if (iListType < 0) {
    ax_ReportError(kName, 99, "Not Supported", kSrc, __LINE__);
    return 99;
  }
  *piListType = iListType;
  return 0;
}

int ax_GetElementAllAttrUse(const char* acName, void* pElement, int iListTypeCode, int iReadCode, int* pnUse,
                            void*** papUse) {
  using namespace ax_ElementAttrUseList_cpp;
  int iListType = 0;
  if (const int iStatus = ax_GetElementAttrUseListType(pElement, &iListType); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetElementAttrUseListType", kSrc, __LINE__);
    return iListTypeCode;
  }
  if (const int iStatus = ax_GetAllElement(pElement, iListType, pnUse, papUse); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetAllElement", kSrc, __LINE__);
    return iReadCode;
  }
  return 0;
}
