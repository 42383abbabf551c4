#include "zuk_check/ck_ElementMustBeCheckedByRestriction.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <initializer_list>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAllEdgeInBody.h"
#include "zuk_access/ax_GetAssemblyData.h"
#include "zuk_access/ax_GetBodyInstances.h"
#include "zuk_access/ax_GetDisplayData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetInstanceData.h"
#include "zuk_access/ax_GetPointData.h"
#include "zuk_access/ax_GetShellData.h"
#include "zuk_access/ax_GetTFaceData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_access/ax_GetVxeData.h"
#include "zuk_access/ax_GetVxeVertex.h"
#include "zuk_check/ch_CheckOptionFlags.h"
#include "zuk_check/ch_StoreFlag.h"
#include "zuk_element/ax_HandleElemGeometryOrigin.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_ElementMustBeCheckedByRestriction_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_ElementMustBeCheckedByRestriction";
constexpr const char* kIllegal = "Illegal ";

std::atomic<int> g_iCheckOnlyShowBody{0};
std::atomic<int> g_iCheckOnlyShowElement{0};
std::atomic<int> g_iRestrictionForCurve{0};
std::atomic<int> g_iRestrictionForSurface{0};
std::atomic<int> g_iCheckOnlyElemWithGeomOrigin{0};

/// An inclusive range of category ids.
struct CategoryRange {
  int iFirst;
  int iLast;
};

// The categories whose edges or trimmed surfaces the curve and surface
// restrictions narrow; every other category sees all of them.
constexpr CategoryRange kCurveCategories[] = {{100, 100}, {107, 107}, {114, 114}, {118, 118}, {120, 120},
                                              {130, 136}, {149, 149}, {162, 164}, {182, 182}, {186, 186}};
constexpr CategoryRange kSurfaceCategories[] = {{113, 113}, {115, 116}, {119, 119}, {121, 123}, {138, 145},
                                                {150, 150}, {160, 160}, {165, 169}, {179, 179}, {187, 187}};

template <std::size_t N>
bool st_IsCategoryIn(const CategoryRange (&azRange)[N], int iCategory) {
  return std::any_of(std::begin(azRange), std::end(azRange),
                     [iCategory](const CategoryRange& z) { return iCategory >= z.iFirst && iCategory <= z.iLast; });
}

/// Mode 1 leaves out edges with parameter curves, mode 2 edges without.
int st_CheckRestrictionForCurve(void* pEdge, int iMode, int* pbMust) {
  int nUvc = 0;
  const int rc = ax_GetEdgeNumUvc(static_cast<_AX_EDGE*>(pEdge), &nUvc);
  if (rc != 0) {
    ax_ReportError("st_CheckRestrictionForCurve", rc, "ax_GetEdgeNumUvc", kSrc, __LINE__);
    return 11;
  }
  if ((iMode == 1 && nUvc > 0) || (iMode == 2 && nUvc <= 0)) *pbMust = 0;
  return 0;
}

/// Mode 1 leaves out trimmed surfaces with faces, mode 2 those without.
int st_CheckRestrictionForSurface(void* pTSur, int iMode, int* pbMust) {
  void* pFace = nullptr;
  const int rc = ax_GetTSurFirstFace(pTSur, &pFace);
  if (rc != 0) {
    ax_ReportError("st_CheckRestrictionForSurface", rc, "ax_GetTSurFirstFace", kSrc, __LINE__);
    return 11;
  }
  if ((iMode == 1 && pFace != nullptr) || (iMode == 2 && pFace == nullptr)) *pbMust = 0;
  return 0;
}

// The display attribute that says whether an element is drawn.
constexpr int32_t kDisplayIndex = 1;

