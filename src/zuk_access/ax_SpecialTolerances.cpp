// Getters and setters of the model's special tolerances and flags.
#include "zuk_access/ax_SpecialTolerances.h"

#include <cstdlib>
#include <initializer_list>

#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_ModelProperty.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_SpecialTolerances_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SpecialTolerances";
constexpr const char* kModelIsNull = "Model is null";
constexpr const char* kModelIsNULL = "Model is NULL";
// Kernel-wide defaults that the getters also return without a model.
constexpr double kDefaultUnderBoundTol4Apx = 0.00005;
constexpr double kDefaultRelativeTolScale = 0.0001;
constexpr double kDefaultFaceLimitAspectRatio = 100.0;
constexpr double kMinFaceLimitAspectRatio = 2.0;
constexpr int32_t kMaxMarginMode = 2;
constexpr uint32_t kMaxNoFillHoleFlag = 2;

void ReportNullModel(const char* acName, int iLine, const char* acMessage = kModelIsNull, int iCode = 1) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
}

// The text of an environment variable that is set and not empty, else null.
const char* NonEmptyEnv(const char* acVariable) {
  const char* const acText = std::getenv(acVariable);
  return (acText != nullptr && acText[0] != '\0') ? acText : nullptr;
}

// The stored value, or the variable's number when it is set; the stored value
// is left alone either way.
double EnvOverride(const char* acVariable, double dStored) {
  const char* const acText = NonEmptyEnv(acVariable);
  if (acText == nullptr) return dStored;
  double dValue = dStored;
  // Text that is not a number keeps the stored value.
  if (kfx_sscanf1(acText, "%lf", &dValue) != 1) return dStored;
  return dValue;
}

int32_t MaxPointForCheckSelfIntSurfFromEnv() {
  const char* const acText = std::getenv("HOX_MAX_PNT_FOR_CHECK_SELF_INT_SURF");
  return acText != nullptr ? KxuStdAtoi(acText) : -1;
}

// The relative scale may not be finer than the model's tolerance 1.
int StoreRelativeTolScale(_AX_MODEL* pzModel, double dScale) {
  double dTol = 0.0;
  const int iStatus = ax_GetModelTolerance(pzModel, 1, &dTol);
  if (iStatus != 0) {
    ax_ReportError("ax_SetRelativeTolScale", iStatus, "ax_GetModelTolerance", kSrc, __LINE__);
    return 2;
  }
  if (dTol > dScale) {
    ax_ReportError("ax_SetRelativeTolScale", 0, "Too small scale", kSrc, __LINE__);
    return 3;
  }
  pzModel->zSpecial.RelativeTolScale = dScale;
  return 0;
}

int IsCallingProcess(const _AX_MODEL* pzModel, int32_t iProcess) {
  if (pzModel == nullptr) {
    ReportNullModel("ax_GetFlagCallingProcess", __LINE__);
    return 0;
  }
  return pzModel->zSpecial.FlagCallingProcess == iProcess ? 1 : 0;
}

template <class T>
void CopyOut(const char* acName, const _AX_MODEL* pzModel, const T* aStored, std::initializer_list<T*> apOut, int iLine) {
  if (pzModel == nullptr) {
    ReportNullModel(acName, iLine);
    return;
  }
  for (T* const pOut : apOut) {
    if (pOut != nullptr) *pOut = *aStored;
    ++aStored;
  }
}
}  // namespace ax_SpecialTolerances_cpp

// ---- the table-driven getters and setters --------------------------------------

#define AX_STF_DEF_GET_PLAIN(type, field, get, fb, msg)                                        \
  type get(const _AX_MODEL* pzModel) {                                                        \
    if (pzModel == nullptr) {                                                                  \
      ax_SpecialTolerances_cpp::ReportNullModel(#get, __LINE__, msg);          \
      return static_cast<type>(fb);                                                            \
    }                                                                                          \
    return pzModel->zSpecial.field;                                                            \
  }
#define AX_STF_DEF_GET_PLAIN_(type, field, get, fb) \
  AX_STF_DEF_GET_PLAIN(type, field, get, fb, ax_SpecialTolerances_cpp::kModelIsNull)
#define AX_STF_DEF_GET_NULLMSG_(type, field, get, fb) \
  AX_STF_DEF_GET_PLAIN(type, field, get, fb, ax_SpecialTolerances_cpp::kModelIsNULL)
#define AX_STF_DEF_GET_CUSTOM_(type, field, get, fb)
#define AX_STF_DEF_SET_HEAD_(type, set)                                                        \
  void set(_AX_MODEL* pzModel, type value) {                                                   \
    if (pzModel == nullptr) {                                                                  \
      ax_SpecialTolerances_cpp::ReportNullModel(#set, __LINE__);               \
      return;                                                                                  \
    }
#define AX_STF_DEF_SET_PLAIN_(type, field, set, sarg) \
  AX_STF_DEF_SET_HEAD_(type, set) pzModel->zSpecial.field = value; }
#define AX_STF_DEF_SET_POSDEF_(type, field, set, sarg) \
  AX_STF_DEF_SET_HEAD_(type, set) pzModel->zSpecial.field = value > 0 ? value : static_cast<type>(sarg); }
#define AX_STF_DEF_SET_POSIGN_(type, field, set, sarg) \
  AX_STF_DEF_SET_HEAD_(type, set) if (value > 0) pzModel->zSpecial.field = value; }
