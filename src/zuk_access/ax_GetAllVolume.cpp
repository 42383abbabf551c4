#include "zuk_access/ax_GetAllVolume.h"

#include "zuk_list/ax_GetAllElement.h"

namespace ax_GetAllVolume_cpp {
constexpr int kBodyVolumeList = 14;
}  // namespace ax_GetAllVolume_cpp

int ax_GetAllVolume(_AX_BODY* pzBody, int* pnVolume, void*** papVolume) {
  return ax_GetAllElement(pzBody, ax_GetAllVolume_cpp::kBodyVolumeList, pnVolume, papVolume);
}
