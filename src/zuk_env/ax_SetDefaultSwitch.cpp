#include "zuk_env/ax_SetDefaultSwitch.h"

#include <cstdint>
#include <initializer_list>

#include "geometry_core/uv_CurveSettings.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetTolByIndex.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_env/st_SetToleranceByEnv.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetDefaultSwitch_cpp {
constexpr const char* kSrc = "src/zuk_env/ax_SetDefaultSwitch";

// A system id that cannot be read counts as this "unknown" system.
constexpr int32_t kUnknownSystem = 100;
constexpr int kHealCasualLocked = 4;

using namespace zuk;

bool st_IsIn(int32_t iSystem, std::initializer_list<int32_t> zSet) {
  for (const int32_t iMember : zSet)
    if (iMember == iSystem) return true;
  return false;
}

// The system groups of the default switch tables.
bool st_IsP(int32_t i) { return st_IsIn(i, {105, 108, 109, 114, 115, 116, 131, 135, 138, 149, 160, 164, 184}); }
bool st_IsV5(int32_t i) { return st_IsIn(i, {117, 179, 195}); }
bool st_IsCM(int32_t i) { return st_IsIn(i, {121, 123, 137, 166, 167}); }
bool st_IsAC(int32_t i) { return st_IsIn(i, {102, 119, 141, 142, 143, 144, 146, 173, 192}); }
// V5 or one of the two systems that share its tolerances.
bool st_IsV5Like(int32_t i) { return st_IsV5(i) || i == 170 || i == 163; }

int st_Get(int32_t iSwitch) { return ax_GetSwitchValue(iSwitch, nullptr); }
void st_Set(int32_t iSwitch, int iValue) { ax_SetSwitchValue(iSwitch, static_cast<uint8_t>(iValue & 0xFF)); }
void st_Or(int32_t iSwitch, int iBits) { st_Set(iSwitch, st_Get(iSwitch) | iBits); }
bool st_On(int32_t iSwitch) { return st_Get(iSwitch) != 0; }

// Systems of the current model; reported and taken as unknown when unreadable.
void st_ReadSystems(const char* acName, int32_t* piSource, int32_t* piTarget) {
  _AX_MODEL* const pzModel = ax_GetModel();
  *piSource = kUnknownSystem;
  *piTarget = kUnknownSystem;
  if (const int iStatus = ax_GetModelOrgCadId(pzModel, piSource); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetModelOrgCadId", kSrc, __LINE__);
    *piSource = kUnknownSystem;
  }
  if (const int iStatus = ax_GetModelDstCadId(pzModel, piTarget); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetModelDstCadId", kSrc, __LINE__);
    *piTarget = kUnknownSystem;
  }
}

// Targets for which minimal healing is not offered; true after the note.
bool st_MinimalHealingNotOffered(int32_t iTarget) {
  constexpr const char* kName = "st_MinimalHealingIsEffective";
  if (iTarget == 130) {
    ax_ReportError(kName, -1, "minimal healing setting is not needed for to-XVL healing", kSrc, __LINE__);
    return true;
  }
  if (iTarget == 147) {
    ax_ReportError(kName, -1, "minimal healing for ZOVEK is not supported", kSrc, __LINE__);
    return true;
  }
  return false;
}

// Settings of types 0 and 1 that depend on the source alone.
void st_SetParasolidPerSource(int32_t iSource) {
  st_Set(REMOVE_SMALL_FACE, st_IsIn(iSource, {113, 147}) ? 0 : 1);
  st_Set(CONNECT_TAN_CRV, st_IsIn(iSource, {113, 125, 137, 147}) ? 0 : 1);
  st_Set(RECALC_ILLEGAL_SURFACE, st_IsIn(iSource, {110, 112}) ? 65 : 0);
  st_Set(DIVIDE_SELFINT_FACE, iSource == 125 ? 0 : 2);
  st_Set(HEAL_EDGE_ON_FACE, st_IsIn(iSource, {113, 125, 137}) ? 0 : 2);
  st_Set(CHECK_POINT_IN_FITTING_SRF, 0);
}

// The common end of conversion types 0 and 1 with the sphere value iSphere.
void st_SetParasolidCommonEnd(int32_t iSource, int iSphere) {
  _AX_MODEL* const pzModel = ax_GetModel();
  st_Set(REPAIR_FACE_BAD_ASPECT, 0);
  st_Set(REMOVE_ACUTE_PORTION, 0);
  ax_SetFaceLimitAspectRatio(pzModel, 100.0);
  uvSetTryOtherMethod(0);
  st_Set(NON_SEAM_SPHERE, iSphere);
  st_Set(AVOID_SPHERE_POLE_ONLY_ON_EDGE, iSphere);
  st_Set(AVOID_TORUS_POLE, iSphere);
  const int iRemoveSeg = st_IsIn(iSource, {104, 121, 123, 137, 166, 167, 171}) ? 1 : 0;
  st_Set(REMOVE_SEG_CRV, iRemoveSeg);
  st_Set(REMOVE_SEG_SRF, iRemoveSeg);
  st_Set(BREAK_HIGH_CURVATURE_CRV, st_IsIn(iSource, {104, 171}) ? 1 : 0);
  st_Set(AVOID_BENDING_SHAPE, 0);
}

