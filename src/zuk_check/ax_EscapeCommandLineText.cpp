#include "zuk_check/ax_EscapeCommandLineText.h"

#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_EscapeCommandLineText_cpp {
constexpr const char* kSrc = "src/zuk_check/ax_EscapeCommandLineText";
}  // namespace ax_EscapeCommandLineText_cpp

int ax_EscapeCommandLineText(const char* acText, char* acOut) {
  using namespace ax_EscapeCommandLineText_cpp;
  if (acText == nullptr || acOut == nullptr) {
    ax_ReportError("ax_EscapeCommandLineText", 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  char* pcOut = acOut;
  for (const char* pc = acText; *pc != '\0'; ++pc) {
    switch (*pc) {
      case '"':
      case '$':
      case '`':
        *pcOut++ = '\\';
        *pcOut++ = *pc;
        break;
      case '%':
        *pcOut++ = '"';
        *pcOut++ = '%';
        *pcOut++ = '"';
        break;
      default:
        *pcOut++ = *pc;
        break;
    }
  }
  *pcOut = '\0';
  return 0;
}
