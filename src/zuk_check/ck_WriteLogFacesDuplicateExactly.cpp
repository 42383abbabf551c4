// The check-log lines of the FacesDuplicateExactly category.
#include "zuk_check/ck_WriteLogFacesDuplicateExactly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_GetErrorInfoFacesDuplicateExactly.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogFacesDuplicateExactly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogFacesDuplicateExactly";
constexpr const char* kName = "ck_WriteLogFacesDuplicateExactly";
// The getter, its failure and id codes, then the head line and an id's line.
constexpr CkGroupLogForm kForm = {
    ck_GetErrorInfoFacesDuplicateExactly, "ck_GetErrorInfoFacesDuplicateExactly", 2, 12,
    8101, 0, ",,%ld",
    8102, 0, ",%ld", true};
}  // namespace ck_WriteLogFacesDuplicateExactly_cpp

int ck_WriteLogFacesDuplicateExactly(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogFacesDuplicateExactly_cpp;
  try {
    return ck_WriteLogElementGroup(kName, kSrc, pzAttr, pzFile, kForm);
  }
  KXU_CATCH_STATUS(ck_WriteLogFacesDuplicateExactly_cpp::kName, ck_WriteLogFacesDuplicateExactly_cpp::kSrc)
}