void st_SetParasolidOn(int32_t iSource, int iType) {
  _AX_MODEL* const pzModel = ax_GetModel();
  st_Set(CHECK_SHELL_CLOSE, st_Get(CHECK_SHELL_CLOSE) & 5);
  st_Set(CHECK_TFACE_SENSE, 3);
  st_Set(RECREATE_VOLUME, 3);
  st_Set(RECREATE_SHELL, 1);
  st_Set(CREATE_SKIN_GROUP, 1);
  st_Set(REMOVE_SMALL_SHELL, 2);
  st_Set(APX_LMT_CRV_ORD, 0);
  st_Set(APX_LMT_SRF_ORD, 0);
  st_Set(REQUIRED_CRV_CONTINUITY, 2);
  st_Set(REQUIRED_SRF_CONTINUITY, 2);
  st_Set(NO_CHK_CPT_DUP, 3);
  st_Set(IGNORE_MANY_CPT, 3);
  st_Set(REVSRF_CPT_STYLE, 5);
  st_Set(MAX_PATCH_REV, 8);
  st_Set(ROTATE_UV_DIR, 7);
  st_Set(TABCYL_UV_DIR, 2);
  st_Set(MODIFY_REV_SURFACE_NORMAL, 1);
  st_Set(CHANGE_CONE_AXIS_DIR, 1);
  st_Set(UV_WRITE_SWITCH, 2);
  st_Set(SET_UV_PARAMETERIZATION_METHOD, 1);
  st_Set(EXTEND_SURF, 1);
  st_Set(EXTEND_SURF_NEAR_EDGE, 5);
  st_Set(BREAK_CUSP_IN_UVC, 3);
  ax_SetAngleTol4CheckingBoundary(pzModel, 0.001);
  ax_SetAngleTol4BreakingUvc(pzModel, 0.001);
  st_Or(RESET_BAD_UVC, 0x20);
  if (iType == 1) {
    st_SetParasolidPerSource(iSource);
    st_Set(MODIFY_UV_SHAPE, 1);
    st_Set(EXTEND_SURF_UVC_CPT_OUT_RANGE, 1);
    st_SetParasolidCommonEnd(iSource, 1);
    return;
  }
  if (iType != 2) return;
  st_Or(RECALC_ILLEGAL_SURFACE, 0x81);
  st_Set(REMOVE_SMALL_FACE, 19);
  st_Set(DIVIDE_SELFINT_FACE, 3);
  st_Set(CONNECT_TAN_CRV, 1);
  st_Set(HEAL_EDGE_ON_FACE, 3);
  st_Set(CHECK_POINT_IN_FITTING_SRF, 1);
  if (st_IsP(iSource)) st_Set(BREAK_SELFINT_SURFACE, 2);
  st_Set(MODIFY_UV_SHAPE, 15);
  st_Set(EXTEND_SURF_UVC_CPT_OUT_RANGE, 2);
  st_Set(REPAIR_FACE_BAD_ASPECT, 2);
  ax_SetFaceLimitAspectRatio(pzModel, st_IsP(iSource) ? 15.0 : 100.0);
  st_Set(REMOVE_ACUTE_PORTION, st_IsP(iSource) ? 0 : 2);
  uvSetTryOtherMethod(1);
  st_Or(BREAK_CUSP_IN_UVC, 8);
  st_Set(NON_SEAM_SPHERE, 1);
  st_Set(AVOID_SPHERE_POLE_ONLY_ON_EDGE, 0);
  st_Set(AVOID_TORUS_POLE, 1);
  st_Set(REMOVE_SEG_CRV, 2);
  st_Set(REMOVE_SEG_SRF, 2);
  st_Set(BREAK_HIGH_CURVATURE_CRV, 1);
  st_Set(AVOID_BENDING_SHAPE, 3);
}

