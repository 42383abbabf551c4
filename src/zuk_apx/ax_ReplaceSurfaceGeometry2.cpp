// Short forms of the surface geometry replacement used by the approximation passes.
#include "zuk_apx/ax_ReplaceSurfaceGeometry2.h"

#include "zuk_element/ax_ReplaceSurfaceGeometry4.h"

namespace ax_ReplaceSurfaceGeometry2_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/zuk_apx/ax_ReplaceSurfaceGeometry2";
}  // namespace ax_ReplaceSurfaceGeometry2_cpp

int ax_ReplaceSurfaceGeometry2(_AX_SURFACE* pzSurface, const NF_SURFACE* pzNew, int32_t iReplaceMode) {
  return ax_ReplaceSurfaceGeometry4(pzSurface, pzNew, iReplaceMode, 0, 0, 0);
}

int ax_ReplaceSurfaceGeometry3(_AX_SURFACE* pzSurface, const NF_SURFACE* pzNew, int32_t iReplaceMode,
                               int32_t bKeepG1) {
  return ax_ReplaceSurfaceGeometry4(pzSurface, pzNew, iReplaceMode, bKeepG1, 0, 0);
}
