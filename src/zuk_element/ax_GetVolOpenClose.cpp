// Whether a volume is closed: the closure of its first shell.
#include "zuk_element/ax_GetVolOpenClose.h"

#include "zuk_access/ax_GetVolumeData.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetVolOpenClose_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_GetVolOpenClose";
}  // namespace ax_GetVolOpenClose_cpp

int ax_GetVolOpenClose(_AX_VOLUME* pzVolume, int* piOpenClose) {
  using namespace ax_GetVolOpenClose_cpp;
  constexpr const char* kName = "ax_GetVolOpenClose";
  if (pzVolume == nullptr || piOpenClose == nullptr) {
    const int iCode = pzVolume == nullptr ? 1 : 2;
    ax_ReportError(kName, iCode, "NULL pointer", kSrc, __LINE__);
    return iCode;
  }
  _AX_SHELL* pzShell = nullptr;
  if (const int iStatus = ax_GetVolFirstShell(pzVolume, &pzShell); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetVolFirstShell", kSrc, __LINE__);
    return iStatus;
  }
  if (pzShell == nullptr) {
    *piOpenClose = -1;
    return 0;
  }
  if (const int iStatus = ax_GetShellOpenClose(pzShell, piOpenClose); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetShellOpenClose", kSrc, __LINE__);
    return iStatus;
  }
  return 0;
}
