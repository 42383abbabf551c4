// The check-log lines of the Uv3dShortSeg category.
#include "zuk_check/ck_WriteLogUv3dShortSeg.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_Uv3dFindingBlocks.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogUv3dShortSeg_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogUv3dShortSeg";
constexpr const char* kName = "ck_WriteLogUv3dShortSeg";
}  // namespace ck_WriteLogUv3dShortSeg_cpp

int ck_WriteLogUv3dShortSeg(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogUv3dShortSeg_cpp;
  try {
    return ck_WriteLogUv3dFindings(kName, kSrc, kCkUv3dShortSeg, pzAttr, pzFile);
  }
  KXU_CATCH_STATUS(ck_WriteLogUv3dShortSeg_cpp::kName, ck_WriteLogUv3dShortSeg_cpp::kSrc)
}
