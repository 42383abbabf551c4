// The check-log lines of the LoopGap category.
#include "zuk_check/ck_WriteLogLoopGap.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoLoopGap.h"
#include "zuk_check/ck_LoopGapRecord.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogLoopGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogLoopGap";
constexpr const char* kName = "ck_WriteLogLoopGap";
}  // namespace ck_WriteLogLoopGap_cpp

int ck_WriteLogLoopGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogLoopGap_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_LOOP* pzLoop = nullptr;
    _AX_VERTEX* apzVertex[2] = {nullptr, nullptr};
    _AX_EDGE* apzEdge[2] = {nullptr, nullptr};
    double dGap = 0.0;
    if (const int iStatus = ck_GetErrorInfoLoopGap(pzAttr, &pzLoop, apzVertex, apzEdge, &dGap); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoLoopGap", kSrc, __LINE__);
      return 2;
    }
    _AX_FACE* pzFace = nullptr;
    if (const int iStatus = ax_GetLoopFace(pzLoop, &pzFace); iStatus != 0 || pzFace == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetLoopFace", kSrc, __LINE__);
      return 18;
    }
    // face, first vertex, first edge, second vertex, second edge
    void* const apElement[5] = {pzFace, apzVertex[0], apzEdge[0], apzVertex[1], apzEdge[1]};
    long aiId[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < 5; ++i)
      if (const int iCode = ck_GetLogElementId(kName, kSrc, apElement[i], i == 0 ? 19 : 21, &aiId[i]); iCode != 0)
        return iCode;
    int iMode = 0;
    if (const int iCode = ck_GetWriteIdentificationMode(kName, kSrc, 29, &iMode); iCode != 0) return iCode;
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 1001, 1,
                      "    Face ID[%ld], Vertex ID[%ld], Edge ID[%ld], Vertex ID[%ld], Edge ID[%ld], Gap = (%lf) \n",
                      aiId[0], aiId[1], aiId[2], aiId[3], aiId[4], dGap);
      return 0;
    }
    if (iMode == 2) {
      ck_WriteLoopGapPointLine(kName, kSrc, pzFile, pzFace, apzVertex[0], apzEdge, dGap);
      return 0;
    }
    char aacText[5][kCkIdentificationSize];
    for (int i = 0; i < 5; ++i) ck_GetIdentificationText(apElement[i], aacText[i]);
    kfx_fprintf(pzFile, ",,%ld,%ld,%ld,%ld,%ld,%s,%s,%s,%s,%s,%lf\n", aiId[0], aiId[1], aiId[2], aiId[3], aiId[4],
                aacText[0], aacText[1], aacText[2], aacText[3], aacText[4], dGap);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogLoopGap_cpp::kName, ck_WriteLogLoopGap_cpp::kSrc)
}
