// Trimming a face's base surface to a parameter box and unsharing a base
// surface among faces.
#include "zuk_element/ax_TrimSurfaceByParameter.h"

#include <array>
#include <cmath>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "geometry_core/nw_ExtremeBox.h"
#include "gr_geometry/ax_gtptvc.h"
#include "gr_geometry/gr_GetNbcTerminals.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_access/ax_GetUVGeomData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_SetFaceData.h"
#include "zuk_access/ax_SetUVCrvData.h"
#include "zuk_element/ax_CopyNonAssemblyAttribute.h"
#include "zuk_element/ax_CopySkeleton.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_element/ax_delatr.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/ac_SetNbfData.h"
#include "zuk_geometry/gm_CheckNbfOpnCls.h"
#include "zuk_geometry/gm_FitSurfaceToConstraintCurves.h"
#include "zuk_geometry/gm_GetSurfParamRange.h"
#include "zuk_geometry/gm_GetVectorsOnSrf.h"
#include "zuk_geometry/gm_SamplePointsOnCurve.h"
#include "zuk_geometry/gm_TrimSurface.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_ListEditCalls.h"
#include "zuk_list/ax_RemoveFromList.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_TrimSurfaceByParameter_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_TrimSurfaceByParameter";
constexpr int kTSurFaceList = 2;
constexpr int kLoopUvcList = 3;
constexpr int kFaceLoopList = 4;
// The attribute types of checks and marks that describe a surface; a new
// trimmed surface must be checked again, so none of them is carried over.
constexpr int kFirstCheckAttrType = 100;
constexpr int kLastCheckAttrType = 220;
// Boundary flags of a parameter curve on the seam of a closed surface.
constexpr int kSeamBndFlagA = 5;
constexpr int kSeamBndFlagB = 6;
constexpr int32_t kNoBoundary = -1;
constexpr int32_t kTrimmedStatus = 1;
// The trimming lines are for developers only.
constexpr int32_t kListingDebugLevel = 5;
constexpr int kMessageOutput = 1;
constexpr int kMessageLevel = 6;

int st_Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

/// The model tolerance of index 0 (point coincidence in model space).
int st_GetModelTolerance0(double* pdTol) {
  const _AX_MODEL* const pzModel = ax_GetModel();
  if (pzModel == nullptr) return 1;
  return ax_GetModelTolerance(pzModel, 0, pdTol);
}

/// Maps the control points of the UV curve from the box (offset, length per
/// direction) onto the trimmed surface's parameter space; only the end points
/// are held inside that space, inner ones may legitimately lie outside it.
int st_Scale2DCurve(_AX_UVCRV* pzUvc, _AX_TSUR* pzTSur, double dUoff, double dUlen, double dVoff,
                    double dVlen) {
  constexpr const char* kName = "st_Scale2DCurve";
  _AX_UVGEOM* pzUvg = nullptr;
  if (const int rc = ax_GetUvcGeom(pzUvc, &pzUvg); rc != 0) return st_Fail(kName, rc, "ax_GetUvcGeom", __LINE__);
  NW_CURVE* pzCurve = nullptr;
  if (const int rc = ax_GetUvgGeometryPtr(pzUvg, &pzCurve); rc != 0)
    return st_Fail(kName, rc, "ax_GetUvgGeometryPtr", __LINE__);
  if (pzCurve == nullptr) return st_Fail(kName, 1, "NULL pointer", __LINE__);
  int32_t iOrder = 0;
  int32_t nCpt = 0;
  if (const int rc = nwGetInt(pzCurve, &iOrder, &nCpt, nullptr); rc != 0)
    return st_Fail(kName, rc, "nwGetInt", __LINE__);
  NF_SURFACE* pzNbf = nullptr;
  if (const int rc = ax_GetTSurGeometryPtr(pzTSur, &pzNbf); rc != 0)
    return st_Fail(kName, rc, "ax_GetTSurGeometryPtr", __LINE__);
  double dUs = 0.0, dUe = 0.0, dVs = 0.0, dVe = 0.0;
  if (const int rc = ac_GetNbfStartParam(pzNbf, 0, &dUs) | ac_GetNbfEndParam(pzNbf, 0, &dUe) |
                     ac_GetNbfStartParam(pzNbf, 1, &dVs) | ac_GetNbfEndParam(pzNbf, 1, &dVe);
      rc != 0)
    return st_Fail(kName, rc, "ac_GetNbfStartParam", __LINE__);
  std::vector<double> adCpt(static_cast<size_t>(nCpt) * 4);
  if (const int rc = nwGetDbl(pzCurve, adCpt.data(), nullptr); rc != 0)
    return st_Fail(kName, rc, "nwGetDbl", __LINE__);
  for (int32_t i = 0; i < nCpt; ++i) {
    double* const p = &adCpt[static_cast<size_t>(i) * 4];
    const double dW = p[3];
    double dU = (p[0] / dW - dUoff) / dUlen;
    double dV = (p[1] / dW - dVoff) / dVlen;
    if (i == 0 || i == nCpt - 1) {
      dU = dU < dUs ? dUs : (dU > dUe ? dUe : dU);
      dV = dV < dVs ? dVs : (dV > dVe ? dVe : dV);
    }
    p[0] = dU * dW;
    p[1] = dV * dW;
    p[2] = 0.0;
  }
  if (const int rc = nwSetDbl(pzCurve, adCpt.data(), nullptr); rc != 0)
    return st_Fail(kName, rc, "nwSetDbl", __LINE__);
  if (const int rc = nwFreeCachedData2(pzCurve, 0); rc != 0) return st_Fail(kName, rc, "nwFreeCachedData2", __LINE__);
  return 0;
}

