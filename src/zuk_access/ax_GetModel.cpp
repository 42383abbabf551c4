// The global model record and the small model settings the environment owns.
#include "zuk_access/ax_GetModel.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetTolByIndex.h"
#include "zuk_access/ax_ModelProperty.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetModel_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetModel";
constexpr double kLimitOfModPerTolerance = 100.0;
constexpr double kMaxLimitOfMod = 20.0;
// A representation without a system id counts as system 100.
constexpr int32_t kDefaultCadId = 100;
constexpr int32_t kMinCadId = 100;
constexpr int32_t kMaxCadId = 499;
constexpr int32_t kNumPreProcessOption = 11;

// Set once at start-up and cleared at shut-down on the main thread; read from
// worker threads, hence atomic.
std::atomic<_AX_MODEL*> g_pzModel{nullptr};
AxCurrentBodyState g_zCurrentBody{-1, nullptr};

// Survive a restart of the kernel: they are process-wide, not model data.
double g_adTolSnapshot[kAxNumModelTolerance] = {};
double g_adUVTolSnapshot[kAxNumModelUVTolerance] = {};
bool g_bPreProcessInitialized = false;
int32_t g_aiPreProcessOption[kNumPreProcessOption] = {};

bool IsValidCadId(int32_t iCadId) { return kMinCadId <= iCadId && iCadId <= kMaxCadId; }

int SetNutFileVer(const char* acName, _AX_MODEL* pzModel, int32_t* aiVer, int32_t iVer0, int32_t iVer1,
                  int32_t iVer2, int32_t iVer3) {
  if (pzModel == nullptr) return erPushCode(acName, 1, "NULL input");
  aiVer[0] = iVer0;
  aiVer[1] = iVer1;
  aiVer[2] = iVer2;
  aiVer[3] = iVer3;
  return 0;
}
}  // namespace ax_GetModel_cpp

_AX_MODEL* ax_GetModel() { return ax_GetModel_cpp::g_pzModel.load(std::memory_order_acquire); }

void ax_SetModel(_AX_MODEL* pzModel) { ax_GetModel_cpp::g_pzModel.store(pzModel, std::memory_order_release); }

AxCurrentBodyState* ax_GetCurrentBodyState() { return &ax_GetModel_cpp::g_zCurrentBody; }

int ax_SetModelOrgCadId(_AX_MODEL* pzModel, int32_t iCadId) {
  using namespace ax_GetModel_cpp;
  if (pzModel == nullptr) return erPushCode("ax_SetModelOrgCadId", 1, "NULL input");
  if (!IsValidCadId(iCadId)) return erPushCode("ax_SetModelOrgCadId", 5, "invalid original CADID");
  pzModel->iOrgCadId = iCadId;
  return 0;
}

int ax_SetModelDstCadId(_AX_MODEL* pzModel, int32_t iCadId) {
  using namespace ax_GetModel_cpp;
  if (pzModel == nullptr) return erPushCode("ax_SetModelDstCadId", 1, "NULL input");
  if (!IsValidCadId(iCadId)) return erPushCode("ax_SetModelDstCadId", 5, "invalid target CADID");
  pzModel->iDstCadId = iCadId;
  return 0;
}

int ax_SetModelProductId(_AX_MODEL* pzModel, int32_t iProductId) {
  if (pzModel == nullptr) return erPushCode("ax_SetModelProductId", 1, "NULL input");
  pzModel->iProductId = iProductId;
  return 0;
}

int ax_SetModelFilePtrToRead(_AX_MODEL* pzModel, FILE* pFile) {
  if (pzModel == nullptr) return erPushCode("ax_SetModelFilePtrToRead", 1, "NULL input");
  pzModel->pFileToRead = pFile;
  return 0;
}

int ax_SetModelFilePtrToWrite(_AX_MODEL* pzModel, FILE* pFile) {
  if (pzModel == nullptr) return erPushCode("ax_SetModelFilePtrToWrite", 1, "NULL input");
  pzModel->pFileToWrite = pFile;
  return 0;
}

