// Creation of vertices, curve elements and edges in the current body, and the
// attachment of vertices to the free ends of an edge.
#include "zuk_element/ax_CreateEdge.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nf_TolerancePair.h"
#include "geometry_core/nw_Curve.h"
#include "geometry_core/nw_KnotStandard.h"
#include "geometry_core/nw_Transform.h"
#include "kfc_model/KxmBrepCurve.h"
#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepPoint.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_access/ax_SetCurveData.h"
#include "zuk_access/ax_SetCurveDisplayData.h"
#include "zuk_access/ax_SetEdgeData.h"
#include "zuk_access/ax_SetPointData.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/gm_AttachAnalyticCurve.h"
#include "zuk_geometry/gm_PrepareNbcDuplicatedTerminalKnot.h"
#include "zuk_list/ax_ConvertYrf2ColorIdToMaterialColor.h"
#include "zuk_list/ax_ListEditCalls.h"
#include "zuk_list/ax_LockElement.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_CreateEdge_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_CreateEdge";
constexpr int kBodyVertexList = 8;
constexpr int kBodyEdgeList = 9;
// The success notes are for developers only.
constexpr int32_t kNoteDebugLevel = 5;

/// The model's calculation tolerances made the geometry core's. 0, or the
/// failing call's code.
int st_UseCalcTolerances(double adCalc[3]) {
  if (const int rc = ax_GetTol(adCalc); rc != 0) return rc;
  return nfSetTol(adCalc, adCalc[2]);
}

void st_Note(const char* acFormat, int32_t iId) {
  if (ax_GetDebugLevel() <= kNoteDebugLevel) return;
  char acText[64];
  std::snprintf(acText, sizeof acText, acFormat, static_cast<long>(iId));
  ax_ShowMessageString(1, 6, acText);
}

int32_t st_StoredId(int32_t iId) { return iId < 1 ? 0 : iId; }

/// Layer, display, pick, line type, colour and line width of a curve element;
/// the first failing setter's code.
int st_SetDisplayAttribute(_AX_CURVE* pzHandle, int32_t iLayer, int32_t iDisplay, int32_t iPick,
                           const kfc::KxmMaterialColorDefinition* pzColor, int32_t iLineType, int32_t iLineWidth) {
  if (const int rc = ax_SetCurveLayer(pzHandle, iLayer); rc != 0) return rc;
  if (const int rc = ax_SetCurveDispAttr(pzHandle, 1, iDisplay); rc != 0) return rc;
  if (const int rc = ax_SetCurveDispAttr(pzHandle, 2, iPick); rc != 0) return rc;
  if (const int rc = ax_SetCurveDispAttr(pzHandle, 3, iLineType); rc != 0) return rc;
  if (pzColor != nullptr)
    if (const int rc = ax_SetCurveMaterialColor(pzHandle, pzColor); rc != 0) return rc;
  return ax_SetCurveDispAttr(pzHandle, 4, iLineWidth);
}