/// The members of an owner's list, taken before any of them is changed: a
/// parameter curve that moves to another trimmed surface changes the rings
/// it is linked in.
int st_Members(void* pOwner, int iListType, std::vector<void*>* pvecOut) {
  int n = 0;
  void** ap = nullptr;
  if (const int rc = ax_GetAllElement(pOwner, iListType, &n, &ap); rc != 0) return rc;
  pvecOut->assign(ap, ap + n);
  ax_free(&ap);
  return 0;
}

/// Every parameter curve of the face: its 2D geometry rescaled (when it has
/// one) and its link moved to the face's new trimmed surface.
int st_Scale2DCurveInFace(_AX_FACE* pzFace, _AX_TSUR* pzTSur, double dUoff, double dUlen, double dVoff,
                          double dVlen) {
  constexpr const char* kName = "st_Scale2DCurveInFace";
  std::vector<void*> vecLoop;
  if (const int rc = st_Members(pzFace, kFaceLoopList, &vecLoop); rc != 0)
    return st_Fail(kName, rc, "ax_GetAllElement", __LINE__);
  for (void* pLoop : vecLoop) {
    std::vector<void*> vecUvc;
    if (const int rc = st_Members(pLoop, kLoopUvcList, &vecUvc); rc != 0)
      return st_Fail(kName, rc, "ax_GetAllElement", __LINE__);
    for (void* pUvc : vecUvc) {
      _AX_UVCRV* const pzUvc = static_cast<_AX_UVCRV*>(pUvc);
      int iGeomStatus = 0;
      if (const int rc = ax_GetUvcGeomStatus(pzUvc, &iGeomStatus); rc != 0)
        return st_Fail(kName, rc, "ax_GetUvcGeomStatus", __LINE__);
      if (iGeomStatus != 0) {
        if (const int rc = st_Scale2DCurve(pzUvc, pzTSur, dUoff, dUlen, dVoff, dVlen); rc != 0)
          return st_Fail(kName, rc, "st_Scale2DCurve", __LINE__);
      }
      if (const int rc = ax_SetUvcTSur(pzUvc, pzTSur); rc != 0) return st_Fail(kName, rc, "ax_SetUvcTSur", __LINE__);
    }
  }
  return 0;
}

/// A seam flag means nothing on a surface that is no longer closed.
int st_ClearUvcSeamBndFlag(_AX_UVCRV* pzUvc) {
  constexpr const char* kName = "st_ClearUvcSeamBndFlag";
  int iFlag = 0;
  if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0) return st_Fail(kName, 11, "ax_GetUvcBndFlag", __LINE__);
  if (iFlag != kSeamBndFlagA && iFlag != kSeamBndFlagB) return 0;
  if (ax_SetUvcBndFlag(pzUvc, kNoBoundary) != 0) return st_Fail(kName, 12, "ax_SetUvcBndFlag", __LINE__);
  return 0;
}