int ax_SetModelInputNutFileVer(_AX_MODEL* pzModel, int32_t iVer0, int32_t iVer1, int32_t iVer2, int32_t iVer3) {
  return ax_GetModel_cpp::SetNutFileVer("ax_SetModelInputNutFileVer", pzModel,
                                        pzModel == nullptr ? nullptr : pzModel->aiInputNutFileVer, iVer0, iVer1,
                                        iVer2, iVer3);
}

int ax_SetModelOutputNutFileVer(_AX_MODEL* pzModel, int32_t iVer0, int32_t iVer1, int32_t iVer2, int32_t iVer3) {
  return ax_GetModel_cpp::SetNutFileVer("ax_SetModelOutputNutFileVer", pzModel,
                                        pzModel == nullptr ? nullptr : pzModel->aiOutputNutFileVer, iVer0, iVer1,
                                        iVer2, iVer3);
}

int32_t ax_MakeProductId(int32_t iSource, int32_t iTarget) {
  // System ids can come from model files: a pair whose id does not fit gives -1,
  // which no product id parses, instead of an overflowed number.
  const int64_t nId = int64_t{iSource} * 1000 + int64_t{iTarget} * 10 - int64_t{iTarget / 100} * 999;
  return nId < INT32_MIN || nId > INT32_MAX ? -1 : static_cast<int32_t>(nId);
}

int ax_ParseProductID(int32_t iProductId, int32_t* piSource, int32_t* piTarget) {
  // The digit test comes first: 500000 fails on its last digit, not its range.
  const int32_t iKind = iProductId % 10;
  if (iKind < 1 || iKind > 4) return 1;
  if (iProductId < 100000 || iProductId > 499999) return 2;
  if (piSource != nullptr) *piSource = iProductId / 1000;
  if (piTarget != nullptr) *piTarget = (iProductId % 1000) / 10 + iKind * 100;
  return 0;
}

int st_SaveModelTolerances() {
  using namespace ax_GetModel_cpp;
  _AX_MODEL* const pzModel = ax_GetModel();
  // Raw reads: the raised getter would copy tolerance 0 into 5 and 6, and a
  // restore would then write the raised values back for good.
  for (int32_t i = 0; i < kAxNumModelTolerance; ++i) ax_GetModelToleranceRaw(pzModel, i, &g_adTolSnapshot[i]);
  int iStatus = 0;
  for (int32_t i = 0; i < kAxNumModelUVTolerance; ++i) iStatus = ax_GetModelUVTolerance(pzModel, i, &g_adUVTolSnapshot[i]);
  return iStatus;
}

int st_RestoreModelTolerances() {
  using namespace ax_GetModel_cpp;
  _AX_MODEL* const pzModel = ax_GetModel();
  for (int32_t i = 0; i < kAxNumModelTolerance; ++i) ax_SetModelToleranceRaw(pzModel, i, g_adTolSnapshot[i]);
  int iStatus = 0;
  for (int32_t i = 0; i < kAxNumModelUVTolerance; ++i) iStatus = ax_SetModelUVTolerance(pzModel, i, g_adUVTolSnapshot[i]);
  return iStatus;
}

int ax_IsSourceCatiaV5Family() {
  const _AX_MODEL* const pzModel = ax_GetModel();
  if (pzModel == nullptr) return 0;
  const int32_t iSource = pzModel->iOrgCadId;
  return (iSource == 117 || iSource == 179 || iSource == 195) ? 1 : 0;
}

