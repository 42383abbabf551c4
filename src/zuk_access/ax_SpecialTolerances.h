// Getters and setters of the model's special tolerances and flags, their
// initialisation to the defaults and the copies of the whole block.
#pragma once

#include <cstdint>

#include "zuk_access/ax_ModelRecord.h"

// Plain getters return the value (the fallback of the table after a report
// when the model is null); plain setters store it (nothing for a null model).
#define AX_STF_DECL_GET_PLAIN(type, get) type get(const _AX_MODEL* pzModel);
#define AX_STF_DECL_GET_NULLMSG(type, get) type get(const _AX_MODEL* pzModel);
#define AX_STF_DECL_GET_CUSTOM(type, get)
#define AX_STF_DECL_SET_PLAIN(type, set) void set(_AX_MODEL* pzModel, type value);
#define AX_STF_DECL_SET_POSDEF(type, set) void set(_AX_MODEL* pzModel, type value);
#define AX_STF_DECL_SET_POSIGN(type, set) void set(_AX_MODEL* pzModel, type value);
#define AX_STF_DECL_SET_CUSTOM(type, set)
#define AX_STF_DECLARE_(type, field, get, set, def, fb, gk, sk, sarg, ik) \
  AX_STF_DECL_GET_##gk(type, get) AX_STF_DECL_SET_##sk(type, set)
AX_SPECIAL_TOLERANCE_AND_FLAG_FIELDS(AX_STF_DECLARE_)
#undef AX_STF_DECLARE_

/// Status: 0; 1 null output ("Input parameter is NULL."); 2 null model (output 100).
int ax_GetFaceLimitAspectRatio(const _AX_MODEL* pzModel, double* pdRatio);
/// Values above 2 are stored, others store 100. Status: 0; 1 null model.
int ax_SetFaceLimitAspectRatio(_AX_MODEL* pzModel, double dRatio);

/// Null outputs are skipped; a null model leaves them untouched.
void ax_GetTol4FitTarget(const _AX_MODEL* pzModel, double* pdTol0, double* pdTol1);
void ax_SetTol4FitTarget(_AX_MODEL* pzModel, double dTol0, double dTol1);
void ax_GetModelTolCheckFacesG1ToBeModified(const _AX_MODEL* pzModel, double* pdTol0, double* pdTol1);
void ax_SetModelTolCheckFacesG1ToBeModified(_AX_MODEL* pzModel, double dTol0, double dTol1);
void ax_GetMergeFilletCornerColor(const _AX_MODEL* pzModel, int32_t* piRed, int32_t* piGreen, int32_t* piBlue);
void ax_SetMergeFilletCornerColor(_AX_MODEL* pzModel, int32_t iRed, int32_t iGreen, int32_t iBlue);
void ax_GetNoMergeFilletCornerColor(const _AX_MODEL* pzModel, int32_t* piRed, int32_t* piGreen, int32_t* piBlue);
void ax_SetNoMergeFilletCornerColor(_AX_MODEL* pzModel, int32_t iRed, int32_t iGreen, int32_t iBlue);

/// The stored maximum vertex movement when above 0; else 5 times the source
/// coincidence tolerance when that is above model tolerance 0, else 50 times
/// model tolerance 0 (a tolerance that cannot be read counts as 0).
double ax_GetMaxVertexMovement(const _AX_MODEL* pzModel);
/// HOX_RELATIVE_MERGE_TOL_SCALE, when set and not empty, replaces the stored value.
double ax_GetRelativeTolScale(const _AX_MODEL* pzModel);
/// Status: 0; 1 null model; 2 the model tolerance 1 cannot be read; 3 the scale
/// is below model tolerance 1 ("Too small scale").
int ax_SetRelativeTolScale(_AX_MODEL* pzModel, double dScale);
/// HOX_RELATIVE_MERGE_TOL_MAX_FACE / _EDGE, when set and not empty, replace the stored value.
double ax_GetRelativeMergeTolMaxFace(const _AX_MODEL* pzModel);
double ax_GetRelativeMergeTolMaxEdge(const _AX_MODEL* pzModel);
/// HOX_MAX_PNT_FOR_CHECK_SELF_INT_SURF when set, else -1.
void ax_SetMaxPointForCheckSelfIntSurf(_AX_MODEL* pzModel);

/// 1 when the calling process is 1 (body check), 2 (healing), 3 (checker
/// pre-process) respectively, else 0 (also for a null model).
int ax_IsCalledFromCheckBody(const _AX_MODEL* pzModel);
int ax_IsCalledFromHealing(const _AX_MODEL* pzModel);
int ax_IsCalledFromPelloryPreProcess(const _AX_MODEL* pzModel);

/// Range-testing form: a mode above 2 (unsigned) or a negative margin returns 1
/// and stores nothing; else stores the mode and, for mode 1 or 2, the width or
/// ratio margin. 0 otherwise, also for a null model (reported).
int ax_SetFlagToSpecifyMarginInTrimSurf(_AX_MODEL* pzModel, int32_t iMode, double dMargin);

namespace zuk {
/// Range-testing form of the plain setter of the same name (which C++ cannot
/// overload on the result alone): a value above 2 (unsigned) returns 1 and
/// stores nothing; else stores it and returns 0 (also for a null model, reported).
int ax_SetFlagNoFillHoleInRemoveSliverFace(_AX_MODEL* pzModel, int32_t iFlag);
}  // namespace zuk

// Constant defaults, read without a model.
double ax_GetDefaultAngleTol4BreakingUvc();
double ax_GetDefaultAngleTol4CheckingBoundary();
double ax_GetDefaultFaceLimitAspectRatio();
double ax_GetDefaultMinCurvatureRadiusCrv();

/// Every default of the block; the bounds of the source coincidence tolerance
/// keep their values. A null model: nothing.
void ax_InitializeSpecialToleranceAndFlag(_AX_MODEL* pzModel);

/// A zeroed copy in *ppzCopy. Status: 0; 12 "ax_calloc".
int ax_AllocateSpecialToleranceAndFlag(AxSpecialToleranceAndFlag** ppzCopy);
/// Whole-block copies model -> copy and copy -> model. Status: 0; 1 "NULL input".
int ax_GetSpecialToleranceAndFlag(const _AX_MODEL* pzModel, AxSpecialToleranceAndFlag* pzCopy);
int ax_SetSpecialToleranceAndFlag(_AX_MODEL* pzModel, const AxSpecialToleranceAndFlag* pzCopy);
/// Frees a copy and clears the caller's pointer.
int ax_FreeSpecialToleranceAndFlag(AxSpecialToleranceAndFlag** ppzCopy);