/// Reports a failed step under the name of the test and returns iCode.
int st_StepFailure(const char* acName, int iCode, const char* acCallee, int iLine) {
  ax_ReportError(acName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

/// Until one of the n elements is shown by pfTest: *pbShown is the last answer
/// (0 for none). 1 when a test failed.
template <class E, class T>
int st_AnyShown(E* const* apElement, int n, int (*pfTest)(T*, int*), int* pbShown) {
  *pbShown = 0;
  for (int i = 0; i < n && *pbShown == 0; ++i)
    if (pfTest(static_cast<T*>(apElement[i]), pbShown) != 0) return 1;
  return 0;
}

int st_CheckVolumeIsShow(_AX_VOLUME* pzVolume, int* pbShown) {
  constexpr const char* kName = "st_CheckVolumeIsShow";
  if (pbShown == nullptr) return st_StepFailure(kName, 1, "NULL pointer", __LINE__);
  *pbShown = 1;
  int32_t iDisplay = 0;
  if (ax_GetVolDispAttr(pzVolume, kDisplayIndex, &iDisplay) != 0)
    return st_StepFailure(kName, 11, "ax_GetVolDispAttr", __LINE__);
  *pbShown = iDisplay != 0 ? 1 : 0;
  return 0;
}

/// A face inside volumes is drawn with them: shown when one of them is.
int st_CheckFaceIsShow(_AX_FACE* pzFace, int* pbShown) {
  constexpr const char* kName = "st_CheckFaceIsShow";
  if (pbShown == nullptr) return st_StepFailure(kName, 1, "NULL pointer", __LINE__);
  *pbShown = 1;
  int32_t iDisplay = 0;
  if (ax_GetFaceDispAttr(pzFace, kDisplayIndex, &iDisplay) != 0)
    return st_StepFailure(kName, 11, "ax_GetFaceDispAttr", __LINE__);
  *pbShown = iDisplay != 0 ? 1 : 0;
  int nVolume = 0;
  KutAutoPtr<_AX_VOLUME*> apVolume;
  if (ax_GetFaceRelatedVolume(pzFace, &nVolume, &apVolume.Ref()) != 0)
    return st_StepFailure(kName, 21, "ax_GetFaceRelatedVolume", __LINE__);
  if (nVolume <= 0) return 0;
  if (st_AnyShown(apVolume.Get(), nVolume, st_CheckVolumeIsShow, pbShown) != 0)
    return st_StepFailure(kName, 22, "st_CheckVolumeIsShow", __LINE__);
  return 0;
}

/// A hidden curve still shows as the border of a shown face.
int st_CheckEdgeIsShow(_AX_EDGE* pzEdge, int* pbShown) {
  constexpr const char* kName = "st_CheckEdgeIsShow";
  if (pbShown == nullptr) return st_StepFailure(kName, 1, "NULL pointer", __LINE__);
  *pbShown = 1;
  _AX_CURVE* pzCurve = nullptr;
  if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0) return st_StepFailure(kName, 11, "ax_GetEdgeCurve", __LINE__);
  int32_t iDisplay = 0;
  if (ax_GetCurveDispAttr(pzCurve, kDisplayIndex, &iDisplay) != 0)
    return st_StepFailure(kName, 12, "ax_GetCurveDispAttr", __LINE__);
  *pbShown = iDisplay != 0 ? 1 : 0;
  if (*pbShown != 0) return 0;
  int nFace = 0;
  KutAutoPtr<_AX_FACE*> apFace;
  if (ax_GetEdgeAllFace(pzEdge, &nFace, &apFace.Ref()) != 0)
    return st_StepFailure(kName, 21, "ax_GetEdgeAllFace", __LINE__);
  if (st_AnyShown(apFace.Get(), nFace, st_CheckFaceIsShow, pbShown) != 0)
    return st_StepFailure(kName, 22, "st_CheckFaceIsShow", __LINE__);
  return 0;
}

int st_CheckVertexIsShow(_AX_VERTEX* pzVertex, int* pbShown) {
  constexpr const char* kName = "st_CheckVertexIsShow";
  if (pbShown == nullptr) return st_StepFailure(kName, 1, "NULL pointer", __LINE__);
  *pbShown = 1;
  _AX_POINT* pzPoint = nullptr;
  if (ax_GetVertexPoint(pzVertex, &pzPoint) != 0) return st_StepFailure(kName, 11, "ax_GetVertexPoint", __LINE__);
  int32_t iDisplay = 0;
  if (ax_GetPointDispAttr(pzPoint, kDisplayIndex, &iDisplay) != 0)
    return st_StepFailure(kName, 12, "ax_GetPointDispAttr", __LINE__);
  *pbShown = iDisplay != 0 ? 1 : 0;
  if (*pbShown != 0) return 0;
  int nEdge = 0;
  KutAutoPtr<_AX_EDGE*> apEdge;
  if (ax_GetVertexAllEdge(pzVertex, &nEdge, &apEdge.Ref()) != 0)
    return st_StepFailure(kName, 21, "ax_GetVertexAllEdge", __LINE__);
  if (st_AnyShown(apEdge.Get(), nEdge, st_CheckEdgeIsShow, pbShown) != 0)
    return st_StepFailure(kName, 22, "st_CheckEdgeIsShow", __LINE__);
  return 0;
}

/// A trimmed surface with faces is drawn through them: shown when one is.
int st_CheckTSurIsShow(_AX_TSUR* pzTSur, int* pbShown) {
  constexpr const char* kName = "st_CheckTSurIsShow";
  if (pbShown == nullptr) return st_StepFailure(kName, 1, "NULL pointer", __LINE__);
  *pbShown = 1;
  _AX_SURFACE* pzSurface = nullptr;
  if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0) return st_StepFailure(kName, 11, "ax_GetTSurSurface", __LINE__);
  int32_t iDisplay = 0;
  if (ax_GetSurfDispAttr(pzSurface, kDisplayIndex, &iDisplay) != 0)
    return st_StepFailure(kName, 12, "ax_GetSurfDispAttr", __LINE__);
  *pbShown = iDisplay != 0 ? 1 : 0;
  int nFace = 0;
  KutAutoPtr<void*> apFace;
  if (ax_GetTSurAllFace(pzTSur, &nFace, &apFace.Ref()) != 0)
    return st_StepFailure(kName, 21, "ax_GetTSurAllFace", __LINE__);
  if (nFace <= 0) return 0;
  if (st_AnyShown(apFace.Get(), nFace, st_CheckFaceIsShow, pbShown) != 0)
    return st_StepFailure(kName, 22, "st_CheckFaceIsShow", __LINE__);
  return 0;
}