/// Closed flags of the new surface: recomputed when the old one was closed,
/// since the box may have opened it; an open surface stays open.
int st_UpdateCloseFlag(const double* pdTol, const NF_SURFACE* pzOld, NF_SURFACE* pzNew, int32_t* piClsU,
                       int32_t* piClsV) {
  constexpr const char* kName = "st_UpdateCloseFlag";
  if (const int rc = ac_GetNbfOpnCls(pzOld, 0, piClsU) | ac_GetNbfOpnCls(pzOld, 1, piClsV); rc != 0)
    return st_Fail(kName, rc, "ac_GetNbfOpnCls", __LINE__);
  const auto IsClosed = [](int32_t c) { return c == 1 || c == 2; };
  if (!IsClosed(*piClsU) && !IsClosed(*piClsV)) return 0;
  double dTol0 = 0.0;
  if (const int rc = st_GetModelTolerance0(&dTol0); rc != 0) return st_Fail(kName, rc, "ax_GetModelTolerance", __LINE__);
  if (const int rc = gm_CheckNbfOpnCls(pdTol, dTol0, pzNew, piClsU, piClsV); rc != 0)
    return st_Fail(kName, rc, "gm_CheckNbfOpnCls", __LINE__);
  return 0;
}

/// Pole flags of the new surface, tested only where the old surface's kind
/// can have a pole there.
int st_UpdateDegenFlag(const double* pdTol, const NF_SURFACE* pzOld, NF_SURFACE* pzNew, int32_t* piPoleU,
                       int32_t* piPoleV) {
  constexpr const char* kName = "st_UpdateDegenFlag";
  *piPoleU = 0;
  *piPoleV = 0;
  int32_t iType = 0;
  if (const int rc = ac_GetNbfType(pzOld, &iType); rc != 0) return st_Fail(kName, rc, "ac_GetNbfType", __LINE__);
  if (iType == 1 || iType == 2 || iType == 7) return 0;
  std::array<int32_t, 2> aiTest = {1, 1};
  if (iType == 3 || iType == 4 || iType == 5 || iType == 6 || iType == 9) {
    if (const int rc = ac_GetNbfPoleFlags(pzOld, &aiTest[0], &aiTest[1]); rc != 0)
      return st_Fail(kName, rc, "ac_GetNbfPoleFlag", __LINE__);
  }
  int32_t* const apiOut[2] = {piPoleU, piPoleV};
  for (int32_t k = 0; k < 2; ++k) {
    if (aiTest[k] <= 0) continue;
    if (const int rc = ax_CheckDgnOfNbf(pdTol, k, pzNew, apiOut[k]); rc != 0)
      return st_Fail(kName, rc, "ax_CheckDgnOfNbf", __LINE__);
  }
  return 0;
}

struct OriginalFlags {
  int32_t iType = 0;
  int32_t iRatU = 0;
  int32_t iRatV = 0;
  int32_t iRotParam = -1;
  int32_t iNrmDir = -1;
};

int st_CopyFlagsFromOriginal(_AX_SURFACE* pzSurface, OriginalFlags* pzFlags) {
  constexpr const char* kName = "st_CopyFlagsFromOriginal";
  NF_SURFACE* pzNbf = nullptr;
  if (const int rc = ax_GetSurfGeometryPtr(pzSurface, &pzNbf); rc != 0)
    return st_Fail(kName, rc, "ax_GetSurfGeometryPtr", __LINE__);
  if (const int rc = ac_GetNbfType(pzNbf, &pzFlags->iType) | ac_GetNbfRational(pzNbf, 0, &pzFlags->iRatU) |
                     ac_GetNbfRational(pzNbf, 1, &pzFlags->iRatV) |
                     ac_GetNbfRotationParam(pzNbf, &pzFlags->iRotParam) |
                     ac_GetNbfNormalDirection(pzNbf, &pzFlags->iNrmDir);
      rc != 0)
    return st_Fail(kName, rc, "ac_GetNbfType", __LINE__);
  return 0;
}

int st_SetFlags(NF_SURFACE* pzNew, const OriginalFlags& zFlags, int32_t iClsU, int32_t iClsV, int32_t iPoleU,
                int32_t iPoleV) {
  return ac_SetNbfType(pzNew, zFlags.iType) | ac_SetNbfCloseFlag(pzNew, 0, iClsU) |
         ac_SetNbfCloseFlag(pzNew, 1, iClsV) | ac_SetNbfRationalFlag(pzNew, 0, zFlags.iRatU) |
         ac_SetNbfRationalFlag(pzNew, 1, zFlags.iRatV) | ac_SetNbfPoleFlag(pzNew, 0, iPoleU) |
         ac_SetNbfPoleFlag(pzNew, 1, iPoleV) | ac_SetNbfRotationParam(pzNew, zFlags.iRotParam) |
         ac_SetNbfNormalDirection(pzNew, zFlags.iNrmDir);
}

