// The check-log lines of the CurvesDuplicateExactly category.
#include "zuk_check/ck_WriteLogCurvesDuplicateExactly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_GetErrorInfoCurvesDuplicateExactly.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogCurvesDuplicateExactly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogCurvesDuplicateExactly";
constexpr const char* kName = "ck_WriteLogCurvesDuplicateExactly";
// The getter, its failure and id codes, then the head line and an id's line.
constexpr CkGroupLogForm kForm = {
    ck_GetErrorInfoCurvesDuplicateExactly, "ck_GetErrorInfoCurvesDuplicateExactly", 2, 12,
    8301, 0, "    %ld Curves are duplicated\n",
    8302, 1, "        Edge ID [%ld]\n", false};
}  // namespace ck_WriteLogCurvesDuplicateExactly_cpp

int ck_WriteLogCurvesDuplicateExactly(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogCurvesDuplicateExactly_cpp;
  try {
    return ck_WriteLogElementGroup(kName, kSrc, pzAttr, pzFile, kForm);
  }
  KXU_CATCH_STATUS(ck_WriteLogCurvesDuplicateExactly_cpp::kName, ck_WriteLogCurvesDuplicateExactly_cpp::kSrc)
}