#define AX_STF_DEF_SET_CUSTOM_(type, field, set, sarg)
#define AX_STF_DEFINE_(type, field, get, set, def, fb, gk, sk, sarg, ik) \
  AX_STF_DEF_GET_##gk##_(type, field, get, fb) AX_STF_DEF_SET_##sk##_(type, field, set, sarg)
AX_SPECIAL_TOLERANCE_AND_FLAG_FIELDS(AX_STF_DEFINE_)
#undef AX_STF_DEFINE_

// ---- getters and setters with rules of their own -----------------------------

double ax_GetMaxVertexMovement(const _AX_MODEL* pzModel) {
  using namespace ax_SpecialTolerances_cpp;
  if (pzModel == nullptr) {
    ReportNullModel("ax_GetMaxVertexMovement", __LINE__);
    return -1.0;
  }
  if (pzModel->zSpecial.MaxVertexMovement > 0) return pzModel->zSpecial.MaxVertexMovement;
  double dTolCoincOrg = 0.0;
  double dModelTol0 = 0.0;
  ax_GetModelTolCoincOrg(pzModel, &dTolCoincOrg);
  ax_GetModelTolerance(pzModel, 0, &dModelTol0);
  return dTolCoincOrg > dModelTol0 ? 5.0 * dTolCoincOrg : 50.0 * dModelTol0;
}

int ax_GetFaceLimitAspectRatio(const _AX_MODEL* pzModel, double* pdRatio) {
  using namespace ax_SpecialTolerances_cpp;
  if (pdRatio == nullptr) {
    ax_ReportError("ax_GetFaceLimitAspectRatio", 1, "Input parameter is NULL.", kSrc, __LINE__);
    return 1;
  }
  if (pzModel == nullptr) {
    ReportNullModel("ax_GetFaceLimitAspectRatio", __LINE__, kModelIsNull, 2);
    *pdRatio = kDefaultFaceLimitAspectRatio;
    return 2;
  }
  *pdRatio = pzModel->zSpecial.FaceLimitAspectRatio;
  return 0;
}

int ax_SetFaceLimitAspectRatio(_AX_MODEL* pzModel, double dRatio) {
  using namespace ax_SpecialTolerances_cpp;
  if (pzModel == nullptr) {
    ReportNullModel("ax_SetFaceLimitAspectRatio", __LINE__);
    return 1;
  }
  pzModel->zSpecial.FaceLimitAspectRatio = dRatio > kMinFaceLimitAspectRatio ? dRatio : kDefaultFaceLimitAspectRatio;
  return 0;
}

void ax_GetTol4FitTarget(const _AX_MODEL* pzModel, double* pdTol0, double* pdTol1) {
  ax_SpecialTolerances_cpp::CopyOut("ax_GetTol4FitTarget", pzModel,
                                                    pzModel == nullptr ? nullptr : pzModel->zSpecial.Tol4FitTarget.ad,
                                                    {pdTol0, pdTol1}, __LINE__);
}

void ax_SetTol4FitTarget(_AX_MODEL* pzModel, double dTol0, double dTol1) {
  if (pzModel == nullptr) return ax_SpecialTolerances_cpp::ReportNullModel("ax_SetTol4FitTarget", __LINE__);
  pzModel->zSpecial.Tol4FitTarget = AxStfDouble2{{dTol0, dTol1}};
}

void ax_GetModelTolCheckFacesG1ToBeModified(const _AX_MODEL* pzModel, double* pdTol0, double* pdTol1) {
  ax_SpecialTolerances_cpp::CopyOut(
      "ax_GetModelTolCheckFacesG1ToBeModified", pzModel,
      pzModel == nullptr ? nullptr : pzModel->zSpecial.ModelTolCheckFacesG1ToBeModified.ad, {pdTol0, pdTol1},
      __LINE__);
}