/// The new trimmed surface takes the old one's attribute relations except
/// those of checks and marks of the surface. Failures are only reported.
void st_CarryAttributes(_AX_TSUR* pzOld, _AX_TSUR* pzNew) {
  constexpr const char* kName = "ax_ReplaceSurfaceOfFace";
  if (const int rc = ax_CopyRelationsOfAttribute(pzOld, pzNew); rc != 0)
    ax_ReportCalleeError(kName, rc, "ax_CopyRelationsOfAttribute", kSrc, __LINE__);
  for (int iType = kFirstCheckAttrType; iType <= kLastCheckAttrType; ++iType) {
    int nAttr = 0;
    _AX_ATTRIBUTE** apAttr = nullptr;
    if (const int rc = ax_GetElmRelatedAttribute(pzNew, iType, &nAttr, &apAttr); rc != 0) {
      ax_ReportCalleeError(kName, rc, "ax_GetElmRelatedAttribute", kSrc, __LINE__);
      continue;
    }
    for (int i = 0; i < nAttr; ++i) {
      _AX_ATTRIBUTE* pzAttr = apAttr[i];
      if (const int rc = ax_delatr(&pzAttr); rc != 0) ax_ReportCalleeError(kName, rc, "ax_delatr", kSrc, __LINE__);
    }
    ax_free(&apAttr);
  }
}

int st_ClearSeamFlagsOfOuterLoop(_AX_FACE* pzFace) {
  constexpr const char* kName = "ax_ReplaceSurfaceOfFace";
  _AX_LOOP* pzLoop = nullptr;
  if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0) return st_Fail(kName, 53, "ax_GetFaceFirstOuterLoop", __LINE__);
  if (pzLoop == nullptr) return 0;
  std::vector<void*> vecUvc;
  if (st_Members(pzLoop, kLoopUvcList, &vecUvc) != 0) return st_Fail(kName, 54, "ax_GetAllElement", __LINE__);
  for (void* pUvc : vecUvc)
    if (st_ClearUvcSeamBndFlag(static_cast<_AX_UVCRV*>(pUvc)) != 0)
      return st_Fail(kName, 54, "st_ClearUvcSeamBndFlag", __LINE__);
  return 0;
}

using Uv = std::array<double, 2>;

