// The ids of an edge and of the two faces around it now.
#include "zuk_check/ck_EdgeFacePairIds.h"

#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

int ck_GetEdgeFacePairIds(const char* acName, const char* acSrc, _AX_EDGE* pzEdge, long* plEdgeId, long* alFaceId) {
  if (const int iStatus = ck_GetLogElementId(acName, acSrc, pzEdge, 12, plEdgeId); iStatus != 0) return iStatus;
  int nFace = 0;
  KutAutoPtr<_AX_FACE*> zFaces;
  if (const int iStatus = ax_GetEdgeAllFace(pzEdge, &nFace, &zFaces.Ref()); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetEdgeAllFace", acSrc, __LINE__);
    return 13;
  }
  if (nFace != 2 || zFaces.Get() == nullptr) {
    ax_ReportError(acName, 14, "more than 2 faces are related", acSrc, __LINE__);
    return 14;
  }
  for (int i = 0; i < 2; ++i)
    if (const int iStatus = ck_GetLogElementId(acName, acSrc, zFaces.Get()[i], 15, &alFaceId[i]); iStatus != 0)
      return iStatus;
  return 0;
}
