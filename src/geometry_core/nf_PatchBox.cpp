#include "geometry_core/nf_PatchBox.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_CachedData.h"

namespace nf_PatchBox_cpp {

/// Start of a box walk (model length): beyond any real coordinate.
constexpr double kFar = 1e16;

/// The box of patch (i, j) into lo, hi; false for a weight below zero.
bool PatchBox(const NF_SURFACE& s, int32_t i, int32_t j, double zero, double lo[3], double hi[3]) {
  for (int c = 0; c < 3; ++c) {
    lo[c] = kFar;
    hi[c] = -kFar;
  }
  for (int32_t iv = j; iv < j + s.vord; ++iv) {
    for (int32_t iu = i; iu < i + s.uord; ++iu) {
      const double* p =
          s.cpnt + (static_cast<std::size_t>(iv) * static_cast<std::size_t>(s.ucpnt) + iu) * 4;
      if (zero > std::fabs(p[3])) return false;
      for (int c = 0; c < 3; ++c) {
        lo[c] = std::min(lo[c], p[c] / p[3]);
        hi[c] = std::max(hi[c], p[c] / p[3]);
      }
    }
  }
  return true;
}

}  // namespace nf_PatchBox_cpp

int nfSetMMB(const double tols[2], NF_SURFACE* surface) {
  using namespace nf_PatchBox_cpp;
  constexpr const char* kName = "nfSetMMB";
  if (surface == nullptr || tols == nullptr) return erPushCode(kName, 3, "illegal input (srfp = NULL)");
  int32_t attached = -1;
  if (nfAtcMMB(surface, &attached) != 0) return erPushCode(kName, 5, "err in nwAtcMMB()");
  if (attached == 0) return erPushCode(kName, 6, "minmaxbox already exist");
  NF_MMBOX* box = surface->mmbox;
  for (int32_t i = 0; i < box->useg; ++i) {
    for (int32_t j = 0; j < box->vseg; ++j) {
      const std::size_t at = static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * box->useg;
      if (!PatchBox(*surface, i, j, tols[1], box->min + at * 3, box->max + at * 3)) {
        nfFreMMB(&surface->mmbox);
        return erPushCode(kName, 10, "illegal weight ( =< 0 )");
      }
    }
  }
  return 0;
}

int nfPrepareNbfMmb(const double tols[2], NF_SURFACE* surface) {
  using namespace nf_PatchBox_cpp;
  constexpr const char* kName = "nfPrepareNbfMmb";
  if (surface == nullptr) return erPushCode(kName, 1, "pzNbf == NULL");
  if (surface->mmbox != nullptr) return 0;
  if (nfSetMMB(tols, surface) != 0) return erPushCode(kName, 11, "err in nfSfSetMMB()");
  return 0;
}
