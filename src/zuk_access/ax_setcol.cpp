// The display colour id of an element of any kind, written to its holder.
#include "zuk_access/ax_setcol.h"

#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_access/ax_SetCurveDisplayData.h"
#include "zuk_access/ax_SetFaceData.h"
#include "zuk_access/ax_SetPointData.h"
#include "zuk_access/ax_SetSurfaceData.h"
#include "zuk_access/ax_SetVolumeData.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_setcol_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_setcol";
constexpr const char* kName = "ax_setcol";
// The display colour id's slot of each holder kind.
constexpr int32_t kPointColorIndex = 4;
constexpr int32_t kCurveColorIndex = 5;
constexpr int32_t kSurfaceColorIndex = 5;
constexpr int32_t kFaceColorIndex = 4;
constexpr int32_t kVolumeColorIndex = 4;

// One step of the composite: 0, or its code once reported with its name.
int st_Step(int iStatus, const char* acCallee, int iLine) {
  if (iStatus != 0) ax_ReportError(kName, iStatus, acCallee, kSrc, iLine);
  return iStatus;
}
}  // namespace ax_setcol_cpp

int ax_setcol(void* pElement, int32_t iColorId) {
  using namespace ax_setcol_cpp;
  uint8_t eType = AX_NO_ELEMENT_TYPE;
  if (const int i = st_Step(ax_GetElementType(pElement, &eType), "ax_GetElementType", __LINE__); i != 0) return i;
  switch (eType) {
    case AX_VERTEX_TYPE: {
      _AX_POINT* pzPoint = nullptr;
      if (const int i = st_Step(ax_GetVertexPoint(static_cast<_AX_VERTEX*>(pElement), &pzPoint), "ax_GetVertexPoint",
                                __LINE__);
          i != 0)
        return i;
      return st_Step(ax_SetPointDispAttr(pzPoint, kPointColorIndex, iColorId), "ax_SetPointDispAttr", __LINE__);
    }
    case AX_EDGE_TYPE: {
      _AX_CURVE* pzCurve = nullptr;
      if (const int i = st_Step(ax_GetEdgeCurve(static_cast<_AX_EDGE*>(pElement), &pzCurve), "ax_GetEdgeCurve",
                                __LINE__);
          i != 0)
        return i;
      return st_Step(ax_SetCurveDispAttr(pzCurve, kCurveColorIndex, iColorId), "ax_SetCurveDispAttr", __LINE__);
    }
    case AX_TSUR_TYPE: {
      _AX_SURFACE* pzSurface = nullptr;
      if (const int i = st_Step(ax_GetTSurSurface(static_cast<_AX_TSUR*>(pElement), &pzSurface), "ax_GetTSurSurface",
                                __LINE__);
          i != 0)
        return i;
      return st_Step(ax_SetSurfDispAttr(pzSurface, kSurfaceColorIndex, iColorId), "ax_SetSurfDispAttr", __LINE__);
    }
    case AX_FACE_TYPE:
      return st_Step(ax_SetFaceDispAttr(static_cast<_AX_FACE*>(pElement), kFaceColorIndex, iColorId),
                     "ax_SetFaceDispAttr", __LINE__);
    case AX_VOLUME_TYPE:
      return st_Step(ax_SetVolDispAttr(static_cast<_AX_VOLUME*>(pElement), kVolumeColorIndex, iColorId),
                     "ax_SetVolDispAttr", __LINE__);
    default:
      return st_Step(2, "Illegal elemenmt type", __LINE__);
  }
}
