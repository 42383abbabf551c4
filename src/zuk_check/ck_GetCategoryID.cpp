#include "zuk_check/ck_GetCategoryID.h"

#include <cstring>

#include "zuk_check/ck_CategoryTable.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetCategoryID_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetCategoryID";
}  // namespace ck_GetCategoryID_cpp

int ck_GetCategoryID(int iId, char* acCode) {
  using namespace ck_GetCategoryID_cpp;
  constexpr const char* kName = "ck_GetCategoryID";
  if (!ck_IsCategoryIdInRange(iId)) {
    ax_ReportError(kName, 1, "ID is out of range", kSrc, __LINE__);
    return 1;
  }
  if (acCode == nullptr) {
    ax_ReportError(kName, 2, "NULL pointer", kSrc, __LINE__);
    return 2;
  }
  acCode[0] = '\0';
  const char* acFrom = zuk::ck_GetCategoryRow(iId).acCode;
  std::memcpy(acCode, acFrom, std::strlen(acFrom) + 1);
  return 0;
}