/// *ppzNew := pzCurve rebuilt with clamped ends when its end knots are not of
/// full multiplicity (*pbDuplicated 1; the caller frees it), else nothing
/// (*pbDuplicated 0). Status: 0; 1 "NULL pointer"; 2 tolerances; 11 the
/// clamping failed.
int st_DuplicateKnotTerminal(const NW_CURVE* pzCurve, int32_t* pbDuplicated, NW_CURVE** ppzNew) {
  constexpr const char* kStep = "st_DuplicateKnotTerminal";
  if (pbDuplicated == nullptr || ppzNew == nullptr) {
    ax_ReportError(kStep, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *pbDuplicated = 0;
  double adCalc[3];
  if (ax_GetTol(adCalc) != 0) {
    ax_ReportCalleeError(kStep, 2, "ax_GetTol", kSrc, __LINE__);
    return 2;
  }
  if (gm_PrepareNbcDuplicatedTerminalKnot(adCalc, pzCurve, pbDuplicated, ppzNew) != 0) {
    ax_ReportCalleeError(kStep, 11, "gm_PrepareNbcDuplicatedTerminalKnot", kSrc, __LINE__);
    return 11;
  }
  return 0;
}

/// The analytic record of the type the curve element's record declares, when
/// the curve has that shape (else type 0). A failure of the recognition itself
/// is no failure of the creation: the type becomes 0 under option 2 and stays
/// the requested one under any other option.
void st_RecogniseAnalytic(_AX_CURVE* pzHandle, int32_t iAnalytic, int32_t iCurveType) {
  kfc::KxmBrepCurve& zCurve = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepCurve>(pzHandle, kSrc, __LINE__);
  NW_CURVE* const pzHeld = zCurve.ModifyCurve().Get();
  if (pzHeld == nullptr) return;
  double adCalc[3];
  if (ax_GetTol(adCalc) == 0 && gm_AttachAnalyticCurve(adCalc, pzHeld) == 0) return;
  erClear();
  ax_SetNbcType(pzHeld, iAnalytic == 2 ? 0 : iCurveType);
}

/// Core code of an element-layer curve type.
int32_t st_CoreCurveType(int32_t iType) {
  switch (iType) {
    case 2: return 1;
    case 3: return 3;
    case 4: return 4;
    case 5: return 5;
    case 6: return 6;
    default: return 0;
  }
}

int32_t st_CoreFlag(int32_t iFlag, int32_t iMax) { return iFlag >= 0 && iFlag <= iMax ? iFlag : -1; }

/// Dimension stored on a record: 2 for planar control points.
int32_t st_Dimension(int32_t iRational, int32_t nValues) {
  return (iRational == 1 && nValues == 3) || (iRational == 0 && nValues == 2) ? 2 : 3;
}

/// The element of class T behind a handle, counted.
template <class T>
kfc::KxmSmartPtr<T> st_Mirror(const kfc::KxmObjectHeader* pzHandle, int iLine) {
  return kfc::KxmSmartPtr<T>(&ax_BrepHandle_h::st_BrepElementOf<T>(pzHandle, kSrc, iLine));
}

/// Colour id to material colour (transparency 0); false when it fails.
bool st_Convert(int32_t iColorId, kfc::KxmMaterialColorDefinition* pzColor) {
  return ax_ConvertYrf2ColorIdToMaterialColor(iColorId, 0, pzColor) == 0;
}

/// The status of a form that hands its work to another: 0, or 12 (reported
/// under acCallee) when that one failed.
int st_Forwarded(const char* acName, const char* acCallee, int rc, int iLine) {
  if (rc == 0) return 0;
  ax_ReportCalleeError(acName, 12, acCallee, kSrc, iLine);
  return 12;
}

/// The colour-id form of a creation: the id made a material colour and handed
/// to `fnCreate`, the form that takes one. 0; 11 the id does not convert; 12
/// `fnCreate` failed (reported under `acCallee`).
template <class Create>
int st_WithColorId(const char* acName, int32_t iColorId, const char* acCallee, Create&& fnCreate) {
  kfc::KxmMaterialColorDefinition zColor{};
  if (!st_Convert(iColorId, &zColor)) {
    ax_ReportCalleeError(acName, 11, "ax_ConvertYrf2ColorIdToMaterialColor", kSrc, __LINE__);
    return 11;
  }
  return st_Forwarded(acName, acCallee, fnCreate(&zColor), __LINE__);
}
}  // namespace ax_CreateEdge_cpp

int ax_AddVertex2(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iSymbol,
                  const kfc::KxmMaterialColorDefinition* pzColor, const double adCoord[3],
                  _AX_VERTEX** ppzVertex) {
  using namespace ax_CreateEdge_cpp;
  constexpr const char* kName = "ax_AddVertex2";
  try {
    void* pBody = nullptr;
    if (ax_GetCurrentBody(&pBody) != 0 || pBody == nullptr) return 2;
    if (adCoord == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    kfc::KxmSmartPtr<kfc::KxmBrepPoint> pzPoint;
    kfc::KxmSmartPtr<kfc::KxmBrepVertex> pzVertex;
    if (ax_AllocatePoint(&pzPoint) != 0 || pzPoint.IsNull() || ax_AllocateVertex(&pzVertex) != 0 ||
        pzVertex.IsNull()) {
      ax_ReportError(kName, 1, "ax_AllocateVertex", kSrc, __LINE__);
      return 1;
    }
    _AX_POINT* const pzPointHandle = ax_BrepHandle_h::st_HandleOf(pzPoint);
    _AX_VERTEX* const pzHandle = ax_BrepHandle_h::st_HandleOf(pzVertex);
    pzVertex->SetPoint(pzPoint);
    if (const int rc = ax_SetPointGeometry(pzPointHandle, adCoord); rc != 0) {
      ax_ReportCalleeError(kName, rc, "ax_SetPointGeometry", kSrc, __LINE__);
      return rc;
    }
    ax_SetPointDummy(pzPointHandle, 0, 0);
    ax_SetPointDummy(pzPointHandle, 1, 0);
    ax_setidx(pzHandle, st_StoredId(iId));
    if (const int rc = ax_PushBack(pzHandle, pBody, kBodyVertexList); rc != 0) {
      erPush(kName, rc, "ax_PushBack");
      return rc;
    }
    pzVertex->SetReservedValue(0, 0);
    pzVertex->SetReservedValue(1, 0);
    pzVertex->SetVertexStatus(0);
    const int32_t aiValue[4] = {iLayer, iDisplay, iPick, iSymbol};
    int iSum = 0;
    for (int32_t k = 0; k < 4; ++k) iSum += ax_SetPointDispAttr(pzPointHandle, k, aiValue[k]);
    if (iSum != 0) {
      ax_ReportCalleeError(kName, iSum, "ax_SetPointDispAttr", kSrc, __LINE__);
      return iSum;
    }
    // A null colour leaves the point without one.
    if (pzColor != nullptr) {
      if (const int rc = ax_SetPointMaterialColor(pzPointHandle, pzColor); rc != 0) {
        ax_ReportCalleeError(kName, rc, "ax_SetPointMaterialColor", kSrc, __LINE__);
        return rc;
      }
    }
    st_Note("Success to add Vertex as %ld", st_StoredId(iId));
    if (const int rc = ax_AddElementToIndexTable(pBody, pzHandle); rc != 0) {
      ax_ReportCalleeError(kName, rc, "ax_AddElementToIndexTable", kSrc, __LINE__);
      return rc;
    }
    // An isolated vertex stays alive through its lock until an edge uses it;
    // taken last so that a failed creation leaves no locked vertex behind.
    if (const int rc = ax_LockElement(pzVertex); rc != 0) {
      ax_ReportCalleeError(kName, rc, "ax_LockElement", kSrc, __LINE__);
      return rc;
    }
    if (ppzVertex != nullptr) *ppzVertex = pzHandle;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_AddVertex(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iSymbol,
                 int32_t iColorId, const double adCoord[3], _AX_VERTEX** ppzVertex) {
  using namespace ax_CreateEdge_cpp;
  return st_WithColorId("ax_AddVertex", iColorId, "ax_AddVertex2", [&](const kfc::KxmMaterialColorDefinition* pzColor) {
    return ax_AddVertex2(iId, iLayer, iDisplay, iPick, iSymbol, pzColor, adCoord, ppzVertex);
  });
}

int ax_addvtx(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iSymbol,
              int32_t iColorId, const double adCoord[3], _AX_VERTEX** ppzVertex) {
  using namespace ax_CreateEdge_cpp;
  constexpr const char* kName = "ax_addvtx";
  double dUnit = 1.0;
  if (const int rc = ax_GetModelUnit(ax_GetModel(), &dUnit); rc != 0) {
    ax_ReportCalleeError(kName, rc, "ax_GetModelUnit", kSrc, __LINE__);
    return rc;
  }
  if (adCoord == nullptr) {
    ax_ReportError(kName, 12, "NULL pointer", kSrc, __LINE__);
    return 12;
  }
  const double adScaled[3] = {adCoord[0] * dUnit, adCoord[1] * dUnit, adCoord[2] * dUnit};
  _AX_VERTEX* pzVertex = nullptr;
  const int rc = ax_AddVertex(iId, iLayer, iDisplay, iPick, iSymbol, iColorId, adScaled, &pzVertex);
  if (rc != 0) return rc;
  if (ppzVertex != nullptr) *ppzVertex = pzVertex;
  return 0;
}

int ax_CreateCurve2(int32_t iLayer, int32_t iDisplay, int32_t iPick,
                    const kfc::KxmMaterialColorDefinition* pzColor, int32_t iLineType,
                    int32_t iLineWidth, int32_t iDegenFlag, NW_CURVE* pzCurve, _AX_CURVE** ppzCurve) {
  using namespace ax_CreateEdge_cpp;
  constexpr const char* kName = "ax_CreateCurve2";
  try {
    const NfTolRestore zRestore;
    if (pzCurve == nullptr || ppzCurve == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    double adCalc[3];
    if (const int rc = st_UseCalcTolerances(adCalc); rc != 0) {
      ax_ReportCalleeError(kName, rc, "ax_GetTol", kSrc, __LINE__);
      return rc;
    }
    kfc::KxmSmartPtr<kfc::KxmBrepCurve> pzKfcCurve;
    if (const int rc = ax_AllocateCurve(&pzKfcCurve); rc != 0 || pzKfcCurve.IsNull()) {
      ax_ReportCalleeError(kName, rc == 0 ? 99 : rc, "ax_AllocateCurve", kSrc, __LINE__);
      return rc == 0 ? 99 : rc;
    }
    if (const int rc = ax_LockElement(pzKfcCurve); rc != 0) {
      ax_ReportCalleeError(kName, rc, "ax_LockElement", kSrc, __LINE__);
      return rc;
    }
    _AX_CURVE* const pzHandle = ax_BrepHandle_h::st_HandleOf(pzKfcCurve);
    int32_t bDuplicated = 0;
    NW_CURVE* pzClampedRaw = nullptr;
    if (const int rc = st_DuplicateKnotTerminal(pzCurve, &bDuplicated, &pzClampedRaw); rc != 0) {
      ax_UnlockElement(pzKfcCurve);
      ax_ReportCalleeError(kName, rc, "st_DuplicateKnotTerminal", kSrc, __LINE__);
      return rc;
    }
    NwCurvePtr pzClamped(pzClampedRaw);
    // The element keeps a copy; without clamping, the caller's record gets the
    // standard knots too.
    NW_CURVE* const pzSource = bDuplicated != 0 ? pzClamped.get() : pzCurve;
    if (const int rc = nwStdKnt(adCalc, pzSource); rc != 0) {
      ax_UnlockElement(pzKfcCurve);
      ax_ReportCalleeError(kName, rc, "ax_NormalizeCurve", kSrc, __LINE__);
      return rc;
    }
    NW_CURVE* pzCopy = nullptr;
    if (pzClamped != nullptr) {
      pzCopy = pzClamped.release();
    } else if (const int rc = nwCpyNbs(pzCurve, &pzCopy); rc != 0) {
      ax_UnlockElement(pzKfcCurve);
      ax_ReportCalleeError(kName, rc, "ax_UpdateCurveGeometry", kSrc, __LINE__);
      return rc;
    }
    pzKfcCurve->ModifyCurve().Attach(pzCopy);
    if (const int rc = st_SetDisplayAttribute(pzHandle, iLayer, iDisplay, iPick, pzColor, iLineType, iLineWidth);
        rc != 0) {
      ax_UnlockElement(pzKfcCurve);
      ax_ReportCalleeError(kName, rc, "ap_SetDisplayAttribute", kSrc, __LINE__);
      return rc;
    }
    pzKfcCurve->SetLengthType(0);
    pzKfcCurve->SetLength(-1.0);
    pzKfcCurve->SetReservedValue(0, 0);
    pzKfcCurve->SetReservedValue(1, 0);
    pzKfcCurve->SetDegenerateFlag(iDegenFlag);
    *ppzCurve = pzHandle;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_CreateCurve(int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iColorId,
                   int32_t iLineType, int32_t iLineWidth, int32_t iDegenFlag, NW_CURVE* pzCurve,
                   _AX_CURVE** ppzCurve) {
  using namespace ax_CreateEdge_cpp;
  return st_WithColorId(
      "ax_CreateCurve", iColorId, "ax_CreateCurve2", [&](const kfc::KxmMaterialColorDefinition* pzColor) {
        return ax_CreateCurve2(iLayer, iDisplay, iPick, pzColor, iLineType, iLineWidth, iDegenFlag, pzCurve, ppzCurve);
      });
}

int ax_crecrv2(int32_t iLayer, int32_t iDisplay, int32_t iPick,
               const kfc::KxmMaterialColorDefinition* pzColor, int32_t iLineType, int32_t iLineWidth,
               int32_t iDegenFlag, NW_CURVE* pzCurve, _AX_CURVE** ppzCurve) {
  using namespace ax_CreateEdge_cpp;
  constexpr const char* kName = "ax_crecrv2";
  try {
    const NfTolRestore zRestore;
    double dUnit = 1.0;
    if (const int rc = ax_GetModelUnit(ax_GetModel(), &dUnit); rc != 0) {
      ax_ReportCalleeError(kName, rc, "ax_GetModelUnit", kSrc, __LINE__);
      return rc;
    }
    double adCalc[3];
    if (const int rc = st_UseCalcTolerances(adCalc); rc != 0) {
      ax_ReportCalleeError(kName, rc, "ax_GetTol", kSrc, __LINE__);
      return rc;
    }
    NwCurvePtr pzScaled;
    NW_CURVE* pzUse = pzCurve;
    if (pzCurve != nullptr && std::fabs(1.0 - dUnit) > adCalc[1]) {
      NW_CURVE* pzCopy = nullptr;
      if (const int rc = nwCpyNbs(pzCurve, &pzCopy); rc != 0) {
        ax_ReportCalleeError(kName, rc, "ac_SclNbsCrv", kSrc, __LINE__);
        return rc;
      }
      pzScaled.reset(pzCopy);
      const double adMatrix[16] = {dUnit, 0, 0, 0, 0, dUnit, 0, 0, 0, 0, dUnit, 0, 0, 0, 0, 1};
      if (const int rc = nwMtxNbs(adCalc, adMatrix, pzScaled.get()); rc != 0) {
        ax_ReportCalleeError(kName, rc, "ac_SclNbsCrv", kSrc, __LINE__);
        return rc;
      }
      pzUse = pzScaled.get();
    }
    if (const int rc = ax_CreateCurve2(iLayer, iDisplay, iPick, pzColor, iLineType, iLineWidth, iDegenFlag, pzUse,
                                       ppzCurve);
        rc != 0) {
      ax_ReportCalleeError(kName, rc, "ax_CreateCurve2", kSrc, __LINE__);
      return rc;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_crecrv(int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iColorId, int32_t iLineType,
              int32_t iLineWidth, int32_t iDegenFlag, NW_CURVE* pzCurve, _AX_CURVE** ppzCurve) {
  using namespace ax_CreateEdge_cpp;
  return st_WithColorId("ax_crecrv", iColorId, "ax_crecrv2", [&](const kfc::KxmMaterialColorDefinition* pzColor) {
    return ax_crecrv2(iLayer, iDisplay, iPick, pzColor, iLineType, iLineWidth, iDegenFlag, pzCurve, ppzCurve);
  });
}

int ax_creedg(int32_t iId, _AX_CURVE* pzCurve, _AX_EDGE** ppzEdge) {
  using namespace ax_CreateEdge_cpp;
  constexpr const char* kName = "ax_creedg";
  try {
    kfc::KxmSmartPtr<kfc::KxmBrepCurve> pzKfcCurve;
    if (pzCurve != nullptr) pzKfcCurve = st_Mirror<kfc::KxmBrepCurve>(pzCurve, __LINE__);
    kfc::KxmSmartPtr<kfc::KxmBrepEdge> pzEdge;
    if (const int rc = ax_AllocateEdge(&pzEdge); rc != 0 || pzEdge.IsNull()) {
      ax_ReportCalleeError(kName, rc == 0 ? 99 : rc, "ax_AllocateEdge", kSrc, __LINE__);
      return rc == 0 ? 99 : rc;
    }
    _AX_EDGE* const pzHandle = ax_BrepHandle_h::st_HandleOf(pzEdge);
    void* pBody = nullptr;
    ax_GetCurrentBody(&pBody);
    if (const int rc = pBody == nullptr ? 1 : ax_PushBack(pzHandle, pBody, kBodyEdgeList); rc != 0) {
      ax_ReportCalleeError(kName, rc, "ax_PushBackToList", kSrc, __LINE__);
      return rc;
    }
    if (!pzKfcCurve.IsNull()) {
      pzEdge->SetCurve(pzKfcCurve);
      ax_UnlockElement(pzKfcCurve);
    }
    ax_setidx(pzHandle, st_StoredId(iId));
    if (ax_SetEdgeApxFlag(pzHandle, 0) != 0 || ax_SetEdgeDummy(pzHandle, 0, 0) != 0 ||
        ax_SetEdgeDummy(pzHandle, 1, 0) != 0) {
      ax_ReportCalleeError(kName, 99, "ap_InitializeBlankField", kSrc, __LINE__);
      return 99;
    }
    st_Note("Success to add Edge as %ld", st_StoredId(iId));
    if (const int rc = ax_AddElementToIndexTable(pBody, pzHandle); rc != 0) {
      ax_ReportCalleeError(kName, rc, "ax_AddElementToIndexTable", kSrc, __LINE__);
      return rc;
    }
    if (ppzEdge != nullptr) *ppzEdge = pzHandle;
    ax_ResetEdgeModification(pzHandle);
    ax_IncrementEdgeModification(pzHandle);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ap_SetNurbsCurve(int32_t iRational, int32_t nValues, int32_t iOrder, int32_t nCpnt,
                     const double* adKnot, const double* adCpnt, NW_CURVE** ppzCurve) {
  using namespace ax_CreateEdge_cpp;
  constexpr const char* kName = "ap_SetNurbsCurve";
  // Order range of the geometry core's records.
  constexpr int32_t kMaxOrder = 25;
  if (ppzCurve == nullptr || nCpnt < 1 || adCpnt == nullptr || adKnot == nullptr || iOrder < 2 ||
      iOrder > kMaxOrder || nCpnt < iOrder) {
    if (nValues < 2 || nValues > 4) {
      ax_ReportError(kName, 2, "invalid number of values", kSrc, __LINE__);
      return 2;
    }
    ax_ReportCalleeError(kName, 3, "nwStNURB", kSrc, __LINE__);
    return 3;
  }
  std::vector<double> adBuffer;
  try {
    adBuffer.assign(static_cast<size_t>(nCpnt) * 4, 0.0);
  } catch (const std::bad_alloc&) {
    ax_ReportCalleeError(kName, 1, "ax_calloc", kSrc, __LINE__);
    return 1;
  }
  for (int32_t i = 0; i < nCpnt; ++i) {
    const double* const p = adCpnt + static_cast<size_t>(i) * nValues;
    double* const q = adBuffer.data() + static_cast<size_t>(i) * 4;
    switch (nValues) {
      case 2: q[0] = p[0]; q[1] = p[1]; q[2] = 0.0; q[3] = 1.0; break;
      case 3:
        if (iRational == 1) {
          q[0] = p[0]; q[1] = p[1]; q[2] = 0.0; q[3] = p[2];
        } else {
          q[0] = p[0]; q[1] = p[1]; q[2] = p[2]; q[3] = 1.0;
        }
        break;
      case 4: std::copy(p, p + 4, q); break;
      default:
        ax_ReportError(kName, 2, "invalid number of values", kSrc, __LINE__);
        return 2;
    }
  }
  NW_CURVE* pzCurve = nullptr;
  const int32_t iDim = st_Dimension(iRational, nValues);
  if (nwStNURB2(iOrder, nCpnt, adBuffer.data(), adKnot, iDim, iRational == 1 ? 1 : 0, &pzCurve) != 0) {
    ax_ReportCalleeError(kName, 3, "nwStNURB", kSrc, __LINE__);
    return 3;
  }
  *ppzCurve = pzCurve;
  return 0;
}

int ax_CreateEdgeOpt(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick,
                     const kfc::KxmMaterialColorDefinition* pzColor, int32_t iLineType,
                     int32_t iLineWidth, int32_t iCurveType, int32_t iDegenFlag, int32_t iClosure,
                     int32_t iPlanar, int32_t iRational, int32_t nValues, int32_t iOrder,
                     int32_t nCpnt, const double* adKnot, const double* adCpnt, NW_CURVE* pzCurve,
                     int32_t iScale, int32_t iAnalytic, _AX_EDGE** ppzEdge) {
  using namespace ax_CreateEdge_cpp;
  constexpr const char* kName = "ax_CreateEdgeOpt";
  try {
    void* pBody = nullptr;
    if (ax_GetCurrentBody(&pBody) != 0 || pBody == nullptr) {
      ax_ReportError(kName, 1, "ax_GetCurrentBody", kSrc, __LINE__);
      return 1;
    }
    NwCurvePtr pzBuilt;
    NW_CURVE* pzRecord = pzCurve;
    if (pzRecord == nullptr && nCpnt >= 1) {
      NW_CURVE* pzNew = nullptr;
      if (const int rc = ap_SetNurbsCurve(iRational, nValues, iOrder, nCpnt, adKnot, adCpnt, &pzNew); rc != 0) {
        ax_ReportCalleeError(kName, rc, "ap_SetNurbsCurve", kSrc, __LINE__);
        return rc;
      }
      if (pzNew == nullptr) {
        ax_ReportCalleeError(kName, 1, "ap_SetFlags", kSrc, __LINE__);
        return 1;
      }
      pzBuilt.reset(pzNew);
      pzRecord = pzNew;
    }
    _AX_CURVE* pzKCurve = nullptr;
    if (pzRecord != nullptr) {
      pzRecord->type = iCurveType;
      pzRecord->clsflg = iClosure;
      pzRecord->plnflg = iPlanar;
      pzRecord->ratflg = iRational;
      pzRecord->dim = st_Dimension(iRational, nValues);
      const int rc = iScale != 0 ? ax_crecrv2(iLayer, iDisplay, iPick, pzColor, iLineType, iLineWidth, iDegenFlag,
                                              pzRecord, &pzKCurve)
                                 : ax_CreateCurve2(iLayer, iDisplay, iPick, pzColor, iLineType, iLineWidth,
                                                   iDegenFlag, pzRecord, &pzKCurve);
      if (rc != 0) {
        ax_ReportCalleeError(kName, rc, iScale != 0 ? "ax_crecrv2" : "ax_CreateCurve2", kSrc, __LINE__);
        return rc;
      }
      if (iAnalytic != 0 && iDegenFlag != 1) st_RecogniseAnalytic(pzKCurve, iAnalytic, iCurveType);
    }
    _AX_EDGE* pzEdge = nullptr;
    if (const int rc = ax_creedg(iId, pzKCurve, &pzEdge); rc != 0) {
      ax_ReportCalleeError(kName, rc, "ax_creedg", kSrc, __LINE__);
      return rc;
    }
    // The edge's layer is its curve's: an edge without curve has none to set.
    if (const int rc = pzKCurve == nullptr ? 0 : ax_SetEdgeLayer(pzEdge, iLayer); rc != 0) {
      ax_ReportCalleeError(kName, rc, "ax_SetEdgeLayer", kSrc, __LINE__);
      return rc;
    }
    // The geometry data-file mode (curves moved out to the body's curve data
    // file) is not in this kernel yet: the curve stays in memory.
    if (ppzEdge != nullptr) *ppzEdge = pzEdge;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_AddEdgeOpt(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick,
                  const kfc::KxmMaterialColorDefinition* pzColor, int32_t iLineType,
                  int32_t iLineWidth, int32_t iCurveType, int32_t iClosure, int32_t iPlanar,
                  int32_t iRational, int32_t nValues, int32_t iOrder, int32_t nCpnt,
                  const double* adKnot, const double* adCpnt, NW_CURVE* pzCurve, int32_t iScale,
                  int32_t iAnalytic, _AX_EDGE** ppzEdge) {
  using namespace ax_CreateEdge_cpp;
  constexpr const char* kName = "ax_AddEdgeOpt";
  // Element-layer types of a degenerate curve and of two-dimensional points.
  constexpr int32_t kDegenerateType = 7;
  constexpr int32_t kPlanarPointsType = 8;
  const int32_t iDegen = iCurveType == kDegenerateType ? 1 : 0;
  if (iCurveType == kPlanarPointsType) {
    nValues = 2 + (iRational != 0 ? 1 : 0);
    iScale = 0;
  }
  const int rc = ax_CreateEdgeOpt(iId, iLayer, iDisplay, iPick, pzColor, iLineType, iLineWidth,
                                  st_CoreCurveType(iCurveType), iDegen, st_CoreFlag(iClosure, 2),
                                  st_CoreFlag(iPlanar, 1), st_CoreFlag(iRational, 1), nValues, iOrder, nCpnt,
                                  adKnot, adCpnt, pzCurve, iScale, iAnalytic, ppzEdge);
  if (rc != 0) ax_ReportCalleeError(kName, rc, "ax_CreateEdgeOpt", kSrc, __LINE__);
  return rc;
}

int ax_CreateEdge3(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick,
                   const kfc::KxmMaterialColorDefinition* pzColor, int32_t iLineType,
                   int32_t iLineWidth, int32_t iCurveType, int32_t iDegenFlag, int32_t iClosure,
                   int32_t iPlanar, int32_t iRational, int32_t nValues, int32_t iOrder, int32_t nCpnt,
                   const double* adKnot, const double* adCpnt, NW_CURVE* pzCurve, _AX_EDGE** ppzEdge) {
  using namespace ax_CreateEdge_cpp;
  return st_Forwarded(
      "ax_CreateEdge3", "ax_CreateEdgeOpt",
      ax_CreateEdgeOpt(iId, iLayer, iDisplay, iPick, pzColor, iLineType, iLineWidth, iCurveType, iDegenFlag, iClosure,
                       iPlanar, iRational, nValues, iOrder, nCpnt, adKnot, adCpnt, pzCurve, 0, 2, ppzEdge),
      __LINE__);
}

int ax_addedg(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick,
              const kfc::KxmMaterialColorDefinition* pzColor, int32_t iLineType, int32_t iLineWidth,
              int32_t iCurveType, int32_t iDegenFlag, int32_t iClosure, int32_t iPlanar,
              int32_t iRational, int32_t nValues, int32_t iOrder, int32_t nCpnt,
              const double* adKnot, const double* adCpnt, NW_CURVE* pzCurve, _AX_EDGE** ppzEdge) {
  return ax_CreateEdge3(iId, iLayer, iDisplay, iPick, pzColor, iLineType, iLineWidth, iCurveType, iDegenFlag,
                        iClosure, iPlanar, iRational, nValues, iOrder, nCpnt, adKnot, adCpnt, pzCurve, ppzEdge);
}

int ax_CreateEdge(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iColorId,
                  int32_t iLineType, int32_t iLineWidth, int32_t iCurveType, int32_t iDegenFlag,
                  int32_t iClosure, int32_t iPlanar, int32_t iRational, int32_t nValues,
                  int32_t iOrder, int32_t nCpnt, const double* adKnot, const double* adCpnt,
                  NW_CURVE* pzCurve, _AX_EDGE** ppzEdge) {
  using namespace ax_CreateEdge_cpp;
  return st_WithColorId("ax_CreateEdge", iColorId, "ax_CreateEdgeOpt",
                        [&](const kfc::KxmMaterialColorDefinition* pzColor) {
                          return ax_CreateEdgeOpt(iId, iLayer, iDisplay, iPick, pzColor, iLineType, iLineWidth,
                                                  iCurveType, iDegenFlag, iClosure, iPlanar, iRational, nValues, iOrder,
                                                  nCpnt, adKnot, adCpnt, pzCurve, 1, 2, ppzEdge);
                        });
}

int ax_CreateEdge2(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iColorId,
                   int32_t iLineType, int32_t iLineWidth, int32_t iCurveType, int32_t iDegenFlag,
                   int32_t iClosure, int32_t iPlanar, int32_t iRational, int32_t nValues,
                   int32_t iOrder, int32_t nCpnt, const double* adKnot, const double* adCpnt,
                   NW_CURVE* pzCurve, _AX_EDGE** ppzEdge) {
  using namespace ax_CreateEdge_cpp;
  return st_WithColorId(
      "ax_CreateEdge2", iColorId, "ax_CreateEdge3", [&](const kfc::KxmMaterialColorDefinition* pzColor) {
        return ax_CreateEdge3(iId, iLayer, iDisplay, iPick, pzColor, iLineType, iLineWidth, iCurveType, iDegenFlag,
                              iClosure, iPlanar, iRational, nValues, iOrder, nCpnt, adKnot, adCpnt, pzCurve, ppzEdge);
      });
}

int ax_AddEdge3(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick,
                const kfc::KxmMaterialColorDefinition* pzColor, int32_t iLineType,
                int32_t iLineWidth, int32_t iCurveType, int32_t iClosure, int32_t iPlanar,
                int32_t iRational, int32_t nValues, int32_t iOrder, int32_t nCpnt,
                const double* adKnot, const double* adCpnt, NW_CURVE* pzCurve, _AX_EDGE** ppzEdge) {
  using namespace ax_CreateEdge_cpp;
  return st_Forwarded("ax_AddEdge3", "ax_AddEdgeOpt",
                      ax_AddEdgeOpt(iId, iLayer, iDisplay, iPick, pzColor, iLineType, iLineWidth, iCurveType, iClosure,
                                    iPlanar, iRational, nValues, iOrder, nCpnt, adKnot, adCpnt, pzCurve, 0, 2, ppzEdge),
                      __LINE__);
}

int ax_AddEdge(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iColorId,
               int32_t iLineType, int32_t iLineWidth, int32_t iCurveType, int32_t iClosure,
               int32_t iPlanar, int32_t iRational, int32_t nValues, int32_t iOrder, int32_t nCpnt,
               const double* adKnot, const double* adCpnt, NW_CURVE* pzCurve, _AX_EDGE** ppzEdge) {
  using namespace ax_CreateEdge_cpp;
  return st_WithColorId("ax_AddEdge", iColorId, "ax_AddEdge3", [&](const kfc::KxmMaterialColorDefinition* pzColor) {
    return ax_AddEdge3(iId, iLayer, iDisplay, iPick, pzColor, iLineType, iLineWidth, iCurveType, iClosure, iPlanar,
                       iRational, nValues, iOrder, nCpnt, adKnot, adCpnt, pzCurve, ppzEdge);
  });
}

int ax_AddEdge2(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iColorId,
                int32_t iLineType, int32_t iLineWidth, int32_t iCurveType, int32_t iClosure,
                int32_t iPlanar, int32_t iRational, int32_t nValues, int32_t iOrder, int32_t nCpnt,
                const double* adKnot, const double* adCpnt, NW_CURVE* pzCurve, _AX_EDGE** ppzEdge) {
  return ax_AddEdge(iId, iLayer, iDisplay, iPick, iColorId, iLineType, iLineWidth, iCurveType, iClosure, iPlanar,
                    iRational, nValues, iOrder, nCpnt, adKnot, adCpnt, pzCurve, ppzEdge);
}

int ax_addedg3(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick,
               const kfc::KxmMaterialColorDefinition* pzColor, int32_t iLineType,
               int32_t iLineWidth, int32_t iCurveType, int32_t iClosure, int32_t iPlanar,
               int32_t iRational, int32_t nValues, int32_t iOrder, int32_t nCpnt,
               const double* adKnot, const double* adCpnt, NW_CURVE* pzCurve, _AX_EDGE** ppzEdge) {
  using namespace ax_CreateEdge_cpp;
  return st_Forwarded("ax_addedg3", "ax_AddEdgeOpt",
                      ax_AddEdgeOpt(iId, iLayer, iDisplay, iPick, pzColor, iLineType, iLineWidth, iCurveType, iClosure,
                                    iPlanar, iRational, nValues, iOrder, nCpnt, adKnot, adCpnt, pzCurve, 1, 2, ppzEdge),
                      __LINE__);
}

int ax_addedg2(int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iColorId,
               int32_t iLineType, int32_t iLineWidth, int32_t iCurveType, int32_t iClosure,
               int32_t iPlanar, int32_t iRational, int32_t nValues, int32_t iOrder, int32_t nCpnt,
               const double* adKnot, const double* adCpnt, NW_CURVE* pzCurve, _AX_EDGE** ppzEdge) {
  using namespace ax_CreateEdge_cpp;
  return st_WithColorId("ax_addedg2", iColorId, "ax_addedg3", [&](const kfc::KxmMaterialColorDefinition* pzColor) {
    return ax_addedg3(iId, iLayer, iDisplay, iPick, pzColor, iLineType, iLineWidth, iCurveType, iClosure, iPlanar,
                      iRational, nValues, iOrder, nCpnt, adKnot, adCpnt, pzCurve, ppzEdge);
  });
}

int ax_AttachVertexToEdge(_AX_EDGE* pzEdge, _AX_VERTEX* pzStart, _AX_VERTEX* pzEnd) {
  using namespace ax_CreateEdge_cpp;
  constexpr const char* kName = "ax_AttachVertexToEdge";
  try {
    if (pzEdge == nullptr || pzEdge->GetObject() == nullptr)
      throw kfc::KxuRuntimeError("!pzKfcEdge.IsNull()", kSrc, __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmBrepEdge> pzKfcEdge = st_Mirror<kfc::KxmBrepEdge>(pzEdge, __LINE__);
    for (int32_t iEnd = 0; iEnd < 2; ++iEnd) {
      _AX_VERTEX* const pzVertex = iEnd == 0 ? pzStart : pzEnd;
      if (pzVertex == nullptr) continue;
      if (iEnd == 0 ? pzKfcEdge->IsSetStartVertex() : pzKfcEdge->IsSetEndVertex()) continue;
      const kfc::KxmSmartPtr<kfc::KxmBrepVertex> pzKfcVertex = st_Mirror<kfc::KxmBrepVertex>(pzVertex, __LINE__);
      if (pzKfcVertex->IsIsolatedVertex()) pzKfcVertex->RemoveFromOwnerCompRepScope();
      if (iEnd == 0)
        pzKfcEdge->SetStartVertex(pzKfcVertex);
      else
        pzKfcEdge->SetEndVertex(pzKfcVertex);
      if (pzKfcVertex->GetTVertexRing().GetSize() == 1 && ax_UnlockElement(pzKfcVertex) != 0)
        throw kfc::KxuRuntimeError("ax_UnlockElement", kSrc, __LINE__);
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
