#include "zuk_check/ck_ElementMustBeChecked.h"

#include <algorithm>
#include <cstdint>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetDisplayData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetPointData.h"
#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_check/ck_ElementMustBeCheckedByRestriction.h"
#include "zuk_check/ck_GetElementError.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_ElementMustBeChecked_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_ElementMustBeChecked";
constexpr const char* kNullPointer = "NULL pointer";
// Below this a category is none in particular: no error record is looked for.
constexpr int kFirstCategory = 100;
constexpr int kFacesOfTSurList = 2;
constexpr int kUvcsOfLoopList = 3;
constexpr int kLoopsOfFaceList = 4;

int st_GetElementModifyFlag(void* pElement, int* piFlag);

/// Reports a failed callee under st_GetElementModifyFlag and returns iCode.
int st_FlagFailure(int iCode, const char* acCallee, int iLine) {
  ax_ReportError("st_GetElementModifyFlag", iCode, acCallee, kSrc, iLine);
  return iCode;
}

int st_VertexFlag(_AX_VERTEX* pzVertex, int* piFlag) {
  int32_t iVertex = 0;
  if (ax_GetVertexModifyNum(pzVertex, &iVertex) != 0) return st_FlagFailure(11, "ax_GetVertexModifyNum", __LINE__);
  _AX_POINT* pzPoint = nullptr;
  if (ax_GetVertexPoint(pzVertex, &pzPoint) != 0) return st_FlagFailure(12, "ax_GetVertexPoint", __LINE__);
  int32_t iPoint = 0;
  if (ax_GetPointModifyNum(pzPoint, &iPoint) != 0) return st_FlagFailure(13, "ax_GetPointModifyNum", __LINE__);
  *piFlag = iVertex + iPoint;
  return 0;
}

int st_EdgeFlag(_AX_EDGE* pzEdge, int* piFlag) {
  int32_t iEdge = 0;
  if (ax_GetEdgeModifyNum(pzEdge, &iEdge) != 0) return st_FlagFailure(21, "ax_GetEdgeModifyNum", __LINE__);
  _AX_CURVE* pzCurve = nullptr;
  if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0) return st_FlagFailure(22, "ax_GetEdgeCurve", __LINE__);
  int32_t iCurve = 0;
  if (ax_GetCurveModifyNum(pzCurve, &iCurve) != 0) return st_FlagFailure(23, "ax_GetCurveModifyNum", __LINE__);
  *piFlag = iEdge + iCurve;
  return 0;
}

int st_TSurFlag(_AX_TSUR* pzTSur, int* piFlag) {
  int32_t iTSur = 0;
  if (ax_GetTSurModifyNum(pzTSur, &iTSur) != 0) return st_FlagFailure(31, "ax_GetTSurModifyNum", __LINE__);
  _AX_SURFACE* pzSurface = nullptr;
  if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0) return st_FlagFailure(32, "ax_GetTSurSurface", __LINE__);
  int32_t iSurface = 0;
  if (ax_GetSurfModifyNum(pzSurface, &iSurface) != 0) return st_FlagFailure(33, "ax_GetSurfModifyNum", __LINE__);
  *piFlag = iTSur + iSurface;
  return 0;
}

int st_UvcFlag(_AX_UVCRV* pzUvc, int* piFlag) {
  _AX_EDGE* pzEdge = nullptr;
  if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) return st_FlagFailure(61, "ax_GetUvcEdge", __LINE__);
  int iEdge = 0;
  if (st_GetElementModifyFlag(pzEdge, &iEdge) != 0) return st_FlagFailure(62, "st_GetElementModifyFlag", __LINE__);
  _AX_FACE* pzFace = nullptr;
  if (ax_GetUvcFace(pzUvc, &pzFace) != 0) return st_FlagFailure(63, "ax_GetUvcFace", __LINE__);
  int32_t iFace = 0;
  if (ax_GetFaceModifyNum(pzFace, &iFace) != 0) return st_FlagFailure(64, "ax_GetFaceModifyNum", __LINE__);
  // The face's trimmed surface is its owner in the list of faces of a TSur.
  void* pTSur = nullptr;
  if (ax_GetParentElement(pzFace, kFacesOfTSurList, &pTSur) != 0) return st_FlagFailure(65, "ax_GetFaceTSur", __LINE__);
  int iTSur = 0;
  if (st_GetElementModifyFlag(pTSur, &iTSur) != 0) return st_FlagFailure(66, "st_GetElementModifyFlag", __LINE__);
  *piFlag = std::max({iEdge, iFace, iTSur});
  return 0;
}

