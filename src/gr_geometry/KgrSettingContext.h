// Snapshot of the model settings that geometry work depends on, taken once per
// public call and handed down to the context-taking gr_ routines.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "geometry_core/uv_ParamCurve.h"

struct _AX_MODEL;

/// Parameter-curve maker: the model's UV-calculation slot type.
using KgrFncUvCalc = UvCalcFunction;

/// Six switches of the curve-intersection checks (slot 5 is the check mode).
struct KgrIntersectionCheckOptions {
  int32_t alOption[6];
};

/// Flat record built on the caller's stack; owns nothing.
struct KgrSettingContext {
  int32_t lDebugLevel;
  int32_t lDivideClosedFace;
  int32_t lTrimSurface;
  int32_t lKeepG1Continuity;
  int32_t lCheckSelfIntCurveIntensive;
  int32_t lApproximateCrvLimit;
  int32_t lApproximateSrfLimit;
  int32_t lNoChkApxSelfInt;
  int32_t lCheckOverlapAtConnectionInLoop;
  int32_t lAppSurfaceIntoAnalytic;
  double dTolCoincOrg2;
  double dTol4ConnectingShortEdge;
  double dTolFactor4ApproximatingSurface;
  double dUnderBoundTol4ApxCrv;
  double dUnderBoundTol4ApxSrf;
  int32_t lAvoidCreatingSmallElement;
  int32_t lCallingProcess;
  int32_t lConvertFromProeToProe;
  int32_t lConvertToNX;
  int32_t lParasolidConversionType2;
  KgrIntersectionCheckOptions zIntersectionCheckOptions;
  double dSelfIntSurfFactor;
  int32_t lMaxPointForCheckSelfIntSurf;
  KgrFncUvCalc pfnUvCalc;
};

/// The process-wide current record of the intersection check options.
KgrIntersectionCheckOptions& gr_GetCurrentIntersectionCheckOptions();

/// The values a reader uses when handed no context at all.
KgrSettingContext gr_DefaultSettingContext();

/// Fills *pzCtx from the environment and pzModel (the model's special values;
/// a null model keeps their defaults). Returns pzCtx.
KgrSettingContext* gr_InitContextFromEnv(KgrSettingContext* pzCtx, const _AX_MODEL* pzModel);

/// Release of a context; there is nothing to free.
void gm_NoOperation(KgrSettingContext* pzCtx);

/// Debug level of a context, 0 without one.
int32_t gr_GetDebugLevel(const KgrSettingContext* pzCtx);

// One reader per field: the context's value, or the default of
// gr_DefaultSettingContext when pzCtx is null.
int32_t gr_GetDivideClosedFace(const KgrSettingContext* pzCtx);
int32_t gr_GetTrimSurface(const KgrSettingContext* pzCtx);
int32_t gr_GetKeepG1Continuity(const KgrSettingContext* pzCtx);
int32_t gr_GetCheckSelfIntCurveIntensive(const KgrSettingContext* pzCtx);
int32_t gr_GetApproximateCrvLimit(const KgrSettingContext* pzCtx);
int32_t gr_GetApproximateSrfLimit(const KgrSettingContext* pzCtx);
int32_t gr_GetNoChkApxSelfInt(const KgrSettingContext* pzCtx);
int32_t gr_GetCheckOverlapAtConnectionInLoop(const KgrSettingContext* pzCtx);
int32_t gr_GetAppSurfaceIntoAnalytic(const KgrSettingContext* pzCtx);
double gr_GetTolCoincOrg(const KgrSettingContext* pzCtx);
double gr_GetTol4ConnectingShortEdge(const KgrSettingContext* pzCtx);
double gr_GetTolFactor4ApxSrf(const KgrSettingContext* pzCtx);
double gr_GetUnderBoundTol4ApxCrv(const KgrSettingContext* pzCtx);
double gr_GetUnderBoundTol4ApxSrf(const KgrSettingContext* pzCtx);
int32_t gr_GetAvoidCreatingSmallElement(const KgrSettingContext* pzCtx);
int32_t gr_GetCallingProcess2(const KgrSettingContext* pzCtx);
int32_t gr_GetConvertFromProeToProe(const KgrSettingContext* pzCtx);
int32_t gr_GetConvertToNX(const KgrSettingContext* pzCtx);
int32_t gr_GetParasolidConversionType2(const KgrSettingContext* pzCtx);
double gr_GetSelfIntSurfFactor(const KgrSettingContext* pzCtx);
int32_t gr_GetMaxPntForCheckSelfIntSurf(const KgrSettingContext* pzCtx);
/// The six switches of the self-intersection checks, by address (the
/// context's own record, or a constant (1, 1, 1, 1, 0, 0)).
const KgrIntersectionCheckOptions* gr_GetSelfIntCheckMode(const KgrSettingContext* pzCtx);
