// The check-log lines of the Uv3dCusp category.
#include "zuk_check/ck_WriteLogUv3dCusp.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_Uv3dFindingBlocks.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogUv3dCusp_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogUv3dCusp";
constexpr const char* kName = "ck_WriteLogUv3dCusp";
}  // namespace ck_WriteLogUv3dCusp_cpp

int ck_WriteLogUv3dCusp(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogUv3dCusp_cpp;
  try {
    return ck_WriteLogUv3dFindings(kName, kSrc, kCkUv3dCusp, pzAttr, pzFile);
  }
  KXU_CATCH_STATUS(ck_WriteLogUv3dCusp_cpp::kName, ck_WriteLogUv3dCusp_cpp::kSrc)
}
