// The instances that place a body.
#include "zuk_access/ax_GetBodyInstances.h"

#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetBodyInstances_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetBodyInstances";
constexpr int kBodyContentList = 38;
}  // namespace ax_GetBodyInstances_cpp

int ax_GetBodyInstances(_AX_BODY* pzBody, int* pnInstance, _AX_INSTANCE*** papInstance) {
  using namespace ax_GetBodyInstances_cpp;
  constexpr const char* kName = "ax_GetBodyInstances";
  if (pzBody == nullptr || pnInstance == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  if (const int iStatus =
          ax_GetAllElement(pzBody, kBodyContentList, pnInstance, reinterpret_cast<void***>(papInstance));
      iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetAllElement", kSrc, __LINE__);
    return 2;
  }
  return 0;
}
