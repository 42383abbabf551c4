// The check-log lines of the SurfacePatchG0 category.
#include "zuk_check/ck_WriteLogSurfacePatchG0.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoSurfacePatchG0.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfacePatchG0_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfacePatchG0";
constexpr const char* kPatchHeader = "    Surface ID[%ld], Number of Gap[%ld]\n";
constexpr const char* kAlongU = "        [gap along U] between cpt-curves of index = (%ld) and (%ld)\n";
constexpr const char* kAlongV = "        [gap along V] between cpt-curves of index = (%ld) and (%ld)\n";
}  // namespace ck_WriteLogSurfacePatchG0_cpp

int ck_WriteLogSurfacePatchG0(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfacePatchG0_cpp;
  constexpr const char* kName = "ck_WriteLogSurfacePatchG0";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    int nGap = 0;
    KutAutoPtr<int> zDirections;
    KutAutoPtr<int> zPairs;
    if (const int iStatus =
            ck_GetErrorInfoSurfacePatchG0(pzAttr, &pzTSur, &nGap, &zDirections.Ref(), &zPairs.Ref(), nullptr);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfacePatchG0", kSrc, __LINE__);
      return 11;
    }
    int iId = 0;
    if (const int iStatus = ax_getidx(pzTSur, &iId); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_getidx", kSrc, __LINE__);
      return 12;
    }
    ck_WriteLogLine(pzFile, 3801, 0, kPatchHeader, static_cast<long>(iId), static_cast<long>(nGap));
    char acAlongU[kAxMessageFormatSize] = {};
    char acAlongV[kAxMessageFormatSize] = {};
    ck_GetLogFormat(3802, 0, kAlongU, acAlongU);
    ck_GetLogFormat(3803, 1, kAlongV, acAlongV);
    for (int i = 0; i < nGap && zDirections.Get() != nullptr; ++i) {
      const int iDirection = zDirections.Get()[i];
      if (iDirection != 0 && iDirection != 1) {
        ax_ReportError(kName, 21, "invalid gap direction data", kSrc, __LINE__);
        return 21;
      }
      // Both formats passed the conversion check of ck_GetLogFormat.
      kfx_fprintf(pzFile, iDirection == 0 ? acAlongU : acAlongV, static_cast<long>(zPairs.Get()[2 * i]),
                  static_cast<long>(zPairs.Get()[2 * i + 1]));
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

