// The check-log lines of the SurfaceManyFaces category.
#include "zuk_check/ck_WriteLogSurfaceManyFaces.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAllEdgeInBody.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoSurfaceManyFaces.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfaceManyFaces_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfaceManyFaces";
constexpr const char* kName = "ck_WriteLogSurfaceManyFaces";
}  // namespace ck_WriteLogSurfaceManyFaces_cpp

int ck_WriteLogSurfaceManyFaces(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfaceManyFaces_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    if (const int iStatus = ck_GetErrorInfoSurfaceManyFaces(pzAttr, &pzTSur); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceManyFaces", kSrc, __LINE__);
      return 11;
    }
    long lId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzTSur, 12, &lId); iStatus != 0) return iStatus;
    int nFace = 0;
    KutAutoPtr<void*> zFaces;
    if (const int iStatus = ax_GetTSurAllFace(pzTSur, &nFace, &zFaces.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetTSurAllFace", kSrc, __LINE__);
      return 21;
    }
    ck_WriteLogLine(pzFile, 7401, 0, "   Surface ID[%ld], NumFaces = %ld\n", lId, static_cast<long>(nFace));
    for (int i = 0; i < nFace; ++i) {
      long lFaceId = 0;
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, zFaces.Get()[i], 22, &lFaceId); iStatus != 0)
        return iStatus;
      ck_WriteLogLine(pzFile, 7402, i == nFace - 1 ? 1 : 0, "       Face ID = %ld\n", lFaceId);
    }
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogSurfaceManyFaces_cpp::kName, ck_WriteLogSurfaceManyFaces_cpp::kSrc)
}
