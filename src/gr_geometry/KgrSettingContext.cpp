// Snapshot of the model settings that geometry work depends on, taken once per
// public call and handed down to the context-taking gr_ routines.
#include "gr_geometry/KgrSettingContext.h"

#include <mutex>

#include "zuk_access/ax_ModelProperty.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_support/ax_ShowMessageString.h"

namespace KgrSettingContext_cpp {
constexpr KgrIntersectionCheckOptions kStartOptions = {{1, 1, 1, 1, 0, 0}};

std::mutex& OptionsLock() {
  static std::mutex zLock;
  return zLock;
}

/// The byte of a processing switch widened to int; an unknown switch is off.
int32_t SwitchValue(int32_t lNumber) {
  int iValue = 0;
  if (ax_GetSwitchValue(lNumber, &iValue) != 0) return 0;
  return iValue;
}
}  // namespace KgrSettingContext_cpp

KgrIntersectionCheckOptions& gr_GetCurrentIntersectionCheckOptions() {
  static KgrIntersectionCheckOptions zCurrent = KgrSettingContext_cpp::kStartOptions;
  return zCurrent;
}

KgrSettingContext gr_DefaultSettingContext() {
  KgrSettingContext zCtx{};
  zCtx.dTolCoincOrg2 = 0.0;
  zCtx.dTol4ConnectingShortEdge = -1.0;
  zCtx.dTolFactor4ApproximatingSurface = -1.0;
  zCtx.dUnderBoundTol4ApxCrv = 5e-5;
  zCtx.dUnderBoundTol4ApxSrf = 5e-5;
  zCtx.zIntersectionCheckOptions = KgrSettingContext_cpp::kStartOptions;
  zCtx.dSelfIntSurfFactor = 3.3;
  zCtx.lMaxPointForCheckSelfIntSurf = -1;
  // The geometry core's own parameter-curve maker is not part of this kernel
  // yet; callers that need parameter curves install one.
  zCtx.pfnUvCalc = uvMkPCr2_TWK;
  return zCtx;
}

KgrSettingContext* gr_InitContextFromEnv(KgrSettingContext* pzCtx, const _AX_MODEL* pzModel) {
  using namespace KgrSettingContext_cpp;
  if (pzCtx == nullptr) return nullptr;
  *pzCtx = gr_DefaultSettingContext();
  pzCtx->lDebugLevel = ax_GetDebugLevel();
  pzCtx->lDivideClosedFace = SwitchValue(zuk::DIVIDE_CLOSED_FACE);
  pzCtx->lTrimSurface = SwitchValue(zuk::TRIM_SURFACE);
  pzCtx->lKeepG1Continuity = SwitchValue(zuk::KEEP_G1_CONTINUITY);
  pzCtx->lCheckSelfIntCurveIntensive = SwitchValue(zuk::CHECK_SELFINT_CURVE_INTENSIVE);
  pzCtx->lApproximateCrvLimit = SwitchValue(zuk::APPROXIMATE_CRV_LIMIT);
  pzCtx->lApproximateSrfLimit = SwitchValue(zuk::APPROXIMATE_SRF_LIMIT);
  pzCtx->lNoChkApxSelfInt = SwitchValue(zuk::NO_CHK_APX_SELFINT);
  pzCtx->lCheckOverlapAtConnectionInLoop = SwitchValue(zuk::CHECK_OVERLAP_AT_CONNECTION_IN_LOOP);
  pzCtx->lAppSurfaceIntoAnalytic = SwitchValue(zuk::APP_SURFACE_INTO_ANALYTIC);
  pzCtx->lParasolidConversionType2 = SwitchValue(zuk::PARASOLID_CONVERSION_TYPE) == 2 ? 1 : 0;
  {
    const std::lock_guard<std::mutex> zGuard(OptionsLock());
    pzCtx->zIntersectionCheckOptions = gr_GetCurrentIntersectionCheckOptions();
  }
  if (pzModel == nullptr) return pzCtx;
  pzCtx->dTolCoincOrg2 = ax_GetModelTolCoincOrg2(pzModel);
  pzCtx->dTol4ConnectingShortEdge = ax_GetTol4ConnectingShortEdge(pzModel);
  pzCtx->dTolFactor4ApproximatingSurface = ax_GetTolFactor4ApproximatingSurface(pzModel);
  pzCtx->dUnderBoundTol4ApxCrv = ax_GetUnderBoundTol4ApxCrv(pzModel);
  pzCtx->dUnderBoundTol4ApxSrf = ax_GetUnderBoundTol4ApxSrf(pzModel);
  pzCtx->lAvoidCreatingSmallElement = ax_GetFlagToAvoidCreatingSmallElement(pzModel);
  pzCtx->lCallingProcess = ax_GetFlagCallingProcess(pzModel) == 2 ? 1 : 0;
  pzCtx->lConvertFromProeToProe = ax_GetFlagToConvertFromProeToProe(pzModel);
  pzCtx->lConvertToNX = ax_GetFlagToConvertToNX(pzModel);
  pzCtx->dSelfIntSurfFactor = ax_GetSelfIntSurfFactor(pzModel);
  pzCtx->lMaxPointForCheckSelfIntSurf = ax_GetMaxPointForCheckSelfIntSurf(pzModel);
  // A model without a maker of its own keeps the default.
  if (const AxFncUvCalc pfnModel = ax_GetFncUvCalc(pzModel); pfnModel != nullptr) pzCtx->pfnUvCalc = pfnModel;
  return pzCtx;
}

void gm_NoOperation(KgrSettingContext*) {}

int32_t gr_GetDebugLevel(const KgrSettingContext* pzCtx) { return pzCtx == nullptr ? 0 : pzCtx->lDebugLevel; }