/// Whether the element is drawn, judged through the element that draws it.
int st_CheckElementIsShow(void* pElement, uint8_t eType, int* pbShown) {
  constexpr const char* kName = "st_CheckElementIsShow";
  if (pbShown == nullptr) return st_StepFailure(kName, 1, "NULL pointer", __LINE__);
  *pbShown = 1;
  switch (eType) {
    case AX_VERTEX_TYPE:
      if (st_CheckVertexIsShow(static_cast<_AX_VERTEX*>(pElement), pbShown) != 0)
        return st_StepFailure(kName, 11, "st_CheckVertexIsShow", __LINE__);
      return 0;
    case AX_VTXEDG_TYPE: {
      void* pVertex = nullptr;
      if (ax_GetVxeVertex(pElement, &pVertex) != 0) return st_StepFailure(kName, 21, "ax_GetVxeVertex", __LINE__);
      if (st_CheckVertexIsShow(static_cast<_AX_VERTEX*>(pVertex), pbShown) != 0)
        return st_StepFailure(kName, 22, "st_CheckVertexIsShow", __LINE__);
      return 0;
    }
    case AX_EDGE_TYPE:
      if (st_CheckEdgeIsShow(static_cast<_AX_EDGE*>(pElement), pbShown) != 0)
        return st_StepFailure(kName, 12, "st_CheckEdgeIsShow", __LINE__);
      return 0;
    case AX_UVCRV_TYPE: {
      _AX_LOOP* pzLoop = nullptr;
      if (ax_GetUvcLoop(static_cast<_AX_UVCRV*>(pElement), &pzLoop) != 0)
        return st_StepFailure(kName, 23, "ax_GetUvcLoop", __LINE__);
      _AX_FACE* pzFace = nullptr;
      if (ax_GetLoopFace(pzLoop, &pzFace) != 0) return st_StepFailure(kName, 24, "ax_GetLoopFace", __LINE__);
      if (st_CheckFaceIsShow(pzFace, pbShown) != 0) return st_StepFailure(kName, 25, "st_CheckFaceIsShow", __LINE__);
      return 0;
    }
    case AX_TSUR_TYPE:
      if (st_CheckTSurIsShow(static_cast<_AX_TSUR*>(pElement), pbShown) != 0)
        return st_StepFailure(kName, 13, "st_CheckTSurIsShow", __LINE__);
      return 0;
    case AX_LOOP_TYPE: {
      _AX_FACE* pzFace = nullptr;
      if (ax_GetLoopFace(static_cast<_AX_LOOP*>(pElement), &pzFace) != 0)
        return st_StepFailure(kName, 26, "ax_GetLoopFace", __LINE__);
      if (st_CheckFaceIsShow(pzFace, pbShown) != 0) return st_StepFailure(kName, 27, "st_CheckFaceIsShow", __LINE__);
      return 0;
    }
    case AX_FACE_TYPE:
      if (st_CheckFaceIsShow(static_cast<_AX_FACE*>(pElement), pbShown) != 0)
        return st_StepFailure(kName, 14, "st_CheckFaceIsShow", __LINE__);
      return 0;
    case AX_TFACE_TYPE:
    case AX_SHELL_TYPE:
    case AX_VOLUME_TYPE: {
      void* pVolume = pElement;
      if (eType == AX_TFACE_TYPE) {
        _AX_SHELL* pzShell = nullptr;
        if (ax_GetTFaceShell(static_cast<_AX_TFACE*>(pElement), &pzShell) != 0)
          return st_StepFailure(kName, 28, "ax_GetTfaceShell", __LINE__);
        _AX_VOLUME* pzVolume = nullptr;
        if (ax_GetShellVolume(pzShell, &pzVolume) != 0) return st_StepFailure(kName, 29, "ax_GetShellVolume", __LINE__);
        pVolume = pzVolume;
      } else if (eType == AX_SHELL_TYPE) {
        _AX_VOLUME* pzVolume = nullptr;
        if (ax_GetShellVolume(static_cast<_AX_SHELL*>(pElement), &pzVolume) != 0)
          return st_StepFailure(kName, 30, "ax_GetShellVolume", __LINE__);
        pVolume = pzVolume;
      }
      if (st_CheckVolumeIsShow(static_cast<_AX_VOLUME*>(pVolume), pbShown) != 0)
        return st_StepFailure(kName, 15, "st_CheckVolumeIsShow", __LINE__);
      return 0;
    }
    default:
      return 0;
  }
}

