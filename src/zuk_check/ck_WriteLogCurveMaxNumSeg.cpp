// The check-log line of the CurveMaxNumSeg category.
#include "zuk_check/ck_WriteLogCurveMaxNumSeg.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoCurveMaxNumSeg.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogCurveMaxNumSeg_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogCurveMaxNumSeg";
constexpr const char* kName = "ck_WriteLogCurveMaxNumSeg";
}  // namespace ck_WriteLogCurveMaxNumSeg_cpp

int ck_WriteLogCurveMaxNumSeg(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogCurveMaxNumSeg_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    int nSeg = 0;
    if (const int iStatus = ck_GetErrorInfoCurveMaxNumSeg(pzAttr, &pzEdge, &nSeg); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoCurveMaxNumSeg", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzEdge, 12, &iId); iCode != 0) return iCode;
    ck_WriteLogLine(pzFile, 2101, 1, "   Edge ID[%ld], NumSeg[%ld]\n", iId, static_cast<long>(nSeg));
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogCurveMaxNumSeg_cpp::kName, ck_WriteLogCurveMaxNumSeg_cpp::kSrc)
}
