// Model-wide forms of per-body steps.
#include "zuk_env/ax_ModelWideSteps.h"

#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_ModelWideSteps_cpp {
constexpr const char* kSrc = "src/zuk_env/ax_ModelWideSteps";
constexpr int kEdges = 9;
constexpr int kTSurs = 10;
constexpr int kFaces = 12;
constexpr int kBodies = 31;
constexpr int kAllLoadModes = 0;

AxPerBodySteps g_zSteps{};

bool st_Missing(const char* acForm, const void* pEntry, const char* acEntry) {
  if (pEntry != nullptr) return false;
  ax_ReportError(acForm, kAxModelWideStepMissing, acEntry, kSrc, __LINE__);
  return true;
}

void* st_Model() { return ax_GetModel(); }

int st_OverBodies(zuk::KliElementFunc pfFunc, void* pData) {
  return ax_DoForAllLoadedBodyInModelWithData(st_Model(), pfFunc, 0, pData);
}

// Runs a body operation that takes the body alone.
int st_CallBodyStep(void* pBody, void* pData) {
  return reinterpret_cast<int (*)(void*)>(pData)(pBody);
}
int st_OverBodiesWith(int (*pfStep)(void*)) { return st_OverBodies(&st_CallBodyStep, reinterpret_cast<void*>(pfStep)); }

// One list of a body, live or on an id-checked snapshot, with or without progress.
int st_OverList(void* pOwner, int iListType, zuk::KliElementFunc pfFunc, void* pData, bool bChecked, bool bProgress) {
  const int iStart = bProgress ? 0 : -1;
  const int iEnd = bProgress ? 100 : -1;
  if (bChecked) return st_DoForAllWithDataByTableCheckPB(pOwner, iListType, kAllLoadModes, pfFunc, 0, pData, iStart, iEnd);
  return st_DoForAllWithDataPB(pOwner, iListType, kAllLoadModes, pfFunc, 0, pData, iStart, iEnd);
}
int st_OverListWith(void* pOwner, int iListType, int (*pfStep)(void*), bool bChecked, bool bProgress) {
  return st_OverList(pOwner, iListType, &st_CallElementFunction, reinterpret_cast<void*>(pfStep), bChecked, bProgress);
}

int st_FixDegenInBody(void* pBody, void* pData) {
  const int32_t iMode = *static_cast<const int32_t*>(pData);
  if (iMode == 1) return st_OverListWith(pBody, kEdges, g_zSteps.pfValidateDegenEdge, false, false);
  return st_OverListWith(pBody, kEdges, g_zSteps.pfValidateNoDegenCrv, true, false);
}

struct ConnectData {
  int32_t iMode;
  int32_t iKeepFree;
  int32_t iFlag;
};
int st_ConnectInBody(void* pBody, void* pData) {
  const auto* pzData = static_cast<const ConnectData*>(pData);
  return g_zSteps.pfConnectTangentCrvInBody2(pBody, pzData->iMode, pzData->iKeepFree, pzData->iFlag);
}
int st_ConnectAll(const char* acForm, ConnectData zData) {
  if (st_Missing(acForm, reinterpret_cast<void*>(g_zSteps.pfConnectTangentCrvInBody2), "ax_ConnectTangentCrvInBody2"))
    return kAxModelWideStepMissing;
  return st_OverBodies(&st_ConnectInBody, &zData);
}

struct PlaneSizeData {
  AxPlaneSizeRecord zRecord;
  int32_t iA;
  int32_t iValue;
};
int st_ModifyPlaneSizeCallback(void* pTSur, void* pData) {
  const auto* pzData = static_cast<const PlaneSizeData*>(pData);
  return g_zSteps.pfModifyPlaneSizeOfTSur(&pzData->zRecord, pTSur, pzData->iA, pzData->iValue,
                                          ax_GetFlagToModifyPlaneSizeMinimally(ax_GetModel()));
}
int st_ModifyPlaneSizeInBody(void* pBody, void* pData) {
  return st_OverList(pBody, kTSurs, &st_ModifyPlaneSizeCallback, pData, false, true);
}

int st_PoleCutOffInBody(void* pBody, void* pData) {
  return st_OverList(pBody, kFaces, reinterpret_cast<zuk::KliElementFunc>(g_zSteps.pfExtendSurfPoleCutOff), pData,
                     false, true);
}

