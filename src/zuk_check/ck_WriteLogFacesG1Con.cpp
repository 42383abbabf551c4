// The check-log lines of the FacesG1Con category.
#include "zuk_check/ck_WriteLogFacesG1Con.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_EdgeFacePairIds.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoFacesG1Con.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogFacesG1Con_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogFacesG1Con";
constexpr const char* kName = "ck_WriteLogFacesG1Con";
}  // namespace ck_WriteLogFacesG1Con_cpp

int ck_WriteLogFacesG1Con(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogFacesG1Con_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    double dAngle = 0.0;
    double dParam = 0.0;
    double adNormal[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    if (const int iStatus = ck_GetErrorInfoFacesG1Con(pzAttr, &pzEdge, &dAngle, &dParam, adNormal); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoFacesG1Con", kSrc, __LINE__);
      return 11;
    }
    long lEdgeId = 0;
    long alFaceId[2] = {0, 0};
    if (const int iStatus = ck_GetEdgeFacePairIds(kName, kSrc, pzEdge, &lEdgeId, alFaceId); iStatus != 0)
      return iStatus;
    ck_WriteLogLine(pzFile, 5301, 0, "    Edge ID[%ld] Face ID[%ld]-[%ld]  Angle = (%lf)[DEG]\n", lEdgeId, alFaceId[0],
                    alFaceId[1], dAngle);
    ck_WriteLogLine(pzFile, 5302, 0, "    Curve Parameter = (%lf)\n", dParam);
    for (int i = 0; i < 2; ++i)
      ck_WriteLogLine(pzFile, 5303, i, "    Normal Vector = (%lf,%lf,%lf)\n", adNormal[3 * i], adNormal[3 * i + 1],
                      adNormal[3 * i + 2]);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogFacesG1Con_cpp::kName, ck_WriteLogFacesG1Con_cpp::kSrc)
}
