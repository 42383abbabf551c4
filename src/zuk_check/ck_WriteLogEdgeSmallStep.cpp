// The check-log line of the EdgeSmallStep category.
#include "zuk_check/ck_WriteLogEdgeSmallStep.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_EdgeLengthError.h"
#include "zuk_check/ck_GetErrorInfoEdgeSmallStep.h"

namespace ck_WriteLogEdgeSmallStep_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogEdgeSmallStep";
}  // namespace ck_WriteLogEdgeSmallStep_cpp

int ck_WriteLogEdgeSmallStep(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogEdgeSmallStep_cpp;
  constexpr const char* kName = "ck_WriteLogEdgeSmallStep";
  try {
    return ck_WriteEdgeLengthError(kName, kSrc, "ck_GetErrorInfoEdgeSmallStep", ck_GetErrorInfoEdgeSmallStep, 9501, pzAttr, pzFile);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