void st_SetParasolidOff(int32_t iSource, int32_t iTarget) {
  _AX_MODEL* const pzModel = ax_GetModel();
  st_Set(CHECK_TFACE_SENSE, 0);
  st_Set(RECREATE_SHELL, 0);
  st_Set(REMOVE_SMALL_SHELL, 0);
  st_Set(CREATE_SKIN_GROUP, st_IsIn(iSource, {121, 123, 125, 137, 166, 167}) ? 3 : 4);
  st_Set(CHECK_SHELL_CLOSE, st_IsIn(iSource, {113, 121, 122, 123, 125, 137, 156, 166, 167}) ? 8 : 15);
  st_Set(APX_LMT_CRV_ORD, 4);
  st_Set(APX_LMT_SRF_ORD, 4);
  st_Set(REQUIRED_CRV_CONTINUITY, 0);
  st_Set(REQUIRED_SRF_CONTINUITY, 0);
  st_Set(NO_CHK_CPT_DUP, 0);
  st_Set(IGNORE_MANY_CPT, 0);
  st_Set(RECREATE_VOLUME, iSource == 104 ? 3 : 2);
  st_Set(REVSRF_CPT_STYLE, 0);
  st_Set(MAX_PATCH_REV, 0);
  st_Set(ROTATE_UV_DIR, 0);
  st_Set(TABCYL_UV_DIR, 0);
  st_Set(MODIFY_REV_SURFACE_NORMAL, 0);
  st_Set(CHANGE_CONE_AXIS_DIR, 0);
  st_Set(SET_UV_PARAMETERIZATION_METHOD, 0);
  int iUvWrite = 0;
  if (iTarget == 184 || iSource == 103 || iSource == 120)
    iUvWrite = 2;
  else if (iSource == 113)
    iUvWrite = 1;
  st_Set(UV_WRITE_SWITCH, iUvWrite);
  st_Set(EXTEND_SURF, 0);
  st_Set(EXTEND_SURF_NEAR_EDGE, 0);
  st_Set(BREAK_CUSP_IN_UVC, 0);
  ax_SetAngleTol4CheckingBoundary(pzModel, ax_GetDefaultAngleTol4CheckingBoundary());
  ax_SetAngleTol4BreakingUvc(pzModel, ax_GetDefaultAngleTol4BreakingUvc());
  // An exclusive or: it undoes the bit that an earlier non-zero type added.
  st_Set(RESET_BAD_UVC, st_Get(RESET_BAD_UVC) ^ 0x20);
  st_Set(EXTEND_SURF_UVC_CPT_OUT_RANGE, 0);
  st_SetParasolidPerSource(iSource);
  st_Set(MODIFY_UV_SHAPE, 0);
  st_SetParasolidCommonEnd(iSource, 0);
}

// Bits of RECALC_ANALYTIC_SRF that each analytic form switch adds.
struct FormBit {
  int32_t iFormSwitch;
  int iBit;
};
constexpr FormBit kFormBits[] = {
    {SPHERE_FORM, 0x02}, {CYLINDER_FORM, 0x04}, {CONE_FORM, 0x08},
    {TORUS_FORM, 0x10},  {REVOLVE_FORM, 0x20},  {TABCYL_FORM, 0x40},
};

// The "curve trio" of the additional defaults.
void st_SetCurveTrio(_AX_MODEL* pzModel) {
  ax_SetFlagToApproximateFitCurveInAdjustVertex(pzModel, 1);
  ax_SetAvoidMinCurvatureRadiusCrvOrg(pzModel, 0.2);
  ax_SetAvoidMinCurvatureRadiusCrvNew(pzModel, 0.01);
}

