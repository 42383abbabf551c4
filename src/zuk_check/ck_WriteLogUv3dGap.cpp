// The check-log lines of the Uv3dGap category.
#include "zuk_check/ck_WriteLogUv3dGap.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoUv3dGap.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogUv3dGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogUv3dGap";
constexpr const char* kName = "ck_WriteLogUv3dGap";
}  // namespace ck_WriteLogUv3dGap_cpp

int ck_WriteLogUv3dGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogUv3dGap_cpp;
  try {
    if (pzAttr == nullptr || pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    _AX_FACE* apzFace[2] = {nullptr, nullptr};
    double adParam[2] = {0.0, 0.0};
    double aadPoint[2][3] = {};
    double dGap = 0.0;
    if (const int iStatus = ck_GetErrorInfoUv3dGap(pzAttr, &pzEdge, apzFace, adParam, aadPoint, &dGap);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoUv3dGap", kSrc, __LINE__);
      return 11;
    }
    long iEdgeId = 0;
    long aiFaceId[2] = {0, 0};
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzEdge, 21, &iEdgeId); iCode != 0) return iCode;
    for (int i = 0; i < 2; ++i)
      if (const int iCode = ck_GetLogElementId(kName, kSrc, apzFace[i], 22, &aiFaceId[i]); iCode != 0) return iCode;
    int iMode = 0;
    if (const int iCode = ck_GetWriteIdentificationMode(kName, kSrc, 39, &iMode); iCode != 0) return iCode;
    const double* const ad0 = aadPoint[0];
    const double* const ad1 = aadPoint[1];
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 9101, 1, ",,%ld,%ld,%ld,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", iEdgeId, aiFaceId[0],
                      aiFaceId[1], dGap, ad0[0], ad0[1], ad0[2], ad1[0], ad1[1], ad1[2]);
      return 0;
    }
    char aacText[3][kCkIdentificationSize];
    void* const apElement[3] = {pzEdge, apzFace[0], apzFace[1]};
    for (int i = 0; i < 3; ++i) {
      if (const int iStatus = ck_GetIdentificationText(apElement[i], aacText[i]); iStatus > 0) {
        ax_ReportError(kName, iStatus, "ax_GetIdentification", kSrc, __LINE__);
        return 31 + i;
      }
    }
    if (iMode == 1) {
      kfx_fprintf(pzFile, ",,%ld,%ld,%ld,%s,%s,%s,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", iEdgeId, aiFaceId[0], aiFaceId[1],
                  aacText[0], aacText[1], aacText[2], dGap, ad0[0], ad0[1], ad0[2], ad1[0], ad1[1], ad1[2]);
      return 0;
    }
    kfx_fprintf(pzFile, ",,<*%s>,<*%s>,<*%s>,,%lf,%lf,%lf,,Gap: %lf [mm].\n", aacText[0], aacText[1], aacText[2],
                (ad0[0] + ad1[0]) * 0.5, (ad0[1] + ad1[1]) * 0.5, (ad0[2] + ad1[2]) * 0.5, dGap);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogUv3dGap_cpp::kName, ck_WriteLogUv3dGap_cpp::kSrc)
}
