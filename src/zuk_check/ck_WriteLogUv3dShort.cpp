// The check-log lines of the Uv3dShort category.
#include "zuk_check/ck_WriteLogUv3dShort.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/ch_CheckOptionFlags.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoUv3dShort.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogUv3dShort_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogUv3dShort";
constexpr const char* kName = "ck_WriteLogUv3dShort";
constexpr const char* kLine = ",,%ld,%ld,%lf\n";

int st_EdgeAndFace(_AX_UVCRV* pzUvc, _AX_EDGE** ppzEdge, _AX_FACE** ppzFace) {
  if (const int iStatus = ax_GetUvcEdge(pzUvc, ppzEdge); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetUvcEdge", kSrc, __LINE__);
    return 3;
  }
  if (const int iStatus = ax_GetUvcFace(pzUvc, ppzFace); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetUvcFace", kSrc, __LINE__);
    return 4;
  }
  return 0;
}

int st_Identification(void* pElement, int iCode, char* acText) {
  if (const int iStatus = ck_GetIdentificationText(pElement, acText); iStatus > 0) {
    ax_ReportError(kName, iStatus, "ax_GetIdentification", kSrc, __LINE__);
    return iCode;
  }
  return 0;
}
}  // namespace ck_WriteLogUv3dShort_cpp

int ck_WriteLogUv3dShort(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogUv3dShort_cpp;
  try {
    if (pzAttr == nullptr || pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    int nUvc = 0;
    KutAutoPtr<_AX_UVCRV*> zUvcs;
    KutAutoPtr<double> zLengths;
    if (const int iStatus = ck_GetErrorInfoUv3dShort(pzAttr, &nUvc, &zUvcs.Ref(), &zLengths.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoUv3dShort", kSrc, __LINE__);
      return 2;
    }
    int iMode = 0;
    if (const int iStatus = ck_GetWriteIdentificationMode(kName, kSrc, 10, &iMode); iStatus != 0) return iStatus;
    char acEdge[kCkIdentificationSize];
    char acFace[kCkIdentificationSize];
    if (iMode == 2) {
      if (nUvc <= 0) return 0;
      _AX_EDGE* pzEdge = nullptr;
      _AX_FACE* pzFace = nullptr;
      if (const int iStatus = st_EdgeAndFace(zUvcs.Get()[0], &pzEdge, &pzFace); iStatus != 0) return iStatus;
      if (const int iStatus = st_Identification(pzEdge, 7, acEdge); iStatus != 0) return iStatus;
      if (const int iStatus = st_Identification(pzFace, 8, acFace); iStatus != 0) return iStatus;
      kfx_fprintf(pzFile, ",,<*%s>,<*%s>,<->,,x,x,x,,Length: %lf [mm].\n", acEdge, acFace, zLengths.Get()[0]);
      return 0;
    }
    const bool bFirstOnly = ch_GetFlagCountErrorNumSimplyInDetailLog() != 0;
    for (int i = 0; i < nUvc && !(bFirstOnly && i > 0); ++i) {
      _AX_EDGE* pzEdge = nullptr;
      _AX_FACE* pzFace = nullptr;
      if (const int iStatus = st_EdgeAndFace(zUvcs.Get()[i], &pzEdge, &pzFace); iStatus != 0) return iStatus;
      long iEdgeId = 0, iFaceId = 0;
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzEdge, 5, &iEdgeId); iStatus != 0) return iStatus;
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzFace, 6, &iFaceId); iStatus != 0) return iStatus;
      if (iMode == 0) {
        ck_WriteLogLine(pzFile, 8901, 1, kLine, iEdgeId, iFaceId, zLengths.Get()[i]);
        continue;
      }
      ck_GetIdentificationText(pzEdge, acEdge);
      ck_GetIdentificationText(pzFace, acFace);
      kfx_fprintf(pzFile, ",,%ld,%ld,%s,%s,%lf\n", iEdgeId, iFaceId, acEdge, acFace, zLengths.Get()[i]);
    }
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogUv3dShort_cpp::kName, ck_WriteLogUv3dShort_cpp::kSrc)
}
