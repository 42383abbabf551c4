// The check-log lines of the SurfacePatchG2 category.
#include "zuk_check/ck_WriteLogSurfacePatchG2.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoSurfacePatchG2.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfacePatchG2_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfacePatchG2";
constexpr const char* kPatchHeader = "    Surface ID[%ld], Number of Gap[%ld]\n";
constexpr const char* kAlongU = "        [gap along U] Param = (%lf), Gap = (%lf)\n";
constexpr const char* kAlongV = "        [gap along V] Param = (%lf), Gap = (%lf)\n";
}  // namespace ck_WriteLogSurfacePatchG2_cpp

int ck_WriteLogSurfacePatchG2(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfacePatchG2_cpp;
  constexpr const char* kName = "ck_WriteLogSurfacePatchG2";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    int nDefect = 0;
    KutAutoPtr<int> zDirections;
    KutAutoPtr<double> zParameters;
    KutAutoPtr<double> zGaps;
    if (const int iStatus = ck_GetErrorInfoSurfacePatchG2(pzAttr, &pzTSur, &nDefect, &zDirections.Ref(),
                                                          &zParameters.Ref(), &zGaps.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfacePatchG2", kSrc, __LINE__);
      return 11;
    }
    int iId = 0;
    if (const int iStatus = ax_getidx(pzTSur, &iId); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_getidx", kSrc, __LINE__);
      return 12;
    }
    ck_WriteLogLine(pzFile, 3901, 0, kPatchHeader, static_cast<long>(iId), static_cast<long>(nDefect));
    for (int i = 0; i < nDefect; ++i) {
      const bool bAlongU = zDirections.Get()[i] == 0;
      const int iMsgNo = (i == 0 ? 3902 : 3904) + (bAlongU ? 0 : 1);
      ck_WriteLogLine(pzFile, iMsgNo, 1, bAlongU ? kAlongU : kAlongV, zParameters.Get()[i], zGaps.Get()[i]);
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