/// Origin codes 1 and 2 are the wanted origins; some categories want 1 alone.
bool st_IsWantedOrigin(int iOrigin) { return iOrigin == 1 || iOrigin == 2; }

/// Whether the category is one of the listed ids.
bool st_IsOneOf(int iCategory, std::initializer_list<int> aiCategory) {
  return std::find(aiCategory.begin(), aiCategory.end(), iCategory) != aiCategory.end();
}

/// The tags of all parameter curves of the edge: *pbAllWanted when there is
/// at least one and every one carries 1 or 2, *pbAnyWanted when one does,
/// *pbAnyUnwanted when one lacks a tag or carries another code. Status: 0;
/// iCode ("ax_GetEdgeAllUvc") or iCode + 1 (acOriginName) after a report.
int st_UvcOriginsOfEdge(const char* acName, _AX_EDGE* pzEdge, int iCode, const char* acOriginName, bool* pbAllWanted,
                        bool* pbAnyWanted, bool* pbAnyUnwanted) {
  int nUvc = 0;
  KutAutoPtr<_AX_UVCRV*> apUvc;
  if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &apUvc.Ref()) != 0)
    return st_StepFailure(acName, iCode, "ax_GetEdgeAllUvc", __LINE__);
  *pbAnyWanted = false;
  *pbAnyUnwanted = false;
  for (int i = 0; i < nUvc; ++i) {
    int bExist = 0;
    int iOrigin = -1;
    if (ax_GetUvcGeometryOrigin(apUvc[i], &bExist, &iOrigin) != 0)
      return st_StepFailure(acName, iCode + 1, acOriginName, __LINE__);
    if (bExist != 0 && st_IsWantedOrigin(iOrigin)) *pbAnyWanted = true;
    else *pbAnyUnwanted = true;
  }
  *pbAllWanted = nUvc > 0 && !*pbAnyUnwanted;
  return 0;
}