/// Points of the 2D curve to test: kind 1 its two ends, kind 2 samples along
/// it (the order per span, three times that for a rational curve).
int st_GetSampleUvOnUvc(const double* pdTol, const NW_CURVE* pzCurve, int iKind, std::vector<Uv>* pvecUv) {
  constexpr const char* kName = "st_GetSampleUvOnUvc";
  if (pzCurve == nullptr || pvecUv == nullptr) return st_Fail(kName, 1, "NULL pointer", __LINE__);
  pvecUv->clear();
  if (iKind == 1) {
    double adStart[3];
    double adEnd[3];
    if (gr_GetNbcTerminals(pdTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
      return st_Fail(kName, 12, "gm_GetNbcTerminals", __LINE__);
    pvecUv->push_back({adStart[0], adStart[1]});
    pvecUv->push_back({adEnd[0], adEnd[1]});
    return 0;
  }
  if (iKind != 2) return st_Fail(kName, 2, "invalid input", __LINE__);
  int32_t iOrder = 0;
  if (ac_GetNbcOrder(pzCurve, &iOrder) != 0) return st_Fail(kName, 21, "ac_GetNbcOrder", __LINE__);
  int32_t iRational = 0;
  if (ac_GetNbcRational(pzCurve, &iRational) != 0) return st_Fail(kName, 22, "gm_CheckNbcRational", __LINE__);
  int32_t nParam = 0;
  double* pdParam = nullptr;
  if (gm_SamplePointsOnCurve(pdTol[1], pzCurve, iRational > 0 ? 3 * iOrder : iOrder, &nParam, &pdParam) != 0) {
    bfFreeMem(&pdParam);
    return st_Fail(kName, 23, "gm_SamplePointsOnCurve", __LINE__);
  }
  const std::vector<double> vecParam(pdParam, pdParam + nParam);
  bfFreeMem(&pdParam);
  for (const double t : vecParam) {
    double adPnt[3];
    if (ax_gtptvc(pdTol, 0, t, pzCurve, adPnt, nullptr, nullptr) != 0)
      return st_Fail(kName, 27, "ax_gtptvc", __LINE__);
    pvecUv->push_back({adPnt[0], adPnt[1]});
  }
  return 0;
}

/// Whether the point (u, v) lies off the box in 3D: the way on the surface
/// from the point to its clamp into the box, as a two-leg polyline, is longer
/// than model tolerance 0. A curve end barely outside the box in parameter
/// space may still be on the trimmed piece for all practical purposes.
int st_Check3DOutOfSurface(const double* pdTol, const NF_SURFACE* pzSurf, const Uv& zUv, double dUmin,
                           double dUmax, double dVmin, double dVmax, int32_t* pbOutside) {
  constexpr const char* kName = "st_Check3DOutOfSurface";
  *pbOutside = 0;
  double dTol0 = 0.0;
  if (st_GetModelTolerance0(&dTol0) != 0) return st_Fail(kName, 1, "ax_GetModelTolerance", __LINE__);
  const Uv zClamp = {zUv[0] < dUmin ? dUmin : (zUv[0] > dUmax ? dUmax : zUv[0]),
                     zUv[1] < dVmin ? dVmin : (zUv[1] > dVmax ? dVmax : zUv[1])};
  if (std::fabs(zUv[0] - zClamp[0]) < pdTol[1] && std::fabs(zUv[1] - zClamp[1]) < pdTol[1]) return 0;
  const Uv aUv[3] = {zUv, {0.5 * (zUv[0] + zClamp[0]), 0.5 * (zUv[1] + zClamp[1])}, zClamp};
  double aadPnt[3][3];
  for (int i = 0; i < 3; ++i)
    if (gm_GetVectorsOnSrf(pdTol, pzSurf, aUv[i].data(), aadPnt[i], nullptr, nullptr, nullptr) != 0)
      return st_Fail(kName, 2 + i, "gm_GetVectorsOnSrf", __LINE__);
  double dLength = 0.0;
  for (int i = 0; i < 2; ++i)
    dLength += std::hypot(aadPnt[i + 1][0] - aadPnt[i][0], aadPnt[i + 1][1] - aadPnt[i][1],
                          aadPnt[i + 1][2] - aadPnt[i][2]);
  *pbOutside = dLength > dTol0 ? 1 : 0;
  return 0;
}

/// Whether an end of the curve lies off the box in 3D.
int st_CurveEndsOutside3D(_AX_FACE* pzFace, const NW_CURVE* pzCurve, double dUmin, double dUmax, double dVmin,
                          double dVmax, int32_t* pbOutside) {
  constexpr const char* kName = "ax_CheckUVMinMax";
  double adTol[3] = {0.0, 0.0, 0.0};
  if (const int rc = ax_GetTol(adTol); rc != 0) return st_Fail(kName, rc, "ax_GetTol", __LINE__);
  NF_SURFACE* pzSurf = nullptr;
  if (const int rc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf); rc != 0)
    return st_Fail(kName, rc, "ax_GetFaceSurfGeometryPtr", __LINE__);
  std::vector<Uv> vecUv;
  if (const int rc = st_GetSampleUvOnUvc(adTol, pzCurve, 1, &vecUv); rc != 0)
    return st_Fail(kName, rc, "st_GetSampleUvOnUvc", __LINE__);
  for (const Uv& zUv : vecUv) {
    if (const int rc = st_Check3DOutOfSurface(adTol, pzSurf, zUv, dUmin, dUmax, dVmin, dVmax, pbOutside); rc != 0)
      return st_Fail(kName, rc, "st_Check3DOutOfSurface", __LINE__);
    if (*pbOutside != 0) return 0;
  }
  return 0;
}

void st_ListTrimming(_AX_FACE* pzFace, double dUmin, double dUmax, double dVmin, double dVmax) {
  int iId = 0;
  (void)ax_getidx(pzFace, &iId);
  char acLine[256];
  kfx_snprintf(acLine, sizeof acLine, "     Trimmed base surface of face[%ld]", static_cast<long>(iId));
  ax_ShowMessageString(kMessageOutput, kMessageLevel, acLine);
  kfx_snprintf(acLine, sizeof acLine, "         (umin,umax,vmin,vmax)= (%lf,%lf,%lf,%lf)", dUmin, dUmax, dVmin, dVmax);
  ax_ShowMessageString(kMessageOutput, kMessageLevel, acLine);
}
}  // namespace ax_TrimSurfaceByParameter_cpp

