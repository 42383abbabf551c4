#include "zuk_access/ax_ColorHolder.h"

#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_ColorHolder_cpp {
// The display colour id's slot of each holder kind.
constexpr int32_t kPointColorIndex = 4;
constexpr int32_t kCurveColorIndex = 5;
constexpr int32_t kSurfaceColorIndex = 5;
constexpr int32_t kFaceColorIndex = 4;
constexpr int32_t kVolumeColorIndex = 4;
}  // namespace ax_ColorHolder_cpp

int ax_FindColorHolder(void* pElement, const char* acName, const char* acSrc, AxColorHolder* pzHolder) {
  using namespace ax_ColorHolder_cpp;
  const auto st_Step = [&](int iStatus, const char* acCallee, int iLine) {
    if (iStatus != 0) ax_ReportError(acName, iStatus, acCallee, acSrc, iLine);
    return iStatus;
  };
  uint8_t eType = AX_NO_ELEMENT_TYPE;
  if (const int i = st_Step(ax_GetElementType(pElement, &eType), "ax_GetElementType", __LINE__); i != 0) return i;
  pzHolder->eType = eType;
  switch (eType) {
    case AX_VERTEX_TYPE: {
      _AX_POINT* pzPoint = nullptr;
      if (const int i = st_Step(ax_GetVertexPoint(static_cast<_AX_VERTEX*>(pElement), &pzPoint), "ax_GetVertexPoint",
                                __LINE__);
          i != 0)
        return i;
      pzHolder->pHolder = pzPoint;
      pzHolder->iIndex = kPointColorIndex;
      return 0;
    }
    case AX_EDGE_TYPE: {
      _AX_CURVE* pzCurve = nullptr;
      if (const int i = st_Step(ax_GetEdgeCurve(static_cast<_AX_EDGE*>(pElement), &pzCurve), "ax_GetEdgeCurve",
                                __LINE__);
          i != 0)
        return i;
      pzHolder->pHolder = pzCurve;
      pzHolder->iIndex = kCurveColorIndex;
      return 0;
    }
    case AX_TSUR_TYPE: {
      _AX_SURFACE* pzSurface = nullptr;
      if (const int i = st_Step(ax_GetTSurSurface(static_cast<_AX_TSUR*>(pElement), &pzSurface), "ax_GetTSurSurface",
                                __LINE__);
          i != 0)
        return i;
      pzHolder->pHolder = pzSurface;
      pzHolder->iIndex = kSurfaceColorIndex;
      return 0;
    }
    case AX_FACE_TYPE:
      pzHolder->pHolder = pElement;
      pzHolder->iIndex = kFaceColorIndex;
      return 0;
    case AX_VOLUME_TYPE:
      pzHolder->pHolder = pElement;
      pzHolder->iIndex = kVolumeColorIndex;
      return 0;
    default:
      return st_Step(2, "Illegal elemenmt type", __LINE__);
  }
}
