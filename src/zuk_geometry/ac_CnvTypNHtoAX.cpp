// The kernel's surface type code of a geometry-core type code.
#include "zuk_geometry/ac_CnvTypNHtoAX.h"

#include <array>
#include <cstddef>

#include "geometry_core/er_ErrorStack.h"

namespace ac_CnvTypNHtoAX_cpp {
constexpr const char* kSrc = "src/zuk_geometry/ac_CnvTypNHtoAX";
// Indexed by core code + 1, from -1 (not determined) to 9 (helix).
constexpr std::array<int32_t, 11> kKernelTypes = {1, 1, 2, 4, 5, 3, 6, 7, 8, 2, 1};
}  // namespace ac_CnvTypNHtoAX_cpp

int ac_CnvTypNHtoAX(int32_t iCoreType, int32_t* piKernelType) {
  using namespace ac_CnvTypNHtoAX_cpp;
  constexpr const char* kName = "ac_CnvTypNHtoAX";
  if (piKernelType == nullptr) return erPushCode(kName, 1, "NULL pointer");
  if (iCoreType < -1 || iCoreType > 9) return erPushCode(kName, 2, "type");
  *piKernelType = kKernelTypes[static_cast<std::size_t>(iCoreType + 1)];
  return 0;
}
