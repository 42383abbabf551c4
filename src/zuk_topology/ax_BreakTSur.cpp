// Breaking a trimmed surface at parameters: each face on it is broken and the
// trimmed surfaces of the pieces are listed; one without faces is cut directly.
#include "zuk_topology/ax_BreakTSur.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_topology/ax_BreakFace.h"
#include "zuk_topology/ax_BreakIsolateTSur.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_uv/ax_AdjustLoopDirection.h"

namespace ax_BreakTSur_cpp {
constexpr const char* kSrc = "src/zuk_topology/ax_BreakTSur";
constexpr int kTSurFaceList = 2;

/// The faces on the trimmed surface (ax_calloc, the caller frees).
int st_GetTSurAllFace(_AX_TSUR* pzTSur, int* pnFace, void*** papFace) {
  return ax_GetAllElement(pzTSur, kTSurFaceList, pnFace, papFace);
}
}  // namespace ax_BreakTSur_cpp

int ax_BreakTSur3(_AX_TSUR* pzTSur, int32_t nu, double* adU, int32_t nv, double* adV, int32_t iBreakOption,
                  int32_t* pnTSur, _AX_TSUR*** papzTSur) {
  using namespace ax_BreakTSur_cpp;
  constexpr const char* kName = "ax_BreakTSur3";
  try {
    KutAutoPtr<void*> apFace;
    int nFace = 0;
    if (st_GetTSurAllFace(pzTSur, &nFace, &apFace.Ref()) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetTSurAllFace", kSrc, __LINE__);
    std::vector<_AX_TSUR*> vecTSur;
    for (int k = 0; k < nFace; ++k) {
      auto* const pzFace = static_cast<_AX_FACE*>(apFace[k]);
      if (ax_AdjustLoopDirection(pzFace, 0, nullptr) != 0)
        ax_ReportCalleeError(kName, 1, "ax_AdjustLoopDirection", kSrc, __LINE__);
      int32_t nPiece = 0;
      KutAutoPtr<_AX_FACE*> apzPiece;
      if (ax_BreakFace4(pzFace, 1, nu, adU, nv, adV, 1, iBreakOption, &nPiece, &apzPiece.Ref()) != 0) {
        ax_ReportError(kName, 11, "ax_BreakFace4", kSrc, __LINE__);
        return 11;
      }
      for (int32_t j = 0; j < nPiece; ++j) {
        _AX_TSUR* pzPieceTSur = nullptr;
        if (ax_GetFaceTSur(apzPiece[j], &pzPieceTSur) != 0)
          throw kfc::KxuRuntimeErrorWithMsg("ax_GetFaceTSur", kSrc, __LINE__);
        vecTSur.push_back(pzPieceTSur);
      }
    }
    if (pnTSur != nullptr) *pnTSur = static_cast<int32_t>(vecTSur.size());
    if (papzTSur != nullptr) {
      KutAutoPtr<_AX_TSUR*> apzOut(static_cast<int>(vecTSur.size()));
      for (std::size_t k = 0; k < vecTSur.size(); ++k) apzOut[k] = vecTSur[k];
      *papzTSur = apzOut.Release();
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, ax_BreakTSur_cpp::kSrc)
}

int ax_BreakTSur(_AX_TSUR* pzTSur, int32_t nu, double* adU, int32_t nv, double* adV, int32_t* pnTSur,
                 _AX_TSUR*** papzTSur) {
  return ax_BreakTSur3(pzTSur, nu, adU, nv, adV, 0, pnTSur, papzTSur);
}

int ax_BreakTSur2(_AX_TSUR* pzTSur, int32_t nu, double* adU, int32_t nv, double* adV, int32_t* pnTSur,
                  _AX_TSUR*** papzTSur) {
  using namespace ax_BreakTSur_cpp;
  constexpr const char* kName = "ax_BreakTSur2";
  try {
    if (pnTSur == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    *pnTSur = 0;
    int nFace = 0;
    if (st_GetTSurAllFace(pzTSur, &nFace, nullptr) != 0) {
      ax_ReportError(kName, 1, "ax_GetTSurAllFace", kSrc, __LINE__);
      return 1;
    }
    if (nFace > 0) {
      if (ax_BreakTSur3(pzTSur, nu, adU, nv, adV, 0, pnTSur, papzTSur) != 0) {
        ax_ReportError(kName, 11, "ax_BreakTSur", kSrc, __LINE__);
        return 11;
      }
      return 0;
    }
    if (nu < 0 || nv < 0) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    const int nAll = (nu + 1) * (nv + 1);
    KutAutoPtr<_AX_TSUR*> apzResult;
    if (ax_calloc(static_cast<std::size_t>(nAll), sizeof(_AX_TSUR*), &apzResult.Ref()) != 0) {
      ax_ReportError(kName, 21, "ax_calloc", kSrc, __LINE__);
      return 21;
    }
    if (ax_BreakIsolateTSur(pzTSur, nu, adU, nv, adV, apzResult) != 0) {
      ax_ReportError(kName, 22, "ax_BreakIsolateTSur", kSrc, __LINE__);
      return 22;
    }
    *pnTSur = nAll;
    if (papzTSur != nullptr) *papzTSur = apzResult.Release();
    return 0;
  }
  KXU_CATCH_STATUS(kName, ax_BreakTSur_cpp::kSrc)
}