// The additional defaults that depend on both systems of the pair.
void st_SetAdditionalDefaultsByPair(_AX_MODEL* pzModel, int32_t iSource, int32_t iTarget) {
  if (iTarget == 104) {
    ax_SetMaxNumSrfCpt(pzModel, 85000);
    ax_SetRelativeTolScale(pzModel, 1.05e-4);
    ax_SetModelRelativeMergeTolMaxEdge(pzModel, 0.06);
    ax_SetModelRelativeMergeTolMaxFace(pzModel, 0.06);
    ax_SetTol4ConnectingShortEdge(pzModel, 0.06);
    ax_SetTol4MergingSmallFace(pzModel, 0.06);
    ax_SetTol4ConnectingShortEdgeExtended(pzModel, 0.025);
    ax_SetTolMergeFaceConnectingShortEdge(pzModel, 0.025);
    ax_SetTol4ExtendUvParallelSurf(pzModel, 5.0);
    ax_SetTol4ExtendUvParallelSurfNeighbor(pzModel, 15.0);
    ax_SetTolFactor4ApproximatingSurface(pzModel, 1.5);
    st_SetCurveTrio(pzModel);
    ax_SetTolFactor4ApxCurveIntoLine(pzModel, 0.1);
    if (st_IsV5Like(iSource)) ax_SetTol4ApxCurveIntoAnalytic(pzModel, 1e-5);
    ax_SetRemoveSliverFaceSafeRatio(pzModel, 1.2);
    if (iSource == 104) ax_SetRatioForAngleTolToConnectTanCrv(pzModel, 1.5);
  }
  if (iTarget == 110 || iTarget == 112) {
    ax_SetLowerBndTolCoincOrg(pzModel, 1e-6);
    ax_SetUpperBndTolCoincOrg(pzModel, 0.1);
  }
  if (st_IsP(iSource) || iSource == 172) ax_SetFlagToSkipShellInterfereInSeparatingOuterShell(pzModel, 1);
  if (iSource == 114 || iSource == 172) ax_SetTolPointCoincOrg4RecalcIllegalSurface(pzModel, 0.1);
  if (st_IsP(iTarget)) {
    ax_SetMaxVertexMovement(pzModel, 0.15);
    ax_SetTolCheckClosedFace(pzModel, 0.01);
    if (st_IsP(iSource)) {
      ax_SetRemoveSliverFaceSafeRatio(pzModel, 1.3);
      const bool bSameFamily = (iSource == 105 && iTarget == 105) || (iSource == 114 && iTarget == 114);
      ax_SetDivideSelfIntFaceSafeRatio(pzModel, bSameFamily ? 1.12 : 1.05);
    }
    ax_SetFlagToBreakFaceInAvoidingSpherePole(pzModel, 0);
    ax_SetTolKnotToAvoidSmallGap(pzModel, 1e-10);
  }
  if (iTarget == 147) {
    ax_SetMaxNumInnerLoop(pzModel, 36);
    ax_SetFlagToSpecifyMarginInTrimSurf(pzModel, 2, ax_GetRatioMarginInTrimSurf(pzModel));
    ax_SetTolAvoidSmallPatchBoundary(pzModel, 0.018);
    zuk::ax_SetFlagNoFillHoleInRemoveSliverFace(pzModel, 0);
    ax_SetFlagWriteModificationLog(pzModel, 1);
  }
  if (iTarget == 147 || iSource == 147) {
    ax_SetFlagWriteInfoCurveMove(pzModel, 1);
    ax_SetTolWriteInfoCurveMove(pzModel, 0.005);
    ax_SetFlagQuitMovingIsolatedEdge(pzModel, 1);
    ax_SetTolQuitMovingIsolatedEdge(pzModel, 0.001);
  }
  if (iTarget == 195 || iTarget == 145) ax_SetFlagToTrimSurfPreciselyAboutRotationDir(pzModel, 1);
  if (iSource == 187) {
    ax_SetTolApxCrvForDataReduction(pzModel, 0.003);
    ax_SetTolApxSrfForDataReduction(pzModel, 0.01);
    ax_SetTolGapAvoidInDataReduction(pzModel, 0.01);
  }
  if (iTarget == 177) ax_SetFlagToModifyPlaneSizeMinimally(pzModel, 1);
}
}  // namespace ax_SetDefaultSwitch_cpp


void st_SetSwitchForParasolidConversion(int iSource, int iTarget) {
  using namespace ax_SetDefaultSwitch_cpp;
  const int iType = st_Get(PARASOLID_CONVERSION_TYPE);
  if (iType != 0)
    st_SetParasolidOn(iSource, iType);
  else
    st_SetParasolidOff(iSource, iTarget);
}