int st_CheckEdgeTargetGeomOrigin(_AX_EDGE* pzEdge, int iCategory, int* pbWanted) {
  constexpr const char* kName = "st_CheckEdgeTargetGeomOrigin";
  *pbWanted = 1;
  bool bAllWanted = false;
  bool bAnyWanted = false;
  bool bAnyUnwanted = false;
  if (iCategory == 190) {
    if (st_UvcOriginsOfEdge(kName, pzEdge, 31, "ax_GetUvcGeometryOrigin", &bAllWanted, &bAnyWanted, &bAnyUnwanted) != 0)
      return 1;
    *pbWanted = bAllWanted ? 1 : 0;
    return 0;
  }
  int bExist = 0;
  int iOrigin = -1;
  if (ax_GetEdgeGeometryOrigin(pzEdge, &bExist, &iOrigin) != 0)
    return st_StepFailure(kName, 11, "ax_GetEdgeGeometryOrigin", __LINE__);
  if (bExist == 0) {
    *pbWanted = 0;
    return 0;
  }
  const bool bIn3d = ch_GetFlagCheckIn3dIfUvEmpty() != 0;
  if (iCategory == 100 || iCategory == 132) {
    if (!bIn3d) {
      *pbWanted = st_IsWantedOrigin(iOrigin) ? 1 : 0;
      return 0;
    }
    if (st_UvcOriginsOfEdge(kName, pzEdge, 41, "ax_GetUvcGeomOrigin", &bAllWanted, &bAnyWanted, &bAnyUnwanted) != 0)
      return 1;
    *pbWanted = !st_IsWantedOrigin(iOrigin) && bAnyWanted ? 0 : 1;
  } else if (iCategory == 106) {
    if (!bIn3d && !st_IsWantedOrigin(iOrigin)) {
      *pbWanted = 0;
      return 0;
    }
    if (st_UvcOriginsOfEdge(kName, pzEdge, 21, "ax_GetUvcGeometryOrigin", &bAllWanted, &bAnyWanted, &bAnyUnwanted) != 0)
      return 1;
    *pbWanted = bAnyUnwanted ? 1 : 0;
  } else if (iCategory == 114 || iCategory == 118) {
    *pbWanted = iOrigin == 1 ? 1 : 0;
  } else if (iCategory == 149 || iCategory == 205) {
    *pbWanted = st_IsWantedOrigin(iOrigin) ? 1 : 0;
  }
  return 0;
}

/// Only category 205 asks: a vertex is wanted when one of its edges, or one
/// of their parameter curves, carries an origin.
int st_CheckVertexTargetGeomOrigin(_AX_VERTEX* pzVertex, int iCategory, int* pbWanted) {
  constexpr const char* kName = "st_CheckVertexTargetGeomOrigin";
  *pbWanted = 1;
  if (iCategory != 205) return 0;
  *pbWanted = 0;
  int nVxe = 0;
  KutAutoPtr<_AX_VTXEDG*> apVxe;
  if (ax_GetVertexAllVxe(pzVertex, &nVxe, &apVxe.Ref()) != 0)
    return st_StepFailure(kName, 11, "ax_GetVertexAllVxe", __LINE__);
  for (int i = 0; i < nVxe && *pbWanted == 0; ++i) {
    _AX_EDGE* pzEdge = nullptr;
    if (ax_GetVxeEdge(apVxe[i], &pzEdge) != 0) return st_StepFailure(kName, 12, "ax_GetVxeEdge", __LINE__);
    int bExist = 0;
    int iOrigin = -1;
    if (ax_GetEdgeGeometryOrigin(pzEdge, &bExist, &iOrigin) != 0)
      return st_StepFailure(kName, 13, "ax_GetEdgeGeometryOrigin", __LINE__);
    if (bExist != 0) {
      *pbWanted = 1;
      break;
    }
    int nUvc = 0;
    KutAutoPtr<_AX_UVCRV*> apUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &apUvc.Ref()) != 0)
      return st_StepFailure(kName, 14, "ax_GetEdgeAllUvc", __LINE__);
    for (int k = 0; k < nUvc; ++k) {
      if (ax_GetUvcGeometryOrigin(apUvc[k], &bExist, &iOrigin) != 0)
        return st_StepFailure(kName, 15, "ax_GetUvcGeometryOrigin", __LINE__);
      if (bExist != 0) {
        *pbWanted = 1;
        break;
      }
    }
  }
  return 0;
}

/// Category 105 judges a parameter curve by its edge's origin.
int st_CheckUvcTargetGeomOrigin(_AX_UVCRV* pzUvc, int iCategory, int* pbWanted) {
  constexpr const char* kName = "st_CheckUvcTargetGeomOrigin";
  *pbWanted = 1;
  int bExist = 0;
  int iOrigin = -1;
  if (iCategory == 105) {
    _AX_EDGE* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) return st_StepFailure(kName, 12, "ax_GetUvcEdge", __LINE__);
    if (ax_GetEdgeGeometryOrigin(pzEdge, &bExist, &iOrigin) != 0)
      return st_StepFailure(kName, 13, "ax_GetEdgeGeometryOrigin", __LINE__);
  } else if (ax_GetUvcGeometryOrigin(pzUvc, &bExist, &iOrigin) != 0) {
    return st_StepFailure(kName, 11, "ax_GetUvcGeometryOrigin", __LINE__);
  }
  if (bExist == 0 || (st_IsOneOf(iCategory, {105, 149, 188, 201, 202, 203, 205}) && !st_IsWantedOrigin(iOrigin)))
    *pbWanted = 0;
  return 0;
}

