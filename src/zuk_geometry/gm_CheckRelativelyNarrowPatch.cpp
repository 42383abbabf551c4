// Relatively narrow patches of a NURBS surface in both directions.
#include "zuk_geometry/gm_CheckRelativelyNarrowPatch.h"

#include <algorithm>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "kfc_utility/KxuException.h"
#include "zuk_geometry/ax_CheckSurfaceCrease.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace gm_CheckRelativelyNarrowPatch_cpp {
constexpr const char* kSrc = "src/zuk_geometry/gm_CheckRelativelyNarrowPatch";

/// A zeroed index block from ax_calloc, freed unless released.
struct IndexBlock {
  int32_t* plData = nullptr;
  IndexBlock() = default;
  IndexBlock(const IndexBlock&) = delete;
  IndexBlock& operator=(const IndexBlock&) = delete;
  ~IndexBlock() { ax_free(&plData); }
};
}  // namespace gm_CheckRelativelyNarrowPatch_cpp

int gm_CheckRelativelyNarrowPatch2(const double* pdTol, double dRatio, NF_SURFACE* pzSurf,
                                   int32_t bC0Only, int32_t* plUCount, int32_t** pplUPatch,
                                   int32_t* plVCount, int32_t** pplVPatch) {
  using namespace gm_CheckRelativelyNarrowPatch_cpp;
  constexpr const char* kName = "gm_CheckRelativelyNarrowPatch2";
  try {
    if (plUCount == nullptr || pplUPatch == nullptr || plVCount == nullptr ||
        pplVPatch == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    int32_t anCpt[2] = {0, 0};
    for (int32_t d = 0; d < 2; ++d) {
      const int iStatus = ac_GetNbfNumCpt(pzSurf, d, &anCpt[d]);
      if (iStatus != 0) {
        ax_ReportCalleeError(kName, 11 + d, "ac_GetNbfNumCpt", kSrc, __LINE__);
        return 11 + d;
      }
    }
    IndexBlock azBlock[2];
    for (int32_t d = 0; d < 2; ++d) {
      const int iStatus = ax_calloc(static_cast<std::size_t>(std::max(anCpt[d], int32_t{1})),
                                    sizeof(int32_t), &azBlock[d].plData);
      if (iStatus != 0) {
        ax_ReportCalleeError(kName, 13 + d, "ax_calloc", kSrc, __LINE__);
        return 13 + d;
      }
    }
    int32_t anCount[2] = {0, 0};
    for (int32_t d = 0; d < 2; ++d) {
      const auto Scan = d == 0 ? gm_CheckRelativelyNarrowPatch2U : gm_CheckRelativelyNarrowPatch2V;
      const int iStatus =
          Scan(pdTol, dRatio, pzSurf, 0, bC0Only, &anCount[d], nullptr, azBlock[d].plData);
      if (iStatus != 0) {
        ax_ReportCalleeError(kName, 21,
                             d == 0 ? "gm_CheckRelativelyNarrowPatch2U"
                                    : "gm_CheckRelativelyNarrowPatch2V",
                             kSrc, __LINE__);
        return 21;
      }
      if (anCount[d] == 0) ax_free(&azBlock[d].plData);
    }
    *plUCount = anCount[0];
    *plVCount = anCount[1];
    *pplUPatch = azBlock[0].plData;
    *pplVPatch = azBlock[1].plData;
    azBlock[0].plData = nullptr;
    azBlock[1].plData = nullptr;
    return 0;
  }
  KXU_CATCH_STATUS(kName, gm_CheckRelativelyNarrowPatch_cpp::kSrc)
}

int gm_CheckRelativelyNarrowPatch(const double* pdTol, double dRatio, NF_SURFACE* pzSurf,
                                  int32_t* plUCount, int32_t** pplUPatch, int32_t* plVCount,
                                  int32_t** pplVPatch) {
  return gm_CheckRelativelyNarrowPatch2(pdTol, dRatio, pzSurf, 1, plUCount, pplUPatch, plVCount,
                                        pplVPatch);
}

int gm_CheckRelativelyNarrowPatchU(const double* pdTol, double dRatio, NF_SURFACE* pzSurf,
                                   int32_t bC0Only, int32_t* plCount, double* pdParam,
                                   int32_t* plPatch) {
  return gm_CheckRelativelyNarrowPatch2U(pdTol, dRatio, pzSurf, 1, bC0Only, plCount, pdParam,
                                         plPatch);
}

int gm_CheckRelativelyNarrowPatchV(const double* pdTol, double dRatio, NF_SURFACE* pzSurf,
                                   int32_t bInsertCheck, int32_t* plCount, double* pdParam,
                                   int32_t* plPatch) {
  return gm_CheckRelativelyNarrowPatch2V(pdTol, dRatio, pzSurf, bInsertCheck, 1, plCount, pdParam,
                                         plPatch);
}
