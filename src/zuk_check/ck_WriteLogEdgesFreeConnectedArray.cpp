// The check-log lines of the EdgesFreeConnectedArray category.
#include "zuk_check/ck_WriteLogEdgesFreeConnectedArray.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_GetErrorInfoEdgesFreeConnectedArray.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogEdgesFreeConnectedArray_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogEdgesFreeConnectedArray";
constexpr const char* kName = "ck_WriteLogEdgesFreeConnectedArray";
// The getter, its failure and id codes, then the head line and an id's line.
constexpr CkGroupLogForm kForm = {
    ck_GetErrorInfoEdgesFreeConnectedArray, "ck_GetErrorInfoEdgesFreeConnectedArray", 11, 21,
    8101, 0, ",,%ld",
    8102, 0, ",%ld", true};
}  // namespace ck_WriteLogEdgesFreeConnectedArray_cpp

int ck_WriteLogEdgesFreeConnectedArray(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogEdgesFreeConnectedArray_cpp;
  try {
    return ck_WriteLogElementGroup(kName, kSrc, pzAttr, pzFile, kForm);
  }
  KXU_CATCH_STATUS(ck_WriteLogEdgesFreeConnectedArray_cpp::kName, ck_WriteLogEdgesFreeConnectedArray_cpp::kSrc)
}
