// Degenerate face removal: the face is tested under the removal tolerance,
// widened five-fold for a face whose surface is narrow, and deleted; the faces
// around what changed may be examined again.
#include "zuk_topology/ax_RemoveDegeneratedFace.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_element/ax_ckfcid.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_topology/ax_IsSliverFace.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"
#include "zuk_uv/ax_cluvfc.h"
#include "zuk_uv/ax_stfcpu.h"

namespace ax_RemoveDegeneratedFace_cpp {
constexpr const char* kSrc = "src/zuk_topology/ax_RemoveDegeneratedFace";
constexpr int32_t kWholeSurfaceFace = 3;
constexpr int kUseRemovalTolBit = 0x10;
constexpr double kWidenFactor = 5.0;
constexpr int32_t kDeleteWithoutFilling = 1;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

/// Ids of the faces around the edges, then the given face ids, each once in
/// order of first appearance; the array for the caller (null for none).
int st_SetupModifiedFaces(int nEdge, _AX_EDGE* const* apzEdge, int nFaceId, const int* aiFaceId, int* pnId,
                          int** paiId) {
  constexpr const char* kName = "st_SetupModifiedFaces";
  *pnId = 0;
  *paiId = nullptr;
  std::vector<int> vecId;
  const auto fnAdd = [&vecId](int iId) {
    if (std::find(vecId.begin(), vecId.end(), iId) == vecId.end()) vecId.push_back(iId);
  };
  for (int i = 0; i < nEdge; ++i) {
    int nFace = 0;
    KutAutoPtr<_AX_FACE*> apzFace;
    if (ax_GetEdgeAllFace(apzEdge[i], &nFace, &apzFace.Ref()) != 0)
      return Fail(kName, 11, "ax_GetEdgeAllFace", __LINE__);
    for (int k = 0; k < nFace; ++k) {
      int iId = 0;
      if (ax_getidx(apzFace[k], &iId) == 0) fnAdd(iId);
    }
  }
  for (int i = 0; i < nFaceId; ++i) fnAdd(aiFaceId[i]);
  if (vecId.empty()) return 0;
  KutAutoPtr<int> aiOut;
  if (ax_calloc(vecId.size(), sizeof(int), &aiOut.Ref()) != 0) return Fail(kName, 12, "ax_calloc", __LINE__);
  std::copy(vecId.begin(), vecId.end(), aiOut.Get());
  *pnId = static_cast<int>(vecId.size());
  *paiId = aiOut.Release();
  return 0;
}

/// Whether the removal tolerance, rather than the length tolerance, governs
/// the small-surface test; the uv curves are then recomputed first.
bool st_UseRemovalTol() {
  if (ax_GetSwitchValue(zuk::USE_UV3D_IN_HEALING, nullptr) != 0) return true;
  return (ax_GetSwitchValue(zuk::REMOVE_SMALL_FACE, nullptr) & kUseRemovalTolBit) != 0;
}

int st_RemoveSkinnyFace(const double adTol[3], double dTol, _AX_FACE* pzFace, int* pbRemoved, int* pnEdge,
                        _AX_EDGE*** papzEdge, int* pnFace, int** paiFaceId) {
  constexpr const char* kName = "st_RemoveSkinnyFace";
  if (pbRemoved == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
  *pbRemoved = 0;
  if (pnEdge != nullptr) *pnEdge = 0;
  if (papzEdge != nullptr) *papzEdge = nullptr;
  if (pnFace != nullptr) *pnFace = 0;
  if (paiFaceId != nullptr) *paiFaceId = nullptr;
  (void)adTol;  // read by the gap-closing steps

  // The small-surface test of the face's surface (narrow across one parameter
  // direction) is not in this kernel yet; only the mode-1 test below can ask
  // for the widened tolerance.
  bool bWiden = false;
  if (st_UseRemovalTol()) {
    if (const int rc = ax_stfcpu(pzFace); rc != 0) {
      ax_ReportCalleeError(kName, rc, "ax_stfcpu", kSrc, __LINE__);
    } else {
      if (const int rcUv = ax_cluvfc(pzFace); rcUv != 0) ax_ReportCalleeError(kName, rcUv, "ax_cluvfc", kSrc, __LINE__);
      int bDegen1 = 0;
      const int rcTest = ax_IsDegeneratedFace(1, 1, dTol, pzFace, &bDegen1, nullptr, nullptr, nullptr, nullptr,
                                              nullptr, nullptr);
      if (rcTest != 0) ax_ReportCalleeError(kName, rcTest, "ax_IsDegeneratedFace", kSrc, __LINE__);
      else if (bDegen1 != 0) bWiden = true;
    }
  }

  // The pairing of the two sides of a sliver is not asked for: closing the gap
  // that a sliver leaves (breaking both sides into matching pieces, merging
  // them, removing the short edges across its ends and refitting the geometry
  // around them) is not in this kernel yet.
  int bDegen = 0;
  int bNoEdge = 0;
  int nPiece = 0;
  int rc = ax_IsDegeneratedFace(0, 1, dTol, pzFace, &bDegen, &bNoEdge, &nPiece, nullptr, nullptr, nullptr, nullptr);
  if (rc != 0) return Fail(kName, rc, "ax_IsDegeneratedFace", __LINE__);
  if (bDegen == 0) {
    if (!bWiden) return 0;
    dTol *= kWidenFactor;
    rc = ax_IsDegeneratedFace(0, 1, dTol, pzFace, &bDegen, &bNoEdge, &nPiece, nullptr, nullptr, nullptr, nullptr);
    if (rc != 0) return Fail(kName, rc, "ax_IsDegeneratedFace", __LINE__);
    if (bDegen == 0) return 0;
  }

  const bool bNoFill = ax_GetFlagNoFillHoleInRemoveSliverFace(ax_GetModel()) == kDeleteWithoutFilling;
  if (bNoEdge == 0 && nPiece != -1 && !bNoFill) return 0;
  // The debug note of the removal is not in this kernel yet.
  rc = ax_delfac(0, pzFace);
  if (rc != 0) return Fail(kName, rc, "ax_delfac", __LINE__);
  // A face bounded by one removable edge (piece count -1) comes only from the
  // one-edge test, which is not in this kernel yet; so is taking that edge out
  // of the faces that still use it.
  *pbRemoved = 1;
  return 0;
}
}  // namespace ax_RemoveDegeneratedFace_cpp

int ax_RemoveSliverFace2(double dTol, _AX_FACE* pzFace, int* pbRemoved, int* pnEdge, _AX_EDGE*** papzEdge,
                         int* pnFace, int** paiFaceId) {
  using namespace ax_RemoveDegeneratedFace_cpp;
  constexpr const char* kName = "ax_RemoveSliverFace2";
  if (pbRemoved == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
  *pbRemoved = 0;
  if (pnEdge != nullptr) *pnEdge = 0;
  if (papzEdge != nullptr) *papzEdge = nullptr;
  if (pnFace != nullptr) *pnFace = 0;
  if (paiFaceId != nullptr) *paiFaceId = nullptr;
  double adTol[3] = {};
  if (ax_GetTol(adTol) != 0) return Fail(kName, 10, "ax_GetTol", __LINE__);
  int nEdge = 0;
  KutAutoPtr<_AX_EDGE*> apzEdge;
  int nFace = 0;
  KutAutoPtr<int> aiFaceId;
  if (st_RemoveSkinnyFace(adTol, dTol, pzFace, pbRemoved, &nEdge, &apzEdge.Ref(), &nFace, &aiFaceId.Ref()) != 0)
    return Fail(kName, 20, "st_RemoveSkinnyFace", __LINE__);
  if (pnEdge != nullptr) {
    *pnEdge = nEdge;
    if (papzEdge != nullptr) *papzEdge = apzEdge.Release();
  }
  if (pnFace != nullptr) {
    *pnFace = nFace;
    if (paiFaceId != nullptr) *paiFaceId = aiFaceId.Release();
  }
  return 0;
}

int ax_RemoveDegeneratedFace2(double dTol, _AX_FACE* pzFace, int iDepth, int* pbRemoved) {
  using namespace ax_RemoveDegeneratedFace_cpp;
  constexpr const char* kName = "ax_RemoveDegeneratedFace2";
  int32_t iCreate = 0;
  if (ax_GetFaceCreateStatus(pzFace, &iCreate) != 0) return Fail(kName, 51, "ax_GetFaceCreateStatus", __LINE__);
  if (iCreate == kWholeSurfaceFace) return 0;
  int nEdge = 0;
  KutAutoPtr<_AX_EDGE*> apzEdge;
  int nFace = 0;
  KutAutoPtr<int> aiFaceId;
  if (ax_RemoveSliverFace2(dTol, pzFace, pbRemoved, &nEdge, &apzEdge.Ref(), &nFace, &aiFaceId.Ref()) != 0)
    return Fail(kName, 61, "ax_RemoveSliverFace2", __LINE__);
  if (iDepth <= 0 || *pbRemoved == 0) return 0;
  int nId = 0;
  KutAutoPtr<int> aiId;
  if (st_SetupModifiedFaces(nEdge, apzEdge.Get(), nFace, aiFaceId.Get(), &nId, &aiId.Ref()) != 0)
    return Fail(kName, 81, "st_SetupModifiedFaces", __LINE__);
  for (int i = 0; i < nId; ++i) {
    _AX_FACE* pzNext = nullptr;
    if (ax_ckfcid(aiId[i], &pzNext) != 0 || pzNext == nullptr) {
      erClear();
      continue;
    }
    int bRemovedNext = 0;
    if (ax_RemoveDegeneratedFace2(dTol, pzNext, iDepth - 1, &bRemovedNext) != 0)
      return Fail(kName, 91, "ax_RemoveDegeneratedFace2", __LINE__);
  }
  return 0;
}

int ax_RemoveDegeneratedFace(_AX_FACE* pzFace, int* pbRemoved) {
  using namespace ax_RemoveDegeneratedFace_cpp;
  constexpr const char* kName = "ax_RemoveDegeneratedFace";
  double dTol6 = 0.0;
  double dTol0 = 0.0;
  if (ax_GetModelTolerance(ax_GetModel(), 6, &dTol6) != 0) return Fail(kName, 11, "ax_GetModelTolerance", __LINE__);
  if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0) return Fail(kName, 21, "ax_GetModelTolerance", __LINE__);
  if (ax_RemoveDegeneratedFace2(std::max(dTol6, dTol0), pzFace, 0, pbRemoved) != 0)
    return Fail(kName, 31, "ax_RemoveDegeneratedFace2", __LINE__);
  return 0;
}
