// Getters of a volume's bookkeeping data.
#include "zuk_access/ax_GetVolumeData.h"

#include <string>

#include "kfc_model/KxmBrepVolume.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_utility/ax_CopyMbcsString.h"

namespace ax_GetVolumeData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetVolumeData";
constexpr int32_t kNameBufferSize = 80;
}  // namespace ax_GetVolumeData_cpp

int ax_GetVolName2(_AX_VOLUME* pzVolume, int32_t nBuffer, int32_t* pnLength, char* acBuffer) {
  using namespace ax_GetVolumeData_cpp;
  try {
    if (pzVolume == nullptr) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, __LINE__);
    const auto& zVolume = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepVolume>(pzVolume, kSrc, __LINE__);
    std::string strName;
    const bool bFound = zVolume.GetTextProperty("$Name", &strName);
    if (!bFound) throw kfc::KxuRuntimeError("bFound", kSrc, __LINE__);
    if (pnLength != nullptr) *pnLength = static_cast<int32_t>(strName.size());
    if (acBuffer != nullptr && nBuffer != 0 && ax_CopyMbcsString(strName.c_str(), nBuffer, acBuffer) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_CopyMbcsString", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetVolName2", kSrc)
}

int ax_GetVolName(_AX_VOLUME* pzVolume, char* acBuffer) {
  using namespace ax_GetVolumeData_cpp;
  try {
    if (pzVolume == nullptr || acBuffer == nullptr) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, __LINE__);
    return ax_GetVolName2(pzVolume, kNameBufferSize, nullptr, acBuffer);
  }
  KXU_CATCH_STATUS("ax_GetVolName", kSrc)
}