// The hole removal of one body with the chosen selectors in place for its call.
int st_RemoveHoleWithSelectors(void* pBody, void* pData) {
  const auto* pzChosen = static_cast<const AxHoleSelectors*>(pData);
  if (pzChosen == nullptr) return g_zSteps.pfRemoveHoleInBody(pBody, 0);
  AxHoleSelectors zPrevious{};
  g_zSteps.pfGetHoleSelectors(&zPrevious);
  g_zSteps.pfSetHoleSelectors(pzChosen);
  const int iStatus = g_zSteps.pfRemoveHoleInBody(pBody, 0);
  g_zSteps.pfSetHoleSelectors(&zPrevious);
  return iStatus;
}
int st_RemoveHoleAll(const char* acForm, const AxHoleSelectors* pzChosen) {
  if (st_Missing(acForm, reinterpret_cast<void*>(g_zSteps.pfRemoveHoleInBody), "sp_RemoveHoleInBody")) return kAxModelWideStepMissing;
  if (pzChosen != nullptr &&
      (st_Missing(acForm, reinterpret_cast<void*>(g_zSteps.pfGetHoleSelectors), "hole selector getter") ||
       st_Missing(acForm, reinterpret_cast<void*>(g_zSteps.pfSetHoleSelectors), "hole selector setter")))
    return kAxModelWideStepMissing;
  return st_OverList(st_Model(), kBodies, &st_RemoveHoleWithSelectors, const_cast<AxHoleSelectors*>(pzChosen), false, true);
}

int st_CheckSurfaceTypeInBody(void* pBody, void* pData) {
  return st_OverList(pBody, kTSurs, g_zSteps.pfCheckSurfaceType, pData, true, true);
}

int st_BreakCuspInBody(void* pBody) { return st_OverListWith(pBody, kEdges, g_zSteps.pfBreakGeometricCusp, false, true); }
int st_BreakFaceInBody(void* pBody) {
  return st_OverListWith(pBody, kFaces, g_zSteps.pfBreakFaceAtHoleSideFace, true, false);
}
int st_ExtendToUvInBody(void* pBody) {
  return st_OverListWith(pBody, kTSurs, g_zSteps.pfExtendSurfaceToIncludeUv, false, true);
}
}  // namespace ax_ModelWideSteps_cpp

AxPerBodySteps& ax_GetPerBodySteps() { return ax_ModelWideSteps_cpp::g_zSteps; }

int ax_FixIllegalDegenCrvAll(int iMode) {
  using namespace ax_ModelWideSteps_cpp;
  constexpr const char* kName = "ax_FixIllegalDegenCrvAll";
  if (iMode != 1 && iMode != 2) return 0;
  const void* pEntry = iMode == 1 ? reinterpret_cast<void*>(g_zSteps.pfValidateDegenEdge)
                                  : reinterpret_cast<void*>(g_zSteps.pfValidateNoDegenCrv);
  if (st_Missing(kName, pEntry, iMode == 1 ? "st_ValidateDegenEdge" : "st_ValidateNoDegenCrv"))
    return kAxModelWideStepMissing;
  int32_t iData = iMode;
  return st_OverBodies(&st_FixDegenInBody, &iData);
}

int ax_ConnectTangentCrvAll() { return ax_ModelWideSteps_cpp::st_ConnectAll("ax_ConnectTangentCrvAll", {0, 1, 1}); }

int ax_ConnectTangentCrvAllKeepFree() {
  return ax_ModelWideSteps_cpp::st_ConnectAll("ax_ConnectTangentCrvAllKeepFree", {1, 0, 1});
}

int ax_ConnectTangentCrvAllByMode(int iMode) {
  return ax_ModelWideSteps_cpp::st_ConnectAll("ax_ConnectTangentCrvAllByMode", {iMode, 0, 1});
}