int st_LoopFlag(_AX_LOOP* pzLoop, int* piFlag) {
  _AX_FACE* pzFace = nullptr;
  if (ax_GetLoopFace(pzLoop, &pzFace) != 0) return st_FlagFailure(41, "ax_GetLoopFace", __LINE__);
  int32_t iFace = 0;
  if (ax_GetFaceModifyNum(pzFace, &iFace) != 0) return st_FlagFailure(42, "ax_GetFaceModifyNum", __LINE__);
  *piFlag = iFace;
  return 0;
}

/// Raises the running maximum (user data) to the parameter curve's flag.
int st_CheckMaxUvcMod(void* pUvc, void* pUserData) {
  int iFlag = 0;
  if (st_GetElementModifyFlag(pUvc, &iFlag) != 0) {
    ax_ReportError("st_CheckMaxUvcMod", 11, "st_GetElementModifyFlag", kSrc, __LINE__);
    return 11;
  }
  int* const piMax = static_cast<int*>(pUserData);
  *piMax = std::max(*piMax, iFlag);
  return 0;
}

int st_CheckMaxUvcModInLoop(void* pLoop, void* pUserData) {
  return ax_DoForAllWithData(pLoop, kUvcsOfLoopList, st_CheckMaxUvcMod, kAxDoForAllStopAtError, pUserData);
}

int st_FaceFlag(_AX_FACE* pzFace, int* piFlag) {
  int32_t iFace = 0;
  if (ax_GetFaceModifyNum(pzFace, &iFace) != 0) return st_FlagFailure(51, "ax_GetFaceModifyNum", __LINE__);
  int iMax = iFace;
  if (ax_DoForAllWithData(pzFace, kLoopsOfFaceList, st_CheckMaxUvcModInLoop, kAxDoForAllStopAtError, &iMax) != 0)
    return st_FlagFailure(52, "ax_DoForAllWithData", __LINE__);
  *piFlag = iMax;
  return 0;
}

/// The number that the baseline is compared with: an element's own
/// modification number combined with those of what it is made of.
/// Status: 0; the codes of the per-kind steps; 99 another kind of element.
int st_GetElementModifyFlag(void* pElement, int* piFlag) {
  uint8_t eType = AX_NO_ELEMENT_TYPE;
  if (ax_GetElementType(pElement, &eType) != 0) return st_FlagFailure(99, "ax_GetElementType", __LINE__);
  switch (eType) {
    case AX_VERTEX_TYPE: return st_VertexFlag(static_cast<_AX_VERTEX*>(pElement), piFlag);
    case AX_EDGE_TYPE: return st_EdgeFlag(static_cast<_AX_EDGE*>(pElement), piFlag);
    case AX_UVCRV_TYPE: return st_UvcFlag(static_cast<_AX_UVCRV*>(pElement), piFlag);
    case AX_TSUR_TYPE: return st_TSurFlag(static_cast<_AX_TSUR*>(pElement), piFlag);
    case AX_LOOP_TYPE: return st_LoopFlag(static_cast<_AX_LOOP*>(pElement), piFlag);
    case AX_FACE_TYPE: return st_FaceFlag(static_cast<_AX_FACE*>(pElement), piFlag);
    default: return st_FlagFailure(99, "Invalid type of element", __LINE__);
  }
}

/// *pbHas := whether pElement carries an error record of the category.
bool st_HasError(void* pElement, int iCategory, int* pbHas) {
  return ck_GetElementError(pElement, iCategory, pbHas, nullptr, nullptr) == 0;
}

/// Modified after the baseline, and for a category of 100 or more not yet
/// recorded as defective on the element or on what encloses it.
int st_ElementMustBeCheckedByWhetherAlreadyChecked(void* pElement, int iCategory, int* pbMust) {
  constexpr const char* kName = "st_ElementMustBeCheckedByWhetherAlreadyChecked";
  if (pbMust == nullptr) {
    ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
    return 1;
  }
  *pbMust = 0;
  int iFlag = 0;
  if (st_GetElementModifyFlag(pElement, &iFlag) != 0) {
    ax_ReportError(kName, 2, "st_GetElementmodifyFlag", kSrc, __LINE__);
    return 2;
  }
  if (iFlag <= ax_GetCheckedModifyNum()) return 0;
  if (iCategory < kFirstCategory) {
    *pbMust = 1;
    return 0;
  }
  int bHas = 0;
  if (!st_HasError(pElement, iCategory, &bHas)) {
    ax_ReportError(kName, 3, "ck_GetElementError", kSrc, __LINE__);
    return 3;
  }
  if (bHas != 0) return 0;
  uint8_t eType = AX_NO_ELEMENT_TYPE;
  if (ax_GetElementType(pElement, &eType) != 0) {
    ax_ReportError(kName, 11, "ax_GetElementType", kSrc, __LINE__);
    return 11;
  }
  if (eType == AX_UVCRV_TYPE) {
    _AX_UVCRV* const pzUvc = static_cast<_AX_UVCRV*>(pElement);
    _AX_EDGE* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) {
      ax_ReportError(kName, 12, "ax_GetUvcEdge", kSrc, __LINE__);
      return 12;
    }
    if (!st_HasError(pzEdge, iCategory, &bHas)) {
      ax_ReportError(kName, 13, "ck_GetElementError", kSrc, __LINE__);
      return 13;
    }
    if (bHas != 0) return 0;
    _AX_FACE* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0) {
      ax_ReportError(kName, 14, "ax_GetuvcFace", kSrc, __LINE__);
      return 14;
    }
    if (!st_HasError(pzFace, iCategory, &bHas)) {
      ax_ReportError(kName, 15, "ck_GetElementError", kSrc, __LINE__);
      return 15;
    }
    if (bHas != 0) return 0;
  } else if (eType == AX_LOOP_TYPE) {
    _AX_FACE* pzFace = nullptr;
    if (ax_GetLoopFace(static_cast<_AX_LOOP*>(pElement), &pzFace) != 0) {
      ax_ReportError(kName, 21, "ax_GetLoopFace", kSrc, __LINE__);
      return 21;
    }
    if (!st_HasError(pzFace, iCategory, &bHas)) {
      ax_ReportError(kName, 22, "ck_GetElementError", kSrc, __LINE__);
      return 22;
    }
    if (bHas != 0) return 0;
  }
  *pbMust = 1;
  return 0;
}

