// The kernel's model record _AX_MODEL with its block of special tolerances and
// flags, its link to the data-model side and its callback lists.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "geometry_core/uv_ParamCurve.h"
#include "kfc_model/KxmYrf2ElementHeadInfo.h"
#include "zuk_list/AxListControl.h"
#include "zuk_list/ax_ElementHandle.h"

namespace kfc {
class KxuString;
}
struct _AX_INDEX_TABLE;
struct AxModelYrf3Entity;

/// Fixed text fields of the record: 259 characters and a terminator.
constexpr int kAxFileNameSize = 260;
constexpr int kAxTopFuncNameSize = 256;
constexpr int kAxNumModelTolerance = 16;
constexpr int kAxNumModelUVTolerance = 4;
constexpr int kAxNumPreProcessForAutoStitch = 6;
constexpr int kAxNumPostProcessForAutoStitch = 10;
constexpr int kAxNumElementModifyEvent = 7;
/// Name block: 0 new top assembly name, 1 name to avoid, 2..11 kernel records,
/// 12..21 CAD records.
constexpr int kAxNumModelNameText = 22;
constexpr int kAxNumModelRecordText = 10;

struct AxStfDouble2 {
  double ad[2];
};
struct AxStfColor {
  int32_t ai[3];
};
/// The UV-curve calculation of the model (uvMkPCr2's settings by default); a
/// pass may substitute another variant, null stands for the standard one.
using AxFncUvCalc = UvCalcFunction;