void ax_SetPerformanceModeForMinimalHealing() {
  using namespace ax_SetDefaultSwitch_cpp;
  constexpr const char* kName = "ax_SetPerformanceModeForMinimalHealing";
  if (st_Get(HEAL_CASUAL) != 1) return;
  int32_t iS = 0;
  int32_t iT = 0;
  st_ReadSystems(kName, &iS, &iT);
  if (st_MinimalHealingNotOffered(iT)) return;
  st_Set(BREAK_HIGH_CURVATURE_CRV, 0);
  st_Set(RECALC_HIGH_CURVATURE_SRF, 0);
  if (iT != 104) st_Set(CHECK_SRF_TYPE, 0);
  st_Set(CALCULATE_VERTEX, 0);
  st_Set(CONNECT_TAN_CRV, 0);
  st_Set(INSERT_CV_BAD_LOOP, 0);
  if (iT == 101 || iT == 106) {
    if (st_Get(HEAL_EDGE_ON_FACE) == 3) st_Set(HEAL_EDGE_ON_FACE, 2);
  } else {
    st_Set(HEAL_EDGE_ON_FACE, 0);
  }
  if (!st_IsIn(iT, {170, 163, 117, 179, 133}) && !st_IsAC(iT) && !st_IsP(iT)) st_Set(UV_WRITE_SWITCH, 0);
  for (const int32_t iSwitch :
       {BREAK_CUSP_IN_UVC, MODIFY_UV_SHAPE, FIT_VERTEX_UV3D, SET_BOUNDARY_FLAG, CHECK_LOOP_DIR, CHECK_TFACE_SENSE})
    st_Set(iSwitch, 0);
  if (st_IsIn(iS, {103, 152, 199}) && iT == 145) st_Set(CHECK_TFACE_SENSE, 2);
  if (iS != 171) st_Set(RESET_BAD_UVC, 0);
  for (const int32_t iSwitch : {USE_UV3D_IN_HEALING, EXTEND_SURF, EXTEND_SURF_DEGEN, EXTEND_SURF_UV_PARALLEL,
                                EXTEND_SURF_NEAR_EDGE, EXTEND_SURF_POLE_CUTOFF, EXTEND_SURF_UVC_CPT_OUT_RANGE})
    st_Set(iSwitch, 0);
  if (st_On(MERGE_SHORT_CURVE)) st_Set(MERGE_SHORT_CURVE, 1);
  if (st_On(REMOVE_SMALL_FACE)) st_Set(REMOVE_SMALL_FACE, 1);
  st_Set(REMOVE_DEGEN_SURFACE, st_Get(REMOVE_DEGEN_SURFACE) & 2);
  if (iT == 145 && st_IsIn(iS, {105, 106, 123, 152, 184, 198, 199})) st_Set(TRIM_SURFACE, 0);
  st_Set(RECALC_ILLEGAL_SURFACE, 0);
  st_Set(DIVIDE_SELFINT_CURVE, 0);
  if (iT != 104) st_Set(DIVIDE_SELFINT_FACE, 0);
  if (iT == 110 || iT == 112) st_Set(UPDATE_VOL_TOL, 1);
  for (const int32_t iSwitch :
       {DIVIDE_SELFINT_INNER_LOOP, AVOID_LOOP_SELFINT_CREATION, MODIFY_TOUCHING_LOOP, KEEP_G1_CONTINUITY})
    st_Set(iSwitch, 0);
  if (!st_IsCM(iT) && !st_IsIn(iT, {185, 101, 106, 104}) && !st_IsP(iT)) {
    st_Set(APPROXIMATE_CRV, 0);
    st_Set(APPROXIMATE_SRF, 0);
  }
  if (!st_IsCM(iT) && !st_IsIn(iT, {103, 120, 185, 101, 106, 110, 112, 104})) {
    st_Set(APX_LMT_CRV_ORD, 0);
    st_Set(APX_LMT_SRF_ORD, 0);
  }
  if ((iS == 121 || iS == 123) && iT == 145) st_Set(APPROXIMATE_SRF, 1);
  if ((iS == 104 || iS == 171) && (iT == 117 || iT == 179)) st_Set(EXTEND_SURF_POLE_CUTOFF, 1);
  const bool bClosedSources = st_IsIn(iS, {117, 179, 195, 133, 145, 170}) || st_IsCM(iS) || iS == 185;
  if (bClosedSources) st_Set(DIVIDE_CLOSED_CURVE, 0);
  if (bClosedSources || iS == 104) st_Set(DIVIDE_CLOSED_FACE, 0);
  if (st_IsCM(iS) || iS == 185) st_Set(ADJUST_REVSRF_SEAM, 0);
  if (iS == 104 || iS == 171 || st_IsP(iS) || st_IsCM(iS) || iS == 185) st_Set(CLEAN_NON_MANIFOLD_EDGE, 0);
  if (st_IsP(iS) && (st_On(RECREATE_VOLUME) || st_On(RECREATE_SHELL) || st_On(CHECK_SHELL_CLOSE))) {
    st_Set(RECREATE_VOLUME, 0);
    st_Set(CHECK_SHELL_CLOSE, st_Get(CHECK_SHELL_CLOSE) & 5);
    st_Set(RECREATE_SHELL, 0);
  }
  if (iS == 184 && st_IsIn(iT, {117, 179, 145})) st_Set(RECREATE_VOLUME, 3);
}

void st_SetToleranceForMinimalHealing() {
  using namespace ax_SetDefaultSwitch_cpp;
  constexpr const char* kName = "st_SetToleranceForMinimalHealing";
  int32_t iS = 0;
  int32_t iT = 0;
  st_ReadSystems(kName, &iS, &iT);
  if (st_MinimalHealingNotOffered(iT)) return;
  if (!st_IsIn(iT, {117, 179, 170})) return;
  _AX_MODEL* const pzModel = ax_GetModel();
  ax_SetModelTolerance(pzModel, 8, 1.0);
  if (!st_IsV5Like(iS)) return;
  ax_SetModelTolerance(pzModel, 0, 0.01);
  ax_SetModelTolerance(pzModel, 2, 0.005);
  ax_SetModelTolerance(pzModel, 7, 0.0);
  ax_SetModelTolerance(pzModel, 9, 0.0);
  ax_SetModelTolerance(pzModel, 11, 0.0);
}

