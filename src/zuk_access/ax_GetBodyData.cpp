// Getters of the body record.
#include "zuk_access/ax_GetBodyData.h"

#include <string>

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmPolygonVolume.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/AxIndexMap.h"
#include "zuk_access/KliZukListFuncs.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_ModelProperty.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetBodyData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetBodyData";
constexpr const char* kNullPointer = "NULL pointer";
constexpr const char* kNullInput = "NULL input";
constexpr const char* kNullOutput = "NULL output";
constexpr int kModelBodyList = 31;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

int GetTol(const char* acName, const _AX_BODY* pzBody, double* pdOut, double _AX_BODY::*pdField, int iLine) {
  if (pzBody == nullptr) return Fail(acName, 1, kNullPointer, iLine);
  if (pdOut == nullptr) return Fail(acName, 2, kNullPointer, iLine);
  *pdOut = pzBody->*pdField;
  return 0;
}

void Require(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

kfc::KxmSmartPtr<kfc::KxmBody> LinkedBody(const _AX_BODY* pzBody) {
  kfc::KxmSmartPtr<kfc::KxmBody> pzKxmBody;
  if (ax_GetBodyKxmBody(pzBody, &pzKxmBody) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetBodyKxmBody", kSrc, __LINE__);
  Require(!pzKxmBody.IsNull(), "!pzKxmBody.IsNull()", __LINE__);
  return pzKxmBody;
}

// A missing value is no error for any of the four getters, so iStatusIfAbsent
// is 0 for all of them.
int st_GetBodyFloatingPointProperty(const char* acName, const _AX_BODY* pzBody, const char* acKey,
                                    int iStatusIfAbsent, double dDefault, double* pdValue) {
  try {
    Require(pzBody != 0, "pzBody != 0", __LINE__);
    Require(pdValue != 0, "pdValue != 0", __LINE__);
    kfc::KxmSmartPtr<kfc::KxmElement> pzOwner;
    if (ax_GetElementPropertyOwner(pzBody, &pzOwner) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetElementPropertyOwner", kSrc, __LINE__);
    if (!pzOwner.IsNull() && pzOwner->GetFloatingPointProperty(acKey, pdValue)) return 0;
    *pdValue = dDefault;
    if (iStatusIfAbsent != 0) ax_ReportError(acName, iStatusIfAbsent, "GetFloatingPointProperty", kSrc, __LINE__);
    return iStatusIfAbsent;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

// Kinds in the order of the record's tables; the index is the kind number - 1.
struct TableKind {
  uint8_t eType;
  const char* acLiveGetter;
  const char* acStoredGetter;
};
constexpr TableKind kTableKinds[kAxNumBodyIndexTable] = {
    {0, "ax_GetBodyVertexIndex", "ax_GetBodyVertexIndexStored"},
    {2, "ax_GetBodyEdgeIndex", "ax_GetBodyEdgeIndexStored"},
    {4, "ax_GetBodyTSurIndex", "ax_GetBodyTSurIndexStored"},
    {5, "ax_GetBodyLoopIndex", "ax_GetBodyLoopIndexStored"},
    {6, "ax_GetBodyFaceIndex", "ax_GetBodyFaceIndexStored"},
    {8, "ax_GetBodyShellIndex", "ax_GetBodyShellIndexStored"},
    {9, "ax_GetBodyVolumeIndex", "ax_GetBodyVolumeIndexStored"},
    {14, "ax_GetBodyAttrIndex", "ax_GetBodyAttrIndexStored"},
};

int KindOf(int iType) {
  const uint8_t eType = static_cast<uint8_t>(iType & 0xFF);
  for (int i = 0; i < kAxNumBodyIndexTable; ++i)
    if (kTableKinds[i].eType == eType) return i;
  return -1;
}

int GetTable(const char* acName, _AX_BODY* pzBody, _AX_INDEX_TABLE** ppzIndex, bool bStored, int iKind,
             int iLine) {
  if (pzBody == nullptr) return Fail(acName, 1, kNullInput, iLine);
  if (ppzIndex == nullptr) return Fail(acName, 2, kNullInput, iLine);
  *ppzIndex = bStored ? &pzBody->azIndexTableStored[iKind] : &pzBody->azIndexTable[iKind];
  return 0;
}

int Dispatch(const char* acName, _AX_BODY* pzBody, int iType, _AX_INDEX_TABLE** ppzIndex, bool bStored) {
  const int iKind = KindOf(iType);
  if (iKind < 0) return Fail(acName, -1, "Invalid type", __LINE__);
  const char* const acGetter = bStored ? kTableKinds[iKind].acStoredGetter : kTableKinds[iKind].acLiveGetter;
  if (GetTable(acGetter, pzBody, ppzIndex, bStored, iKind, __LINE__) != 0) return Fail(acName, iKind + 1, acGetter, __LINE__);
  return 0;
}

// Both containers exist and hold at least one element together.
size_t ElementCount(const _AX_INDEX_TABLE& zIndex) {
  if (zIndex.pzIndexMap == nullptr || zIndex.pzUnindexedSet == nullptr) return 0;
  return zIndex.pzIndexMap->Size() + zIndex.pzUnindexedSet->size();
}

_AX_BODY* Neighbour(const char* acName, const _AX_BODY* pzBody, bool bNext) {
  if (pzBody == nullptr) return nullptr;
  void* pNeighbour = nullptr;
  void* const pBody = const_cast<_AX_BODY*>(pzBody);  // the list calls take untyped handles
  const int iStatus = bNext ? ax_GetNextElement(pBody, kModelBodyList, &pNeighbour)
                            : ax_GetPrevElement(pBody, kModelBodyList, &pNeighbour);
  if (iStatus != 0) {
    ax_ReportError(acName, iStatus, bNext ? "ax_GetNextBodyInModel" : "ax_GetPrevBodyInModel", kSrc, __LINE__);
    return nullptr;
  }
  // The body list is a ring: the end is where it comes back to the first body.
  AxListControl* pzList = nullptr;
  AxLinkControl* pzLink = nullptr;
  if (pNeighbour == nullptr || ax_GetBodyModelLinkP(pBody, &pzLink) != 0 ||
      ax_GetListCtl(pzLink->pParent, kModelBodyList, &pzList) != 0)
    return nullptr;
  if ((bNext ? pNeighbour : pBody) == pzList->pFirst) return nullptr;
  return static_cast<_AX_BODY*>(pNeighbour);
}
}  // namespace ax_GetBodyData_cpp

int ax_GetBodyKxmBody(const _AX_BODY* pzBody, kfc::KxmSmartPtr<kfc::KxmBody>* ppzKxmBody) {
  using namespace ax_GetBodyData_cpp;
  try {
    Require(pzBody != 0, "pzBody != 0", __LINE__);
    Require(ppzKxmBody != 0, "ppzKxmBody != 0", __LINE__);
    if (pzBody->pzYrf3Link == nullptr) {
      *ppzKxmBody = nullptr;
      return 0;
    }
    *ppzKxmBody = pzBody->pzYrf3Link->pzKxmBody;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetBodyKxmBody", kSrc)
}

int ax_GetBodyYrf3Occurrence(const _AX_BODY* pzBody, kfc::KxmSmartPtr<kfc::KxmOccurrence>* ppzOcc) {
  using namespace ax_GetBodyData_cpp;
  try {
    Require(pzBody != 0, "pzBody != 0", __LINE__);
    Require(ppzOcc != 0, "ppzOcc != 0", __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmBody> pzKxmBody = LinkedBody(pzBody);
    kfc::KxmSmartPtr<kfc::KxmOccurrence> pzOcc = pzKxmBody->GetPairOccurrence();
    // A deleted occurrence is never handed out; its stale pairing goes now.
    if (!pzOcc.IsNull() && pzOcc->IsDeletedObject()) {
      pzKxmBody->SetPairOccurrence(nullptr);
      pzOcc = nullptr;
    }
    *ppzOcc = pzOcc;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetBodyYrf3Occurrence", kSrc)
}

int ax_GetBodyYrf3CompRep(const _AX_BODY* pzBody, kfc::KxmSmartPtr<kfc::KxmCompRep>* ppzRep) {
  using namespace ax_GetBodyData_cpp;
  try {
    Require(pzBody != 0, "pzBody != 0", __LINE__);
    Require(ppzRep != 0, "ppzRep != 0", __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmBody> pzKxmBody = LinkedBody(pzBody);
    kfc::KxmSmartPtr<kfc::KxmCompRep> pzRep = pzKxmBody->GetPairCompRep();
    if (!pzRep.IsNull() && pzRep->IsDeletedObject()) {
      pzKxmBody->SetPairCompRep(nullptr);
      pzRep = nullptr;
    }
    *ppzRep = pzRep;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetBodyYrf3CompRep", kSrc)
}

int ax_GetBodyOrgUnit(const _AX_BODY* pzBody, double* pdValue) {
  return ax_GetBodyData_cpp::st_GetBodyFloatingPointProperty("ax_GetBodyOrgUnit", pzBody, "$LengthUnit", 0, -1.0,
                                                             pdValue);
}
int ax_GetBodyWeightUnit(const _AX_BODY* pzBody, double* pdValue) {
  return ax_GetBodyData_cpp::st_GetBodyFloatingPointProperty("ax_GetBodyWeightUnit", pzBody, "$WeightUnit", 0, -1.0,
                                                             pdValue);
}
int ax_GetBodyShortestCurve(const _AX_BODY* pzBody, double* pdValue) {
  return ax_GetBodyData_cpp::st_GetBodyFloatingPointProperty("ax_GetBodyShortestCurve", pzBody, "$MinCurveLen", 0,
                                                             -1.0, pdValue);
}
int ax_GetBodyTolCoincOrg(const _AX_BODY* pzBody, double* pdValue) {
  return ax_GetBodyData_cpp::st_GetBodyFloatingPointProperty("ax_GetBodyTolCoincOrg", pzBody, "$OrgCoincTol", 0,
                                                             -1.0, pdValue);
}

int ax_IsBodyRequireToCnvAttributeToV2(const _AX_BODY* pzBody, int* pbRequire) {
  using namespace ax_GetBodyData_cpp;
  try {
    Require(pzBody != 0, "pzBody != 0", __LINE__);
    Require(pbRequire != 0, "pbRequire != 0", __LINE__);
    Require(pzBody->pzYrf3Link != nullptr, "pzBody->pzYrf3Link != 0", __LINE__);
    *pbRequire = pzBody->pzYrf3Link->bRequireToCnvAttributeToV2;
    return 0;
  }
  KXU_CATCH_STATUS("ax_IsBodyRequireToCnvAttributeToV2", kSrc)
}

int ax_GetBodyTolCoinc(const _AX_BODY* pzBody, double* pdTol) {
  return ax_GetBodyData_cpp::GetTol("ax_GetBodyTolCoinc", pzBody, pdTol, &_AX_BODY::dTolCoinc, __LINE__);
}
int ax_GetBodyTolZero(const _AX_BODY* pzBody, double* pdTol) {
  return ax_GetBodyData_cpp::GetTol("ax_GetBodyTolZero", pzBody, pdTol, &_AX_BODY::dTolZero, __LINE__);
}
int ax_GetBodyTolFit(const _AX_BODY* pzBody, double* pdTol) {
  return ax_GetBodyData_cpp::GetTol("ax_GetBodyTolFit", pzBody, pdTol, &_AX_BODY::dTolFit, __LINE__);
}
int ax_GetBodyTolLen(const _AX_BODY* pzBody, double* pdTol) {
  return ax_GetBodyData_cpp::GetTol("ax_GetBodyTolLen", pzBody, pdTol, &_AX_BODY::dTolLen, __LINE__);
}

int ax_GetBodyPreviewFacetNum(const _AX_BODY* pzBody, int* pnFacet) {
  using namespace ax_GetBodyData_cpp;
  constexpr const char* kName = "ax_GetBodyPreviewFacetNum";
  if (pzBody == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (pnFacet == nullptr) return Fail(kName, 2, kNullPointer, __LINE__);
  *pnFacet = pzBody->nPreviewFacet;
  return 0;
}

int ax_GetBodyPreviewFacet(const _AX_BODY* pzBody, int iIndex, void** ppFacet) {
  using namespace ax_GetBodyData_cpp;
  constexpr const char* kName = "ax_GetBodyPreviewFacet";
  if (pzBody == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (ppFacet == nullptr) return Fail(kName, 2, kNullPointer, __LINE__);
  if (static_cast<unsigned>(iIndex) >= static_cast<unsigned>(kAxNumBodyPreviewFacet))
    return Fail(kName, -1, "Out of Range", __LINE__);
  *ppFacet = pzBody->apPreviewFacet[iIndex];
  return 0;
}

int ax_GetBodyDummy(const _AX_BODY* pzBody, int iIndex, int* piValue) {
  if (pzBody == nullptr) return 1;
  if (static_cast<unsigned>(iIndex) > 1u) return 2;
  *piValue = pzBody->aiDummy[iIndex];
  return 0;
}

_AX_BODY* ax_GetBodyNext(const _AX_BODY* pzBody) {
  return ax_GetBodyData_cpp::Neighbour("ax_GetBodyNext", pzBody, true);
}
_AX_BODY* ax_GetBodyPrev(const _AX_BODY* pzBody) {
  return ax_GetBodyData_cpp::Neighbour("ax_GetBodyPrev", pzBody, false);
}

#define AX_BODY_INDEX_GETTER_(Name, Stored, Kind)                         \
  int Name(_AX_BODY* pzBody, _AX_INDEX_TABLE** ppzIndex) {                \
    return ax_GetBodyData_cpp::GetTable(#Name, pzBody, ppzIndex, Stored, Kind, __LINE__); \
  }
AX_BODY_INDEX_GETTER_(ax_GetBodyVertexIndex, false, 0)
AX_BODY_INDEX_GETTER_(ax_GetBodyEdgeIndex, false, 1)
AX_BODY_INDEX_GETTER_(ax_GetBodyTSurIndex, false, 2)
AX_BODY_INDEX_GETTER_(ax_GetBodyLoopIndex, false, 3)
AX_BODY_INDEX_GETTER_(ax_GetBodyFaceIndex, false, 4)
AX_BODY_INDEX_GETTER_(ax_GetBodyShellIndex, false, 5)
AX_BODY_INDEX_GETTER_(ax_GetBodyVolumeIndex, false, 6)
AX_BODY_INDEX_GETTER_(ax_GetBodyAttrIndex, false, 7)
AX_BODY_INDEX_GETTER_(ax_GetBodyVertexIndexStored, true, 0)
AX_BODY_INDEX_GETTER_(ax_GetBodyEdgeIndexStored, true, 1)
AX_BODY_INDEX_GETTER_(ax_GetBodyTSurIndexStored, true, 2)
AX_BODY_INDEX_GETTER_(ax_GetBodyLoopIndexStored, true, 3)
AX_BODY_INDEX_GETTER_(ax_GetBodyFaceIndexStored, true, 4)
AX_BODY_INDEX_GETTER_(ax_GetBodyShellIndexStored, true, 5)
AX_BODY_INDEX_GETTER_(ax_GetBodyVolumeIndexStored, true, 6)
AX_BODY_INDEX_GETTER_(ax_GetBodyAttrIndexStored, true, 7)
#undef AX_BODY_INDEX_GETTER_

int ax_GetElementIndexTable(_AX_BODY* pzBody, int iType, _AX_INDEX_TABLE** ppzIndex) {
  return ax_GetBodyData_cpp::Dispatch("ax_GetElementIndexTable", pzBody, iType, ppzIndex, false);
}

int ax_GetElementIndexTableStored(_AX_BODY* pzBody, int iType, _AX_INDEX_TABLE** ppzIndex) {
  return ax_GetBodyData_cpp::Dispatch("ax_GetElementIndexTableStored", pzBody, iType, ppzIndex, true);
}

int ax_GetIndexElementNumber(const _AX_INDEX_TABLE* pzIndex, int* pnElement) {
  using namespace ax_GetBodyData_cpp;
  constexpr const char* kName = "ax_GetIndexElementNumber";
  if (pzIndex == nullptr) return Fail(kName, 1, kNullInput, __LINE__);
  if (pnElement == nullptr) return Fail(kName, 2, kNullOutput, __LINE__);
  *pnElement = static_cast<int>(ElementCount(*pzIndex));
  return 0;
}

int ax_GetIndexMaxIndex(const _AX_INDEX_TABLE* pzIndex, int* piMax) {
  using namespace ax_GetBodyData_cpp;
  constexpr const char* kName = "ax_GetIndexMaxIndex";
  if (pzIndex == nullptr) return Fail(kName, 1, kNullInput, __LINE__);
  if (piMax == nullptr) return Fail(kName, 2, kNullOutput, __LINE__);
  *piMax = pzIndex->iMaxIndex;
  return 0;
}

int ax_GetBodyMaxElementIndexStored(_AX_BODY* pzBody, int iType, int* piMax) {
  using namespace ax_GetBodyData_cpp;
  constexpr const char* kName = "ax_GetBodyMaxElementIndexStored";
  if (piMax == nullptr) return Fail(kName, 1, kNullOutput, __LINE__);
  *piMax = 0;
  _AX_INDEX_TABLE* pzIndex = nullptr;
  if (ax_GetElementIndexTableStored(pzBody, iType, &pzIndex) != 0)
    return Fail(kName, 1, "ax_GetElementIndexTableStored", __LINE__);
  if (pzIndex == nullptr) {
    ax_ReportError("ax_GetIndexElementNumber", 1, kNullInput, kSrc, __LINE__);
    return Fail(kName, 2, "ax_GetIndexElementNumber", __LINE__);
  }
  if (ElementCount(*pzIndex) > 0) *piMax = pzIndex->iMaxIndex;
  return 0;
}

int ax_GetMaxElementIndexPointerOwner(void* pOwner, int iType, void** ppElement) {
  using namespace ax_GetBodyData_cpp;
  constexpr const char* kName = "ax_GetMaxElementIndexPointerOwner";
  if (ppElement == nullptr) return Fail(kName, 1, kNullOutput, __LINE__);
  *ppElement = nullptr;
  _AX_INDEX_TABLE* pzIndex = nullptr;
  if (ax_GetElementIndexTableOwner(pOwner, static_cast<uint8_t>(iType & 0xFF), &pzIndex) != 0)
    return Fail(kName, 11, "ax_GetElementIndexTableOwner", __LINE__);
  if (pzIndex == nullptr) {
    ax_ReportError("ax_GetIndexElementNumber", 1, kNullInput, kSrc, __LINE__);
    return Fail(kName, 2, "ax_GetIndexElementNumber", __LINE__);
  }
  if (ElementCount(*pzIndex) == 0) return 0;
  int32_t iIndex = 0;
  if (pzIndex->pzIndexMap->GetLast(&iIndex, ppElement)) return 0;
  *ppElement = *pzIndex->pzUnindexedSet->rbegin();
  return 0;
}

int ax_GetBodyMaxElementIndexPointer(_AX_BODY* pzBody, int iType, void** ppElement) {
  return ax_GetMaxElementIndexPointerOwner(pzBody, iType, ppElement);
}

int ax_GetMaxElementIndexOwner(void* pOwner, int iType, int* piMax) {
  using namespace ax_GetBodyData_cpp;
  constexpr const char* kName = "ax_GetMaxElementIndexOwner";
  if (piMax == nullptr) return Fail(kName, 1, kNullOutput, __LINE__);
  *piMax = 0;
  _AX_INDEX_TABLE* pzIndex = nullptr;
  if (ax_GetElementIndexTableOwner(pOwner, static_cast<uint8_t>(iType & 0xFF), &pzIndex) != 0)
    return Fail(kName, 11, "ax_GetElementIndexTableOwner", __LINE__);
  if (pzIndex == nullptr) {
    ax_ReportError("ax_GetIndexMaxIndex", 1, kNullInput, kSrc, __LINE__);
    return Fail(kName, 2, "ax_GetIndexMaxIndex", __LINE__);
  }
  if (pzIndex->iMaxIndex > 0) {
    *piMax = pzIndex->iMaxIndex;
    return 0;
  }
  // The recorded maximum is not trusted below 1: ask the element itself.
  void* pElement = nullptr;
  if (ax_GetMaxElementIndexPointerOwner(pOwner, iType, &pElement) != 0)
    return Fail(kName, 1, "ax_GetBodyMaxElementIndexPointer", __LINE__);
  if (pElement == nullptr) return 0;
  int iId = 0;
  if (ax_getidx(pElement, &iId) != 0) return Fail(kName, 2, "ax_getidx", __LINE__);
  *piMax = iId;
  return 0;
}

int ax_GetBodyMeshN(const _AX_BODY* pzBody, kfc::KxmPolygonVolume** ppzMesh) {
  using namespace ax_GetBodyData_cpp;
  constexpr const char* kName = "ax_GetBodyMeshN";
  try {
    if (pzBody == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
    if (ppzMesh == nullptr) return Fail(kName, 2, kNullPointer, __LINE__);
    *ppzMesh = nullptr;
    kfc::KxmSmartPtr<kfc::KxmCompRep> pzCompRep;
    if (ax_GetBodyYrf3CompRep(pzBody, &pzCompRep) != 0) {
      ax_ReportCalleeError(kName, 3, "ax_GetBodyYrf3CompRep", kSrc, __LINE__);
      return 3;
    }
    Require(!pzCompRep.IsNull(), "!pzCompRep.IsNull()", __LINE__);
    if (pzCompRep->GetCompRepType() != kfc::KxmCompRep::BREP_TYPE) return 0;
    auto& zChildren = pzCompRep->GetCompRepScope()->GetChildElementRUH();
    kfc::KxmPolygonVolume* pzFirst = nullptr;
    int nVolumes = 0;
    for (auto it = zChildren.Begin(); it != zChildren.End(); ++it) {
      const kfc::KxmSmartPtr<kfc::KxmCompRepChildElement> pzChild = *it;
      if (pzChild.IsNull() || !pzChild->IsKindOf(kfc::KxmPolygonVolume::StaticRuntimeClass())) continue;
      if (nVolumes++ == 0) pzFirst = static_cast<kfc::KxmPolygonVolume*>(pzChild.GetPointer());
    }
    // Merging several volumes into one is the polygon-volume converter's,
    // which this kernel lacks; refused rather than handing out one part.
    if (nVolumes > 1) kfc::KfxThrowNotSupportedException();
    *ppzMesh = pzFirst;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
