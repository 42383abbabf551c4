// Release of the curves of a UV geometry element.
#include "zuk_access/ax_FreeUVGeomGeometry.h"

#include <cstdint>

#include "kfc_model/KxmBrepUVGeom.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"

namespace ax_FreeUVGeomGeometry_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_FreeUVGeomGeometry";
constexpr int32_t kUvCurve = 0;
constexpr int32_t k3DCurve = 1;
}  // namespace ax_FreeUVGeomGeometry_cpp

int ax_FreeUVGeomGeometry(_AX_UVGEOM* pzUvg) {
  using namespace ax_FreeUVGeomGeometry_cpp;
  try {
    if (pzUvg == nullptr) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, __LINE__);
    auto& zUvg = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepUVGeom>(pzUvg, kSrc, __LINE__);
    // ModifyCurve announces each change before the record goes.
    zUvg.ModifyCurve(kUvCurve).Attach(nullptr);
    zUvg.ModifyCurve(k3DCurve).Attach(nullptr);
    return 0;
  }
  KXU_CATCH_STATUS("ax_FreeUVGeomGeometry", kSrc)
}