int ax_GetPreProcessForPellory(int32_t iIndex, int32_t* piValue) {
  using namespace ax_GetModel_cpp;
  if (piValue == nullptr) {
    ax_ReportError("ax_GetPreProcessForPellory", 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  // Negative indexes are refused like those above 10.
  if (iIndex < 0 || iIndex >= kNumPreProcessOption) {
    ax_ReportError("ax_GetPreProcessForPellory", 2, "Index is out of range", kSrc, __LINE__);
    return 2;
  }
  *piValue = g_aiPreProcessOption[iIndex];
  return 0;
}

int ax_SetPreProcessForPellory(int32_t iIndex, int32_t iValue) {
  using namespace ax_GetModel_cpp;
  if (iIndex < 0 || iIndex >= kNumPreProcessOption) {
    ax_ReportError("ax_SetPreProcessForPellory", 1, "Index is out of range", kSrc, __LINE__);
    return 1;
  }
  if (!g_bPreProcessInitialized) {
    for (int32_t& iOption : g_aiPreProcessOption) iOption = 0;
    g_aiPreProcessOption[2] = 1;
    g_aiPreProcessOption[3] = 1;
    g_bPreProcessInitialized = true;
  }
  g_aiPreProcessOption[iIndex] = iValue;
  return 0;
}

int ax_GetLimitOfMod(double* pdLimit) {
  using namespace ax_GetModel_cpp;
  constexpr const char* kName = "ax_GetLimitOfMod";
  if (pdLimit == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  _AX_MODEL* const pzModel = ax_GetModel();
  double dTol10 = 0.0;
  if (ax_GetModelTolerance(pzModel, 10, &dTol10) != 0) {
    ax_ReportError(kName, 1, "ax_GetModelTolerance", kSrc, __LINE__);
    return 1;
  }
  if (dTol10 > 0) {
    *pdLimit = dTol10;
    return 0;
  }
  double dTolCoincOrg = 0.0;
  if (ax_GetModelTolCoincOrg(pzModel, &dTolCoincOrg) != 0) {
    ax_ReportError(kName, 11, "ax_GetModelTolCoincOrg", kSrc, __LINE__);
    return 11;
  }
  double dTol2 = 0.0;
  if (ax_GetModelTolerance(pzModel, 2, &dTol2) != 0) {
    ax_ReportError(kName, 12, "ax_GetModelTolerance", kSrc, __LINE__);
    return 12;
  }
  double dTol6 = 0.0;
  double dTol5 = 0.0;
  if (ax_GetTolByIndex(6, &dTol6) != 0 || ax_GetTolByIndex(5, &dTol5) != 0) {
    ax_ReportError(kName, 13, "ax_GetTolByIndex", kSrc, __LINE__);
    return 13;
  }
  const double dLargest = std::max({dTolCoincOrg, dTol2, dTol6, dTol5});
  *pdLimit = std::min(kLimitOfModPerTolerance * dLargest, kMaxLimitOfMod);
  return 0;
}

int st_GetCompProductID(const kfc::KxmSmartPtr<kfc::KxmComponent>& pzComponent, int32_t* piProductId) {
  using namespace ax_GetModel_cpp;
  try {
    if (pzComponent.IsNull()) throw kfc::KxuRuntimeError("!pzComponent.IsNull()", kSrc, __LINE__);
    if (piProductId == nullptr) throw kfc::KxuRuntimeError("piProductId != NULL", kSrc, __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmComponentScope> pzScope = pzComponent->GetComponentScope();
    if (pzScope.IsNull()) return 0;
    kfc::KxmComponentScope::CompRepRUH& zReps = pzScope->GetCompRepRUH();
    int32_t iCommonId = 0;
    bool bFirst = true;
    for (auto it = zReps.Begin(); it != zReps.End(); ++it) {
      const kfc::KxmSmartPtr<kfc::KxmCompRep> pzRep = *it;
      if (pzRep.IsNull()) continue;
      int32_t iOrgCadId = kDefaultCadId;
      int32_t iTargetCadId = kDefaultCadId;
      pzRep->GetIntegerProperty("$OrgCadId", &iOrgCadId);
      pzRep->GetIntegerProperty("$TargetCadId", &iTargetCadId);
      const int32_t iId = ax_MakeProductId(iOrgCadId, iTargetCadId);
      if (bFirst) {
        iCommonId = iId;
        bFirst = false;
      } else if (iId != iCommonId) {
        return 0;
      }
    }
    if (!bFirst && iCommonId > 0) *piProductId = iCommonId;
    return 0;
  }
  KXU_CATCH_STATUS("st_GetCompProductID", kSrc)
}
