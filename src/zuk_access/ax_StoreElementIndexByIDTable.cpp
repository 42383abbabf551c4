// Storing an element in its body's index table under a given index.
#include "zuk_access/ax_StoreElementIndexByIDTable.h"

#include "zuk_access/ax_GetBodyData.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_StoreElementIndexByIDTable_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_StoreElementIndexByIDTable";
}  // namespace ax_StoreElementIndexByIDTable_cpp

int ax_StoreElementIndexByIDTable(_AX_BODY* pzBody, int32_t iIndex, void* pElement) {
  using namespace ax_StoreElementIndexByIDTable_cpp;
  constexpr const char* kName = "ax_StoreElementIndexByIDTable";
  uint8_t eType = 0;
  if (ax_GetElementType(pElement, &eType) != 0) {
    ax_ReportError(kName, 1, "ax_GetElementType", kSrc, __LINE__);
    return 1;
  }
  _AX_INDEX_TABLE* pzTable = nullptr;
  if (ax_GetElementIndexTable(pzBody, eType, &pzTable) != 0) {
    ax_ReportError(kName, 2, "ax_GetElementIndexTable", kSrc, __LINE__);
    return 2;
  }
  if (pzTable == nullptr) {
    ax_ReportError(kName, 3, "NULL pointer", kSrc, __LINE__);
    return 3;
  }
  if (ax_AddElementToIndexTable2(pzTable, iIndex, pElement) != 0) {
    ax_ReportError(kName, 4, "ax_AddElementToIndexTable2", kSrc, __LINE__);
    return 4;
  }
  return 0;
}
