// The check-log lines of the EdgePassPole category.
#include "zuk_check/ck_WriteLogEdgePassPole.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoEdgePassPole.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogEdgePassPole_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogEdgePassPole";
constexpr const char* kHead = ",,%ld,%ld,%ld";
constexpr const char* kParam = ",%lf";
constexpr const char* kTag[4] = {",U=0\n", ",U=1\n", ",V=0\n", ",V=1\n"};
}  // namespace ck_WriteLogEdgePassPole_cpp

int ck_WriteLogEdgePassPole(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogEdgePassPole_cpp;
  constexpr const char* kName = "ck_WriteLogEdgePassPole";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_UVCRV* pzUvc = nullptr;
    int nPass = 0;
    KutAutoPtr<double> zParam;
    KutAutoPtr<int> zPole;
    if (const int iStatus = ck_GetErrorInfoEdgePassPole(pzAttr, &pzUvc, &nPass, &zParam.Ref(), &zPole.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoEdgePassPole", kSrc, __LINE__);
      return 11;
    }
    _AX_EDGE* pzEdge = nullptr;
    if (const int iStatus = ax_GetUvcEdge(pzUvc, &pzEdge); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetUvcEdge", kSrc, __LINE__);
      return 12;
    }
    long iEdgeId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzEdge, 13, &iEdgeId); iStatus != 0) return iStatus;
    _AX_LOOP* pzLoop = nullptr;
    if (const int iStatus = ax_GetUvcLoop(pzUvc, &pzLoop); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetUvcLoop", kSrc, __LINE__);
      return 14;
    }
    _AX_FACE* pzFace = nullptr;
    if (const int iStatus = ax_GetLoopFace(pzLoop, &pzFace); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetLoopFace", kSrc, __LINE__);
      return 15;
    }
    long iFaceId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzFace, 16, &iFaceId); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 1801, 0, kHead, iEdgeId, iFaceId, static_cast<long>(nPass));
    for (int i = 0; i < nPass; ++i) {
      ck_WriteLogLine(pzFile, 1802, 0, kParam, zParam.Get()[i]);
      const int iPole = zPole.Get()[i];
      if (iPole < 1 || iPole > 4) {
        ax_ReportError(kName, 21, "Invalid pole ID", kSrc, __LINE__);
        return 21;
      }
      ck_WriteLogLine(pzFile, 1802 + iPole, 1, kTag[iPole - 1]);
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
