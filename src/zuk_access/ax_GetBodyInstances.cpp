// The instances that place a body.
#include "zuk_access/ax_GetBodyInstances.h"

#include "zuk_list/ax_GetAllElement.h"

namespace ax_GetBodyInstances_cpp {
constexpr int kBodyInstanceList = 38;
}  // namespace ax_GetBodyInstances_cpp

int ax_GetBodyInstances(_AX_BODY* pzBody, int* pnInstance, _AX_INSTANCE*** papInstance) {
  using namespace ax_GetBodyInstances_cpp;
  return ax_GetAllElement(pzBody, kBodyInstanceList, pnInstance, reinterpret_cast<void***>(papInstance));
}
