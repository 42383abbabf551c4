// The check-log lines of the LoopSelfIntersectWithUv3d category.
#include "zuk_check/ck_WriteLogLoopSelfIntersectWithUv3d.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/ch_CheckOptionFlags.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoLoopSelfIntersectWithUv3d.h"
#include "zuk_check/ck_GetIdentification.h"
#include "zuk_element/ax_GetIdentification.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogLoopSelfIntersectWithUv3d_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogLoopSelfIntersectWithUv3d";

[[noreturn]] void st_Fail(const char* acStep, int iLine) { throw kfc::KxuRuntimeErrorWithMsg(acStep, kSrc, iLine); }

long st_Id(const void* pElement) {
  int iId = 0;
  if (ax_getidx(pElement, &iId) != 0) st_Fail("ax_getidx", __LINE__);
  return iId;
}
}  // namespace ck_WriteLogLoopSelfIntersectWithUv3d_cpp

int ck_WriteLogLoopSelfIntersectWithUv3d(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogLoopSelfIntersectWithUv3d_cpp;
  constexpr const char* kName = "ck_WriteLogLoopSelfIntersectWithUv3d";
  try {
    // A null file would be written to below.
    if (!(pzFile != 0)) throw kfc::KxuRuntimeError("pzFile != 0", kSrc, __LINE__);
    _AX_UVCRV* apzUvc[2] = {nullptr, nullptr};
    int nPair = -1;
    KutAutoPtr<double> zPair;
    double adPoint[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    if (ck_GetErrorInfoLoopSelfIntersectWithUv3d(pzAttr, apzUvc, &nPair, &zPair.Ref(), adPoint) != 0)
      st_Fail("ck_GetErrorInfoLoopSelfIntersectWithUv3d", __LINE__);
    const int iFlag = ch_GetFlagWriteIdentification();
    if (iFlag == 0 || iFlag == 1) {
      _AX_FACE* pzFace = nullptr;
      if (ax_GetUvcFace(apzUvc[0], &pzFace) != 0) st_Fail("ax_GetUvcFace", __LINE__);
      _AX_EDGE* apzEdge[2] = {nullptr, nullptr};
      for (int i = 0; i < 2; ++i)
        if (ax_GetUvcEdge(apzUvc[i], &apzEdge[i]) != 0) st_Fail("ax_GetUvcEdge", __LINE__);
      const long iFaceId = st_Id(pzFace);
      const long iEdge1 = st_Id(apzEdge[0]);
      const long iEdge2 = st_Id(apzEdge[1]);
      char acFace[kCkIdentificationSize] = {};
      char acEdge1[kCkIdentificationSize] = {};
      char acEdge2[kCkIdentificationSize] = {};
      if (iFlag == 1) {
        ck_GetIdentificationText(pzFace, acFace);
        ck_GetIdentificationText(apzEdge[0], acEdge1);
        ck_GetIdentificationText(apzEdge[1], acEdge2);
      }
      if (nPair <= 0 && iFlag == 0)
        ck_WriteLogLine(pzFile, 9402, 1, ",,%ld,%ld,%ld,many intersections\n", iFaceId, iEdge1, iEdge2);
      else if (nPair <= 0)
        kfx_fprintf(pzFile, ",,%ld,%ld,%ld,%s,%s,%s,many intersections\n", iFaceId, iEdge1, iEdge2, acFace, acEdge1,
                    acEdge2);
      else if (iFlag == 0)
        ck_WriteLogLine(pzFile, 9401, 1, ",,%ld,%ld,%ld,%ld,%lf,%lf\n", iFaceId, iEdge1, iEdge2,
                        static_cast<long>(nPair), zPair.Get()[0], zPair.Get()[1]);
      else
        kfx_fprintf(pzFile, ",,%ld,%ld,%ld,%s,%s,%s,%ld,%lf,%lf\n", iFaceId, iEdge1, iEdge2, acFace, acEdge1, acEdge2,
                    static_cast<long>(nPair), zPair.Get()[0], zPair.Get()[1]);
      return 0;
    }
    if (iFlag != 2) return 0;
    char acEdge1[kAxIdentificationSize] = {};
    char acEdge2[kAxIdentificationSize] = {};
    char acFace[kAxIdentificationSize] = {};
    if (ck_GetUvcEdgeIdentification(apzUvc[0], acEdge1) != 0) st_Fail("ck_GetUvcEdgeIdentification", __LINE__);
    if (ck_GetUvcEdgeIdentification(apzUvc[1], acEdge2) != 0) st_Fail("ck_GetUvcEdgeIdentification", __LINE__);
    if (ck_GetUvcFaceIdentification(apzUvc[0], acFace) != 0) st_Fail("ck_GetUvcFaceIdentification", __LINE__);
    if (nPair <= 0)
      kfx_fprintf(pzFile, ",,<*%s>,<*%s>,<*%s>,,x,x,x,,Found many intersections.\n", acFace, acEdge1, acEdge2);
    else
      kfx_fprintf(pzFile, ",,<*%s>,<*%s>,<*%s>,,%lf,%lf,%lf,,Found %ld intersection(s).\n", acFace, acEdge1, acEdge2,
                  adPoint[0], adPoint[1], adPoint[2], static_cast<long>(nPair));
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_WriteLogLoopSelfIntersectWithUv3d_cpp::kSrc)
}
