// The vertex-surface gap mark: creation, lookup and re-measurement after the
// vertex moved.
#include "zuk_element/ax_MarkVtxSurfGap.h"

#include <bit>
#include <cstdint>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nf_TolerancePair.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_element/ax_MarkElementAttribute.h"
#include "zuk_element/ax_delatr.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/ax_GeometryEntryPoints.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_MarkVtxSurfGap_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_MarkVtxSurfGap";
constexpr int kVertexAttrUseList = 17;
/// ax_addatr2 stores items of this mode as raw bytes.
constexpr int32_t kRawDataMode = 3;
/// Bytes a raw item is read back with; the record is the first 24.
constexpr int kItemBytes = 88;
constexpr int kRecordDoubles = 3;

/// The data item: gap, u, v as little-endian IEEE doubles, zeros after; its
/// buffer is as long as ax_addatr2 reads for a raw item.
struct GapItem {
  char ac[kItemBytes] = {};
};

GapItem st_EncodeGapItem(double dGap, const double adUv[2]) {
  GapItem zItem;
  const double adValue[kRecordDoubles] = {dGap, adUv[0], adUv[1]};
  for (int k = 0; k < kRecordDoubles; ++k) {
    const auto uBits = std::bit_cast<uint64_t>(adValue[k]);
    for (int b = 0; b < 8; ++b) zItem.ac[8 * k + b] = static_cast<char>((uBits >> (8 * b)) & 0xFFu);
  }
  return zItem;
}

/// Reads gap and (u, v) from the mark's data item 0. Status: 0; else that of
/// ax_GetAttrData2.
int st_ReadGapItem(const _AX_ATTRIBUTE* pzAttr, double* pdGap, double adUv[2]) {
  char ac[kItemBytes + 1] = {};
  if (const int iStatus = ax_GetAttrData2(pzAttr, 0, kItemBytes, ac); iStatus != 0) return iStatus;
  double adValue[kRecordDoubles] = {0.0, 0.0, 0.0};
  for (int k = 0; k < kRecordDoubles; ++k) {
    uint64_t uBits = 0;
    for (int b = 0; b < 8; ++b) uBits |= static_cast<uint64_t>(static_cast<unsigned char>(ac[8 * k + b])) << (8 * b);
    adValue[k] = std::bit_cast<double>(uBits);
  }
  *pdGap = adValue[0];
  adUv[0] = adValue[1];
  adUv[1] = adValue[2];
  return 0;
}

/// What the walk of ax_GetVertexSurfGap looks for and what it found.
struct GapLookup {
  _AX_FACE* pzFace;
  int bFound;
  double dGap;
  double adUv[2];
};

/// The snapshot of an owner's list, freed on every way out.
struct ElementArray {
  void** ap = nullptr;
  ElementArray() = default;
  ElementArray(const ElementArray&) = delete;
  ElementArray& operator=(const ElementArray&) = delete;
  ~ElementArray() { ax_free(&ap); }
};
}  // namespace ax_MarkVtxSurfGap_cpp

