// The registered UV3D preparation.
#include "zuk_check/ck_Uv3dPreparationEntry.h"

#include <atomic>

namespace ck_Uv3dPreparationEntry_cpp {
std::atomic<fpPrepareAndGetUV3DPtr> g_pfPrepare{nullptr};
}  // namespace ck_Uv3dPreparationEntry_cpp

void ck_SetPrepareAndGetUV3DPtrEntry(fpPrepareAndGetUV3DPtr pfPrepare) {
  ck_Uv3dPreparationEntry_cpp::g_pfPrepare.store(pfPrepare);
}

fpPrepareAndGetUV3DPtr ck_GetPrepareAndGetUV3DPtrEntry() { return ck_Uv3dPreparationEntry_cpp::g_pfPrepare.load(); }
