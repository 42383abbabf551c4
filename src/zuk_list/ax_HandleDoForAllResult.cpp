#include "zuk_list/ax_HandleDoForAllResult.h"

#include <cstdint>

#include "geometry_core/er_ErrorStack.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_HandleDoForAllResult_cpp {
constexpr const char* kSrc = "src/zuk_list/ax_HandleDoForAllResult";
}

int ax_HandleDoForAllResult(int iErrorMode, int iResult, const char* acName, const char* acStep) {
  using namespace ax_HandleDoForAllResult_cpp;
  if (iResult == 0) return 0;
  if (iResult > 0) ax_ReportError(acName, iResult, acStep, kSrc, __LINE__);
  if (iErrorMode == kAxDoForAllStopAtNegative) {
    if (iResult < 0) return iResult;
    ax_ReportCalleeError(acName, iResult, acStep, kSrc, __LINE__);
    return 0;
  }
  if (iErrorMode == kAxDoForAllIgnoreError) {
    int32_t nEntry = 0;
    if (erGetNumEntry(&nEntry) == 0 && nEntry > 0) ax_ReportCalleeError(acName, iResult, acStep, kSrc, __LINE__);
    return 0;
  }
  return iResult;
}
