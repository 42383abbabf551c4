// Failure reports of the geometric test and construction module.
#include "gr_geometry/gr_Log.h"

#include <cstdio>

#include "geometry_core/er_ErrorStack.h"
#include "ts_utility/ts_QVector.h"
#include "zuk_utility/st_DebugLevelValue.h"

namespace gr_Log_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/gr_geometry/gr_Log";
// Byte limits of the report text: message, path and the whole text.
constexpr int kMaxMessage = 511;
constexpr int kMaxPath = 255;
constexpr std::size_t kTextSize = 1024;

bool DebugOn() { return st_GetDebugLevelValue() > 0; }
}  // namespace gr_Log_cpp

// The tessellator's vector sits below this module and cannot name grLog; its
// failures reach the same error stack once this module is linked in.
namespace gr_Log_cpp {
[[maybe_unused]] const TsErrorReportFunc kTsReportBefore = ts_SetErrorReport(grLog);
}  // namespace gr_Log_cpp

void grLog(const char* pszFunc, int32_t lCode, const char* pszMsg, const char* pszFile,
           int32_t lLine) {
  using namespace gr_Log_cpp;
  if (!DebugOn()) return;
  char acText[kTextSize];
  std::snprintf(acText, sizeof acText, "%.*s,[%.*s],[%d]", kMaxMessage,
                pszMsg != nullptr ? pszMsg : "", kMaxPath, pszFile != nullptr ? pszFile : "",
                static_cast<int>(lLine));
  erPush(pszFunc, lCode, acText);
}

void grLogAndFlush(const char* pszFunc, int32_t lCode, const char* pszMsg, const char* pszFile,
                   int32_t lLine) {
  using namespace gr_Log_cpp;
  if (DebugOn()) {
    grLog(pszFunc, lCode, pszMsg, pszFile, lLine);
    erPrint();
  }
  erClear();
}
