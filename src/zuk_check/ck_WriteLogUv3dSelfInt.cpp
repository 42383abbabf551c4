// The check-log line of the Uv3dSelfInt category.
#include "zuk_check/ck_WriteLogUv3dSelfInt.h"

#include "geometry_core/nw_CurveEval.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/ch_CheckOptionFlags.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoUv3dSelfInt.h"
#include "zuk_check/ck_GetIdentification.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_support/KutAutoPtr.h"

namespace ck_WriteLogUv3dSelfInt_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogUv3dSelfInt";
constexpr const char* kName = "ck_WriteLogUv3dSelfInt";
// Geometry status of a precise parameter-space curve.
constexpr int32_t kUvPrecise = 1;

// The image point of the curve at dParam, on its 3D curve.
void st_ImagePoint(_AX_UVCRV* pzUvc, double dParam, double* adPoint) {
  double adTol[3] = {0.0, 0.0, 0.0};
  if (ax_GetTol(adTol) != 0) throw kfc::KxuRuntimeError("ax_GetTol", kSrc, __LINE__);
  int32_t eStatus = 0;
  NW_CURVE* pzUvc2d = nullptr;
  NW_CURVE* pzUvc3d = nullptr;
  if (ax_GetUvcUVGeomDataPtr(pzUvc, &eStatus, &pzUvc2d, &pzUvc3d) != 0)
    throw kfc::KxuRuntimeError("ax_GetUvcUVGeomDataPtr", kSrc, __LINE__);
  if (!(eStatus == kUvPrecise && pzUvc2d != nullptr && pzUvc3d != nullptr))
    throw kfc::KxuRuntimeError("eStatus == AX_UV_PRECISE && pzUvc2d != 0 && pzUvc3d != 0", kSrc, __LINE__);
  if (nwGtPtVc(adTol, 0, dParam, pzUvc3d, adPoint, nullptr, nullptr) != 0)
    throw kfc::KxuRuntimeError("ax_gtptvc", kSrc, __LINE__);
}
}  // namespace ck_WriteLogUv3dSelfInt_cpp

int ck_WriteLogUv3dSelfInt(_AX_ATTRIBUTE* pzError, std::FILE* pFileLog) {
  using namespace ck_WriteLogUv3dSelfInt_cpp;
  try {
    if (pzError == nullptr) throw kfc::KxuRuntimeError("pzError != 0", kSrc, __LINE__);
    if (pFileLog == nullptr) throw kfc::KxuRuntimeError("pFileLog != 0", kSrc, __LINE__);
    _AX_UVCRV* pzUvc = nullptr;
    int nPair = 0;
    KutAutoPtr<double> zPairs;
    if (ck_GetErrorInfoUv3dSelfInt(pzError, &pzUvc, &nPair, &zPairs.Ref()) != 0)
      throw kfc::KxuRuntimeError("ck_GetErrorInfoUv3dSelfInt", kSrc, __LINE__);
    // Without a pair there is no first pair to quote.
    if (nPair <= 0) return 0;
    const double* const adFirst = zPairs.Get();
    const int iMode = ch_GetFlagWriteIdentification();
    if (iMode == 2) {
      char acEdge[256] = {};
      char acFace[256] = {};
      if (ck_GetUvcEdgeIdentification(pzUvc, acEdge) != 0)
        throw kfc::KxuRuntimeError("ck_GetUvcEdgeIdentification", kSrc, __LINE__);
      if (ck_GetUvcFaceIdentification(pzUvc, acFace) != 0)
        throw kfc::KxuRuntimeError("ck_GetUvcFaceIdentification", kSrc, __LINE__);
      double adPoint[3] = {0.0, 0.0, 0.0};
      st_ImagePoint(pzUvc, adFirst[0], adPoint);
      kfx_fprintf(pFileLog, ",,<*%s>,<*%s>,<->,,%lf,%lf,%lf,,Found %ld intersection(s).\n", acEdge, acFace, adPoint[0],
                  adPoint[1], adPoint[2], static_cast<long>(nPair));
      return 0;
    }
    _AX_EDGE* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) throw kfc::KxuRuntimeError("ax_GetUvcEdge", kSrc, __LINE__);
    long lEdgeId = 0;
    if (ck_GetLogElementId(kName, kSrc, pzEdge, 1, &lEdgeId) != 0)
      throw kfc::KxuRuntimeError("ax_getidx", kSrc, __LINE__);
    _AX_FACE* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0) throw kfc::KxuRuntimeError("ax_GetUvcFace", kSrc, __LINE__);
    long lFaceId = 0;
    if (ck_GetLogElementId(kName, kSrc, pzFace, 1, &lFaceId) != 0)
      throw kfc::KxuRuntimeError("ax_getidx", kSrc, __LINE__);
    if (iMode == 0) {
      ck_WriteLogLine(pFileLog, 10401, 1, ",,%ld,%ld,%ld,%lf,%lf\n", lEdgeId, lFaceId, static_cast<long>(nPair),
                      adFirst[0], adFirst[1]);
    } else if (iMode == 1) {
      char acEdge[kCkIdentificationSize] = {};
      char acFace[kCkIdentificationSize] = {};
      ck_GetIdentificationText(pzEdge, acEdge);
      ck_GetIdentificationText(pzFace, acFace);
      kfx_fprintf(pFileLog, ",,%ld,%ld,%s,%s,%ld,%lf,%lf\n", lEdgeId, lFaceId, acEdge, acFace, static_cast<long>(nPair),
                  adFirst[0], adFirst[1]);
    }
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogUv3dSelfInt_cpp::kName, ck_WriteLogUv3dSelfInt_cpp::kSrc)
}
