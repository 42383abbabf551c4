// The display colour id of an element of any kind, read from its holder.
#include "zuk_access/ax_getcol.h"

#include "zuk_access/ax_ColorHolder.h"
#include "zuk_access/ax_GetDisplayData.h"
#include "zuk_access/ax_GetPointData.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_getcol_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_getcol";
constexpr const char* kName = "ax_getcol";

// One step of the composite: 0, or its code once reported with its name.
int st_Step(int iStatus, const char* acCallee, int iLine) {
  if (iStatus != 0) ax_ReportError(kName, iStatus, acCallee, kSrc, iLine);
  return iStatus;
}
}  // namespace ax_getcol_cpp

int ax_getcol(void* pElement, int32_t* piColorId) {
  using namespace ax_getcol_cpp;
  AxColorHolder zHolder;
  if (const int i = ax_FindColorHolder(pElement, kName, kSrc, &zHolder); i != 0) return i;
  switch (zHolder.eType) {
    case AX_VERTEX_TYPE:
      return st_Step(ax_GetPointDispAttr(static_cast<_AX_POINT*>(zHolder.pHolder), zHolder.iIndex, piColorId),
                     "ax_GetPointDispAttr", __LINE__);
    case AX_EDGE_TYPE:
      return st_Step(ax_GetCurveDispAttr(static_cast<_AX_CURVE*>(zHolder.pHolder), zHolder.iIndex, piColorId),
                     "ax_GetCurveDispAttr", __LINE__);
    case AX_TSUR_TYPE:
      return st_Step(ax_GetSurfDispAttr(static_cast<_AX_SURFACE*>(zHolder.pHolder), zHolder.iIndex, piColorId),
                     "ax_GetSurfDispAttr", __LINE__);
    case AX_FACE_TYPE:
      return st_Step(ax_GetFaceDispAttr(static_cast<_AX_FACE*>(zHolder.pHolder), zHolder.iIndex, piColorId),
                     "ax_GetFaceDispAttr", __LINE__);
    default:  // the finder hands out no other kind than a volume
      return st_Step(ax_GetVolDispAttr(static_cast<_AX_VOLUME*>(zHolder.pHolder), zHolder.iIndex, piColorId),
                     "ax_GetVolDispAttr", __LINE__);
  }
}
