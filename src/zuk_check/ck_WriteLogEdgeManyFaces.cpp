// The check-log line of the EdgeManyFaces category.
#include "zuk_check/ck_WriteLogEdgeManyFaces.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoEdgeManyFaces.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogEdgeManyFaces_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogEdgeManyFaces";
constexpr const char* kHead = ",,%ld,%ld";
constexpr const char* kFace = ",%ld";
}  // namespace ck_WriteLogEdgeManyFaces_cpp

int ck_WriteLogEdgeManyFaces(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogEdgeManyFaces_cpp;
  constexpr const char* kName = "ck_WriteLogEdgeManyFaces";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    int nUse = 0;
    if (const int iStatus = ck_GetErrorInfoEdgeManyFaces(pzAttr, &pzEdge, &nUse); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoEdgeManyFaces", kSrc, __LINE__);
      return 11;
    }
    long iEdgeId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzEdge, 12, &iEdgeId); iStatus != 0) return iStatus;
    int iMode = 0;
    if (const int iStatus = ck_GetWriteIdentificationMode(kName, kSrc, 13, &iMode); iStatus != 0) return iStatus;
    char acIdent[kCkIdentificationSize];
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 401, 0, kHead, iEdgeId, static_cast<long>(nUse));
    } else {
      ck_GetIdentificationText(pzEdge, acIdent);
      if (iMode == 1)
        kfx_fprintf(pzFile, ",,%ld,%s,%ld", iEdgeId, acIdent, static_cast<long>(nUse));
      else
        kfx_fprintf(pzFile, ",,<*%s>,<->,<->,,x,x,x,,%ld Connected Faces", acIdent, static_cast<long>(nUse));
    }
    int nUvc = 0;
    KutAutoPtr<_AX_UVCRV*> zUvcs;
    if (const int iStatus = ax_GetEdgeAllUvc(pzEdge, &nUvc, &zUvcs.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetEdgeAllUvc", kSrc, __LINE__);
      return 15;
    }
    for (int i = 0; i < nUvc; ++i) {
      _AX_LOOP* pzLoop = nullptr;
      if (const int iStatus = ax_GetUvcLoop(zUvcs.Get()[i], &pzLoop); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_GetUvcLoop", kSrc, __LINE__);
        return 21;
      }
      _AX_FACE* pzFace = nullptr;
      if (const int iStatus = ax_GetLoopFace(pzLoop, &pzFace); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_GetLoopFace", kSrc, __LINE__);
        return 22;
      }
      long iFaceId = 0;
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzFace, 23, &iFaceId); iStatus != 0) return iStatus;
      if (iMode == 0) {
        ck_WriteLogLine(pzFile, 402, 0, kFace, iFaceId);
      } else {
        ck_GetIdentificationText(pzFace, acIdent);
        kfx_fprintf(pzFile, ",%ld,%s", iFaceId, acIdent);
      }
    }
    kfx_fprintf(pzFile, "\n");
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