void ax_UpdateSwitchDependency() {
  using namespace ax_SetDefaultSwitch_cpp;
  if (st_Get(HEAL_CASUAL) == kHealCasualLocked) return;
  // Work values of the boundary, self-intersection and segment settings.
  int iH = st_Get(HEAL_EDGE_ON_FACE);
  int iD = st_Get(DIVIDE_SELFINT_FACE);
  int iE = st_Get(REMOVE_SEG_CRV);
  const int iExtended = st_Get(HEAL_EXTENDED);
  if (iExtended == 1) {
    st_Set(EXTEND_SURF, 1);
    st_Set(HEAL_EDGE_ON_FACE, 3);
    st_Set(INSERT_CV_BAD_LOOP, 1);
    iH = 3;
    iD = 2;
  } else if (iExtended == 2) {
    st_Set(RECALC_ILLEGAL_SURFACE, (st_Get(RECALC_ILLEGAL_SURFACE) & ~0x40) | 5);
    st_Set(EXTEND_SURF, 1);
    st_Set(HEAL_EDGE_ON_FACE, 3);
    st_Set(INSERT_CV_BAD_LOOP, 1);
    st_Set(BREAK_HIGH_CURVATURE_CRV, 1);
    st_Set(RECALC_HIGH_CURVATURE_SRF, 1);
    st_Set(UV_WRITE_SWITCH, 2);
    st_Set(DIVIDE_CREASE_CRV, 1);
    st_Set(DIVIDE_CREASE_SRF, 1);
    st_Set(REMOVE_SEG_CRV, 2);
    st_Set(REMOVE_SEG_SRF, 2);
    iH = 3;
    iD = 3;
    iE = 2;
  }
  if (st_On(CALCULATE_VERTEX)) st_Set(FIT_VERTEX, 1);
  int iF = st_Get(FIT_VERTEX);
  if (iH == 2) st_Set(SET_BOUNDARY_FLAG, 1);
  if (iH != 0) {
    if (iF == 0) iF = 1;
    st_Set(FIT_VERTEX, iF);
  }
  if (iD != 0) {
    st_Set(DIVIDE_SELFINT_INNER_LOOP, 1);
    st_Set(REMOVE_SEG_CRV, iE != 0 ? iE : 1);
    if (iD == 3) st_Or(CHECK_SPIRAL, 2);
  } else {
    st_Set(DIVIDE_SELFINT_FACE_USING_TOL_COINC, 0);
  }
  if (st_Get(COLLAPSE_SKIN_GROUP) == 1) {
    st_Set(HEAL_EDGE_ON_FACE, 0);
    st_Set(CALCULATE_VERTEX, 0);
  }
  if (st_On(DIVIDE_CREASE_CRV) || st_On(DIVIDE_CREASE_SRF) || st_On(DIVIDE_CLOSED_FACE) ||
      st_Get(DIVIDE_CLOSED_FACE) != st_Get(DIVIDE_CLOSED_CURVE)) {
    if (st_Get(MERGE_SHORT_CURVE) == 0) st_Set(MERGE_SHORT_CURVE, 1);
  }
  if (st_Get(NURBS_CV_BEZIER) == 2) st_Set(MAKE_UV_NON_RATIONAL, 1);
  if (st_On(CHECK_RELATIVE_TOL)) st_Set(CHECK_ORG_TOL, 0);
  if (st_On(USE_UV3D_IN_HEALING) && st_Get(UNSTITCH_GAP_EDGE) == 1) st_Set(UNSTITCH_GAP_EDGE, 2);
  st_Set(CONNECT_TAN_CRV_IN_REMOVE_SEAM, st_Get(CONNECT_TAN_CRV));
  if (st_On(ADJUST_REVSRF_SEAM)) st_Set(ADJUST_REVSRF_SEAM_IN_HEALING, st_Get(ADJUST_REVSRF_SEAM));
  if (iF != 0 && st_On(USE_UV3D_IN_HEALING)) st_Set(FIT_VERTEX_UV3D, 1);
  if (st_On(CLEAN_NON_MANIFOLD_VERTEX)) st_Set(CLEAN_NON_MANIFOLD_EDGE, 1);
  if (!st_On(USE_UV3D_IN_HEALING)) st_Set(RESET_BAD_UV3D, 0);
  if (st_Get(REMOVE_VOL) == 1 && st_Get(CREATE_SKIN_GROUP) == 1) st_Set(REMOVE_VOL, 0);
  if (st_On(MERGE_FILLET_CORNER_FACES)) st_Set(NON_SEAM_SPHERE, 0);
  if (!st_On(APPROXIMATE_SRF)) {
    for (const FormBit& zForm : kFormBits)
      if (st_On(zForm.iFormSwitch)) st_Or(RECALC_ANALYTIC_SRF, zForm.iBit);
  }
  st_Set(DIVIDE_SELFINT_FACE, st_On(FIX_FACES_ACUTE_CONNECTION) ? 3 : iD);
  if (st_On(CLEAN_FACES_DUPLICATE_PARTLY)) st_Set(DIVIDE_CLOSED_FACE, 1);
}

