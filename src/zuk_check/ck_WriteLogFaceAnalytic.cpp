// The check-log line of the FaceAnalytic category.
#include "zuk_check/ck_WriteLogFaceAnalytic.h"

#include <cstdint>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoFaceAnalytic.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogFaceAnalytic_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogFaceAnalytic";
constexpr const char* kLine = "   Face ID[%ld], Surface type[%s]\n";
constexpr const char* kTypeName[] = {"Plane",      "Cylinder", "Cone",           "Sphere", "Torus",
                                     "Revolution", "Tabcyl",   "Infinite Plane", "Helix"};
}  // namespace ck_WriteLogFaceAnalytic_cpp

int ck_WriteLogFaceAnalytic(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogFaceAnalytic_cpp;
  constexpr const char* kName = "ck_WriteLogFaceAnalytic";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_FACE* pzFace = nullptr;
    if (const int iStatus = ck_GetErrorInfoFaceAnalytic(pzAttr, &pzFace); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoFaceAnalytic", kSrc, __LINE__);
      return 11;
    }
    _AX_TSUR* pzTSur = nullptr;
    if (const int iStatus = ax_GetFaceTSur(pzFace, &pzTSur); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetFaceTSur", kSrc, __LINE__);
      return 12;
    }
    NF_SURFACE* pzSurf = nullptr;
    if (const int iStatus = ax_GetTSurGeometryPtr(pzTSur, &pzSurf); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetTSurGeometryPtr", kSrc, __LINE__);
      return 13;
    }
    int32_t iType = 0;
    if (const int iStatus = ac_GetNbfType(pzSurf, &iType); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ac_GetNbfType", kSrc, __LINE__);
      return 14;
    }
    long iId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzFace, 14, &iId); iStatus != 0) return iStatus;
    const char* acType = "Unknown type (internal error)";
    if (iType >= 1 && iType <= 9)
      acType = kTypeName[iType - 1];
    else
      ax_ReportCalleeError(kName, 0, "invalid surface type", kSrc, __LINE__);
    ck_WriteLogLine(pzFile, 8601, 1, kLine, iId, acType);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
