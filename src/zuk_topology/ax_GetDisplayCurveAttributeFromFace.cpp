// Display attributes for edges made inside a face.
#include "zuk_topology/ax_GetDisplayCurveAttributeFromFace.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetDisplayData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_access/ax_SetCurveDisplayData.h"
#include "zuk_element/ax_GetNonDegenUvcInLoop.h"
#include "zuk_list/ax_ConvertYrf2ColorIdToMaterialColor.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetDisplayCurveAttributeFromFace_cpp {
constexpr const char* kSrc = "src/zuk_topology/ax_GetDisplayCurveAttributeFromFace";
constexpr const char* kName = "ax_GetDisplayCurveAttributeFromFace";
// A curve's display attribute 5 (its colour id) is -1 when it has no colour.
constexpr int32_t kNoColorId = -1;

int Fail(const char* acName, int iCode, const char* acCallee, int iLine) {
  ax_ReportCalleeError(acName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

// Layer and display attributes 1 to 4 with the colour and whether it is set.
struct DisplaySet {
  int32_t iLayer = -1;
  int32_t aiAttr[5] = {0, 0, 0, 0, 0};  // [0] unused: the indexes are the getter's
  kfc::KxmMaterialColorDefinition zColor{};
  int32_t bColorSet = 0;
};

// Which of the common values some later curve contradicted.
struct Mixed {
  bool bLayer = false;
  bool abAttr[5] = {false, false, false, false, false};
  bool bColor = false;
};

// 0, or the code of the failed step (23, 24, 25).
int st_ReadCurve(_AX_CURVE* pzCurve, DisplaySet* pzSet, const char** pacCallee) {
  if (ax_GetCurveLayer(pzCurve, &pzSet->iLayer) != 0) {
    *pacCallee = "ax_GetCurveLayer";
    return 23;
  }
  int32_t iColorId = kNoColorId;
  for (int32_t i = 1; i <= 5; ++i) {
    int32_t* const piValue = i < 5 ? &pzSet->aiAttr[i] : &iColorId;
    if (ax_GetCurveDispAttr(pzCurve, i, piValue) != 0) {
      *pacCallee = "ax_GetCurveDispAttr";
      return 23;
    }
  }
  if (iColorId == kNoColorId) {
    pzSet->bColorSet = 0;
    if (ax_GetDefaultMaterialColor(&pzSet->zColor) != 0) {
      *pacCallee = "ax_GetDefaultMaterialColor";
      return 25;
    }
    return 0;
  }
  if (ax_GetCurveMaterialColor(pzCurve, &pzSet->zColor, &pzSet->bColorSet) != 0) {
    *pacCallee = "ax_GetCurveMaterialColor";
    return 24;
  }
  return 0;
}

// 0, or 26 when the colours could not be compared.
int st_Compare(const DisplaySet& zCommon, const DisplaySet& zOther, Mixed* pzMixed) {
  if (zOther.iLayer != zCommon.iLayer) pzMixed->bLayer = true;
  for (int i = 1; i < 5; ++i)
    if (zOther.aiAttr[i] != zCommon.aiAttr[i]) pzMixed->abAttr[i] = true;
  if (zOther.bColorSet != zCommon.bColorSet) {
    pzMixed->bColor = true;
  } else if (zOther.bColorSet != 0) {
    int32_t bEqual = 0;
    if (ax_IsEqualRgbColor(zCommon.zColor, zOther.zColor, &bEqual) != 0) return 26;
    if (bEqual == 0) pzMixed->bColor = true;
  }
  return 0;
}

template <class T>
void st_Put(T* pOut, const T& value) {
  if (pOut != nullptr) *pOut = value;
}
}  // namespace ax_GetDisplayCurveAttributeFromFace_cpp

int ax_GetDisplayCurveAttributeFromFace(_AX_FACE* pzFace, int32_t* piLayer, int32_t* piAttr1, int32_t* piAttr2,
                                        kfc::KxmMaterialColorDefinition* pzColor, int32_t* piAttr3, int32_t* piAttr4) {
  using namespace ax_GetDisplayCurveAttributeFromFace_cpp;
  try {
    DisplaySet zFace;
    if (ax_GetFaceMaterialColor(pzFace, &zFace.zColor, &zFace.bColorSet) != 0)
      return Fail(kName, 11, "ax_GetFaceMaterialColor", __LINE__);
    if (zFace.bColorSet == 0 && ax_GetDefaultMaterialColor(&zFace.zColor) != 0)
      return Fail(kName, 12, "ax_GetDefaultMaterialColor", __LINE__);
    if (ax_GetFaceLayer(pzFace, &zFace.iLayer) != 0) return Fail(kName, 13, "ax_GetFaceLayer", __LINE__);
    for (int32_t i = 1; i <= 2; ++i)
      if (ax_GetFaceDispAttr(pzFace, i, &zFace.aiAttr[i]) != 0) return Fail(kName, 13, "ax_GetFaceDispAttr", __LINE__);

    // Until a curve is read, the face's own values stand, with 0 for 3 and 4.
    DisplaySet zCommon = zFace;
    Mixed zMixed;
    _AX_LOOP* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0) return Fail(kName, 14, "ax_GetFaceFirstLoop", __LINE__);
    _AX_UVCRV* pzFirst = nullptr;
    if (pzLoop != nullptr && ax_GetNonDegenUvcFirstInLoop(pzLoop, &pzFirst) != 0)
      return Fail(kName, 15, "ax_GetNonDegenUvcFirstInLoop", __LINE__);
    for (_AX_UVCRV* pzUvc = pzFirst; pzUvc != nullptr;) {
      _AX_EDGE* pzEdge = nullptr;
      if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr) return Fail(kName, 21, "ax_GetUvcEdge", __LINE__);
      _AX_CURVE* pzCurve = nullptr;
      if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return Fail(kName, 22, "ax_GetEdgeCurve", __LINE__);
      DisplaySet zCurve;
      const char* acCallee = "";
      if (const int iCode = st_ReadCurve(pzCurve, &zCurve, &acCallee); iCode != 0)
        return Fail(kName, iCode, acCallee, __LINE__);
      if (pzUvc == pzFirst) {
        zCommon = zCurve;
      } else if (st_Compare(zCommon, zCurve, &zMixed) != 0) {
        return Fail(kName, 26, "ax_IsEqualRgbColor", __LINE__);
      }
      _AX_UVCRV* pzNext = nullptr;
      if (ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext) != 0)
        return Fail(kName, 27, "ax_GetNonDegenUvcNextInLoop", __LINE__);
      // A ring broken after this curve gives the curve itself back.
      pzUvc = (pzNext == pzFirst || pzNext == pzUvc) ? nullptr : pzNext;
    }

    st_Put(piLayer, zMixed.bLayer ? zFace.iLayer : zCommon.iLayer);
    st_Put(piAttr1, zMixed.abAttr[1] ? zFace.aiAttr[1] : zCommon.aiAttr[1]);
    st_Put(piAttr2, zMixed.abAttr[2] ? zFace.aiAttr[2] : zCommon.aiAttr[2]);
    st_Put(pzColor, zMixed.bColor ? zFace.zColor : zCommon.zColor);
    st_Put(piAttr3, zMixed.abAttr[3] ? 0 : zCommon.aiAttr[3]);
    st_Put(piAttr4, zMixed.abAttr[4] ? 0 : zCommon.aiAttr[4]);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int st_SetDisplayCurveAttributeOfEdge(_AX_EDGE* pzEdge, int32_t iLayer, int32_t iAttr1, int32_t iAttr2, int32_t iAttr3,
                                      const kfc::KxmMaterialColorDefinition& zColor, int32_t iAttr4) {
  using namespace ax_GetDisplayCurveAttributeFromFace_cpp;
  constexpr const char* kSetName = "st_SetDisplayCurveAttributeOfEdge";
  try {
    _AX_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
      return Fail(kSetName, 2, "ax_GetEdgeCurve", __LINE__);
    struct Slot {
      int32_t iIndex, iValue, iCode;
    };
    const Slot aBefore[] = {{0, iLayer, 3}, {1, iAttr1, 4}, {2, iAttr2, 5}, {3, iAttr3, 6}};
    for (const Slot& zSlot : aBefore)
      if (ax_SetCurveDispAttr(pzCurve, zSlot.iIndex, zSlot.iValue) != 0)
        return Fail(kSetName, zSlot.iCode, "ax_SetCurveDispAttr", __LINE__);
    if (ax_SetCurveMaterialColor(pzCurve, &zColor) != 0) return Fail(kSetName, 7, "ax_SetCurveMaterialColor", __LINE__);
    if (ax_SetCurveDispAttr(pzCurve, 4, iAttr4) != 0) return Fail(kSetName, 8, "ax_SetCurveDispAttr", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kSetName, kSrc)
}
