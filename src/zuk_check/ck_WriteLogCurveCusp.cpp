// The check-log lines of the CurveCusp category.
#include "zuk_check/ck_WriteLogCurveCusp.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_check/ck_CategoryLogSteps.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoCurveCusp.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogCurveCusp_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogCurveCusp";
constexpr const char* kName = "ck_WriteLogCurveCusp";
}  // namespace ck_WriteLogCurveCusp_cpp

int ck_WriteLogCurveCusp(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogCurveCusp_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    int nCusp = 0;
    KutAutoPtr<double> zParam;
    KutAutoPtr<double> zAngle;
    if (const int iStatus = ck_GetErrorInfoCurveCusp(pzAttr, &pzEdge, &nCusp, &zParam.Ref(), &zAngle.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoCurveCusp", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzEdge, 12, &iId); iCode != 0) return iCode;
    int iMode = 0;
    if (const int iCode = ck_GetWriteIdentificationMode(kName, kSrc, 29, &iMode); iCode != 0) return iCode;
    char acEdge[kCkIdentificationSize];
    if (iMode == 2) {
      ck_GetIdentificationText(pzEdge, acEdge);
      // A record read from a file may hold no cusp: there is no point to show.
      if (nCusp <= 0) {
        kfx_fprintf(pzFile, ",,<*%s>,<->,<->,,x,x,x,,%ld cusp(s) on edge\n", acEdge, static_cast<long>(nCusp));
        return 0;
      }
      double adPoint[3] = {0.0, 0.0, 0.0};
      if (const int iCode = ck_GetEdgePointAt(kName, kSrc, pzEdge, zParam.Get()[0], 20, adPoint); iCode != 0)
        return iCode;
      kfx_fprintf(pzFile, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,%ld cusp(s) on edge ( %lf deg, ... )\n", acEdge, adPoint[0],
                  adPoint[1], adPoint[2], static_cast<long>(nCusp), zAngle.Get()[0]);
      return 0;
    }
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 1501, 0, ",,%ld,%ld", iId, static_cast<long>(nCusp));
    } else {
      ck_GetIdentificationText(pzEdge, acEdge);
      kfx_fprintf(pzFile, ",,%ld,%s,%ld", iId, acEdge, static_cast<long>(nCusp));
    }
    char acFormat[kAxMessageFormatSize] = {};
    ck_GetLogFormat(1502, 0, ",%lf,%lf", acFormat);
    for (int i = 0; i < nCusp; ++i) kfx_fprintf(pzFile, acFormat, zParam.Get()[i], zAngle.Get()[i]);
    kfx_fprintf(pzFile, "\n");
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogCurveCusp_cpp::kName, ck_WriteLogCurveCusp_cpp::kSrc)
}