// The special tolerances and flags in block order:
// X(type, field, getter, setter, default, fallback without a model,
//   getter kind, setter kind, setter argument, initialiser kind).
// Getter kinds: PLAIN, NULLMSG ("Model is NULL"), CUSTOM (written by hand).
// Setter kinds: PLAIN, POSDEF (> 0 stored, else the argument), POSIGN (> 0
// stored, else ignored), CUSTOM. Initialiser kinds: SET, SKIP (bounds the
// initialiser leaves alone), CUSTOM.
#define AX_SPECIAL_TOLERANCE_AND_FLAG_FIELDS(X)                                                                   \
  X(double, AngleTol4BreakingUvc, ax_GetAngleTol4BreakingUvc, ax_SetAngleTol4BreakingUvc, 10.0, 10.0, PLAIN, PLAIN, 0, SET) \
  X(double, AngleTol4CheckingBoundary, ax_GetAngleTol4CheckingBoundary, ax_SetAngleTol4CheckingBoundary, 0.5, 0.5, PLAIN, PLAIN, 0, SET) \
  X(double, AutoStitchTolerance, ax_GetAutoStitchTolerance, ax_SetAutoStitchTolerance, -1.0, -1.0, PLAIN, POSDEF, -1.0, SET) \
  X(double, FaceLimitAspectRatio, ax_GetFaceLimitAspectRatio, ax_SetFaceLimitAspectRatio, 100.0, 100.0, CUSTOM, CUSTOM, 0, SET) \
  X(double, TimeoutMinuteToMergeFacesAroundShortEdges, ax_GetTimeoutMinuteToMergeFacesAroundShortEdges, ax_SetTimeoutMinuteToMergeFacesAroundShortEdges, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, MaxNumCrvCpt, ax_GetMaxNumCrvCpt, ax_SetMaxNumCrvCpt, 750, 750, PLAIN, PLAIN, 0, SET) \
  X(int32_t, MaxNumSrfCpt, ax_GetMaxNumSrfCpt, ax_SetMaxNumSrfCpt, 250000, 250000, PLAIN, PLAIN, 0, SET) \
  X(int32_t, SwitchExtendErrorInfo, ax_GetSwitchExtendErrorInfo, ax_SetSwitchExtendErrorInfo, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, ModelTargetCadIdForHealingSetting, ax_GetModelTargetCadIdForHealingSetting, ax_SetModelTargetCadIdForHealingSetting, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(double, TolPointCoincOrg, ax_GetTolPointCoincOrg, ax_SetTolPointCoincOrg, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, TolPointCoincOrg4InsertCurve, ax_GetTolPointCoincOrg4InsertCurve, ax_SetTolPointCoincOrg4InsertCurve, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, TolPointCoincOrg4RecalcIllegalSurface, ax_GetTolPointCoincOrg4RecalcIllegalSurface, ax_SetTolPointCoincOrg4RecalcIllegalSurface, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, AnglePerpInsertCurve, ax_GetAnglePerpInsertCurve, ax_SetAnglePerpInsertCurve, 15.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, AngleNearPerpInsertCurve, ax_GetAngleNearPerpInsertCurve, ax_SetAngleNearPerpInsertCurve, 70.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, TolVolForced, ax_GetTolVolForced, ax_SetTolVolForced, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, MaxVertexMovement, ax_GetMaxVertexMovementDirectly, ax_SetMaxVertexMovement, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, ModelMinCurvatureRadiusCrv, ax_GetModelMinCurvatureRadiusCrv, ax_SetModelMinCurvatureRadiusCrv, 0.01, 0.01, PLAIN, POSDEF, 0.01, SET) \
  X(double, ModelMinCurvatureRadiusSrf, ax_GetModelMinCurvatureRadiusSrf, ax_SetModelMinCurvatureRadiusSrf, 0.01, 0.01, PLAIN, POSDEF, 0.01, SET) \
  X(double, MinG2GapCrvSeg, ax_GetMinG2GapCrvSeg, ax_SetMinG2GapCrvSeg, 0.01, 0.01, PLAIN, POSDEF, 0.01, SET) \
  X(double, MinG2GapSrfPatch, ax_GetMinG2GapSrfPatch, ax_SetMinG2GapSrfPatch, 0.01, 0.01, PLAIN, POSDEF, 0.01, SET) \
  X(double, Tol4ExtendUvParallelSurf, ax_GetTol4ExtendUvParallelSurf, ax_SetTol4ExtendUvParallelSurf, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, Tol4ExtendUvParallelSurfNeighbor, ax_GetTol4ExtendUvParallelSurfNeighbor, ax_SetTol4ExtendUvParallelSurfNeighbor, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(AxStfDouble2, Tol4FitTarget, ax_GetTol4FitTarget, ax_SetTol4FitTarget, (AxStfDouble2{{-1.0, -1.0}}), 0, CUSTOM, CUSTOM, 0, SET) \
  X(double, Tol4MergingSmallFace, ax_GetTol4MergingSmallFace, ax_SetTol4MergingSmallFace, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, Tol4ConnectingShortEdge, ax_GetTol4ConnectingShortEdge, ax_SetTol4ConnectingShortEdge, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, Tol4DeletingShortEdge, ax_GetTol4DeletingShortEdge, ax_SetTol4DeletingShortEdge, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, RelativeTolScale, ax_GetRelativeTolScale, ax_SetRelativeTolScale, 0.0001, 0.0001, CUSTOM, CUSTOM, 0, CUSTOM) \
  X(double, RelativeMergeTolMaxFace, ax_GetRelativeMergeTolMaxFace, ax_SetModelRelativeMergeTolMaxFace, 0.05, 0.05, CUSTOM, PLAIN, 0, SET) \
  X(double, RelativeMergeTolMaxEdge, ax_GetRelativeMergeTolMaxEdge, ax_SetModelRelativeMergeTolMaxEdge, 0.05, 0.05, CUSTOM, PLAIN, 0, SET) \
  X(double, Tol4ConnectingShortEdgeExtended, ax_GetTol4ConnectingShortEdgeExtended, ax_SetTol4ConnectingShortEdgeExtended, 0.05, 0.05, PLAIN, PLAIN, 0, SET) \
  X(double, TolMergeFaceConnectingShortEdge, ax_GetTolMergeFaceConnectingShortEdge, ax_SetTolMergeFaceConnectingShortEdge, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, TolFactor4CalculatingUvGeometry, ax_GetTolFactor4CalculatingUvGeometry, ax_SetTolFactor4CalculatingUvGeometry, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, Tol4CalculatingUv3dGeometry, ax_GetTol4CalculatingUv3dGeometry, ax_SetTol4CalculatingUv3dGeometry, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, TolFactor4ApproximatingSurface, ax_GetTolFactor4ApproximatingSurface, ax_SetTolFactor4ApproximatingSurface, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, TolNarrowPatchCreation, ax_GetTolNarrowPatchCreation, ax_SetTolNarrowPatchCreation, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, UnderBoundTol4ApxCrv, ax_GetUnderBoundTol4ApxCrv, ax_SetUnderBoundTol4ApxCrv, 0.00005, 0.00005, PLAIN, POSDEF, 0.00005, SET) \
  X(double, UnderBoundTol4ApxSrf, ax_GetUnderBoundTol4ApxSrf, ax_SetUnderBoundTol4ApxSrf, 0.00005, 0.00005, PLAIN, POSDEF, 0.00005, SET) \
  X(double, MaxDiffAngleInRecalcEdge, ax_GetMaxDiffAngleInRecalcEdge, ax_SetMaxDiffAngleInRecalcEdge, 10.0, 10.0, PLAIN, POSDEF, 10.0, SET) \
  X(double, AvoidMinCurvatureRadiusCrvOrg, ax_GetAvoidMinCurvatureRadiusCrvOrg, ax_SetAvoidMinCurvatureRadiusCrvOrg, 0.01, 0.01, PLAIN, POSIGN, 0, SET) \
  X(double, AvoidMinCurvatureRadiusCrvNew, ax_GetAvoidMinCurvatureRadiusCrvNew, ax_SetAvoidMinCurvatureRadiusCrvNew, 0.001, 0.001, PLAIN, POSIGN, 0, SET) \
  X(double, AvoidMinCurvatureRadiusSrfOrg, ax_GetAvoidMinCurvatureRadiusSrfOrg, ax_SetAvoidMinCurvatureRadiusSrfOrg, 0.1, 0.1, PLAIN, POSIGN, 0, SET) \
  X(double, AvoidMinCurvatureRadiusSrfNew, ax_GetAvoidMinCurvatureRadiusSrfNew, ax_SetAvoidMinCurvatureRadiusSrfNew, 0.01, 0.01, PLAIN, POSIGN, 0, SET) \
  X(double, TolCoincDefault, ax_GetTolCoincDefault, ax_SetTolCoincDefault, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, LowerBndTolCoincOrg, ax_GetLowerBndTolCoincOrg, ax_SetLowerBndTolCoincOrg, 0.0, -1.0, PLAIN, POSIGN, 0, SKIP) \
  X(double, UpperBndTolCoincOrg, ax_GetUpperBndTolCoincOrg, ax_SetUpperBndTolCoincOrg, 0.0, -1.0, PLAIN, POSIGN, 0, SKIP) \
  X(double, FitEdgeVertexTolMove, ax_GetFitEdgeVertexTolMove, ax_SetFitEdgeVertexTolMove, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, FitEdgeVertexTolGap, ax_GetFitEdgeVertexTolGap, ax_SetFitEdgeVertexTolGap, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, RemoveShortEdgeSafeRatio, ax_GetRemoveShortEdgeSafeRatio, ax_SetRemoveShortEdgeSafeRatio, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, RemoveSliverFaceSafeRatio, ax_GetRemoveSliverFaceSafeRatio, ax_SetRemoveSliverFaceSafeRatio, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, DivideSelfIntFaceSafeRatio, ax_GetDivideSelfIntFaceSafeRatio, ax_SetDivideSelfIntFaceSafeRatio, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, Length4DivideEdge, ax_GetLength4DivideEdge, ax_SetLength4DivideEdge, 0.1, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, TolDivideSpecificLenEdge, ax_GetTolDivideSpecificLenEdge, ax_SetTolDivideSpecificLenEdge, 0.001, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, Tol4RemoveDegenSurface, ax_GetTol4RemoveDegenSurface, ax_SetTol4RemoveDegenSurface, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, TolFitSurfNearlyFullBnd, ax_GetTolFitSurfNearlyFullBnd, ax_SetTolFitSurfNearlyFullBnd, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, WidthMarginInTrimSurf, ax_GetWidthMarginInTrimSurf, ax_SetWidthMarginInTrimSurf, 0.05, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, RatioMarginInTrimSurf, ax_GetRatioMarginInTrimSurf, ax_SetRatioMarginInTrimSurf, 0.03, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, MaxLengthInDegenFaceCut, ax_GetMaxLengthInDegenFaceCut, ax_SetMaxLengthInDegenFaceCut, 0.15, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, TolAvoidSmallPatchBoundary, ax_GetTolAvoidSmallPatchBoundary, ax_SetTolAvoidSmallPatchBoundary, 0.01, -1.0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, MaxNumInnerLoopInFace, ax_GetMaxNumInnerLoopInFace, ax_SetMaxNumInnerLoop, -1, -1, PLAIN, PLAIN, 0, SET) \
  X(double, AngleTolCheckCurveCusp, ax_GetAngleTolCheckCurveCusp, ax_SetAngleTolCheckCurveCusp, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, TolCheckClosedFace, ax_GetTolCheckClosedFace, ax_SetTolCheckClosedFace, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, Tol4ApxTinyEdge, ax_GetTol4ApxTinyEdge, ax_SetTol4ApxTinyEdge, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, Tol4ApxCurveIntoAnalytic, ax_GetTol4ApxCurveIntoAnalytic, ax_SetTol4ApxCurveIntoAnalytic, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, TolWriteInfoCurveMove, ax_GetTolWriteInfoCurveMove, ax_SetTolWriteInfoCurveMove, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, TolQuitMovingIsolatedEdge, ax_GetTolQuitMovingIsolatedEdge, ax_SetTolQuitMovingIsolatedEdge, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, AngleLimitToDivideRevolution, ax_GetAngleLimitToDivideRevolution, ax_SetAngleLimitToDivideRevolution, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, TolApxCrvForDataReduction, ax_GetTolApxCrvForDataReduction, ax_SetTolApxCrvForDataReduction, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, TolApxSrfForDataReduction, ax_GetTolApxSrfForDataReduction, ax_SetTolApxSrfForDataReduction, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, TolGapAvoidInDataReduction, ax_GetTolGapAvoidInDataReduction, ax_SetTolGapAvoidInDataReduction, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, TolKnotToAvoidSmallGap, ax_GetTolKnotToAvoidSmallGap, ax_SetTolKnotToAvoidSmallGap, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, LimitSurfMoveInRecalc, ax_GetLimitSurfMoveInRecalc, ax_SetLimitSurfMoveInRecalc, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, LimitSurfMoveInFerguson, ax_GetLimitSurfMoveInFerguson, ax_SetLimitSurfMoveInFerguson, 0.004, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, RatioForAngleTolToConnectTanCrv, ax_GetRatioForAngleTolToConnectTanCrv, ax_SetRatioForAngleTolToConnectTanCrv, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, MergeFilletCornerCheckRadiusMin, ax_GetMergeFilletCornerCheckRadiusMin, ax_SetMergeFilletCornerCheckRadiusMin, 0.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, MergeFilletCornerCheckRadiusMax, ax_GetMergeFilletCornerCheckRadiusMax, ax_SetMergeFilletCornerCheckRadiusMax, 15.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, MergeFilletCornerApxTol, ax_GetMergeFilletCornerApxTol, ax_SetMergeFilletCornerApxTol, 0.2, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, MergeFilletCornerRadiusCoincTol, ax_GetMergeFilletCornerRadiusCoincTol, ax_SetMergeFilletCornerRadiusCoincTol, 0.1, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, MergeFilletCornerAngleTol, ax_GetMergeFilletCornerAngleTol, ax_SetMergeFilletCornerAngleTol, 20.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, MergeFilletCornerFitTol, ax_GetMergeFilletCornerFitTol, ax_SetMergeFilletCornerFitTol, 0.01, -1.0, PLAIN, PLAIN, 0, SET) \
  X(AxStfColor, MergeFilletCornerColor, ax_GetMergeFilletCornerColor, ax_SetMergeFilletCornerColor, (AxStfColor{{-1, -1, -1}}), 0, CUSTOM, CUSTOM, 0, SET) \
  X(AxStfColor, NoMergeFilletCornerColor, ax_GetNoMergeFilletCornerColor, ax_SetNoMergeFilletCornerColor, (AxStfColor{{-1, -1, -1}}), 0, CUSTOM, CUSTOM, 0, SET) \
  X(double, TolMeshCoincToCalcVolume, ax_GetTolMeshCoincToCalcVolume, ax_SetTolMeshCoincToCalcVolume, 0.1, 0.1, PLAIN, PLAIN, 0, SET) \
  X(double, TolMeshAngleToCalcVolume, ax_GetTolMeshAngleToCalcVolume, ax_SetTolMeshAngleToCalcVolume, 10.0, 10.0, PLAIN, PLAIN, 0, SET) \
  X(AxStfDouble2, ModelTolCheckFacesG1ToBeModified, ax_GetModelTolCheckFacesG1ToBeModified, ax_SetModelTolCheckFacesG1ToBeModified, (AxStfDouble2{{0.5, 1.0}}), 0, CUSTOM, CUSTOM, 0, SET) \
  X(double, TolFactor4ApxCurveIntoLine, ax_GetTolFactor4ApxCurveIntoLine, ax_SetTolFactor4ApxCurveIntoLine, -1.0, -1.0, PLAIN, PLAIN, 0, SET) \
  X(double, AngleTolCheckNearlyClosedSurf, ax_GetAngleTolCheckNearlyClosedSurf, ax_SetAngleTolCheckNearlyClosedSurf, 1.8, 1.8, PLAIN, PLAIN, 0, SET) \
  X(double, AngleTolCheckFlatCone, ax_GetAngleTolCheckFlatCone, ax_SetAngleTolCheckFlatCone, 2.0, 2.0, PLAIN, PLAIN, 0, SET) \
  X(double, SelfIntSurfFactor, ax_GetSelfIntSurfFactor, ax_SetSelfIntSurfFactor, 3.3, 3.3, PLAIN, PLAIN, 0, SET) \
  X(int32_t, MaxPointForCheckSelfIntSurf, ax_GetMaxPointForCheckSelfIntSurf, ax_SetMaxPointForCheckSelfIntSurf, -1, -1, PLAIN, CUSTOM, 0, CUSTOM) \
  X(int32_t, ModelFlagToKeepCurrentUv, ax_GetModelFlagToKeepCurrentUv, ax_SetModelFlagToKeepCurrentUv, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagCallingProcess, ax_GetFlagCallingProcess, ax_SetFlagCallingProcess, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToSuppressUvcFitting, ax_GetFlagToSuppressUvcFitting, ax_SetFlagToSuppressUvcFitting, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToKeepFullBndFaceForFitSurfToBndEdge, ax_GetFlagToKeepFullBndFaceForFitSurfToBndEdge, ax_SetFlagToKeepFullBndFaceForFitSurfToBndEdge, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToCheckSmallEdgeInMergeFace, ax_GetFlagToCheckSmallEdgeInMergeFace, ax_SetFlagToCheckSmallEdgeInMergeFace, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToInitializeToUpdateOrgTol, ax_GetFlagToInitializeToUpdateOrgTol, ax_SetFlagToInitializeToUpdateOrgTol, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToApproximateAnalyticInReadYrf, ax_GetFlagToApproximateAnalyticInReadYrf, ax_SetFlagToApproximateAnalyticInReadYrf, 2, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToApproximateFitCurveInHealByExtension, ax_GetFlagToApproximateFitCurveInHealByExtension, ax_SetFlagToApproximateFitCurveInHealByExtension, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToApproximateFitCurveInAdjustVertex, ax_GetFlagToApproximateFitCurveInAdjustVertex, ax_SetFlagToApproximateFitCurveInAdjustVertex, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToAddPropertyForCurveApxAnalytic, ax_GetFlagToAddPropertyForCurveApxAnalytic, ax_SetFlagToAddPropertyForCurveApxAnalytic, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToReturnErrorWhenVtxCalcNotConverged, ax_GetFlagToReturnErrorWhenVtxCalcNotConverged, ax_SetFlagToReturnErrorWhenVtxCalcNotConverged, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToUseOldRoutineToInsertCurveIntoBadLoop, ax_GetFlagToUseOldRoutineToInsertCurveIntoBadLoop, ax_SetFlagToUseOldRoutineToInsertCurveIntoBadLoop, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagAutoStitchPreProcessRemoveDuplicateSurface, ax_GetFlagAutoStitchPreProcessRemoveDuplicateSurface, ax_SetFlagAutoStitchPreProcessRemoveDuplicateSurface, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagAutoStitchPreProcessRemoveDuplicateFace, ax_GetFlagAutoStitchPreProcessRemoveDuplicateFace, ax_SetFlagAutoStitchPreProcessRemoveDuplicateFace, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagAutoStitchPreProcessConvertIsolatedSurfaceToFace, ax_GetFlagAutoStitchPreProcessConvertIsolatedSurfaceToFace, ax_SetFlagAutoStitchPreProcessConvertIsolatedSurfaceToFace, 1, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagAutoStitchPostProcessAdvancedTrim, ax_GetFlagAutoStitchPostProcessAdvancedTrim, ax_SetFlagAutoStitchPostProcessAdvancedTrim, 1, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToAvoidIncreasingVSGap, ax_GetFlagToAvoidIncreasingVSGap, ax_SetFlagToAvoidIncreasingVSGap, 1, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToCleanInMergeShortCurveConnectExtended, ax_GetFlagToCleanInMergeShortCurveConnectExtended, ax_SetFlagToCleanInMergeShortCurveConnectExtended, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToCreateUvWithHealingTol, ax_GetFlagToCreateUvWithHealingTol, ax_SetFlagToCreateUvWithHealingTol, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToFitWithSmallTolForAnalyticSurface, ax_GetFlagToFitWithSmallTolForAnalyticSurface, ax_SetFlagToFitWithSmallTolForAnalyticSurface, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToSpecifyMarginInTrimSurf, ax_GetFlagToSpecifyMarginInTrimSurf, ax_SetFlagToSpecifyMarginInTrimSurf, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToTrimSurfPreciselyAboutRotationDir, ax_GetFlagToTrimSurfPreciselyAboutRotationDir, ax_SetFlagToTrimSurfPreciselyAboutRotationDir, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagNoFillHoleInRemoveSliverFace, ax_GetFlagNoFillHoleInRemoveSliverFace, ax_SetFlagNoFillHoleInRemoveSliverFace, 0, 0, NULLMSG, PLAIN, 0, SET) \
  X(int32_t, FlagWriteInfoCurveMove, ax_GetFlagWriteInfoCurveMove, ax_SetFlagWriteInfoCurveMove, 0, 0, NULLMSG, PLAIN, 0, SET) \
  X(int32_t, FlagQuitMovingIsolatedEdge, ax_GetFlagQuitMovingIsolatedEdge, ax_SetFlagQuitMovingIsolatedEdge, 0, 0, NULLMSG, PLAIN, 0, SET) \
  X(int32_t, FlagWriteModificationLog, ax_GetFlagWriteModificationLog, ax_SetFlagWriteModificationLog, 0, 0, NULLMSG, PLAIN, 0, SET) \
  X(int32_t, FlagToAvoidCreatingSmallElement, ax_GetFlagToAvoidCreatingSmallElement, ax_SetFlagToAvoidCreatingSmallElement, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToExtendSurfInRemovingEdge, ax_GetFlagToExtendSurfInRemovingEdge, ax_SetFlagToExtendSurfInRemovingEdge, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToMergeShellInStitchEdges, ax_GetFlagToMergeShellInStitchEdges, ax_SetFlagtoMergeShellInStitchEdges, 1, 1, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToBreakFaceInAvoidingSpherePole, ax_GetFlagToBreakFaceInAvoidingSpherePole, ax_SetFlagToBreakFaceInAvoidingSpherePole, 1, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToUseOldRoutineToCheckSliverFace, ax_GetFlagToUseOldRoutineToCheckSliverFace, ax_SetFlagToUseOldRoutineToCheckSliverFace, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToUseOldRoutineToCalculateUv3d, ax_GetFlagToUseOldRoutineToCalculateUv3d, ax_SetFlagToUseOldRoutineToCalculateUv3d, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToAvoidErrorInParasolidCheck, ax_GetFlagToAvoidErrorInParasolidCheck, ax_SetFlagToAvoidErrorInParasolidCheck, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, ModelFlagToSkipSavingVSGap, ax_GetModelFlagToSkipSavingVSGap, ax_SetModelFlagToSkipSavingVSGap, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, ModelFlagToKeepRevSrfCptInExporting, ax_GetModelFlagToKeepRevSrfCptInExporting, ax_SetModelFlagToKeepRevSrfCptInExporting, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToClearMeshOnReplaceSurface, ax_GetFlagToClearMeshOnReplaceSurface, ax_SetFlagToClearMeshOnReplaceSurface, 1, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToKeepSurfaceAnalytic, ax_GetFlagToKeepSurfaceAnalytic, ax_SetFlagToKeepSurfaceAnalytic, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToSkipShellInterfereInSeparatingOuterShell, ax_GetFlagToSkipShellInterfereInSeparatingOuterShell, ax_SetFlagToSkipShellInterfereInSeparatingOuterShell, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToVerify2ndDerivativeOnGmSfPrp1, ax_GetFlagToVerify2ndDerivativeOnGmSfPrp1, ax_SetFlagToVerify2ndDerivativeOnGmSfPrp1, 1, 1, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToConvertFromProeToProe, ax_GetFlagToConvertFromProeToProe, ax_SetFlagToConvertFromProeToProe, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToConvertToNX, ax_GetFlagToConvertToNX, ax_SetFlagToConvertToNX, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(int32_t, FlagToModifyPlaneSizeMinimally, ax_GetFlagToModifyPlaneSizeMinimally, ax_SetFlagToModifyPlaneSizeMinimally, 0, 0, PLAIN, PLAIN, 0, SET) \
  X(AxFncUvCalc, FncUvCalc, ax_GetFncUvCalc, ax_SetFncUvCalc, uvMkPCr2_TWK, nullptr, PLAIN, PLAIN, 0, SET)

/// The special tolerances and flags: one contiguous, trivially copyable block,
/// so that whole-block copies are one assignment.
struct AxSpecialToleranceAndFlag {
#define AX_STF_DECLARE_FIELD_(type, field, get, set, def, fb, gk, sk, sarg, ik) type field;
  AX_SPECIAL_TOLERANCE_AND_FLAG_FIELDS(AX_STF_DECLARE_FIELD_)
#undef AX_STF_DECLARE_FIELD_
};

/// One registered element-modify callback: the function and its user data.
using AxElementModifyCallBackFunc = void (*)(void* pElement, void* pUserData);
struct AxElementModifyCallBackEntry {
  AxElementModifyCallBackFunc pfnCallBack;
  void* pUserData;
};
using AxElementModifyCallBackList = std::vector<AxElementModifyCallBackEntry>;

/// The host's warning-message callback and its user-data word.
using AxWarningMessageCallBackFunc = int32_t (*)(uint32_t iLevel, const char* acMessage, uint64_t nUserData);
struct AxWarningMessageCallBack {
  AxWarningMessageCallBackFunc pfnCallBack;
  uint64_t nUserData;
};

/// The model record. Zero-filled when allocated (ax_AllocateModel); the owned
/// blocks behind the pointers are made and destroyed with the record.
struct _AX_MODEL {
  kfc::KxmYrf2ElementHeadInfo zHead;
  /// The model's bodies (list type 31) and assemblies (list type 35).
  AxListControl zBodyList;
  AxListControl zAssemblyList;
  /// Index table of the model's attributes; made by the index-table layer.
  _AX_INDEX_TABLE* pzAttrIndexTable;
  double dUnit;
  double adTolerance[kAxNumModelTolerance];
  double adUVTolerance[kAxNumModelUVTolerance];
  double dTolFitOrg;
  double dTolFitPreProcess;
  int32_t iOrgCadId;
  int32_t iExecutionType;
  int32_t aiExecutionTime[2];
  int32_t iDstCadId;
  int32_t aiInputNutFileVer[4];
  int32_t aiOutputNutFileVer[4];
  int32_t iProductId;
  int32_t aiKernelVer[4];
  int32_t aiExecutionTimeZUK[2];
  char acFileNameToRead[kAxFileNameSize];
  FILE* pFileToRead;
  char acFileNameToWrite[kAxFileNameSize];
  FILE* pFileToWrite;
  char acParamFileName[kAxFileNameSize];
  char acTempDirectory[kAxFileNameSize];
  char acFileExtension[kAxFileNameSize];
  char acFileExtensionForBody[kAxFileNameSize];
  char acTopFuncName[kAxTopFuncNameSize];
  int32_t aiPreProcessForAutoStitch[kAxNumPreProcessForAutoStitch];
  int32_t aiPostProcessForAutoStitch[kAxNumPostProcessForAutoStitch];
  AxSpecialToleranceAndFlag zSpecial;
  AxModelYrf3Entity* pzYrf3Entity;
  /// kAxNumElementModifyEvent lists, one per element-modify event index.
  AxElementModifyCallBackList* pzModifyCallBackLists;
  AxWarningMessageCallBack* pzWarningMessageCallBack;
  /// kAxNumModelNameText texts.
  std::vector<kfc::KxuString>* pzNameTexts;
};
