// Group name and members.
#include "zuk_access/ax_GetGroupData.h"

#include <cstring>

#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_GroupMembers.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_HandleDoForAllResult.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetGroupData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetGroupData";
constexpr int kGroupType = 3;
constexpr int kAttributeUseList = 28;
constexpr int kRecordBuffer = 89;
constexpr std::size_t kNameBuffer = 80;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

int st_SearchElement(void* pAtu, void* pUserData) {
  return ax_AddGroupMember(pAtu, *static_cast<AxGroupMembers*>(pUserData), "st_SearchElement", kSrc);
}
}  // namespace ax_GetGroupData_cpp

int ax_GetGroupName(_AX_ATTRIBUTE* pzGroup, char* acName) {
  using namespace ax_GetGroupData_cpp;
  constexpr const char* kName = "ax_GetGroupName";
  if (pzGroup == nullptr || acName == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
  int iType = 0;
  if (ax_GetAttrType(pzGroup, &iType) != 0) return Fail(kName, 2, "ax_GetAttrType", __LINE__);
  if (iType != kGroupType) return Fail(kName, 3, "This is not Group Element", __LINE__);
  char acRecord[kRecordBuffer] = {};
  if (ax_CopyAttrData(pzGroup, 0, acRecord) != 0) return Fail(kName, 4, "ax_CopyAttrData", __LINE__);
  const std::size_t nLength = std::strlen(acRecord);
  if (nLength >= kNameBuffer)
    return Fail(kName, static_cast<int>(nLength - (kNameBuffer - 1)), "Bytes_owerwrite", __LINE__);
  std::memcpy(acName, acRecord, nLength + 1);
  return 0;
}

int ax_gtgrdt(_AX_ATTRIBUTE* pzGroup, char* acName, int* pnMember, uint8_t** paeType, void*** papMember) {
  using namespace ax_GetGroupData_cpp;
  constexpr const char* kName = "ax_gtgrdt";
  if (pnMember == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
  if (acName != nullptr && ax_GetGroupName(pzGroup, acName) != 0)
    return Fail(kName, 1, "Error in ax_GetGroupName", __LINE__);
  int nUse = 0;
  if (const int iStatus = ax_GetAllElement(pzGroup, kAttributeUseList, &nUse, nullptr); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetAttrAttrUseListP", kSrc, __LINE__);
    return 2;
  }
  if (nUse <= 0) {
    *pnMember = 0;
    if (paeType != nullptr) *paeType = nullptr;
    if (papMember != nullptr) *papMember = nullptr;
    return 0;
  }
  AxGroupMembers zFound;
  zFound.nCapacity = nUse;
  if (ax_calloc(static_cast<std::size_t>(nUse), 1, &zFound.aeType) != 0) return Fail(kName, 3, "ax_calloc", __LINE__);
  if (ax_calloc(static_cast<std::size_t>(nUse), sizeof(void*), &zFound.apElement) != 0) {
    ax_free(&zFound.aeType);
    return Fail(kName, 4, "ax_calloc", __LINE__);
  }
  if (const int iStatus =
          ax_DoForAllWithData(pzGroup, kAttributeUseList, &st_SearchElement, kAxDoForAllStopAtError, &zFound);
      iStatus != 0) {
    ax_free(&zFound.aeType);
    ax_free(&zFound.apElement);
    ax_ReportError(kName, iStatus, "ax_DoForAllWithData", kSrc, __LINE__);
    return 5;
  }
  *pnMember = zFound.n;
  ax_HandOverOrFree(paeType, zFound.aeType);
  ax_HandOverOrFree(papMember, zFound.apElement);
  return 0;
}