int st_CheckTSurTargetGeomOrigin(_AX_TSUR* pzTSur, int iCategory, int* pbWanted) {
  *pbWanted = 1;
  int bExist = 0;
  int iOrigin = -1;
  if (ax_GetTSurGeometryOrigin(pzTSur, &bExist, &iOrigin) != 0)
    return st_StepFailure("st_CheckTSurTargetGeomOrigin", 11, "ax_GetTSurGeometryOrigin", __LINE__);
  if (bExist == 0 || (st_IsOneOf(iCategory, {115, 119, 166, 168}) && iOrigin != 1)) *pbWanted = 0;
  return 0;
}

/// Category 109 wants no loop; 111 only loops all of whose edges carry 1 or 2.
int st_CheckLoopTargetGeomOrigin(void* pLoop, int iCategory, int* pbWanted) {
  constexpr const char* kName = "st_CheckLoopTargetGeomOrigin";
  *pbWanted = iCategory == 109 ? 0 : 1;
  if (iCategory != 111) return 0;
  *pbWanted = 0;
  int nUvc = 0;
  KutAutoPtr<void*> apUvc;
  if (ax_GetAllUvcInLoop(pLoop, &nUvc, &apUvc.Ref()) != 0)
    return st_StepFailure(kName, 21, "ax_GetAllUvcInLoop", __LINE__);
  for (int i = 0; i < nUvc; ++i) {
    _AX_EDGE* pzEdge = nullptr;
    if (ax_GetUvcEdge(static_cast<_AX_UVCRV*>(apUvc[i]), &pzEdge) != 0)
      return st_StepFailure(kName, 22, "ax_GetUvcEdge", __LINE__);
    int bExist = 0;
    int iOrigin = -1;
    if (ax_GetEdgeGeometryOrigin(pzEdge, &bExist, &iOrigin) != 0)
      return st_StepFailure(kName, 23, "ax_GetEdgeGeometryOrigin", __LINE__);
    if (bExist == 0 || !st_IsWantedOrigin(iOrigin)) return 0;
  }
  *pbWanted = nUvc > 0 ? 1 : 0;
  return 0;
}

/// The origin rule of the element's kind; *pbWanted 0 excludes it. Status: 0,
/// or the caller's code for the kind's test after a report (40 to 44).
int st_CheckTargetGeomOrigin(const char* acName, void* pElement, uint8_t eType, int iCategory, int* pbWanted) {
  *pbWanted = 1;
  switch (eType) {
    case AX_VERTEX_TYPE:
      if (st_CheckVertexTargetGeomOrigin(static_cast<_AX_VERTEX*>(pElement), iCategory, pbWanted) != 0)
        return st_StepFailure(acName, 44, "st_CheckVertexTargetGeomOrigin", __LINE__);
      return 0;
    case AX_EDGE_TYPE:
      if (st_CheckEdgeTargetGeomOrigin(static_cast<_AX_EDGE*>(pElement), iCategory, pbWanted) != 0)
        return st_StepFailure(acName, 41, "st_CheckEdgeTargetGeomOrigin", __LINE__);
      return 0;
    case AX_UVCRV_TYPE:
      if (st_CheckUvcTargetGeomOrigin(static_cast<_AX_UVCRV*>(pElement), iCategory, pbWanted) != 0)
        return st_StepFailure(acName, 43, "st_CheckUvcTargetGeomOrigin", __LINE__);
      return 0;
    case AX_TSUR_TYPE:
      if (st_CheckTSurTargetGeomOrigin(static_cast<_AX_TSUR*>(pElement), iCategory, pbWanted) != 0)
        return st_StepFailure(acName, 40, "st_CheckTSurTargetGeomOrigin", __LINE__);
      return 0;
    case AX_LOOP_TYPE:
      if (st_CheckLoopTargetGeomOrigin(pElement, iCategory, pbWanted) != 0)
        return st_StepFailure(acName, 42, "st_CheckLoopTargetGeomOrigin", __LINE__);
      return 0;
    case AX_FACE_TYPE:
      *pbWanted = iCategory == 101 ? 0 : 1;
      return 0;
    default:
      return 0;
  }
}


// Assemblies placed in one another deeper than this are taken for a cycle of a
// damaged model, which would otherwise recurse without end.
constexpr int kMaxAssemblyDepth = 1000;

int st_CheckInstanceIsShow(_AX_INSTANCE* pzInstance, int iDepth, int* pbShown);