int st_SetAdditionalDefaultEnvironment() {
  using namespace ax_SetDefaultSwitch_cpp;
  constexpr const char* kName = "st_SetAdditionalDefaultEnvironment";
  _AX_MODEL* const pzModel = ax_GetModel();
  int32_t iT = 0;
  int32_t iS = 0;
  if (const int iStatus = ax_GetModelDstCadId(pzModel, &iT); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetModelDstCadId", kSrc, __LINE__);
    return 11;
  }
  if (const int iStatus = ax_GetModelOrgCadId(pzModel, &iS); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetModelOrgCadId", kSrc, __LINE__);
    return 12;
  }
  if (iT == 103) {
    ax_SetAngleTol4BreakingUvc(pzModel, 4.0);
    ax_SetRemoveShortEdgeSafeRatio(pzModel, 1.02);
  }
  if (st_IsV5Like(iS) && iT != 130) ax_SetTolPointCoincOrg(pzModel, 0.1);
  if (st_IsIn(iT, {117, 179, 170})) {
    ax_SetRemoveShortEdgeSafeRatio(pzModel, 1.00001);
    ax_SetRemoveSliverFaceSafeRatio(pzModel, 1.00001);
  }
  if ((iT == 117 || iT == 179) && st_IsV5(iS)) {
    ax_SetRemoveShortEdgeSafeRatio(pzModel, 1.02);
    ax_SetTolNarrowPatchCreation(pzModel, 0.01);
    ax_SetAvoidMinCurvatureRadiusSrfOrg(pzModel, 0.1);
    ax_SetAvoidMinCurvatureRadiusSrfNew(pzModel, 0.03);
    ax_SetFlagToSuppressUvcFitting(pzModel, 1);
    ax_SetTol4ConnectingShortEdgeExtended(pzModel, 0.01);
    ax_SetTolMergeFaceConnectingShortEdge(pzModel, 0.01);
    ax_SetTol4ApxTinyEdge(pzModel, 0.01);
    ax_SetFlagToApproximateFitCurveInHealByExtension(pzModel, 1);
    ax_SetFlagToReturnErrorWhenVtxCalcNotConverged(pzModel, 1);
    ax_SetFlagToExtendSurfInRemovingEdge(pzModel, 1);
    st_SetCurveTrio(pzModel);
  }
  if (iT == 130) {
    if (st_IsV5(iS)) ax_SetFlagToAddPropertyForCurveApxAnalytic(pzModel, 1);
    ax_SetMaxNumSrfCpt(pzModel, 10000);
  }
  if (iT == 136) ax_SetFlagToCheckSmallEdgeInMergeFace(pzModel, 1);
  if (iS == 104 || iS == 171) ax_SetFlagToSkipShellInterfereInSeparatingOuterShell(pzModel, 1);
  st_SetAdditionalDefaultsByPair(pzModel, iS, iT);
  return ax_CheckSpecialFlagAndToleranceDependency();
}