int ax_GetTrimmedSurface(const double* pdTol, const NF_SURFACE* pzSurf, double dUmin, double dUmax,
                         double dVmin, double dVmax, NF_SURFACE** ppzOut) {
  using namespace ax_TrimSurfaceByParameter_cpp;
  constexpr const char* kName = "ax_GetTrimmedSurface";
  if (ppzOut == nullptr) return st_Fail(kName, 1, "NULL pointer", __LINE__);
  NF_SURFACE* pzRaw = nullptr;
  if (const int rc = gm_TrimSurface(pdTol, pzSurf, dUmin, dUmax, dVmin, dVmax, &pzRaw); rc != 0) {
    nfFreNbf(&pzRaw);
    return st_Fail(kName, rc, "gm_TrimSurface", __LINE__);
  }
  NfSurfacePtr pzPiece(pzRaw);
  if (const int rc = ax_NormalizeSurface(pzPiece.get()); rc != 0) return st_Fail(kName, rc, "ax_NormalizeSurface", __LINE__);
  int32_t iType = 0;
  if (const int rc = ac_GetNbfType(pzSurf, &iType); rc != 0) return st_Fail(kName, rc, "ac_GetNbfType", __LINE__);
  if (const int rc = ac_SetNbfType(pzPiece.get(), iType); rc != 0) return st_Fail(kName, rc, "ac_SetNbfType", __LINE__);
  *ppzOut = pzPiece.release();
  return 0;
}

int ax_CheckUVMinMax(_AX_FACE* pzFace, double dUmin, double dUmax, double dVmin, double dVmax, int32_t bCheck3D,
                     int32_t* pbOutside) {
  using namespace ax_TrimSurfaceByParameter_cpp;
  constexpr const char* kName = "ax_CheckUVMinMax";
  if (pbOutside == nullptr) return st_Fail(kName, 1, "NULL pointer", __LINE__);
  *pbOutside = 0;
  const _AX_MODEL* const pzModel = ax_GetModel();
  double adUvTol[2] = {0.0, 0.0};
  if (pzModel == nullptr) return st_Fail(kName, 1, "NULL pointer", __LINE__);
  if (const int rc = ax_GetModelUVTolerance(pzModel, 0, &adUvTol[0]) | ax_GetModelUVTolerance(pzModel, 1, &adUvTol[1]);
      rc != 0)
    return st_Fail(kName, rc, "ax_GetModelUVTolerance", __LINE__);
  const double t = adUvTol[0];
  std::vector<void*> vecLoop;
  if (const int rc = st_Members(pzFace, kFaceLoopList, &vecLoop); rc != 0)
    return st_Fail(kName, rc, "ax_GetAllElement", __LINE__);
  for (void* pLoop : vecLoop) {
    std::vector<void*> vecUvc;
    if (const int rc = st_Members(pLoop, kLoopUvcList, &vecUvc); rc != 0)
      return st_Fail(kName, rc, "ax_GetAllElement", __LINE__);
    for (void* pUvc : vecUvc) {
      _AX_UVCRV* const pzUvc = static_cast<_AX_UVCRV*>(pUvc);
      int iGeomStatus = 0;
      if (const int rc = ax_GetUvcGeomStatus(pzUvc, &iGeomStatus); rc != 0)
        return st_Fail(kName, rc, "ax_GetUvcGeomStatus", __LINE__);
      if (iGeomStatus == 0) continue;
      _AX_UVGEOM* pzUvg = nullptr;
      NW_CURVE* pzCurve = nullptr;
      if (const int rc = ax_GetUvcGeom(pzUvc, &pzUvg); rc != 0) return st_Fail(kName, rc, "ax_GetUvcGeom", __LINE__);
      if (const int rc = ax_GetUvgGeometryPtr(pzUvg, &pzCurve); rc != 0)
        return st_Fail(kName, rc, "ax_GetUvgGeometryPtr", __LINE__);
      double adMin[3];
      double adMax[3];
      if (nwBoxNbs(adUvTol, pzCurve, adMin, adMax) != 0) {
        erClear();  // a curve without a box cannot decide anything
        continue;
      }
      const bool bInside = dUmin - t <= adMin[0] && dVmin - t <= adMin[1] && adMax[0] <= dUmax + t &&
                           adMax[1] <= dVmax + t;
      if (bInside) continue;
      if (bCheck3D == 0) {
        *pbOutside = 1;
        return 0;
      }
      if (const int rc = st_CurveEndsOutside3D(pzFace, pzCurve, dUmin, dUmax, dVmin, dVmax, pbOutside); rc != 0)
        return rc;
      if (*pbOutside != 0) return 0;
    }
  }
  return 0;
}

