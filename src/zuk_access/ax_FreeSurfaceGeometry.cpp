// Release of the NURBS record of a surface element.
#include "zuk_access/ax_FreeSurfaceGeometry.h"

#include <cstdint>

#include "kfc_model/KxmBrepSurface.h"
#include "kfc_model/KxmModelEvent.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"

namespace ax_FreeSurfaceGeometry_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_FreeSurfaceGeometry";
/// The model event that tells listeners (the undo recorder among them) that an
/// object's geometry is about to change.
constexpr int32_t kEventShapeChanged = 7;
}  // namespace ax_FreeSurfaceGeometry_cpp

int ax_FreeSurfaceGeometry(_AX_SURFACE* pzSurface) {
  using namespace ax_FreeSurfaceGeometry_cpp;
  try {
    if (pzSurface == nullptr) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, __LINE__);
    auto& zSurface = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepSurface>(pzSurface, kSrc, __LINE__);
    zSurface.NotifyChanged();
    zSurface.SendModelEvent(kfc::KxmModelEvent{kEventShapeChanged, &zSurface});
    zSurface.ModifySurface().Attach(nullptr);
    return 0;
  }
  KXU_CATCH_STATUS("ax_FreeSurfaceGeometry", kSrc)
}