namespace KgrSettingContext_cpp {
// The record the readers fall back on; built once, never written.
const KgrSettingContext& NullContextDefaults() {
  static const KgrSettingContext zDefaults = gr_DefaultSettingContext();
  return zDefaults;
}

template <class T>
T FieldOrDefault(const KgrSettingContext* pzCtx, T KgrSettingContext::*pMember) {
  return (pzCtx != nullptr ? *pzCtx : NullContextDefaults()).*pMember;
}
}  // namespace KgrSettingContext_cpp

int32_t gr_GetDivideClosedFace(const KgrSettingContext* pzCtx) {
  return KgrSettingContext_cpp::FieldOrDefault(pzCtx, &KgrSettingContext::lDivideClosedFace);
}
int32_t gr_GetTrimSurface(const KgrSettingContext* pzCtx) {
  return KgrSettingContext_cpp::FieldOrDefault(pzCtx, &KgrSettingContext::lTrimSurface);
}
int32_t gr_GetKeepG1Continuity(const KgrSettingContext* pzCtx) {
  return KgrSettingContext_cpp::FieldOrDefault(pzCtx, &KgrSettingContext::lKeepG1Continuity);
}
int32_t gr_GetCheckSelfIntCurveIntensive(const KgrSettingContext* pzCtx) {
  return KgrSettingContext_cpp::FieldOrDefault(pzCtx, &KgrSettingContext::lCheckSelfIntCurveIntensive);
}
int32_t gr_GetApproximateCrvLimit(const KgrSettingContext* pzCtx) {
  return KgrSettingContext_cpp::FieldOrDefault(pzCtx, &KgrSettingContext::lApproximateCrvLimit);
}
int32_t gr_GetApproximateSrfLimit(const KgrSettingContext* pzCtx) {
  return KgrSettingContext_cpp::FieldOrDefault(pzCtx, &KgrSettingContext::lApproximateSrfLimit);
}
int32_t gr_GetNoChkApxSelfInt(const KgrSettingContext* pzCtx) {
  return KgrSettingContext_cpp::FieldOrDefault(pzCtx, &KgrSettingContext::lNoChkApxSelfInt);
}
int32_t gr_GetCheckOverlapAtConnectionInLoop(const KgrSettingContext* pzCtx) {
  return KgrSettingContext_cpp::FieldOrDefault(pzCtx, &KgrSettingContext::lCheckOverlapAtConnectionInLoop);
}
int32_t gr_GetAppSurfaceIntoAnalytic(const KgrSettingContext* pzCtx) {
  return KgrSettingContext_cpp::FieldOrDefault(pzCtx, &KgrSettingContext::lAppSurfaceIntoAnalytic);
}
double gr_GetTolCoincOrg(const KgrSettingContext* pzCtx) {
  return KgrSettingContext_cpp::FieldOrDefault(pzCtx, &KgrSettingContext::dTolCoincOrg2);
}
double gr_GetTol4ConnectingShortEdge(const KgrSettingContext* pzCtx) {
  return KgrSettingContext_cpp::FieldOrDefault(pzCtx, &KgrSettingContext::dTol4ConnectingShortEdge);
}
double gr_GetTolFactor4ApxSrf(const KgrSettingContext* pzCtx) {
  return KgrSettingContext_cpp::FieldOrDefault(pzCtx, &KgrSettingContext::dTolFactor4ApproximatingSurface);
}
double gr_GetUnderBoundTol4ApxCrv(const KgrSettingContext* pzCtx) {
  return KgrSettingContext_cpp::FieldOrDefault(pzCtx, &KgrSettingContext::dUnderBoundTol4ApxCrv);
}
double gr_GetUnderBoundTol4ApxSrf(const KgrSettingContext* pzCtx) {
  return KgrSettingContext_cpp::FieldOrDefault(pzCtx, &KgrSettingContext::dUnderBoundTol4ApxSrf);
}
int32_t gr_GetAvoidCreatingSmallElement(const KgrSettingContext* pzCtx) {
  return KgrSettingContext_cpp::FieldOrDefault(pzCtx, &KgrSettingContext::lAvoidCreatingSmallElement);
}
int32_t gr_GetCallingProcess2(const KgrSettingContext* pzCtx) {
  return KgrSettingContext_cpp::FieldOrDefault(pzCtx, &KgrSettingContext::lCallingProcess);
}
int32_t gr_GetConvertFromProeToProe(const KgrSettingContext* pzCtx) {
  return KgrSettingContext_cpp::FieldOrDefault(pzCtx, &KgrSettingContext::lConvertFromProeToProe);
}
int32_t gr_GetConvertToNX(const KgrSettingContext* pzCtx) {
  return KgrSettingContext_cpp::FieldOrDefault(pzCtx, &KgrSettingContext::lConvertToNX);
}
int32_t gr_GetParasolidConversionType2(const KgrSettingContext* pzCtx) {
  return KgrSettingContext_cpp::FieldOrDefault(pzCtx, &KgrSettingContext::lParasolidConversionType2);
}
double gr_GetSelfIntSurfFactor(const KgrSettingContext* pzCtx) {
  return KgrSettingContext_cpp::FieldOrDefault(pzCtx, &KgrSettingContext::dSelfIntSurfFactor);
}
int32_t gr_GetMaxPntForCheckSelfIntSurf(const KgrSettingContext* pzCtx) {
  return KgrSettingContext_cpp::FieldOrDefault(pzCtx, &KgrSettingContext::lMaxPointForCheckSelfIntSurf);
}
const KgrIntersectionCheckOptions* gr_GetSelfIntCheckMode(const KgrSettingContext* pzCtx) {
  return &(pzCtx != nullptr ? *pzCtx : KgrSettingContext_cpp::NullContextDefaults()).zIntersectionCheckOptions;
}
