// The text of one warning status of the checks and repairs.
#include "zuk_utility/ax_ConvertWarningStatus2String.h"

namespace ax_ConvertWarningStatus2String_cpp {
struct WarningText {
  int iStatus;
  const char* acText;
};
constexpr WarningText kTexts[] = {
    {1, "Ignored"}, {2, "Handled but not status set"}, {4, "OK"}, {8, "Fail"}, {16, "Skipped in spec"}, {32, "Modified"},
};
}  // namespace ax_ConvertWarningStatus2String_cpp

std::string ax_ConvertWarningStatus2String(int iStatus) {
  using namespace ax_ConvertWarningStatus2String_cpp;
  for (const WarningText& zRow : kTexts) {
    if (zRow.iStatus == iStatus) return zRow.acText;
  }
  return std::string();
}