void ax_SetModelTolCheckFacesG1ToBeModified(_AX_MODEL* pzModel, double dTol0, double dTol1) {
  if (pzModel == nullptr)
    return ax_SpecialTolerances_cpp::ReportNullModel("ax_SetModelTolCheckFacesG1ToBeModified", __LINE__);
  pzModel->zSpecial.ModelTolCheckFacesG1ToBeModified = AxStfDouble2{{dTol0, dTol1}};
}

void ax_GetMergeFilletCornerColor(const _AX_MODEL* pzModel, int32_t* piRed, int32_t* piGreen, int32_t* piBlue) {
  ax_SpecialTolerances_cpp::CopyOut("ax_GetMergeFilletCornerColor", pzModel,
                                                    pzModel == nullptr ? nullptr : pzModel->zSpecial.MergeFilletCornerColor.ai,
                                                    {piRed, piGreen, piBlue}, __LINE__);
}

void ax_SetMergeFilletCornerColor(_AX_MODEL* pzModel, int32_t iRed, int32_t iGreen, int32_t iBlue) {
  if (pzModel == nullptr)
    return ax_SpecialTolerances_cpp::ReportNullModel("ax_SetMergeFilletCornerColor", __LINE__);
  pzModel->zSpecial.MergeFilletCornerColor = AxStfColor{{iRed, iGreen, iBlue}};
}

void ax_GetNoMergeFilletCornerColor(const _AX_MODEL* pzModel, int32_t* piRed, int32_t* piGreen, int32_t* piBlue) {
  ax_SpecialTolerances_cpp::CopyOut("ax_GetNoMergeFilletCornerColor", pzModel,
                                                    pzModel == nullptr ? nullptr : pzModel->zSpecial.NoMergeFilletCornerColor.ai,
                                                    {piRed, piGreen, piBlue}, __LINE__);
}

void ax_SetNoMergeFilletCornerColor(_AX_MODEL* pzModel, int32_t iRed, int32_t iGreen, int32_t iBlue) {
  if (pzModel == nullptr)
    return ax_SpecialTolerances_cpp::ReportNullModel("ax_SetNoMergeFilletCornerColor", __LINE__);
  pzModel->zSpecial.NoMergeFilletCornerColor = AxStfColor{{iRed, iGreen, iBlue}};
}

double ax_GetRelativeTolScale(const _AX_MODEL* pzModel) {
  using namespace ax_SpecialTolerances_cpp;
  if (pzModel == nullptr) {
    ReportNullModel("ax_GetRelativeTolScale", __LINE__);
    return kDefaultRelativeTolScale;
  }
  return EnvOverride("HOX_RELATIVE_MERGE_TOL_SCALE", pzModel->zSpecial.RelativeTolScale);
}

int ax_SetRelativeTolScale(_AX_MODEL* pzModel, double dScale) {
  using namespace ax_SpecialTolerances_cpp;
  if (pzModel == nullptr) {
    ReportNullModel("ax_SetRelativeTolScale", __LINE__);
    return 1;
  }
  return StoreRelativeTolScale(pzModel, dScale);
}

double ax_GetRelativeMergeTolMaxFace(const _AX_MODEL* pzModel) {
  using namespace ax_SpecialTolerances_cpp;
  if (pzModel == nullptr) {
    ReportNullModel("ax_GetRelativeMergeTolMaxFace", __LINE__);
    return 0.05;
  }
  return EnvOverride("HOX_RELATIVE_MERGE_TOL_MAX_FACE", pzModel->zSpecial.RelativeMergeTolMaxFace);
}

double ax_GetRelativeMergeTolMaxEdge(const _AX_MODEL* pzModel) {
  using namespace ax_SpecialTolerances_cpp;
  if (pzModel == nullptr) {
    ReportNullModel("ax_GetRelativeMergeTolMaxEdge", __LINE__);
    return 0.05;
  }
  return EnvOverride("HOX_RELATIVE_MERGE_TOL_MAX_EDGE", pzModel->zSpecial.RelativeMergeTolMaxEdge);
}

void ax_SetMaxPointForCheckSelfIntSurf(_AX_MODEL* pzModel) {
  using namespace ax_SpecialTolerances_cpp;
  if (pzModel == nullptr) return ReportNullModel("ax_SetMaxPointForCheckSelfIntSurf", __LINE__);
  pzModel->zSpecial.MaxPointForCheckSelfIntSurf = MaxPointForCheckSelfIntSurfFromEnv();
}

int ax_IsCalledFromCheckBody(const _AX_MODEL* pzModel) {
  return ax_SpecialTolerances_cpp::IsCallingProcess(pzModel, 1);
}
int ax_IsCalledFromHealing(const _AX_MODEL* pzModel) {
  return ax_SpecialTolerances_cpp::IsCallingProcess(pzModel, 2);
}
int ax_IsCalledFromPelloryPreProcess(const _AX_MODEL* pzModel) {
  return ax_SpecialTolerances_cpp::IsCallingProcess(pzModel, 3);
}

