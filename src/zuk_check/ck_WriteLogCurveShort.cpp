// The check-log line of the CurveShort category.
#include "zuk_check/ck_WriteLogCurveShort.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_EdgeLengthError.h"
#include "zuk_check/ck_GetErrorInfoCurveShort.h"

namespace ck_WriteLogCurveShort_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogCurveShort";
}  // namespace ck_WriteLogCurveShort_cpp

int ck_WriteLogCurveShort(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogCurveShort_cpp;
  constexpr const char* kName = "ck_WriteLogCurveShort";
  try {
    return ck_WriteEdgeLengthError(kName, kSrc, "ck_GetErrorInfoCurveShort", ck_GetErrorInfoCurveShort, 101, pzAttr, pzFile);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