/// Shown when one of the instances that place the assembly is, or when none does.
int st_CheckAssemblyIsShow(_AX_ASSEMBLY* pzAssembly, int iDepth, int* pbShown) {
  constexpr const char* kName = "st_CheckAssemblyIsShow";
  if (pbShown == nullptr) return st_StepFailure(kName, 1, "NULL pointer", __LINE__);
  *pbShown = 1;
  int nInstance = 0;
  KutAutoPtr<_AX_INSTANCE*> zInstances;
  if (ax_GetAssemblyTransformedInstance(pzAssembly, &nInstance, &zInstances.Ref()) != 0)
    return st_StepFailure(kName, 21, "ax_GetAssemblyTransformedInstance", __LINE__);
  if (nInstance == 0) return 0;
  *pbShown = 0;
  for (int i = 0; i < nInstance && *pbShown == 0; ++i)
    if (st_CheckInstanceIsShow(zInstances.Get()[i], iDepth + 1, pbShown) != 0)
      return st_StepFailure(kName, 22, "st_CheckInstanceIsShow", __LINE__);
  return 0;
}

/// Shown when its own display attribute and its parent assembly are.
int st_CheckInstanceIsShow(_AX_INSTANCE* pzInstance, int iDepth, int* pbShown) {
  constexpr const char* kName = "st_CheckInstanceIsShow";
  if (pbShown == nullptr) return st_StepFailure(kName, 1, "NULL pointer", __LINE__);
  *pbShown = 1;
  if (iDepth > kMaxAssemblyDepth) return st_StepFailure(kName, 23, "assembly nesting too deep", __LINE__);
  int iDisplay = 0;
  if (ax_GetInstanceDispAttr(pzInstance, 1, &iDisplay) != 0)
    return st_StepFailure(kName, 11, "ax_GetInstanceDispAttr", __LINE__);
  if (iDisplay == 0) {
    *pbShown = 0;
    return 0;
  }
  _AX_ASSEMBLY* pzParent = nullptr;
  if (ax_GetInstanceParent(pzInstance, &pzParent) != 0)
    return st_StepFailure(kName, 21, "ax_GetInstanceParents", __LINE__);
  if (pzParent == nullptr) return 0;
  if (st_CheckAssemblyIsShow(pzParent, iDepth, pbShown) != 0)
    return st_StepFailure(kName, 22, "st_CheckAssemblyIsShow", __LINE__);
  return 0;
}

/// Shown when it has no instance or one of its instances is shown.
int st_CheckBodyIsShow(_AX_BODY* pzBody, int* pbShown) {
  constexpr const char* kName = "st_CheckBodyIsShow";
  if (pbShown == nullptr) return st_StepFailure(kName, 1, "NULL pointer", __LINE__);
  *pbShown = 1;
  int nInstance = 0;
  KutAutoPtr<_AX_INSTANCE*> zInstances;
  if (ax_GetBodyInstances(pzBody, &nInstance, &zInstances.Ref()) != 0)
    return st_StepFailure(kName, 21, "ax_GetBodyInstances", __LINE__);
  if (nInstance == 0) return 0;
  *pbShown = 0;
  for (int i = 0; i < nInstance && *pbShown == 0; ++i)
    if (st_CheckInstanceIsShow(zInstances.Get()[i], 0, pbShown) != 0)
      return st_StepFailure(kName, 22, "st_CheckInstanceIsShow", __LINE__);
  return 0;
}
}  // namespace ck_ElementMustBeCheckedByRestriction_cpp

