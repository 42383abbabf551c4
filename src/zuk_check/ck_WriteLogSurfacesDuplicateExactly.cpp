// The check-log lines of the SurfacesDuplicateExactly category.
#include "zuk_check/ck_WriteLogSurfacesDuplicateExactly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_GetErrorInfoSurfacesDuplicateExactly.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfacesDuplicateExactly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfacesDuplicateExactly";
constexpr const char* kName = "ck_WriteLogSurfacesDuplicateExactly";
// The getter, its failure and id codes, then the head line and an id's line.
constexpr CkGroupLogForm kForm = {
    ck_GetErrorInfoSurfacesDuplicateExactly, "ck_GetErrorInfoSurfacesDuplicateExactly", 2, 12,
    8001, 0, "    %ld Surfaces are duplicated\n",
    8002, 1, "        Tsur ID [%ld]\n", false};
}  // namespace ck_WriteLogSurfacesDuplicateExactly_cpp

int ck_WriteLogSurfacesDuplicateExactly(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfacesDuplicateExactly_cpp;
  try {
    return ck_WriteLogElementGroup(kName, kSrc, pzAttr, pzFile, kForm);
  }
  KXU_CATCH_STATUS(ck_WriteLogSurfacesDuplicateExactly_cpp::kName, ck_WriteLogSurfacesDuplicateExactly_cpp::kSrc)
}