int ax_CheckSpecialFlagAndToleranceDependency() {
  using namespace ax_SetDefaultSwitch_cpp;
  constexpr const char* kName = "ax_CheckSpecialFlagAndToleranceDependency";
  _AX_MODEL* const pzModel = ax_GetModel();
  int32_t iT = 0;
  int32_t iS = 0;
  if (const int iStatus = ax_GetModelDstCadId(pzModel, &iT); iStatus != 0) {
    ax_ReportError(kName, 11, "ax_GetModelDstCadId", kSrc, __LINE__);
    return 11;
  }
  if (const int iStatus = ax_GetModelOrgCadId(pzModel, &iS); iStatus != 0) {
    ax_ReportError(kName, 12, "ax_GetModelOrgCadId", kSrc, __LINE__);
    return 12;
  }
  double dTol0 = 0.0;
  double dTol6 = 0.0;
  double dTol1 = 0.0;
  if (ax_GetTolByIndex(0, &dTol0) != 0) {
    ax_ReportError(kName, 13, "ax_GetTolByIndex", kSrc, __LINE__);
    return 13;
  }
  if (ax_GetTolByIndex(6, &dTol6) != 0) {
    ax_ReportError(kName, 14, "ax_GetTolByIndex", kSrc, __LINE__);
    return 14;
  }
  if (ax_GetTolByIndex(1, &dTol1) != 0) {
    ax_ReportError(kName, 15, "ax_GetTolByIndex", kSrc, __LINE__);
    return 15;
  }
  if ((iT == 117 || iT == 179) && st_IsV5(iS)) {
    const bool bFine = dTol0 < 0.01;
    ax_SetTolPointCoincOrg4InsertCurve(pzModel, bFine ? 0.1 : -1.0);
    ax_SetMaxVertexMovement(pzModel, bFine ? 0.011 : -1.0);
    ax_SetTol4FitTarget(pzModel, -1.0, bFine ? 0.01 : -1.0);
    ax_SetFitEdgeVertexTolMove(pzModel, bFine ? 0.3 : -1.0);
    ax_SetFitEdgeVertexTolGap(pzModel, bFine ? 0.09 : -1.0);
    ax_SetTol4RemoveDegenSurface(pzModel, bFine ? 0.001 : -1.0);
    ax_SetTolFitSurfNearlyFullBnd(pzModel, bFine ? 0.005 : -1.0);
  }
  if (iT == 136) {
    ax_SetTol4MergingSmallFace(pzModel, dTol0 * 100.0);
    ax_SetTol4ConnectingShortEdge(pzModel, dTol0 * 100.0);
  }
  if (iT == 104 && iS == 104) {
    if (dTol0 > 0.01 - dTol1)
      ax_SetTol4FitTarget(pzModel, dTol0 * 0.4, -1.0);
    else
      ax_SetTol4FitTarget(pzModel, -1.0, -1.0);
  }
  if ((iT == 110 || iT == 112) && dTol0 > 0.0) {
    const int iCheckOrgTol = st_Get(CHECK_ORG_TOL);
    if (iCheckOrgTol != 2 && iCheckOrgTol != 3) ax_SetTol4RemoveDegenSurface(pzModel, dTol0);
    if (iCheckOrgTol == 3) ax_SetTolCoincDefault(pzModel, dTol0);
  }
  if ((iS == 114 || iS == 172) && iT != 114 && st_Get(HEAL_EDGE_ON_FACE) == 3 && dTol0 < 0.1)
    ax_SetMaxVertexMovement(pzModel, 0.1);
  if (iT == 130) ax_SetMaxVertexMovement(pzModel, dTol6);
  st_SetToleranceByEnv();
  return 0;
}

void st_SuppressUvcFitting() {
  using namespace ax_SetDefaultSwitch_cpp;
  ax_SetFlagToSuppressUvcFitting(ax_GetModel(), 1);
}

void st_SetHealForPDQFromUgToV5() {
  using namespace ax_SetDefaultSwitch_cpp;
  _AX_MODEL* const pzModel = ax_GetModel();
  st_Set(HEAL_EDGE_ON_FACE, 3);
  st_Set(USE_UV3D_IN_HEALING, 1);
  ax_SetTolFactor4CalculatingUvGeometry(pzModel, 0.1);
  ax_SetTolMergeFaceConnectingShortEdge(pzModel, 0.01);
  st_Set(REMOVE_SMALL_FACE, 3);
}

void st_SetHealForPDQFromV5ToNX() {
  using namespace ax_SetDefaultSwitch_cpp;
  _AX_MODEL* const pzModel = ax_GetModel();
  st_Set(PARASOLID_CONVERSION_TYPE, 2);
  st_SetSwitchForParasolidConversion(117, 114);
  st_Set(HEAL_EDGE_ON_FACE, 3);
  st_Set(REMOVE_SEG_CRV, 2);
  st_Set(REMOVE_SEG_SRF, 2);
  st_Set(NON_SEAM_SPHERE, 1);
  st_Set(DIVIDE_SELFINT_FACE, 3);
  st_Set(MODIFY_UV_SHAPE, 15);
  ax_SetRemoveSliverFaceSafeRatio(pzModel, 1.3);
  ax_SetDivideSelfIntFaceSafeRatio(pzModel, 1.05);
  ax_SetMaxVertexMovement(pzModel, 0.1);
  st_Set(APX_LMT_CRV_ORD, 4);
  st_Set(IGNORE_MANY_CPT, 0);
  st_Set(LIMIT_SRF_TYPE_NURBS, 192);
}
