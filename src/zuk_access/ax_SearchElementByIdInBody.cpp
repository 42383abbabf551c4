// The search of one body by element id.
#include "zuk_access/ax_SearchElementByIdInBody.h"

#include "zuk_access/ax_IndexTable.h"
#include "zuk_list/ax_FindElementById.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SearchElementByIdInBody_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SearchElementByIdInBody";
constexpr int kPrimitiveType = 12;
constexpr int kHistoryType = 13;
constexpr int kBodyPrimitiveList = 15;
constexpr int kBodyHistoryList = 16;

bool st_HasIndexTable(int iType) {
  switch (iType) {
    case 0: case 2: case 4: case 5: case 6: case 8: case 9: case 14:
      return true;
    default:
      return false;
  }
}
}  // namespace ax_SearchElementByIdInBody_cpp

int ax_SearchElementByIdInBody(void* pBody, int iType, int32_t iId, void** ppElm) {
  using namespace ax_SearchElementByIdInBody_cpp;
  constexpr const char* kName = "ax_SearchElementByIdInBody";
  if (ppElm == nullptr) {
    ax_ReportError(kName, 1, "NULL output", kSrc, __LINE__);
    return 1;
  }
  // The kind is a type byte, read signed.
  const int iKind = static_cast<signed char>(iType);
  if (iKind == kPrimitiveType || iKind == kHistoryType) {
    const int iList = iKind == kPrimitiveType ? kBodyPrimitiveList : kBodyHistoryList;
    return ax_FindElementById(pBody, iList, iId, ppElm) == 0 ? 0 : 1;
  }
  if (!st_HasIndexTable(iKind)) {
    ax_ReportError(kName, 99, "Invalid Type", kSrc, __LINE__);
    return 99;
  }
  void* pFound = nullptr;
  const int iStatus = ax_CheckIndexTable(pBody, static_cast<uint8_t>(iKind), iId, &pFound, nullptr);
  if (iStatus > 0) {
    ax_ReportCalleeError(kName, 99, "ax_CheckIndexTable", kSrc, __LINE__);
    return 99;
  }
  if (iStatus != 0 || pFound == nullptr) return 2;
  *ppElm = pFound;
  return 0;
}
