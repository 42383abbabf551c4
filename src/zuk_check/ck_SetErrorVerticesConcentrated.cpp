// Recording VerticesConcentrated check errors: merging clusters of vertices.
#include "zuk_check/ck_SetErrorVerticesConcentrated.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetElementError.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_element/ax_delatr.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorVerticesConcentrated_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorVerticesConcentrated";
constexpr const char* kName = "ck_SetErrorVertocesConcentrated";

/// One vertex's cluster: its attribute (null when it has none) and members.
struct Cluster {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  std::vector<void*> vecVertex;
};

int st_ReadCluster(_AX_VERTEX* pzVertex, Cluster* pzCluster) {
  int bHas = 0;
  int nAttr = 0;
  KutAutoPtr<_AX_ATTRIBUTE*> zAttrs;
  if (const int iStatus = ck_GetElementError(pzVertex, kCkVerticesConcentrated, &bHas, &nAttr, &zAttrs.Ref());
      iStatus != 0) {
    ax_ReportError(kName, iStatus, "ck_GetElementError", kSrc, __LINE__);
    return 11;
  }
  if (nAttr > 1) {
    ax_ReportError(kName, 12, "Attribute is duplicated", kSrc, __LINE__);
    return 12;
  }
  if (nAttr == 0) {
    pzCluster->vecVertex.assign(1, pzVertex);
    return 0;
  }
  pzCluster->pzAttr = zAttrs.Get()[0];
  int nVertex = 0;
  KutAutoPtr<void*> zVertices;
  if (const int iStatus =
          ax_GetAttrRelatedElementType(pzCluster->pzAttr, AX_VERTEX_TYPE, &nVertex, &zVertices.Ref());
      iStatus != 0 || (nVertex > 0 && zVertices.Get() == nullptr)) {
    ax_ReportError(kName, iStatus, "ax_GetAttrRelatedElementType", kSrc, __LINE__);
    return 13;
  }
  pzCluster->vecVertex.assign(zVertices.Get(), zVertices.Get() + nVertex);
  return 0;
}
}  // namespace ck_SetErrorVerticesConcentrated_cpp

int ck_SetErrorVertocesConcentrated(_AX_VERTEX* pzFirst, _AX_VERTEX* pzSecond, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorVerticesConcentrated_cpp;
  try {
    void* const apPair[2] = {pzFirst, pzSecond};
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ax_GetElementCommonBody(2, apPair, &pzBody); iStatus > 0) {
      ax_ReportError(kName, iStatus, "ax_GetElementCommonBody", kSrc, __LINE__);
      return 1;
    }
    if (pzBody == nullptr) {
      ax_ReportError(kName, 2, "No Common Body", kSrc, __LINE__);
      return 2;
    }
    Cluster azCluster[2];
    for (int i = 0; i < 2; ++i)
      if (const int iStatus = st_ReadCluster(static_cast<_AX_VERTEX*>(apPair[i]), &azCluster[i]); iStatus != 0)
        return iStatus;
    if (azCluster[0].pzAttr != nullptr && azCluster[0].pzAttr == azCluster[1].pzAttr) {
      if (ppzAttr != nullptr) *ppzAttr = azCluster[0].pzAttr;
      return 0;
    }
    // The new cluster is complete before the former ones go, so that a failure
    // loses no recorded vertex.
    CkNewErrorAttribute zAttr;
    if (const int iStatus =
            ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkVerticesConcentrated, 3, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    for (const Cluster& z : azCluster)
      for (void* pVertex : z.vecVertex)
        if (const int iStatus = ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pVertex, 4); iStatus != 0)
          return iStatus;
    zAttr.Keep(ppzAttr);
    for (Cluster& z : azCluster) {
      if (z.pzAttr == nullptr) continue;
      if (const int iStatus = ax_delatr(&z.pzAttr); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_delatr", kSrc, __LINE__);
        return 14;
      }
    }
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorVerticesConcentrated_cpp::kName, ck_SetErrorVerticesConcentrated_cpp::kSrc)
}
