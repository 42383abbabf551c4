// The display colour id of an element of any kind, written to its holder.
#include "zuk_access/ax_setcol.h"

#include "zuk_access/ax_ColorHolder.h"
#include "zuk_access/ax_SetCurveDisplayData.h"
#include "zuk_access/ax_SetFaceData.h"
#include "zuk_access/ax_SetPointData.h"
#include "zuk_access/ax_SetSurfaceData.h"
#include "zuk_access/ax_SetVolumeData.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_setcol_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_setcol";
constexpr const char* kName = "ax_setcol";

// One step of the composite: 0, or its code once reported with its name.
int st_Step(int iStatus, const char* acCallee, int iLine) {
  if (iStatus != 0) ax_ReportError(kName, iStatus, acCallee, kSrc, iLine);
  return iStatus;
}
}  // namespace ax_setcol_cpp

int ax_setcol(void* pElement, int32_t iColorId) {
  using namespace ax_setcol_cpp;
  AxColorHolder zHolder;
  if (const int i = ax_FindColorHolder(pElement, kName, kSrc, &zHolder); i != 0) return i;
  switch (zHolder.eType) {
    case AX_VERTEX_TYPE:
      return st_Step(ax_SetPointDispAttr(static_cast<_AX_POINT*>(zHolder.pHolder), zHolder.iIndex, iColorId),
                     "ax_SetPointDispAttr", __LINE__);
    case AX_EDGE_TYPE:
      return st_Step(ax_SetCurveDispAttr(static_cast<_AX_CURVE*>(zHolder.pHolder), zHolder.iIndex, iColorId),
                     "ax_SetCurveDispAttr", __LINE__);
    case AX_TSUR_TYPE:
      return st_Step(ax_SetSurfDispAttr(static_cast<_AX_SURFACE*>(zHolder.pHolder), zHolder.iIndex, iColorId),
                     "ax_SetSurfDispAttr", __LINE__);
    case AX_FACE_TYPE:
      return st_Step(ax_SetFaceDispAttr(static_cast<_AX_FACE*>(zHolder.pHolder), zHolder.iIndex, iColorId),
                     "ax_SetFaceDispAttr", __LINE__);
    default:  // the finder hands out no other kind than a volume
      return st_Step(ax_SetVolDispAttr(static_cast<_AX_VOLUME*>(zHolder.pHolder), zHolder.iIndex, iColorId),
                     "ax_SetVolDispAttr", __LINE__);
  }
}