/// The geometry-record form: must = 1 when the record's modification number,
/// read by pfRead, is above the baseline. Status: 0; 1 "NULL pointer"; 2 acRead.
template <class Record>
int st_RecordMustBeChecked(const char* acName, const char* acRead, int (*pfRead)(Record*, int32_t*),
                           Record* pzRecord, int* pbMust) {
  if (pzRecord == nullptr || pbMust == nullptr) {
    ax_ReportError(acName, 1, kNullPointer, kSrc, __LINE__);
    return 1;
  }
  int32_t iModify = 0;
  if (const int iStatus = pfRead(pzRecord, &iModify); iStatus != 0) {
    ax_ReportError(acName, iStatus, acRead, kSrc, __LINE__);
    return 2;
  }
  *pbMust = iModify > ax_GetCheckedModifyNum() ? 1 : 0;
  return 0;
}
}  // namespace ck_ElementMustBeChecked_cpp

int ck_ElementMustBeChecked2(void* pElement, int iCategory, int bUseCategory, int* pbMust) {
  using namespace ck_ElementMustBeChecked_cpp;
  // Both forms report under this name.
  constexpr const char* kName = "ck_ElementMustBeChecked2";
  try {
    if (pbMust == nullptr) {
      ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
      return 1;
    }
    *pbMust = 0;
    int bAdmitted = 0;
    if (ck_ElementMustBeCheckedByRestriction(pElement, iCategory, &bAdmitted) != 0) {
      ax_ReportError(kName, 11, "ck_ElementMustBeCheckedByRestriction", kSrc, __LINE__);
      return 11;
    }
    if (bAdmitted == 0) return 0;
    int bMust = 0;
    if (st_ElementMustBeCheckedByWhetherAlreadyChecked(pElement, bUseCategory != 0 ? iCategory : 0, &bMust) != 0) {
      ax_ReportError(kName, 21, "st_ElementMustBeCheckedByWhetherAlreadyChecked", kSrc, __LINE__);
      return 21;
    }
    *pbMust = bMust;
    return 0;
  }
  KXU_CATCH_STATUS("ck_ElementMustBeChecked2", ck_ElementMustBeChecked_cpp::kSrc)
}

int ck_ElementMustBeChecked(void* pElement, int* pbMust) {
  return ck_ElementMustBeChecked2(pElement, 0, 0, pbMust);
}

int ck_PointMustBeChecked(_AX_POINT* pzPoint, int* pbMust) {
  using namespace ck_ElementMustBeChecked_cpp;
  return st_RecordMustBeChecked<const _AX_POINT>("ck_PointMustBeChecked", "ax_GetPointModifyNum", &ax_GetPointModifyNum,
                                                 pzPoint, pbMust);
}

int ck_CurveMustBeChecked(_AX_CURVE* pzCurve, int* pbMust) {
  using namespace ck_ElementMustBeChecked_cpp;
  return st_RecordMustBeChecked<_AX_CURVE>("ck_CurveMustBeChecked", "ax_GetCurveModifyNum", &ax_GetCurveModifyNum,
                                           pzCurve, pbMust);
}

int ck_SurfaceMustBeChecked(_AX_SURFACE* pzSurface, int* pbMust) {
  using namespace ck_ElementMustBeChecked_cpp;
  return st_RecordMustBeChecked<_AX_SURFACE>("ck_SurfaceMustBeChecked", "ax_GetSurfModifyNum", &ax_GetSurfModifyNum,
                                             pzSurface, pbMust);
}
