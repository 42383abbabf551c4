// Breaking a trimmed surface without faces into one copy per parameter cell.
#include "zuk_topology/ax_BreakIsolateTSur.h"

#include <memory>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Surface.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_access/ax_GetVxeVertex.h"
#include "zuk_apx/ax_ReplaceSurfaceGeometry2.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_element/ax_GeometryForwarders.h"
#include "zuk_element/ax_SearchElementById.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/ac_SetNbfData.h"
#include "zuk_geometry/gm_TrimSurface.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_BreakIsolateTSur_cpp {
constexpr const char* kSrc = "src/zuk_topology/ax_BreakIsolateTSur";
// Replacement mode 1: parameter curves on the surface lose their 2D geometry
// (an isolated piece has none, so only the geometry changes).
constexpr int32_t kReplaceDropUv = 1;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}
int Callee(const char* acName, int iCode, const char* acCallee, int iLine) {
  ax_ReportCalleeError(acName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

int st_SurfaceRange(const NF_SURFACE* pzSurf, double* u0, double* u1, double* v0, double* v1) {
  if (ac_GetNbfStartParam(pzSurf, 0, u0) != 0 || ac_GetNbfEndParam(pzSurf, 0, u1) != 0) return 1;
  if (ac_GetNbfStartParam(pzSurf, 1, v0) != 0 || ac_GetNbfEndParam(pzSurf, 1, v1) != 0) return 1;
  return 0;
}

/// The surface of pzTSur becomes the piece of its own surface in the box.
int st_TrimTSurTo(const double* adTol, _AX_TSUR* pzTSur, double u0, double u1, double v0, double v1) {
  _AX_SURFACE* pzSurface = nullptr;
  NF_SURFACE* pzGeom = nullptr;
  if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || ax_GetTSurGeometryPtr(pzTSur, &pzGeom) != 0 ||
      pzGeom == nullptr)
    return 1;
  NF_SURFACE* pzRaw = nullptr;
  if (gm_TrimSurface(adTol, pzGeom, u0, u1, v0, v1, &pzRaw) != 0) return 1;
  const NfSurfacePtr pzTrimmed(pzRaw);
  return ax_ReplaceSurfaceGeometry2(pzSurface, pzTrimmed.get(), kReplaceDropUv) < 0 ? 2 : 0;
}

/// Two copies of pzTSur on the pieces of its surface below and above x in the
/// cut direction (1 u, 2 v); see the status list in the header.
int st_DivideTSurAtParameter(const double* adTol, _AX_TSUR* pzTSur, int32_t iDirection, double x,
                             _AX_TSUR** ppzLower, _AX_TSUR** ppzUpper) {
  constexpr const char* kName = "st_DivideTSurAtParameter";
  if (ppzLower == nullptr || ppzUpper == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
  *ppzLower = nullptr;
  *ppzUpper = nullptr;
  NF_SURFACE* pzGeom = nullptr;
  if (ax_GetTSurGeometryPtr(pzTSur, &pzGeom) != 0 || pzGeom == nullptr)
    return Callee(kName, 2, "ax_GetTSurGeometryPtr", __LINE__);
  double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
  if (st_SurfaceRange(pzGeom, &u0, &u1, &v0, &v1) != 0) return Callee(kName, 3, "ac_GetNbfStartParam", __LINE__);
  double adLow[4] = {u0, u1, v0, v1};
  double adUp[4] = {u0, u1, v0, v1};
  if (iDirection == 1) {
    if (!(x >= u0 && x <= u1)) return Fail(kName, 4, "out of U range", __LINE__);
    adLow[1] = x;
    adUp[0] = x;
  } else if (iDirection == 2) {
    if (!(x >= v0 && x <= v1)) return Fail(kName, 5, "out of V range", __LINE__);
    adLow[3] = x;
    adUp[2] = x;
  } else {
    return Fail(kName, 99, "invalid direction", __LINE__);
  }
  _AX_TSUR* pzLower = nullptr;
  _AX_TSUR* pzUpper = nullptr;
  auto fnUndo = [&](int iCode, const char* acCallee, int iLine) {
    if (pzLower != nullptr) ax_deltsr(pzLower);
    if (pzUpper != nullptr) ax_deltsr(pzUpper);
    return Callee(kName, iCode, acCallee, iLine);
  };
  if (ax_CopyTSur(pzTSur, 0, nullptr, nullptr, &pzLower) != 0 || pzLower == nullptr)
    return fnUndo(11, "ax_CopyTSur", __LINE__);
  if (ax_CopyTSur(pzTSur, 0, nullptr, nullptr, &pzUpper) != 0 || pzUpper == nullptr)
    return fnUndo(12, "ax_CopyTSur", __LINE__);
  int rc = st_TrimTSurTo(adTol, pzLower, adLow[0], adLow[1], adLow[2], adLow[3]);
  if (rc != 0) return fnUndo(20 + rc, rc == 1 ? "gm_TrimSurface" : "ax_ReplaceSurfaceGeometry2", __LINE__);
  rc = st_TrimTSurTo(adTol, pzUpper, adUp[0], adUp[1], adUp[2], adUp[3]);
  if (rc != 0) return fnUndo(22 + rc, rc == 1 ? "gm_TrimSurface" : "ax_ReplaceSurfaceGeometry2", __LINE__);
  *ppzLower = pzLower;
  *ppzUpper = pzUpper;
  return 0;
}

/// The slice [a, b] of pzCopy in the cut direction, normalised to [0,1]², in
/// *ppzOut. Status: 0; 1 trimming (the slice is too narrow or out of range);
/// 2 normalisation.
int st_NormalizedSlice(const double* adTol, const NF_SURFACE* pzCopy, int32_t iDirection, double a, double b,
                       NfSurfacePtr* ppzOut) {
  double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
  if (st_SurfaceRange(pzCopy, &u0, &u1, &v0, &v1) != 0) return 1;
  if (iDirection == 1) {
    u0 = a;
    u1 = b;
  } else {
    v0 = a;
    v1 = b;
  }
  NF_SURFACE* pzRaw = nullptr;
  if (gm_TrimSurface(adTol, pzCopy, u0, u1, v0, v1, &pzRaw) != 0) return 1;
  ppzOut->reset(pzRaw);
  return ax_NormalizeSurface(pzRaw) != 0 ? 2 : 0;
}

/// Installs the slice as the surface of the piece (the piece keeps a copy).
int st_InstallSlice(_AX_TSUR* pzPiece, const NF_SURFACE* pzSlice) {
  _AX_SURFACE* pzSurface = nullptr;
  if (ax_GetTSurSurface(pzPiece, &pzSurface) != 0) return 1;
  return ax_ReplaceSurfaceGeometry2(pzSurface, pzSlice, kReplaceDropUv) < 0 ? 1 : 0;
}

/// Cuts pzTSur at one parameter after the other into apzPiece[0..n]; each
/// piece's surface becomes the normalised slice of the uncut surface it covers,
/// so that the next parameter maps into the remaining piece by (p - s)/(1 - s).
int st_BreakTSurAtParameters(_AX_TSUR* pzTSur, int32_t iDirection, int32_t n, const double* adParam,
                             _AX_TSUR** apzPiece) {
  constexpr const char* kName = "st_BreakTSurAtParameters";
  if (n <= 0) {
    apzPiece[0] = pzTSur;
    return 0;
  }
  double adTol[3] = {};
  if (ax_GetTol(adTol) != 0) return Callee(kName, 1, "ax_GetTol", __LINE__);
  if (iDirection != 1 && iDirection != 2) return Fail(kName, 3, "Invalid direction", __LINE__);
  NF_SURFACE* pzRaw = nullptr;
  if (ax_CopyTSurGeometry(pzTSur, &pzRaw) != 0 || pzRaw == nullptr) {
    nfFreNbf(&pzRaw);
    return Callee(kName, 2, "ax_CopyTSurGeometry", __LINE__);
  }
  const NfSurfacePtr pzCopy(pzRaw);
  double s = 0.0;
  if (ac_GetNbfStartParam(pzCopy.get(), iDirection - 1, &s) != 0)
    return Callee(kName, 4, "ac_GetNbfStartParam", __LINE__);
  _AX_TSUR* pzCurrent = pzTSur;
  for (int32_t k = 0; k < n; ++k) {
    const double p = adParam[k];
    const double x = (p - s) / (1.0 - s);
    _AX_TSUR* pzLower = nullptr;
    _AX_TSUR* pzUpper = nullptr;
    if (st_DivideTSurAtParameter(adTol, pzCurrent, iDirection, x, &pzLower, &pzUpper) != 0) {
      Callee(kName, 5, "st_DivideTSurAtParameter", __LINE__);
      apzPiece[k] = nullptr;
      continue;
    }
    NfSurfacePtr pzSlice;
    const int iLow = st_NormalizedSlice(adTol, pzCopy.get(), iDirection, s, p, &pzSlice);
    if (iLow == 1) Callee(kName, 6, "gm_TrimSurface", __LINE__);
    if (iLow == 2) return Callee(kName, 11, "ax_NormalizeSurface", __LINE__);
    if (iLow == 0 && st_InstallSlice(pzLower, pzSlice.get()) != 0)
      Callee(kName, 6, "ax_ReplaceSurfaceGeometry2", __LINE__);
    pzSlice.reset();
    double e = 1.0;
    if (ac_GetNbfEndParam(pzCopy.get(), iDirection - 1, &e) != 0) e = 1.0;
    const int iUp = st_NormalizedSlice(adTol, pzCopy.get(), iDirection, p, e, &pzSlice);
    if (iUp == 1) Callee(kName, 7, "gm_TrimSurface", __LINE__);
    if (iUp == 2) return Callee(kName, 8, "ax_NormalizeSurface", __LINE__);
    apzPiece[k] = pzLower;
    // The piece just cut is not a result: only its two halves are.
    if (pzCurrent != pzTSur) ax_deltsr(pzCurrent);
    pzCurrent = pzUpper;
    if (iUp == 0) {
      if (st_InstallSlice(pzUpper, pzSlice.get()) != 0) {
        Callee(kName, 7, "ax_ReplaceSurfaceGeometry2", __LINE__);
      } else {
        s = p;
      }
    }
  }
  apzPiece[n] = pzCurrent;
  return 0;
}

int st_BreakTSurInVDirection(int32_t nu, _AX_TSUR** apzUPiece, int32_t nv, const double* adV, _AX_TSUR** apzRows) {
  constexpr const char* kName = "st_BreakTSurInVDirection";
  for (int32_t i = 0; i <= nu; ++i) {
    if (apzUPiece[i] == nullptr) continue;
    if (st_BreakTSurAtParameters(apzUPiece[i], 2, nv, adV, apzRows + static_cast<std::ptrdiff_t>(i) * (nv + 1)) != 0)
      return Callee(kName, 2, "st_BreakTSurAtParameters", __LINE__);
  }
  return 0;
}

}  // namespace ax_BreakIsolateTSur_cpp

int ax_BreakIsolateTSur(_AX_TSUR* pzTSur, int32_t nu, const double* adU, int32_t nv, const double* adV,
                        _AX_TSUR** apzResult) {
  using namespace ax_BreakIsolateTSur_cpp;
  constexpr const char* kName = "ax_BreakIsolateTSur";
  try {
    if (pzTSur == nullptr || apzResult == nullptr || nu < 0 || nv < 0 || (nu > 0 && adU == nullptr) ||
        (nv > 0 && adV == nullptr))
      return Fail(kName, 1, "NULL pointer", __LINE__);
    void* pFace = nullptr;
    if (ax_GetTSurFirstFace(pzTSur, &pFace) != 0) return Callee(kName, 1, "ax_GetTSurFirstFace", __LINE__);
    if (pFace != nullptr) return Fail(kName, 99, "Not isolate surf.", __LINE__);
    int iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0) return Callee(kName, 2, "ax_getidx", __LINE__);

    const int nRow = nv + 1;
    KutAutoPtr<_AX_TSUR*> apzColumn;
    KutAutoPtr<_AX_TSUR*> apzRows;
    if (ax_calloc(static_cast<std::size_t>(nu) + 1, sizeof(_AX_TSUR*), &apzColumn.Ref()) != 0 ||
        ax_calloc((static_cast<std::size_t>(nu) + 1) * static_cast<std::size_t>(nRow), sizeof(_AX_TSUR*),
                  &apzRows.Ref()) != 0)
      return Callee(kName, 11, "st_AllocateWorkTable", __LINE__);

    if (st_BreakTSurAtParameters(pzTSur, 1, nu, adU, apzColumn) != 0)
      return Callee(kName, 12, "st_BreakTSurAtParameters", __LINE__);
    if (st_BreakTSurInVDirection(nu, apzColumn, nv, adV, apzRows) != 0)
      return Callee(kName, 13, "st_BreakTSurInVDirection", __LINE__);

    const std::size_t nAll = (static_cast<std::size_t>(nu) + 1) * static_cast<std::size_t>(nRow);
    bool bInputIsPiece = false;
    for (std::size_t k = 0; k < nAll; ++k) {
      apzResult[k] = apzRows[k];
      if (apzRows[k] == pzTSur) bInputIsPiece = true;
    }
    // The u pieces that were cut again in v are no results either.
    for (int32_t i = 0; i <= nu && nv > 0; ++i) {
      _AX_TSUR* const pzU = apzColumn[i];
      if (pzU == nullptr || pzU == pzTSur) continue;
      bool bKept = false;
      for (std::size_t k = 0; k < nAll; ++k) bKept = bKept || apzRows[k] == pzU;
      if (!bKept) ax_deltsr(pzU);
    }
    _AX_TSUR* pzAgain = nullptr;
    if (ax_cksrid(iId, &pzAgain) != 0) {
      erClear();
      return 0;
    }
    if (pzAgain != nullptr && !bInputIsPiece && ax_deltsr(pzAgain) != 0)
      return Callee(kName, 21, "ax_deltsr", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