int ch_SetFlagCheckOnlyShowBody(int iValue) {
  using namespace ck_ElementMustBeCheckedByRestriction_cpp;
  return ch_StoreFlag(&g_iCheckOnlyShowBody, 1, iValue, "ch_SetFlagCheckOnlyShowBody", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCheckOnlyShowBody() { return ck_ElementMustBeCheckedByRestriction_cpp::g_iCheckOnlyShowBody.load(std::memory_order_relaxed); }

int ch_SetFlagCheckOnlyShowElement(int iValue) {
  using namespace ck_ElementMustBeCheckedByRestriction_cpp;
  return ch_StoreFlag(&g_iCheckOnlyShowElement, 1, iValue, "ch_SetFlagCheckOnlyShowElement", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCheckOnlyShowElement() { return ck_ElementMustBeCheckedByRestriction_cpp::g_iCheckOnlyShowElement.load(std::memory_order_relaxed); }

int ch_SetFlagRestrictionForCurve(int iValue) {
  using namespace ck_ElementMustBeCheckedByRestriction_cpp;
  return ch_StoreFlag(&g_iRestrictionForCurve, 2, iValue, "ch_SetFlagRestrictionForCurve", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagRestrictionForCurve() { return ck_ElementMustBeCheckedByRestriction_cpp::g_iRestrictionForCurve.load(std::memory_order_relaxed); }

int ch_SetFlagRestrictionForSurface(int iValue) {
  using namespace ck_ElementMustBeCheckedByRestriction_cpp;
  return ch_StoreFlag(&g_iRestrictionForSurface, 2, iValue, "ch_SetFlagRestrictionForSurface", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagRestrictionForSurface() { return ck_ElementMustBeCheckedByRestriction_cpp::g_iRestrictionForSurface.load(std::memory_order_relaxed); }

int ch_SetFlagCheckOnlyElemWithGeomOrigin(int iValue) {
  using namespace ck_ElementMustBeCheckedByRestriction_cpp;
  return ch_StoreFlag(&g_iCheckOnlyElemWithGeomOrigin, 1, iValue, "ch_SetFlagCheckOnlyElemWithGeomOrigin", "illegal value", kSrc, __LINE__);
}
int ch_GetFlagCheckOnlyElemWithGeomOrigin() { return ck_ElementMustBeCheckedByRestriction_cpp::g_iCheckOnlyElemWithGeomOrigin.load(std::memory_order_relaxed); }

int ck_ElementMustBeCheckedByRestriction(void* pElement, int iCategory, int* pbMust) {
  using namespace ck_ElementMustBeCheckedByRestriction_cpp;
  constexpr const char* kName = "ck_ElementMustBeCheckedByRestriction";
  try {
    if (pbMust == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    *pbMust = 1;
    uint8_t eType = AX_NO_ELEMENT_TYPE;
    if (const int rc = ax_GetElementType(pElement, &eType); rc != 0) {
      ax_ReportError(kName, rc, "ax_GetElementType", kSrc, __LINE__);
      return 1;
    }
    const int iCurveMode = ch_GetFlagRestrictionForCurve();
    if (eType == AX_EDGE_TYPE && iCurveMode != 0 && st_IsCategoryIn(kCurveCategories, iCategory)) {
      if (st_CheckRestrictionForCurve(pElement, iCurveMode, pbMust) != 0) {
        ax_ReportError(kName, 11, "st_CheckRestrictionForCurve", kSrc, __LINE__);
        return 11;
      }
      if (*pbMust == 0) return 0;
    }
    const int iSurfaceMode = ch_GetFlagRestrictionForSurface();
    if (eType == AX_TSUR_TYPE && iSurfaceMode != 0 && st_IsCategoryIn(kSurfaceCategories, iCategory)) {
      if (st_CheckRestrictionForSurface(pElement, iSurfaceMode, pbMust) != 0) {
        ax_ReportError(kName, 21, "st_CheckRestrictionForSurface", kSrc, __LINE__);
        return 21;
      }
      if (*pbMust == 0) return 0;
    }
    if (ch_GetFlagCheckOnlyShowElement() != 0) {
      int bShown = 1;
      if (st_CheckElementIsShow(pElement, eType, &bShown) != 0) {
        ax_ReportError(kName, 31, "st_CheckElementIsShow", kSrc, __LINE__);
        return 31;
      }
      if (bShown == 0) {
        *pbMust = 0;
        return 0;
      }
    }
    if (ch_GetFlagCheckOnlyElemWithGeomOrigin() != 0) {
      int bWanted = 1;
      if (const int rc = st_CheckTargetGeomOrigin(kName, pElement, eType, iCategory, &bWanted); rc != 0) return rc;
      if (bWanted == 0) *pbMust = 0;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_ElementMustBeCheckedByRestriction_cpp::kSrc)
}

int ck_BodyMustBeChecked(_AX_BODY* pzBody, int* pbMust) {
  using namespace ck_ElementMustBeCheckedByRestriction_cpp;
  constexpr const char* kName = "ck_BodyMustBeChecked";
  if (pbMust == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *pbMust = 1;
  if (ch_GetFlagCheckOnlyShowBody() == 0) return 0;
  int bShown = 1;
  if (st_CheckBodyIsShow(pzBody, &bShown) != 0) {
    ax_ReportError(kName, 21, "st_CheckBodyIsShow", kSrc, __LINE__);
    return 21;
  }
  if (bShown == 0) *pbMust = 0;
  return 0;
}
