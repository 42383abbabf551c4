// The check-log lines of the LoopGapWithUv3d category.
#include "zuk_check/ck_WriteLogLoopGapWithUv3d.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoLoopGapWithUv3d.h"
#include "zuk_check/ck_LoopGapRecord.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogLoopGapWithUv3d_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogLoopGapWithUv3d";
constexpr const char* kName = "ck_WriteLogLoopGapWithUv3d";
}  // namespace ck_WriteLogLoopGapWithUv3d_cpp

int ck_WriteLogLoopGapWithUv3d(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogLoopGapWithUv3d_cpp;
  try {
    if (pzAttr == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    if (pzFile == nullptr) {
      ax_ReportError(kName, 2, "NULL file pointer", kSrc, __LINE__);
      return 2;
    }
    _AX_LOOP* pzLoop = nullptr;
    _AX_VERTEX* apzVertex[2] = {nullptr, nullptr};
    _AX_EDGE* apzEdge[2] = {nullptr, nullptr};
    double dGap = 0.0;
    if (const int iStatus = ck_GetErrorInfoLoopGapWithUv3d(pzAttr, &pzLoop, apzVertex, apzEdge, &dGap);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoLoopGapWithUv3d", kSrc, __LINE__);
      return 3;
    }
    long aiId[5] = {0, 0, 0, 0, 0};  // first vertex, first edge, second vertex, second edge, face
    for (int i = 0; i < 2; ++i) {
      if (const int iCode = ck_GetLogElementId(kName, kSrc, apzVertex[i], 21, &aiId[2 * i]); iCode != 0) return iCode;
      if (const int iCode = ck_GetLogElementId(kName, kSrc, apzEdge[i], 22, &aiId[2 * i + 1]); iCode != 0)
        return iCode;
    }
    _AX_FACE* pzFace = nullptr;
    if (const int iStatus = ax_GetLoopFace(pzLoop, &pzFace); iStatus != 0 || pzFace == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetLoopFace", kSrc, __LINE__);
      return 23;
    }
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzFace, 23, &aiId[4]); iCode != 0) return iCode;
    int iMode = 0;
    if (const int iCode = ck_GetWriteIdentificationMode(kName, kSrc, 29, &iMode); iCode != 0) return iCode;
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 9301, 1,
                      "    Vertex ID[%ld], Edge ID[%ld], Vertex ID[%ld], Edge ID[%ld], Face ID[%ld], Gap = (%lf) \n",
                      aiId[0], aiId[1], aiId[2], aiId[3], aiId[4], dGap);
      return 0;
    }
    if (iMode == 2) {
      ck_WriteLoopGapPointLine(kName, kSrc, pzFile, pzFace, apzVertex[0], apzEdge, dGap);
      return 0;
    }
    // The texts go vertices first, then edges: not the order of the ids.
    void* const apText[5] = {apzVertex[0], apzVertex[1], apzEdge[0], apzEdge[1], pzFace};
    char aacText[5][kCkIdentificationSize];
    for (int i = 0; i < 5; ++i) ck_GetIdentificationText(apText[i], aacText[i]);
    kfx_fprintf(pzFile, ",,%ld,%ld,%ld,%ld,%ld,%s,%s,%s,%s,%s,%lf\n", aiId[0], aiId[1], aiId[2], aiId[3], aiId[4],
                aacText[0], aacText[1], aacText[2], aacText[3], aacText[4], dGap);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogLoopGapWithUv3d_cpp::kName, ck_WriteLogLoopGapWithUv3d_cpp::kSrc)
}