int ax_MarkVtxSurfGap(_AX_VERTEX* pzVertex, _AX_FACE* pzFace, double dGap, const double adUv[2],
                      _AX_ATTRIBUTE** ppzAttr) {
  using namespace ax_MarkVtxSurfGap_cpp;
  constexpr const char* kName = "ax_MarkVtxSurfGap";
  if (ppzAttr != nullptr) *ppzAttr = nullptr;
  // Refused before anything is created: a mark without its face would stay
  // half-made on the vertex.
  if (pzVertex == nullptr || pzFace == nullptr || adUv == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  _AX_BODY* pzBody = nullptr;
  if (const int iStatus = ax_GetElementBody(pzVertex, &pzBody); iStatus != 0 || pzBody == nullptr) {
    ax_ReportCalleeError(kName, 1, "ax_GetElementBody", kSrc, __LINE__);
    return 1;
  }
  int iMax = 0;
  ax_MaxAttrIdBody(pzBody, &iMax);
  _AX_ATTRIBUTE* pzAttr = nullptr;
  if (ax_CreateAttribute(iMax + 1, kAxVertexSurfGapAttrType, pzBody, &pzAttr) != 0) {
    ax_ReportCalleeError(kName, 2, "ax_CreateAttribute", kSrc, __LINE__);
    return 2;
  }
  const GapItem zItem = st_EncodeGapItem(dGap, adUv);
  const char* const apItem[1] = {zItem.ac};
  if (ax_addatr2(pzAttr, 1, apItem, kRawDataMode) != 0) {
    ax_ReportCalleeError(kName, 3, "ax_addatr2", kSrc, __LINE__);
    return 3;
  }
  if (ax_AttachAttribute2(pzVertex, pzAttr, 0) != 0) {
    ax_ReportError(kName, 4, "ax_AttachAttribute", kSrc, __LINE__);
    return 4;
  }
  if (ax_AttachAttribute2(pzFace, pzAttr, 0) != 0) {
    ax_ReportError(kName, 5, "ax_AttachAttribute", kSrc, __LINE__);
    return 5;
  }
  if (ppzAttr != nullptr) *ppzAttr = pzAttr;
  return 0;
}

int st_SearchGapData(void* pzAtu, void* pLookup) {
  using namespace ax_MarkVtxSurfGap_cpp;
  constexpr const char* kName = "st_SearchGapData";
  auto* const pzLookup = static_cast<GapLookup*>(pLookup);
  _AX_ATTRIBUTE* pzAttr = nullptr;
  if (ax_GetAtuAttribute(pzAtu, &pzAttr) != 0) {
    ax_ReportError(kName, 1, "ax_GetAtuAttribute", kSrc, __LINE__);
    return 1;
  }
  int iType = 0;
  if (ax_GetAttrType(pzAttr, &iType) != 0) {
    ax_ReportError(kName, 2, "ax_GetAttrType", kSrc, __LINE__);
    return 2;
  }
  if (iType != kAxVertexSurfGapAttrType) return 0;
  void* pzNextAtu = nullptr;
  if (ax_GetAtuNextInAttribute(pzAtu, &pzNextAtu) != 0) {
    ax_ReportError(kName, 3, "ax_GetAtuNextInAttribute", kSrc, __LINE__);
    return 3;
  }
  void* pElement = nullptr;
  if (ax_GetAtuElement(pzNextAtu, &pElement) != 0) {
    ax_ReportError(kName, 4, "ax_GetAtuElement", kSrc, __LINE__);
    return 4;
  }
  if (pElement != pzLookup->pzFace) return 0;
  if (st_ReadGapItem(pzAttr, &pzLookup->dGap, pzLookup->adUv) != 0) {
    ax_ReportError(kName, 5, "ax_GetAttrData2", kSrc, __LINE__);
    return 5;
  }
  pzLookup->bFound = 1;
  return -1;
}

int ax_GetVertexSurfGap(_AX_VERTEX* pzVertex, _AX_FACE* pzFace, int* pbFound, double* pdGap, double adUv[2]) {
  using namespace ax_MarkVtxSurfGap_cpp;
  constexpr const char* kName = "ax_GetVertexSurfGap";
  if (pbFound == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *pbFound = 0;
  GapLookup zLookup{pzFace, 0, 0.0, {0.0, 0.0}};
  if (ax_DoForAllWithData(pzVertex, kVertexAttrUseList, &st_SearchGapData, kAxDoForAllStopAtError, &zLookup) > 0) {
    ax_ReportCalleeError(kName, 11, "ax_DoForAllWithData", kSrc, __LINE__);
    return 11;
  }
  if (zLookup.bFound == 0) return 0;
  *pbFound = 1;
  if (pdGap != nullptr) *pdGap = zLookup.dGap;
  if (adUv != nullptr) {
    adUv[0] = zLookup.adUv[0];
    adUv[1] = zLookup.adUv[1];
  }
  return 0;
}

int st_UpdateVtxSrfGapAttribute(_AX_VERTEX* pzVertex, void* pzAtu, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ax_MarkVtxSurfGap_cpp;
  constexpr const char* kName = "st_UpdateVtxSrfGapAttribute";
  // The measurements run with the model's tolerances; the caller's come back.
  const NfTolRestore zRestore;
  double adTol[3] = {0.0, 0.0, 0.0};
  if (ax_GetTol(adTol) != 0) {
    ax_ReportCalleeError(kName, 1, "ax_GetTol", kSrc, __LINE__);
    return 1;
  }
  if (nfSetTol(adTol, adTol[2]) != 0) {
    ax_ReportCalleeError(kName, 2, "nfSetTol", kSrc, __LINE__);
    return 2;
  }
  void* pzNextAtu = nullptr;
  if (ax_GetAtuNextInAttribute(pzAtu, &pzNextAtu) != 0) {
    ax_ReportCalleeError(kName, 11, "ax_GetAtuNextInAttribute", kSrc, __LINE__);
    return 11;
  }
  void* pElement = nullptr;
  if (ax_GetAtuElement(pzNextAtu, &pElement) != 0) {
    ax_ReportCalleeError(kName, 12, "ax_GetAtuElement", kSrc, __LINE__);
    return 12;
  }
  uint8_t eType = AX_NO_ELEMENT_TYPE;
  if (ax_GetElementType(pElement, &eType) != 0) {
    ax_ReportCalleeError(kName, 13, "ax_GetElementType", kSrc, __LINE__);
    return 13;
  }
  if (eType != AX_FACE_TYPE) {
    ax_ReportError(kName, 14, "invalid type of related element", kSrc, __LINE__);
    return 14;
  }
  auto* const pzFace = static_cast<_AX_FACE*>(pElement);
  NF_SURFACE* pzSurface = nullptr;
  if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr) {
    ax_ReportCalleeError(kName, 15, "ax_GetFaceSurfGeometryPtr", kSrc, __LINE__);
    return 15;
  }
  // Without the polynomial form the projection evaluates more slowly, not worse.
  if (const int iStatus = ac_PrepareNbfPolynomial(pzSurface); iStatus != 0)
    ax_ReportCalleeError(kName, iStatus, "ac_PrepareNbfPolynomial", kSrc, __LINE__);
  double dGap = 0.0;
  double adUv[2] = {0.0, 0.0};
  if (st_ReadGapItem(*ppzAttr, &dGap, adUv) != 0) {
    ax_ReportCalleeError(kName, 22, "ax_GetAttrData2", kSrc, __LINE__);
    return 22;
  }
  double adPoint[3] = {0.0, 0.0, 0.0};
  if (ax_GetVertexGeometry(pzVertex, adPoint) != 0) {
    ax_ReportCalleeError(kName, 25, "ax_GetVertexGeometry", kSrc, __LINE__);
    return 25;
  }
  double adFoot[3] = {0.0, 0.0, 0.0};
  double adNewUv[2] = {0.0, 0.0};
  double dDist = 0.0;
  if (gm_SfPrp1(pzSurface, adPoint, adUv[0], adUv[1], adFoot, &adNewUv[0], &adNewUv[1], &dDist, nullptr) != 0) {
    ax_ReportCalleeError(kName, 31, "gm_SfPrp1", kSrc, __LINE__);
    return 31;
  }
  if (ax_delatr(ppzAttr) != 0) {
    ax_ReportCalleeError(kName, 32, "ax_delatr", kSrc, __LINE__);
    return 32;
  }
  if (ax_MarkVtxSurfGap(pzVertex, pzFace, dDist, adNewUv, ppzAttr) != 0) {
    ax_ReportCalleeError(kName, 41, "ax_MarkVtxSurfGap", kSrc, __LINE__);
    return 41;
  }
  return 0;
}

int ax_UpdateVertexGapAttr(_AX_VERTEX* pzVertex) {
  using namespace ax_MarkVtxSurfGap_cpp;
  constexpr const char* kName = "ax_UpdateVertexGapAttr";
  if (pzVertex == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  int nUse = 0;
  ElementArray zUses;
  if (ax_GetAllElement(pzVertex, kVertexAttrUseList, &nUse, &zUses.ap) != 0) {
    ax_ReportCalleeError(kName, 2, "ax_GetAllElement", kSrc, __LINE__);
    return 2;
  }
  // The snapshot holds the uses from before: the new marks are not visited
  // again, and each old use is read before its attribute goes.
  for (int i = 0; i < nUse; ++i) {
    _AX_ATTRIBUTE* pzAttr = nullptr;
    if (ax_GetAtuAttribute(zUses.ap[i], &pzAttr) != 0) {
      ax_ReportCalleeError(kName, 3, "ax_GetAtuAttribute", kSrc, __LINE__);
      return 3;
    }
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0) {
      ax_ReportCalleeError(kName, 4, "ax_GetAttrType", kSrc, __LINE__);
      return 4;
    }
    if (iType != kAxVertexSurfGapAttrType) continue;
    const int iStatus = st_UpdateVtxSrfGapAttribute(pzVertex, zUses.ap[i], &pzAttr);
    if (iStatus == 0) continue;
    // A mark that no longer describes the vertex must not mislead later
    // projections that start from it.
    ax_ReportCalleeError(kName, iStatus, "st_UpdateVtxSrfGapAttribute", kSrc, __LINE__);
    if (ax_delatr(&pzAttr) != 0) {
      ax_ReportCalleeError(kName, 6, "ax_delatr", kSrc, __LINE__);
      return 6;
    }
  }
  return 0;
}
