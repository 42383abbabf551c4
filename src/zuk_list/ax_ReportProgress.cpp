#include "zuk_list/ax_ReportProgress.h"

#include <cmath>

#include "kfc_utility/KxuAutoRestoreLocale.h"

namespace ax_ReportProgress_cpp {
constexpr const char* kSrc = "src/zuk_list/ax_ReportProgress";

AxProgressRecord* st_Records() {
  static AxProgressRecord s_azRecord[2];
  return s_azRecord;
}
}  // namespace ax_ReportProgress_cpp

AxProgressRecord* ax_GetProgressRecord(int iIndex) {
  using namespace ax_ReportProgress_cpp;
  return &st_Records()[iIndex == 1 ? 1 : 0];
}

void ax_ReportProgress(int iPercent) {
  const AxProgressRecord& zRecord = *ax_GetProgressRecord(0);
  const double p = iPercent / 100.0;
  if (zRecord.bScaledEnabled != 0 && zRecord.bScaledEnabled2 != 0 && zRecord.pfScaled != nullptr) {
    const double dValue = std::floor(((1.0 - p) * zRecord.dRangeStart + p * zRecord.dRangeEnd) * zRecord.dScale);
    const kfc::KxuTempRollbackLocale zUserLocale;
    zRecord.pfScaled(static_cast<int>(dValue) + zRecord.iOffset);
  }
  if (zRecord.bRawEnabled != 0 && zRecord.pfRaw != nullptr) {
    const kfc::KxuTempRollbackLocale zUserLocale;
    zRecord.pfRaw(iPercent);
  }
}
