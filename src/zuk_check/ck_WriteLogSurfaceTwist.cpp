// The check-log lines of the SurfaceTwist category.
#include "zuk_check/ck_WriteLogSurfaceTwist.h"

#include "geometry_core/ac_SurfaceAccessor.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoSurfaceTwist.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfaceTwist_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfaceTwist";
constexpr const char* kHead = "    Surface ID[%ld], Number of twisted patch = (%ld) \n";
constexpr const char* kPatch = "        Patch : U (%lf)-(%lf), V (%lf)-(%lf) \n        Angle : (%lf) \n";
}  // namespace ck_WriteLogSurfaceTwist_cpp

int ck_WriteLogSurfaceTwist(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfaceTwist_cpp;
  constexpr const char* kName = "ck_WriteLogSurfaceTwist";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    int nCount = 0;
    KutAutoPtr<int> zU;
    KutAutoPtr<int> zV;
    KutAutoPtr<double> zAngle;
    if (const int iStatus = ck_GetErrorInfoSurfaceTwist(pzAttr, &pzTSur, &nCount, &zU.Ref(), &zV.Ref(), &zAngle.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceTwist", kSrc, __LINE__);
      return 11;
    }
    long lId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzTSur, 12, &lId); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 4401, 0, kHead, lId, static_cast<long>(nCount));
    NF_SURFACE* pzSurf = nullptr;
    if (const int iStatus = ax_GetTSurGeometryPtr(pzTSur, &pzSurf); iStatus != 0 || pzSurf == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetTSurGeometryPtr", kSrc, __LINE__);
      return 21;
    }
    for (int i = 0; i < nCount; ++i) {
      // Direction, knot index and code of each of the four knots of the patch.
      const int aaiKnot[4][3] = {
          {0, zU.Get()[i], 22}, {0, zU.Get()[i] + 1, 23}, {1, zV.Get()[i], 24}, {1, zV.Get()[i] + 1, 25}};
      double adKnot[4] = {0.0, 0.0, 0.0, 0.0};
      for (int k = 0; k < 4; ++k)
        if (const int iStatus = ac_GetNbfKnot(pzSurf, aaiKnot[k][0], aaiKnot[k][1], &adKnot[k]); iStatus != 0) {
          ax_ReportError(kName, iStatus, "ac_GetNbfKnot", kSrc, __LINE__);
          return aaiKnot[k][2];
        }
      ck_WriteLogLine(pzFile, i == 0 ? 4402 : 4403, 1, kPatch, adKnot[0], adKnot[1], adKnot[2], adKnot[3],
                      zAngle.Get()[i]);
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
