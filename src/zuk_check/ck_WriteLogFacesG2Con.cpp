// The check-log lines of the FacesG2Con category.
#include "zuk_check/ck_WriteLogFacesG2Con.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_EdgeFacePairIds.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoFacesG2Con.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogFacesG2Con_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogFacesG2Con";
constexpr const char* kName = "ck_WriteLogFacesG2Con";
}  // namespace ck_WriteLogFacesG2Con_cpp

int ck_WriteLogFacesG2Con(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogFacesG2Con_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    double dGap = 0.0;
    double dParam = 0.0;
    if (const int iStatus = ck_GetErrorInfoFacesG2Con(pzAttr, &pzEdge, &dGap, &dParam); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoFacesG2Con", kSrc, __LINE__);
      return 11;
    }
    long lEdgeId = 0;
    long alFaceId[2] = {0, 0};
    if (const int iStatus = ck_GetEdgeFacePairIds(kName, kSrc, pzEdge, &lEdgeId, alFaceId); iStatus != 0)
      return iStatus;
    ck_WriteLogLine(pzFile, 5401, 0, "    Edge ID[%ld] Face ID[%ld]-[%ld]  G2 Gap = (%lf)\n", lEdgeId, alFaceId[0],
                    alFaceId[1], dGap);
    ck_WriteLogLine(pzFile, 5402, 1, "    Curve Parameter = (%lf)\n", dParam);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogFacesG2Con_cpp::kName, ck_WriteLogFacesG2Con_cpp::kSrc)
}