int ax_SetFlagToSpecifyMarginInTrimSurf(_AX_MODEL* pzModel, int32_t iMode, double dMargin) {
  using namespace ax_SpecialTolerances_cpp;
  if (static_cast<uint32_t>(iMode) > static_cast<uint32_t>(kMaxMarginMode) || dMargin < 0.0) return 1;
  if (pzModel == nullptr) {
    ReportNullModel("ax_SetFlagToSpecifyMarginInTrimSurf", __LINE__);
    return 0;
  }
  pzModel->zSpecial.FlagToSpecifyMarginInTrimSurf = iMode;
  if (iMode == 1) ax_SetWidthMarginInTrimSurf(pzModel, dMargin);
  if (iMode == 2) ax_SetRatioMarginInTrimSurf(pzModel, dMargin);
  return 0;
}

int zuk::ax_SetFlagNoFillHoleInRemoveSliverFace(_AX_MODEL* pzModel, int32_t iFlag) {
  using namespace ax_SpecialTolerances_cpp;
  if (static_cast<uint32_t>(iFlag) > kMaxNoFillHoleFlag) return 1;
  ::ax_SetFlagNoFillHoleInRemoveSliverFace(pzModel, iFlag);
  return 0;
}

double ax_GetDefaultAngleTol4BreakingUvc() { return 10.0; }
double ax_GetDefaultAngleTol4CheckingBoundary() { return 0.5; }
double ax_GetDefaultFaceLimitAspectRatio() { return ax_SpecialTolerances_cpp::kDefaultFaceLimitAspectRatio; }
double ax_GetDefaultMinCurvatureRadiusCrv() { return 0.01; }

// ---- the whole block ---------------------------------------------------------------

void ax_InitializeSpecialToleranceAndFlag(_AX_MODEL* pzModel) {
  using namespace ax_SpecialTolerances_cpp;
  if (pzModel == nullptr) return;
  AxSpecialToleranceAndFlag& zBlock = pzModel->zSpecial;
#define AX_STF_INIT_SET_(field, def) zBlock.field = def;
#define AX_STF_INIT_SKIP_(field, def)
#define AX_STF_INIT_CUSTOM_(field, def)
#define AX_STF_INIT_(type, field, get, set, def, fb, gk, sk, sarg, ik) AX_STF_INIT_##ik##_(field, def)
  AX_SPECIAL_TOLERANCE_AND_FLAG_FIELDS(AX_STF_INIT_)
#undef AX_STF_INIT_
  // As the setter would: kept as it was when model tolerance 1 is coarser.
  StoreRelativeTolScale(pzModel, kDefaultRelativeTolScale);
  zBlock.MaxPointForCheckSelfIntSurf = MaxPointForCheckSelfIntSurfFromEnv();
  zBlock.UnderBoundTol4ApxCrv = kDefaultUnderBoundTol4Apx;
  zBlock.UnderBoundTol4ApxSrf = kDefaultUnderBoundTol4Apx;
}

int ax_AllocateSpecialToleranceAndFlag(AxSpecialToleranceAndFlag** ppzCopy) {
  using namespace ax_SpecialTolerances_cpp;
  if (ax_calloc(1, sizeof(AxSpecialToleranceAndFlag), ppzCopy) != 0) {
    ax_ReportError("ax_AllocateSpecialToleranceAndFlag", 12, "ax_calloc", kSrc, __LINE__);
    return 12;
  }
  return 0;
}

int ax_GetSpecialToleranceAndFlag(const _AX_MODEL* pzModel, AxSpecialToleranceAndFlag* pzCopy) {
  using namespace ax_SpecialTolerances_cpp;
  if (pzModel == nullptr || pzCopy == nullptr) {
    ax_ReportError("ax_GetSpecialToleranceAndFlag", 1, "NULL input", kSrc, __LINE__);
    return 1;
  }
  *pzCopy = pzModel->zSpecial;
  return 0;
}

int ax_SetSpecialToleranceAndFlag(_AX_MODEL* pzModel, const AxSpecialToleranceAndFlag* pzCopy) {
  using namespace ax_SpecialTolerances_cpp;
  if (pzModel == nullptr || pzCopy == nullptr) {
    ax_ReportError("ax_SetSpecialToleranceAndFlag", 1, "NULL input", kSrc, __LINE__);
    return 1;
  }
  pzModel->zSpecial = *pzCopy;
  return 0;
}

int ax_FreeSpecialToleranceAndFlag(AxSpecialToleranceAndFlag** ppzCopy) { return ax_free(ppzCopy); }
