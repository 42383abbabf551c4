// The check-error attributes of the degree and kind of a trimmed surface.
#include "zuk_check/ck_SurfaceDegreeErrors.h"

#include "geometry_core/ac_SurfaceAccessor.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SurfaceDegreeErrors_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SurfaceDegreeErrors";

constexpr const char* kTypeName[9] = {"Plane", "Cylinder", "Cone",     "Sphere", "Torus",
                                      "Revolution", "Tabcyl", "Infplane", "Helix"};

int st_GetTSur(const char* acName, _AX_ATTRIBUTE* pzAttr, int iCategory, _AX_TSUR** ppzTSur) {
  void* pTSur = nullptr;
  if (const int iCode = ck_GetErrorOneElement(acName, kSrc, pzAttr, iCategory, AX_TSUR_TYPE,
                                              ppzTSur == nullptr ? nullptr : &pTSur);
      iCode != 0)
    return iCode;
  *ppzTSur = static_cast<_AX_TSUR*>(pTSur);
  return 0;
}

int st_Geometry(const char* acName, _AX_TSUR* pzTSur, NF_SURFACE** ppzSurf) {
  if (const int iStatus = ax_GetTSurGeometryPtr(pzTSur, ppzSurf); iStatus != 0 || *ppzSurf == nullptr) {
    ax_ReportError(acName, iStatus, "ax_GetTSurGeometryPtr", kSrc, __LINE__);
    return 31;
  }
  return 0;
}

int st_Order(const char* acName, const NF_SURFACE* pzSurf, int iDir, int iCode, int* piOrder) {
  int32_t iOrder = 0;
  if (const int iStatus = ac_GetNbfOrder(pzSurf, iDir, &iOrder); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ac_GetNbfOrder", kSrc, __LINE__);
    return iCode;
  }
  *piOrder = iOrder;
  return 0;
}

/// The two orders, less iOffset each, the U one stored before V is read.
int st_GetOrders(const char* acName, _AX_ATTRIBUTE* pzAttr, int iCategory, int iOffset, _AX_TSUR** ppzTSur,
                 int* piU, int* piV) {
  if (const int iCode = st_GetTSur(acName, pzAttr, iCategory, ppzTSur); iCode != 0) return iCode;
  if (piU == nullptr || piV == nullptr) return 0;
  NF_SURFACE* pzSurf = nullptr;
  if (const int iCode = st_Geometry(acName, *ppzTSur, &pzSurf); iCode != 0) return iCode;
  int iOrder = 0;
  if (const int iCode = st_Order(acName, pzSurf, 0, 32, &iOrder); iCode != 0) return iCode;
  *piU = iOrder - iOffset;
  if (const int iCode = st_Order(acName, pzSurf, 1, 33, &iOrder); iCode != 0) return iCode;
  *piV = iOrder - iOffset;
  return 0;
}

int st_FileMissing(const char* acName, std::FILE* pzFile) {
  if (pzFile != nullptr) return 0;
  ax_ReportError(acName, 1, "NULL file pointer", kSrc, __LINE__);
  return 1;
}
}  // namespace ck_SurfaceDegreeErrors_cpp