int ax_ReplaceSurfaceOfFace(_AX_FACE* pzFace, NF_SURFACE* pzNew, int32_t iMode, double dUmin, double dUmax,
                            double dVmin, double dVmax) {
  using namespace ax_TrimSurfaceByParameter_cpp;
  constexpr const char* kName = "ax_ReplaceSurfaceOfFace";
  double adTol[3] = {0.0, 0.0, 0.0};
  if (ax_GetTol(adTol) != 0) return st_Fail(kName, 11, "ax_GetTol", __LINE__);
  void* pOldTSur = nullptr;
  if (ax_GetParentElement(pzFace, kTSurFaceList, &pOldTSur) != 0 || pOldTSur == nullptr)
    return st_Fail(kName, 12, "ax_GetFaceTSur", __LINE__);
  _AX_TSUR* const pzOldTSur = static_cast<_AX_TSUR*>(pOldTSur);
  _AX_SURFACE* pzOldSurface = nullptr;
  if (ax_GetTSurSurface(pzOldTSur, &pzOldSurface) != 0 || pzOldSurface == nullptr)
    return st_Fail(kName, 13, "ax_GetTSurSurface", __LINE__);
  if (iMode == 2 || iMode == 3) {
    int32_t bOutside = 0;
    if (ax_CheckUVMinMax(pzFace, dUmin, dUmax, dVmin, dVmax, iMode == 3 ? 1 : 0, &bOutside) != 0)
      return st_Fail(kName, 21, "ax_CheckUVMinMax", __LINE__);
    if (bOutside != 0) return st_Fail(kName, -1, "Parameter is out of range", __LINE__);
  }

  NF_SURFACE* pzOld = nullptr;
  if (ax_GetFaceSurfGeometryPtr(pzFace, &pzOld) != 0 || pzOld == nullptr)
    return st_Fail(kName, 22, "ax_GetFaceSurfGeometryPtr", __LINE__);
  if (ac_PrepareNbfPolynomial(pzOld) != 0) ax_ReportCalleeError(kName, 22, "ac_PrepareNbfPolynomial", kSrc, __LINE__);
  if (ac_PrepareNbfPolynomial(pzNew) != 0) ax_ReportCalleeError(kName, 22, "ac_PrepareNbfPolynomial", kSrc, __LINE__);

  int32_t iClsU = 0, iClsV = 0;
  if (st_UpdateCloseFlag(adTol, pzOld, pzNew, &iClsU, &iClsV) != 0)
    return st_Fail(kName, 25, "st_UpdateCloseFlag", __LINE__);
  int32_t iPoleU = 0, iPoleV = 0;
  if (st_UpdateDegenFlag(adTol, pzOld, pzNew, &iPoleU, &iPoleV) != 0)
    return st_Fail(kName, 31, "st_UpdateDegenFlag", __LINE__);
  OriginalFlags zFlags;
  if (st_CopyFlagsFromOriginal(pzOldSurface, &zFlags) != 0 ||
      st_SetFlags(pzNew, zFlags, iClsU, iClsV, iPoleU, iPoleV) != 0)
    return st_Fail(kName, 32, "st_CopyFlagsFromOriginal", __LINE__);
  if ((iPoleU != 0 || iPoleV != 0) && gm_MaintainDegenCpt(adTol, iPoleU, iPoleV, pzNew) != 0)
    return st_Fail(kName, 53, "gm_MaintainDegenCpt", __LINE__);

  _AX_TSUR* pzNewTSur = nullptr;
  if (ax_CopyTSurAndSurfaceSkeleton(pzOldTSur, pzNew, &pzNewTSur) != 0)
    return st_Fail(kName, 33, "ax_CopyTSurAndSurfaceSkeleton", __LINE__);
  int bListIsEmpty = 0;
  if (ax_RemoveFromList(pzFace, kTSurFaceList, &bListIsEmpty) != 0)
    return st_Fail(kName, 41, "ax_RemoveFromList", __LINE__);
  st_CarryAttributes(pzOldTSur, pzNewTSur);
  if (ax_PushBack(pzFace, pzNewTSur, kTSurFaceList) != 0) return st_Fail(kName, 43, "ax_PushBack", __LINE__);
  if (st_Scale2DCurveInFace(pzFace, pzNewTSur, dUmin, dUmax - dUmin, dVmin, dVmax - dVmin) != 0)
    return st_Fail(kName, 51, "st_Scale2DCurveInFace", __LINE__);
  if (bListIsEmpty != 0 && ax_deltsr(pzOldTSur) != 0) return st_Fail(kName, 42, "ax_deltsr", __LINE__);
  if (iClsU == 0 && iClsV == 0) return st_ClearSeamFlagsOfOuterLoop(pzFace);
  return 0;
}

