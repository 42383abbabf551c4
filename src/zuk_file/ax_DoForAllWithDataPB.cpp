// The live walk of the body-level check entries.
#include "zuk_file/ax_DoForAllWithDataPB.h"

#include "zuk_access/ax_DoForAll.h"

namespace ax_DoForAllWithDataPB_cpp {
constexpr const char* kSrc = "src/zuk_file/ax_DoForAllWithDataPB";
// Only walks over the model's body list look at the load mode.
constexpr int kLoadModeAll = 0;
}  // namespace ax_DoForAllWithDataPB_cpp

int ax_DoForAllWithDataPB(void* pOwner, int iListType, zuk::KliElementFunc pfFunc, int iErrorMode, void* pUserData,
                          int iProgressStart, int iProgressEnd) {
  using namespace ax_DoForAllWithDataPB_cpp;
  return st_DoForAllWithDataPB(pOwner, iListType, kLoadModeAll, pfFunc, iErrorMode, pUserData, iProgressStart,
                               iProgressEnd);
}