int ck_SetErrorSurfaceMaxOrder(_AX_TSUR* pzTSur, _AX_ATTRIBUTE** ppzAttr) {
  constexpr const char* kName = "ck_SetErrorSurfaceMaxOrder";
  try {
    return ck_SetErrorOnElement(kName, ck_SurfaceDegreeErrors_cpp::kSrc, pzTSur, kCkSurfaceMaxOrder, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, ck_SurfaceDegreeErrors_cpp::kSrc)
}

int ck_SetErrorSurfacePlanarHighDegree(_AX_TSUR* pzTSur, _AX_ATTRIBUTE** ppzAttr) {
  constexpr const char* kName = "ck_SetErrorSurfacePlanarHighDegree";
  try {
    return ck_SetErrorOnElement(kName, ck_SurfaceDegreeErrors_cpp::kSrc, pzTSur, kCkSurfacePlanarHighDegree,
                                ppzAttr);
  }
  KXU_CATCH_STATUS(kName, ck_SurfaceDegreeErrors_cpp::kSrc)
}

int ck_SetErrorSurfaceRevolutionHighDegree(_AX_TSUR* pzTSur, _AX_ATTRIBUTE** ppzAttr) {
  constexpr const char* kName = "ck_SetErrorSurfaceRevolutionHighDegree";
  try {
    if (ppzAttr != nullptr) *ppzAttr = nullptr;
    return ck_SetErrorOnElement(kName, ck_SurfaceDegreeErrors_cpp::kSrc, pzTSur, kCkSurfaceRevolutionHighDegree,
                                ppzAttr);
  }
  KXU_CATCH_STATUS(kName, ck_SurfaceDegreeErrors_cpp::kSrc)
}

int ck_SetErrorSurfaceType(_AX_TSUR* pzTSur, int iType, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SurfaceDegreeErrors_cpp;
  constexpr const char* kName = "ck_SetErrorSurfaceType";
  try {
    CkNewErrorAttribute zAttr;
    if (const int iCode = ck_CreateErrorAttribute(kName, kSrc, pzTSur, kCkSurfaceAnalytic, zAttr.Ref()); iCode != 0)
      return iCode;
    CkErrorItems zItems;
    zItems.AddLongs({iType});
    if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 6) != 0) return 6;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ck_GetErrorInfoSurfaceMaxOrder(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* piUOrder, int* piVOrder) {
  constexpr const char* kName = "ck_GetErrorInfoSurfaceMaxOrder";
  try {
    return ck_SurfaceDegreeErrors_cpp::st_GetOrders(kName, pzAttr, kCkSurfaceMaxOrder, 0, ppzTSur, piUOrder,
                                                    piVOrder);
  }
  KXU_CATCH_STATUS(kName, ck_SurfaceDegreeErrors_cpp::kSrc)
}

int ck_GetErrorInfoSurfacePlanarHighDegree(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* piUDegree,
                                           int* piVDegree) {
  constexpr const char* kName = "ck_GetErrorInfoSurfacePlanarHighDegree";
  try {
    return ck_SurfaceDegreeErrors_cpp::st_GetOrders(kName, pzAttr, kCkSurfacePlanarHighDegree, 1, ppzTSur, piUDegree,
                                                    piVDegree);
  }
  KXU_CATCH_STATUS(kName, ck_SurfaceDegreeErrors_cpp::kSrc)
}

int ck_GetErrorInfoSurfaceAnalytic(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* piType) {
  using namespace ck_SurfaceDegreeErrors_cpp;
  constexpr const char* kName = "ck_GetErrorInfoSurfaceAnalytic";
  try {
    if (const int iCode = st_GetTSur(kName, pzAttr, kCkSurfaceAnalytic, ppzTSur); iCode != 0) return iCode;
    if (piType == nullptr) return 0;
    if (const int iCode = ck_CheckErrorItemCount(kName, kSrc, pzAttr, 1); iCode != 0) return iCode;
    return ck_ScanErrorItem(kName, kSrc, pzAttr, 0, 33, piType);
  }
  KXU_CATCH_STATUS(kName, ck_SurfaceDegreeErrors_cpp::kSrc)
}

int ck_GetErrorInfoSurfaceRevolutionHighDegree(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* piDirection,
                                               int* piUDegree, int* piVDegree) {
  using namespace ck_SurfaceDegreeErrors_cpp;
  constexpr const char* kName = "ck_GetErrorInfoSurfaceRevolutionHighDegree";
  try {
    if (const int iCode = st_GetTSur(kName, pzAttr, kCkSurfaceRevolutionHighDegree, ppzTSur); iCode != 0)
      return iCode;
    if (piDirection == nullptr && piUDegree == nullptr && piVDegree == nullptr) return 0;
    NF_SURFACE* pzSurf = nullptr;
    if (const int iCode = st_Geometry(kName, *ppzTSur, &pzSurf); iCode != 0) return iCode;
    if (piDirection != nullptr) {
      int32_t iDirection = 0;
      if (const int iStatus = ac_GetNbfRotationParam(pzSurf, &iDirection); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ac_GetNbfRotationParam", kSrc, __LINE__);
        return 32;
      }
      *piDirection = iDirection;
    }
    int iOrder = 0;
    if (piUDegree != nullptr) {
      if (const int iCode = st_Order(kName, pzSurf, 0, 33, &iOrder); iCode != 0) return iCode;
      *piUDegree = iOrder - 1;
    }
    if (piVDegree == nullptr) return 0;
    if (const int iCode = st_Order(kName, pzSurf, 1, 34, &iOrder); iCode != 0) return iCode;
    *piVDegree = iOrder - 1;
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_SurfaceDegreeErrors_cpp::kSrc)
}

int ck_WriteLogSurfaceMaxOrder(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_SurfaceDegreeErrors_cpp;
  constexpr const char* kName = "ck_WriteLogSurfaceMaxOrder";
  try {
    if (const int iCode = st_FileMissing(kName, pzFile); iCode != 0) return iCode;
    _AX_TSUR* pzTSur = nullptr;
    int iU = 0;
    int iV = 0;
    if (const int iStatus = ck_GetErrorInfoSurfaceMaxOrder(pzAttr, &pzTSur, &iU, &iV); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceMaxOrder", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzTSur, 12, &iId); iCode != 0) return iCode;
    ck_WriteLogLine(pzFile, 4101, 1, ",,%ld,%ld,%ld\n", iId, iU - 1L, iV - 1L);
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_SurfaceDegreeErrors_cpp::kSrc)
}

int ck_WriteLogSurfacePlanarHighDegree(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_SurfaceDegreeErrors_cpp;
  constexpr const char* kName = "ck_WriteLogSurfacePlanarHighDegree";
  try {
    if (const int iCode = st_FileMissing(kName, pzFile); iCode != 0) return iCode;
    _AX_TSUR* pzTSur = nullptr;
    int iU = 0;
    int iV = 0;
    if (const int iStatus = ck_GetErrorInfoSurfacePlanarHighDegree(pzAttr, &pzTSur, &iU, &iV); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfacePlanarHighDegree", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzTSur, 12, &iId); iCode != 0) return iCode;
    ck_WriteLogLine(pzFile, 8801, 1, "   Surface ID[%ld], Degree[%ld,%ld]\n", iId, static_cast<long>(iU),
                    static_cast<long>(iV));
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_SurfaceDegreeErrors_cpp::kSrc)
}

int ck_WriteLogSurfaceAnalytic(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_SurfaceDegreeErrors_cpp;
  constexpr const char* kName = "ck_WriteLogSurfaceAnalytic";
  try {
    if (const int iCode = st_FileMissing(kName, pzFile); iCode != 0) return iCode;
    _AX_TSUR* pzTSur = nullptr;
    int iType = 0;
    if (const int iStatus = ck_GetErrorInfoSurfaceAnalytic(pzAttr, &pzTSur, &iType); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceAnalytic", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzTSur, 12, &iId); iCode != 0) return iCode;
    if (iType < 1 || iType > 9) {
      ax_ReportError(kName, 21, "invalid type", kSrc, __LINE__);
      return 21;
    }
    char acTypeName[32] = {};
    kfx_snprintf(acTypeName, sizeof(acTypeName), "%s", kTypeName[iType - 1]);
    ck_WriteLogLine(pzFile, 4201, 1, "   Surface ID[%ld], Surface type[%s]\n", iId,
                    static_cast<const char*>(acTypeName));
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_SurfaceDegreeErrors_cpp::kSrc)
}

int ck_WriteLogSurfaceRevolutionHighDegree(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_SurfaceDegreeErrors_cpp;
  constexpr const char* kName = "ck_WriteLogSurfaceRevolutionHighDegree";
  try {
    if (pzAttr == nullptr || pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    int iDirection = -1;
    int iU = 0;
    int iV = 0;
    if (const int iStatus = ck_GetErrorInfoSurfaceRevolutionHighDegree(pzAttr, &pzTSur, &iDirection, &iU, &iV);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceRevolutionHighDegree", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzTSur, 12, &iId); iCode != 0) return iCode;
    ck_WriteLogLine(pzFile, 11601, 0, ",,%ld", iId);
    if (iDirection != 0)
      ck_WriteLogLine(pzFile, 11603, 0, ",,V");
    else
      ck_WriteLogLine(pzFile, 11602, 0, ",,U");
    ck_WriteLogLine(pzFile, 11604, 1, ",,%ld,%ld\n", static_cast<long>(iU), static_cast<long>(iV));
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_SurfaceDegreeErrors_cpp::kSrc)
}
