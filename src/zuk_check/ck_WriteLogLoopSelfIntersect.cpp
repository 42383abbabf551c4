// The check-log lines of the LoopSelfIntersect category.
#include "zuk_check/ck_WriteLogLoopSelfIntersect.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/ck_CategoryLogSteps.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoLoopSelfIntersect.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogLoopSelfIntersect_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogLoopSelfIntersect";
constexpr const char* kName = "ck_WriteLogLoopSelfIntersect";
}  // namespace ck_WriteLogLoopSelfIntersect_cpp

int ck_WriteLogLoopSelfIntersect(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogLoopSelfIntersect_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_UVCRV* apzUvc[2] = {nullptr, nullptr};
    int nPair = -1;
    KutAutoPtr<double> zPair;
    if (const int iStatus = ck_GetErrorInfoLoopSelfIntersect(pzAttr, apzUvc, &nPair, &zPair.Ref()); iStatus != 0) {
      ax_ReportCalleeError(kName, iStatus, "ck_GetErrorInfoLoopSelfIntersect", kSrc, __LINE__);
      // A count whose pairs could not be read would print values never stored.
      if (nPair > 0 && zPair.Get() == nullptr) return 11;
    }
    _AX_LOOP* pzLoop = nullptr;
    if (const int iStatus = ax_GetUvcLoop(apzUvc[0], &pzLoop); iStatus != 0 || pzLoop == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetUvcLoop", kSrc, __LINE__);
      return 12;
    }
    _AX_FACE* pzFace = nullptr;
    if (const int iStatus = ax_GetLoopFace(pzLoop, &pzFace); iStatus != 0 || pzFace == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetLoopFace", kSrc, __LINE__);
      return 13;
    }
    long iFaceId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzFace, 14, &iFaceId); iCode != 0) return iCode;
    _AX_EDGE* apzEdge[2] = {nullptr, nullptr};
    long aiEdgeId[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
      if (const int iStatus = ax_GetUvcEdge(apzUvc[i], &apzEdge[i]); iStatus != 0 || apzEdge[i] == nullptr) {
        ax_ReportError(kName, iStatus, "ax_GetUvcEdge", kSrc, __LINE__);
        return 15;
      }
      if (const int iCode = ck_GetLogElementId(kName, kSrc, apzEdge[i], 16, &aiEdgeId[i]); iCode != 0) return iCode;
    }
    int iMode = 0;
    if (const int iCode = ck_GetWriteIdentificationMode(kName, kSrc, 29, &iMode); iCode != 0) return iCode;
    char acFace[kCkIdentificationSize];
    char acEdge1[kCkIdentificationSize];
    char acEdge2[kCkIdentificationSize];
    if (iMode != 0) {
      ck_GetIdentificationText(pzFace, acFace);
      ck_GetIdentificationText(apzEdge[0], acEdge1);
      ck_GetIdentificationText(apzEdge[1], acEdge2);
    }
    if (iMode == 2) {
      if (nPair <= 0) {
        kfx_fprintf(pzFile, ",,<*%s>,<*%s>,<*%s>,,x,x,x,,Found many intersections\n", acFace, acEdge1, acEdge2);
        return 0;
      }
      double adPoint[3] = {0.0, 0.0, 0.0};
      if (const int iCode = ck_GetEdgePointAt(kName, kSrc, apzEdge[0], zPair.Get()[0], 20, adPoint); iCode != 0)
        return iCode;
      kfx_fprintf(pzFile, ",,<*%s>,<*%s>,<*%s>,,%lf,%lf,%lf,,Found %ld intersection(s)\n", acFace, acEdge1, acEdge2,
                  adPoint[0], adPoint[1], adPoint[2], static_cast<long>(nPair));
      return 0;
    }
    if (iMode == 0)
      ck_WriteLogLine(pzFile, 1201, 0, ",,%ld,%ld,%ld,%ld", iFaceId, aiEdgeId[0], aiEdgeId[1],
                      static_cast<long>(nPair));
    else if (nPair >= 0)
      kfx_fprintf(pzFile, ",,%ld,%ld,%ld,%s,%s,%s,%ld", iFaceId, aiEdgeId[0], aiEdgeId[1], acFace, acEdge1, acEdge2,
                  static_cast<long>(nPair));
    else
      kfx_fprintf(pzFile, ",,%ld,%ld,%ld,%s,%s,%s,many intersections", iFaceId, aiEdgeId[0], aiEdgeId[1], acFace,
                  acEdge1, acEdge2);
    if (nPair > 0) {
      char acFormat[kAxMessageFormatSize] = {};
      ck_GetLogFormat(1202, 0, ",%lf,%lf", acFormat);
      for (int i = 0; i < nPair; ++i) kfx_fprintf(pzFile, acFormat, zPair.Get()[2 * i], zPair.Get()[2 * i + 1]);
    }
    kfx_fprintf(pzFile, "\n");
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogLoopSelfIntersect_cpp::kName, ck_WriteLogLoopSelfIntersect_cpp::kSrc)
}