int ax_ModifyPlaneSizeAll(const AxPlaneSizeRecord* pzRecord, int iA, int iValue) {
  using namespace ax_ModelWideSteps_cpp;
  constexpr const char* kName = "ax_ModifyPlaneSizeAll";
  if (st_Missing(kName, reinterpret_cast<void*>(g_zSteps.pfModifyPlaneSizeOfTSur), "ax_ModifyPlaneSizeOfTSur"))
    return kAxModelWideStepMissing;
  if (pzRecord == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  PlaneSizeData zData{*pzRecord, iA, iValue};
  return st_OverBodies(&st_ModifyPlaneSizeInBody, &zData);
}

int ck_RemoveUnnecessaryCheckAttrAll() {
  using namespace ax_ModelWideSteps_cpp;
  if (st_Missing("ck_RemoveUnnecessaryCheckAttrAll", reinterpret_cast<void*>(g_zSteps.pfRemoveUnnecessaryCheckAttrInBody),
                 "ck_RemoveUnnecessaryCheckAttrInBody"))
    return kAxModelWideStepMissing;
  return st_OverBodiesWith(g_zSteps.pfRemoveUnnecessaryCheckAttrInBody);
}

int ax_ExtendSurfPoleCutOffAll(int iMode) {
  using namespace ax_ModelWideSteps_cpp;
  if (st_Missing("ax_ExtendSurfPoleCutOffAll", reinterpret_cast<void*>(g_zSteps.pfExtendSurfPoleCutOff),
                 "pole cut-off callback"))
    return kAxModelWideStepMissing;
  int32_t iData = iMode;
  return st_OverBodies(&st_PoleCutOffInBody, &iData);
}

int sp_RemoveHoleAllWithHoleAttr() {
  using namespace ax_ModelWideSteps_cpp;
  return st_RemoveHoleAll("sp_RemoveHoleAllWithHoleAttr", &g_zSteps.azHoleAttrSelectors[0]);
}

int sp_RemoveHoleAllWithHoleAttr2() {
  using namespace ax_ModelWideSteps_cpp;
  return st_RemoveHoleAll("sp_RemoveHoleAllWithHoleAttr2", &g_zSteps.azHoleAttrSelectors[1]);
}

int sp_RemoveHoleAllDefault() { return ax_ModelWideSteps_cpp::st_RemoveHoleAll("sp_RemoveHoleAllDefault", nullptr); }

int ap_CheckSurfaceTypeAll(double dTol, int iMode, int iKinds) {
  using namespace ax_ModelWideSteps_cpp;
  if (st_Missing("ap_CheckSurfaceTypeAll", reinterpret_cast<void*>(g_zSteps.pfCheckSurfaceType), "ap_CheckSurfaceType"))
    return kAxModelWideStepMissing;
  AxCheckSurfaceTypeData zData{dTol, iMode, iKinds};
  return st_OverBodies(&st_CheckSurfaceTypeInBody, &zData);
}

int ap_CheckSurfaceTypeAllDefault() { return ap_CheckSurfaceTypeAll(-1.0, 0, 127); }
int ap_CheckSurfaceTypeAllByMode(int iMode) { return ap_CheckSurfaceTypeAll(-1.0, iMode, 127); }
int ap_CheckSurfaceTypeAllByModeAndKinds(int iMode, int iKinds) { return ap_CheckSurfaceTypeAll(-1.0, iMode, iKinds); }

int st_UpdateTolByOrgModelAll(int iA, int iB) {
  using namespace ax_ModelWideSteps_cpp;
  constexpr int kModelType = 11;
  if (st_Missing("st_UpdateTolByOrgModelAll", reinterpret_cast<void*>(g_zSteps.pfUpdateTolByOrgModel),
                 "st_UpdateTolByOrgModel"))
    return kAxModelWideStepMissing;
  return g_zSteps.pfUpdateTolByOrgModel(kModelType, st_Model(), iA, iB);
}

int st_UpdateTolByOrgModelAllDefault() { return st_UpdateTolByOrgModelAll(0, 0); }

int e3_ConvertBodyAttributeMapAll() {
  using namespace ax_ModelWideSteps_cpp;
  if (st_Missing("e3_ConvertBodyAttributeMapAll", reinterpret_cast<void*>(g_zSteps.pfConvertBodyAttributeMap),
                 "e3_ConvertBodyAttributeMap"))
    return kAxModelWideStepMissing;
  return st_OverBodiesWith(g_zSteps.pfConvertBodyAttributeMap);
}

int ax_BreakGeometricCuspAll() {
  using namespace ax_ModelWideSteps_cpp;
  if (st_Missing("ax_BreakGeometricCuspAll", reinterpret_cast<void*>(g_zSteps.pfBreakGeometricCusp),
                 "break-at-geometric-cusp callback"))
    return kAxModelWideStepMissing;
  return st_OverBodiesWith(&st_BreakCuspInBody);
}

int st_BreakFaceAtHoleSideFaceAll() {
  using namespace ax_ModelWideSteps_cpp;
  if (st_Missing("st_BreakFaceAtHoleSideFaceAll", reinterpret_cast<void*>(g_zSteps.pfBreakFaceAtHoleSideFace),
                 "st_BreakFaceAtHoleSideFace"))
    return kAxModelWideStepMissing;
  return st_OverBodiesWith(&st_BreakFaceInBody);
}

int ax_ExtendSurfaceToIncludeUvAll() {
  using namespace ax_ModelWideSteps_cpp;
  if (st_Missing("ax_ExtendSurfaceToIncludeUvAll", reinterpret_cast<void*>(g_zSteps.pfExtendSurfaceToIncludeUv),
                 "ax_ExtendSurfaceToIncludeUv"))
    return kAxModelWideStepMissing;
  return st_OverListWith(st_Model(), kBodies, &st_ExtendToUvInBody, false, false);
}

int ax_ExplodeVolumeAll() {
  using namespace ax_ModelWideSteps_cpp;
  if (st_Missing("ax_ExplodeVolumeAll", reinterpret_cast<void*>(g_zSteps.pfExplodeVolumeInBody), "ax_ExplodeVolumeInBody"))
    return kAxModelWideStepMissing;
  return st_OverListWith(st_Model(), kBodies, g_zSteps.pfExplodeVolumeInBody, false, false) != 0 ? 1 : 0;
}

int ax_PelloryPreProcessAll() {
  using namespace ax_ModelWideSteps_cpp;
  if (st_Missing("ax_PelloryPreProcessAll", reinterpret_cast<void*>(g_zSteps.pfPelloryPreProcessInBody),
                 "ax_PelloryPreProcessInBody"))
    return kAxModelWideStepMissing;
  return st_OverBodiesWith(g_zSteps.pfPelloryPreProcessInBody);
}
