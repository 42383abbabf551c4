// The check-log lines of the UvCurveGap category.
#include "zuk_check/ck_WriteLogUvCurveGap.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_check/ck_CategoryLogSteps.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoUvCurveGap.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogUvCurveGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogUvCurveGap";
constexpr const char* kName = "ck_WriteLogUvCurveGap";
}  // namespace ck_WriteLogUvCurveGap_cpp

int ck_WriteLogUvCurveGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogUvCurveGap_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    _AX_FACE* apzFace[2] = {nullptr, nullptr};
    double dT = 0.0, dGap = 0.0;
    double adU[2] = {0.0, 0.0};
    double adV[2] = {0.0, 0.0};
    if (const int iStatus = ck_GetErrorInfoUvCurveGap(pzAttr, &pzEdge, apzFace, &dT, adU, adV, &dGap); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoUvCurveGap", kSrc, __LINE__);
      return 11;
    }
    long iEdgeId = 0;
    long aiFaceId[2] = {0, 0};
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzEdge, 21, &iEdgeId); iCode != 0) return iCode;
    for (int i = 0; i < 2; ++i)
      if (const int iCode = ck_GetLogElementId(kName, kSrc, apzFace[i], 22, &aiFaceId[i]); iCode != 0) return iCode;
    int iMode = 0;
    if (const int iCode = ck_GetWriteIdentificationMode(kName, kSrc, 39, &iMode); iCode != 0) return iCode;
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 701, 1, ",,%ld,%ld,%ld,%lf,%lf,%lf,%lf,%lf,%lf\n", iEdgeId, aiFaceId[0], aiFaceId[1],
                      dGap, dT, adU[0], adV[0], adU[1], adV[1]);
      return 0;
    }
    char acEdge[kCkIdentificationSize];
    char acFace0[kCkIdentificationSize];
    char acFace1[kCkIdentificationSize];
    ck_GetIdentificationText(pzEdge, acEdge);
    ck_GetIdentificationText(apzFace[0], acFace0);
    ck_GetIdentificationText(apzFace[1], acFace1);
    if (iMode == 1) {
      kfx_fprintf(pzFile, ",,%ld,%ld,%ld,%s,%s,%s,%lf,%lf,%lf,%lf,%lf,%lf\n", iEdgeId, aiFaceId[0], aiFaceId[1],
                  acEdge, acFace0, acFace1, dGap, dT, adU[0], adV[0], adU[1], adV[1]);
      return 0;
    }
    double adPoint[3] = {0.0, 0.0, 0.0};
    if (const int iCode = ck_GetEdgePointAt(kName, kSrc, pzEdge, dT, 30, adPoint); iCode != 0) return iCode;
    kfx_fprintf(pzFile, ",,<*%s>,<*%s>,<*%s>,,%lf,%lf,%lf,,Gap: %lf [mm]\n", acEdge, acFace0, acFace1, adPoint[0],
                adPoint[1], adPoint[2], dGap);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogUvCurveGap_cpp::kName, ck_WriteLogUvCurveGap_cpp::kSrc)
}
