// Setters of the body record.
#include "zuk_access/ax_SetBodyData.h"

#include <atomic>
#include <cstdio>
#include <string>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmPolygonVolume.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_access/ax_ModelProperty.h"
#include "zuk_list/ax_LockElement.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_SetBodyData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetBodyData";
constexpr const char* kNullPointer = "NULL pointer";

// Generated body names; one per process, shared by every model. Atomic so that
// parallel callers never race on it, though they may still see gaps.
std::atomic<long> g_nBodyNameCounter{0};

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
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

kfc::KxmSmartPtr<kfc::KxmElement> PropertyOwner(const _AX_BODY* pzBody) {
  kfc::KxmSmartPtr<kfc::KxmElement> pzOwner;
  if (ax_GetElementPropertyOwner(pzBody, &pzOwner) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetElementPropertyOwner", kSrc, __LINE__);
  Require(!pzOwner.IsNull(), "!pzOwner.IsNull()", __LINE__);
  return pzOwner;
}

int st_RemoveBodyProperty(const _AX_BODY* pzBody, const char* acKey) {
  try {
    // Removing an absent property is no error.
    PropertyOwner(pzBody)->RemoveProperty(kfc::KxmPropertyKey(acKey));
    return 0;
  }
  KXU_CATCH_STATUS("st_RemoveBodyProperty", kSrc)
}

int st_SetBodyFloatingPointProperty(const _AX_BODY* pzBody, const char* acKey, double dValue) {
  try {
    if (dValue < 0.0) return st_RemoveBodyProperty(pzBody, acKey);
    PropertyOwner(pzBody)->SetFloatingPointProperty(acKey, dValue);
    return 0;
  }
  KXU_CATCH_STATUS("st_SetBodyFloatingPointProperty", kSrc)
}

int SetUnit(const char* acName, _AX_BODY* pzBody, const char* acKey, double dValue) {
  try {
    Require(pzBody != 0, "pzBody != 0", __LINE__);
    return st_SetBodyFloatingPointProperty(pzBody, acKey, dValue);
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

int SetTol(const char* acName, _AX_BODY* pzBody, double dValue, double _AX_BODY::*pdField, int iLine) {
  if (pzBody == nullptr) return Fail(acName, 1, kNullPointer, iLine);
  pzBody->*pdField = dValue;
  return 0;
}
}  // namespace ax_SetBodyData_cpp

int ax_SetBodyKxmBody(_AX_BODY* pzBody, const kfc::KxmSmartPtr<kfc::KxmBody>& pzKxmBody) {
  using namespace ax_SetBodyData_cpp;
  try {
    Require(pzBody != 0, "pzBody != 0", __LINE__);
    Require(pzBody->pzYrf3Link != nullptr, "pzBody->pzYrf3Link != 0", __LINE__);
    if (!(pzBody->pzYrf3Link->pzKxmBody == pzKxmBody)) pzBody->pzYrf3Link->pzKxmBody = pzKxmBody;
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetBodyKxmBody", kSrc)
}

int ax_SetBodyYrf3CompRep(_AX_BODY* pzBody, const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzCompRep) {
  using namespace ax_SetBodyData_cpp;
  try {
    Require(pzBody != 0, "pzBody != 0", __LINE__);
    // Every allocated body has a linked body; the link is not tested here.
    LinkedBody(pzBody)->SetPairCompRep(pzCompRep);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetBodyYrf3CompRep", kSrc)
}

int ax_SetBodyYrf3Occurrence(_AX_BODY* pzBody, const kfc::KxmSmartPtr<kfc::KxmOccurrence>& pzOccurrence) {
  using namespace ax_SetBodyData_cpp;
  try {
    Require(pzBody != 0, "pzBody != 0", __LINE__);
    LinkedBody(pzBody)->SetPairOccurrence(pzOccurrence);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetBodyYrf3Occurrence", kSrc)
}

int ax_SetBodyOrgUnit(_AX_BODY* pzBody, double dValue) {
  return ax_SetBodyData_cpp::SetUnit("ax_SetBodyOrgUnit", pzBody, "$LengthUnit", dValue);
}
int ax_SetBodyWeightUnit(_AX_BODY* pzBody, double dValue) {
  return ax_SetBodyData_cpp::SetUnit("ax_SetBodyWeightUnit", pzBody, "$WeightUnit", dValue);
}
int ax_SetBodyShortestCurve(_AX_BODY* pzBody, double dValue) {
  return ax_SetBodyData_cpp::SetUnit("ax_SetBodyShortestCurve", pzBody, "$MinCurveLen", dValue);
}

int ax_SetBodyRequireToCnvAttributeToV2(_AX_BODY* pzBody, int bRequire) {
  using namespace ax_SetBodyData_cpp;
  try {
    Require(pzBody != 0, "pzBody != 0", __LINE__);
    Require(pzBody->pzYrf3Link != nullptr, "pzBody->pzYrf3Link != 0", __LINE__);
    pzBody->pzYrf3Link->bRequireToCnvAttributeToV2 = bRequire;
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetBodyRequireToCnvAttributeToV2", kSrc)
}

int ax_SetBodyName(_AX_BODY* pzBody, const char* acName) {
  using namespace ax_SetBodyData_cpp;
  constexpr const char* kName = "ax_SetBodyName";
  if (pzBody == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  try {
    const kfc::KxmSmartPtr<kfc::KxmBody> pzKxmBody = LinkedBody(pzBody);
    if (acName != nullptr) {
      pzKxmBody->SetBodyName(acName);
      return 0;
    }
    char acGenerated[32];
    std::snprintf(acGenerated, sizeof(acGenerated), "Body%ld", ++g_nBodyNameCounter);
    pzKxmBody->SetBodyName(acGenerated);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetBodyTolCoinc(_AX_BODY* pzBody, double dTol) {
  return ax_SetBodyData_cpp::SetTol("ax_SetBodyTolCoinc", pzBody, dTol, &_AX_BODY::dTolCoinc, __LINE__);
}
int ax_SetBodyTolZero(_AX_BODY* pzBody, double dTol) {
  return ax_SetBodyData_cpp::SetTol("ax_SetBodyTolZero", pzBody, dTol, &_AX_BODY::dTolZero, __LINE__);
}
int ax_SetBodyTolFit(_AX_BODY* pzBody, double dTol) {
  return ax_SetBodyData_cpp::SetTol("ax_SetBodyTolFit", pzBody, dTol, &_AX_BODY::dTolFit, __LINE__);
}
int ax_SetBodyTolLen(_AX_BODY* pzBody, double dTol) {
  return ax_SetBodyData_cpp::SetTol("ax_SetBodyTolLen", pzBody, dTol, &_AX_BODY::dTolLen, __LINE__);
}

int ax_SetBodyPreviewFacetNum(_AX_BODY* pzBody, unsigned int nFacet) {
  using namespace ax_SetBodyData_cpp;
  constexpr const char* kName = "ax_SetBodyPreviewFacetNum";
  if (pzBody == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (nFacet > static_cast<unsigned>(kAxNumBodyPreviewFacet)) return Fail(kName, -1, "Out of Range", __LINE__);
  pzBody->nPreviewFacet = static_cast<int32_t>(nFacet);
  return 0;
}

int ax_SetBodyPreviewFacet(_AX_BODY* pzBody, int iIndex, void* pFacet) {
  using namespace ax_SetBodyData_cpp;
  constexpr const char* kName = "ax_SetBodyPreviewFacet";
  if (pzBody == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (static_cast<unsigned>(iIndex) >= static_cast<unsigned>(kAxNumBodyPreviewFacet))
    return Fail(kName, -1, "Out of Range", __LINE__);
  pzBody->apPreviewFacet[iIndex] = pFacet;
  return 0;
}

int ax_FreePreviewInBody(_AX_BODY* pzBody) {
  using namespace ax_SetBodyData_cpp;
  constexpr const char* kName = "ax_FreePreviewInBody";
  if (pzBody == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  // Every slot, whatever the stored count says.
  for (int i = 0; i < kAxNumBodyPreviewFacet; ++i) {
    void* pFacet = nullptr;
    if (ax_GetBodyPreviewFacet(pzBody, i, &pFacet) != 0) return Fail(kName, 5, "ax_GetBodyPreviewFacet", __LINE__);
    ax_free(&pFacet);
    pzBody->apPreviewFacet[i] = nullptr;
  }
  if (ax_SetBodyPreviewFacetNum(pzBody, 0) != 0) return Fail(kName, 15, "ax_SetBodyPreviewFacetNum", __LINE__);
  return 0;
}

int ax_SetBodyMeshN(_AX_BODY* pzBody, kfc::KxmPolygonVolume* pzMesh) {
  using namespace ax_SetBodyData_cpp;
  constexpr const char* kName = "ax_SetBodyMeshN";
  try {
    if (pzBody == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
    kfc::KxmSmartPtr<kfc::KxmCompRep> pzCompRep;
    if (ax_GetBodyYrf3CompRep(pzBody, &pzCompRep) != 0) {
      ax_ReportCalleeError(kName, 2, "ax_GetBodyYrf3CompRep", kSrc, __LINE__);
      return 2;
    }
    Require(!pzCompRep.IsNull(), "!pzCompRep.IsNull()", __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmCompRepChildElement> pzChild(pzMesh);
    pzCompRep->GetCompRepScope()->AddChildElement(pzChild);
    if (ax_UnlockElement(kfc::KxmSmartPtr<kfc::KxmObject>(pzMesh)) != 0) {
      erPush(kName, 3, "ax_UnlockElement");
      return 3;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_RemoveBodyMeshN(_AX_BODY* pzBody) {
  using namespace ax_SetBodyData_cpp;
  constexpr const char* kName = "ax_RemoveBodyMeshN";
  try {
    kfc::KxmPolygonVolume* pzMesh = nullptr;
    if (ax_GetBodyMeshN(pzBody, &pzMesh) != 0) {
      ax_ReportCalleeError(kName, 1, "ax_GetBodyMeshN", kSrc, __LINE__);
      return 1;
    }
    if (pzMesh != nullptr) kfc::KxmSmartPtr<kfc::KxmPolygonVolume>(pzMesh)->DeleteElement();
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_UpdateBodyMeshN(_AX_BODY* pzBody, kfc::KxmPolygonVolume* pzMesh) {
  using namespace ax_SetBodyData_cpp;
  constexpr const char* kName = "ax_UpdateBodyMeshN";
  try {
    if (ax_RemoveBodyMeshN(pzBody) != 0) {
      ax_ReportCalleeError(kName, 1, "ax_RemoveBodyMeshN", kSrc, __LINE__);
      return 1;
    }
    if (ax_SetBodyMeshN(pzBody, pzMesh) != 0) {
      ax_ReportCalleeError(kName, 2, "ax_SetBodyMeshN", kSrc, __LINE__);
      return 2;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