int ax_TrimSurfaceByParameter(const double* pdTol, _AX_FACE* pzFace, double dUmin, double dUmax, double dVmin,
                              double dVmax) {
  using namespace ax_TrimSurfaceByParameter_cpp;
  constexpr const char* kName = "ax_TrimSurfaceByParameter";
  NF_SURFACE* pzSurf = nullptr;
  if (const int rc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf); rc != 0)
    return st_Fail(kName, rc, "ax_GetFaceSurfGeometryPtr", __LINE__);
  NF_SURFACE* pzRaw = nullptr;
  if (const int rc = ax_GetTrimmedSurface(pdTol, pzSurf, dUmin, dUmax, dVmin, dVmax, &pzRaw); rc != 0)
    return st_Fail(kName, rc, "ax_GetTrimmedSurface", __LINE__);
  const NfSurfacePtr pzTrimmed(pzRaw);
  if (const int rc = ax_ReplaceSurfaceOfFace(pzFace, pzTrimmed.get(), 1, dUmin, dUmax, dVmin, dVmax); rc != 0)
    return st_Fail(kName, rc, "ax_ReplaceSurfaceOfFace", __LINE__);
  if (ax_GetDebugLevel() > kListingDebugLevel) st_ListTrimming(pzFace, dUmin, dUmax, dVmin, dVmax);
  if (const int rc = ax_SetFaceTrimStatus(pzFace, kTrimmedStatus); rc != 0)
    return st_Fail(kName, rc, "ax_SetFaceTrimStatus", __LINE__);
  return 0;
}

int ax_UnshareBaseSurface(_AX_FACE* pzFace, _AX_TSUR** ppzTSur) {
  using namespace ax_TrimSurfaceByParameter_cpp;
  constexpr const char* kName = "ax_UnshareBaseSurface";
  void* pTSur = nullptr;
  if (ax_GetParentElement(pzFace, kTSurFaceList, &pTSur) != 0) return st_Fail(kName, 1, "ax_GetFaceTSur", __LINE__);
  if (ppzTSur != nullptr) *ppzTSur = static_cast<_AX_TSUR*>(pTSur);
  int nFace = 0;
  if (ax_GetAllElement(pTSur, kTSurFaceList, &nFace, nullptr) != 0)
    return st_Fail(kName, 2, "ax_GetTSurAllFace", __LINE__);
  if (nFace < 2) return 0;
  NF_SURFACE* pzSurf = nullptr;
  if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0) return st_Fail(kName, 11, "ax_GetFaceSurfGeometryPtr", __LINE__);
  double dU0 = 0.0, dU1 = 0.0, dV0 = 0.0, dV1 = 0.0;
  if (gm_GetSurfParamRange(pzSurf, &dU0, &dU1, &dV0, &dV1) != 0)
    return st_Fail(kName, 12, "gm_GetSurfParamRange", __LINE__);
  double adTol[3] = {0.0, 0.0, 0.0};
  if (ax_GetTol(adTol) != 0) return st_Fail(kName, 13, "ax_GetTol", __LINE__);
  if (ax_TrimSurfaceByParameter(adTol, pzFace, dU0, dU1, dV0, dV1) != 0)
    return st_Fail(kName, 14, "ax_TrimSurfaceByParameter", __LINE__);
  if (ppzTSur != nullptr) {
    void* pNew = nullptr;
    if (ax_GetParentElement(pzFace, kTSurFaceList, &pNew) != 0) return st_Fail(kName, 15, "ax_GetFaceTSur", __LINE__);
    *ppzTSur = static_cast<_AX_TSUR*>(pNew);
  }
  return 0;
}
