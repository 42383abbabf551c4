#include "zuk_check/ck_GetDefaultThresholdInfo.h"

#include "zuk_check/ck_CategoryTable.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetDefaultThresholdInfo_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetDefaultThresholdInfo";

// Writes threshold i in the slot form of its kind.
void st_WriteThreshold(const zuk::CkDefaultThreshold& zFrom, int i, CkThresholdSlot azValue[2]) {
  switch (zFrom.iKind) {
    case kCkThresholdInt:
    case kCkThresholdTol:
      azValue[i].aiValue[0] = zFrom.aiValue[0];
      break;
    case kCkThresholdReal:
      azValue[i].dValue = zFrom.dValue;
      break;
    case kCkThresholdMaxTol:
      azValue[i].aiValue[0] = zFrom.aiValue[0];
      azValue[i].aiValue[1] = zFrom.aiValue[1];
      break;
    case kCkThresholdTolRaised:
      // Only single-threshold categories carry this kind, so slot 1 is free.
      azValue[0].aiValue[0] = zFrom.aiValue[0];
      azValue[1].dValue = zFrom.dValue;
      break;
    default:
      break;
  }
}

}  // namespace ck_GetDefaultThresholdInfo_cpp

int ck_GetDefaultThresholdInfo(int iId, int* piNum, int aiKind[2], CkThresholdSlot azValue[2],
                               int aiQuantity[2]) {
  using namespace ck_GetDefaultThresholdInfo_cpp;
  constexpr const char* kName = "ck_GetDefaultThresholdInfo";
  if (piNum == nullptr || aiKind == nullptr || azValue == nullptr || aiQuantity == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *piNum = 0;
  aiQuantity[0] = 0;
  aiQuantity[1] = 0;
  if (!ck_IsCategoryIdInRange(iId)) {
    ax_ReportError(kName, 2, "ID is out of range", kSrc, __LINE__);
    return 2;
  }
  const zuk::CkCategoryRow& zRow = zuk::ck_GetCategoryRow(iId);
  for (int i = 0; i < zRow.nThreshold; ++i) {
    aiKind[i] = zRow.azThreshold[i].iKind;
    st_WriteThreshold(zRow.azThreshold[i], i, azValue);
    aiQuantity[i] = zRow.azThreshold[i].iQuantity;
  }
  *piNum = zRow.nThreshold;
  return 0;
}
