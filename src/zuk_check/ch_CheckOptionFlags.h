// The process-wide check option flags: each changes how some checks work, what
// they write or which elements they admit; set before the checks run.
#pragma once

// Each setter stores a value from 0 to its maximum and returns 0; any other value
// (negatives included) is reported as code 1 "Illegal " ("illegal" for
// CheckIn3dIfUvEmpty), returns 1 and leaves the flag as it was. Each getter returns
// the flag, 0 at program start.

// AvoidCreatingUv: 0..1; read by the narrow-face, loop-gap and loop self-intersection checks.
int ch_SetFlagAvoidCreatingUv(int iValue);
int ch_GetFlagAvoidCreatingUv();
// CalcPreciseValue: 0..1; read by the small-area checks of surfaces and faces and the small-volume check of shells.
int ch_SetFlagCalcPreciseValue(int iValue);
int ch_GetFlagCalcPreciseValue();
// CheckCurveSelfIntersectStrictly: 0..1; read by the curve self-intersection check.
int ch_SetFlagCheckCurveSelfIntersectStrictly(int iValue);
int ch_GetFlagCheckCurveSelfIntersectStrictly();
// CheckCurvesDuplicateExactly: 0..1; read by the duplicate-curve comparison.
int ch_SetFlagCheckCurvesDuplicateExactly(int iValue);
int ch_GetFlagCheckCurvesDuplicateExactly();
// CheckCurvesDuplicateInConnectedPart: 0..1; read by the duplicate-curve comparison.
int ch_SetFlagCheckCurvesDuplicateInConnectedPart(int iValue);
int ch_GetFlagCheckCurvesDuplicateInConnectedPart();
// CheckCurvesDuplicateOnlyWire: 0..1; read by ck_CheckCurvesDuplicateInBody.
int ch_SetFlagCheckCurvesDuplicateOnlyWire(int iValue);
int ch_GetFlagCheckCurvesDuplicateOnlyWire();
// CheckCurvesDuplicateWithUv3d: 0..1; read by ck_CheckCurvesDuplicateInBody.
int ch_SetFlagCheckCurvesDuplicateWithUv3d(int iValue);
int ch_GetFlagCheckCurvesDuplicateWithUv3d();
// CheckDuplicateFacesEachOther: 0..1; read by the duplicate-face checks.
int ch_SetFlagCheckDuplicateFacesEachOther(int iValue);
int ch_GetFlagCheckDuplicateFacesEachOther();
// CheckFaceSmallAreaGroupingByIDAttr: 0..1; read by ck_CheckFaceSmallAreaInBody.
int ch_SetFlagCheckFaceSmallAreaGroupingByIDAttr(int iValue);
int ch_GetFlagCheckFaceSmallAreaGroupingByIDAttr();
// CheckFacesDuplicateGroupingByIDAttr: 0..1; read by ck_CheckFacesDuplicateInBody.
int ch_SetFlagCheckFacesDuplicateGroupingByIDAttr(int iValue);
int ch_GetFlagCheckFacesDuplicateGroupingByIDAttr();
// CheckIn3dForFaceWithoutUv: 0..1; read by the narrow-face, loop-gap and loop self-intersection checks.
int ch_SetFlagCheckIn3dForFaceWithoutUv(int iValue);
int ch_GetFlagCheckIn3dForFaceWithoutUv();
// CheckIn3dIfUvEmpty: 0..1; read by the uv-3d terminal-gap check of edges and the geometry-origin restriction.
int ch_SetFlagCheckIn3dIfUvEmpty(int iValue);
int ch_GetFlagCheckIn3dIfUvEmpty();
// CheckNegativeVolume: 0..1; read by the small-volume check of shells.
int ch_SetFlagCheckNegativeVolume(int iValue);
int ch_GetFlagCheckNegativeVolume();
// CheckShellsInterfereStrictly: 0..2; read by the shell interference check.
int ch_SetFlagCheckShellsInterfereStrictly(int iValue);
int ch_GetFlagCheckShellsInterfereStrictly();
// CheckSurfaceCreaseWithCpt: 0..1; read by the surface crease check.
int ch_SetFlagCheckSurfaceCreaseWithCpt(int iValue);
int ch_GetFlagCheckSurfaceCreaseWithCpt();
// CheckSurfaceNarrowPatchWithSmallestDist: 0..1; read by the narrow-patch check and the modification log.
int ch_SetFlagCheckSurfaceNarrowPatchWithSmallestDist(int iValue);
int ch_GetFlagCheckSurfaceNarrowPatchWithSmallestDist();
// CheckSurfaceSelfIntersectStrictly: 0..1; read by the surface self-intersection check.
int ch_SetFlagCheckSurfaceSelfIntersectStrictly(int iValue);
int ch_GetFlagCheckSurfaceSelfIntersectStrictly();
// CheckWithExtendedSurf: 0..2; read by the uv-curve gap check and the body check.
int ch_SetFlagCheckWithExtendedSurf(int iValue);
int ch_GetFlagCheckWithExtendedSurf();
// CheckWithExtendedSurfToIncludeUv: 0..1; read by the body-level dispatcher (extends surfaces over their parameter curves first).
int ch_SetFlagCheckWithExtendedSurfToIncludeUv(int iValue);
int ch_GetFlagCheckWithExtendedSurfToIncludeUv();
// CountErrorNumSimplyInDetailLog: 0..1; read by the log writer of category 188.
int ch_SetFlagCountErrorNumSimplyInDetailLog(int iValue);
int ch_GetFlagCountErrorNumSimplyInDetailLog();
// CountShellSelfIntersectByFace: 0..1; read by the shell self-intersection check.
int ch_SetFlagCountShellSelfIntersectByFace(int iValue);
int ch_GetFlagCountShellSelfIntersectByFace();
// PDQNPMode: 0..1; read by the narrow-face, gap, self-intersection, narrow-patch and duplicate-face checks and the dispatcher.
int ch_SetFlagPDQNPMode(int iValue);
int ch_GetFlagPDQNPMode();
// PreRemoveCheckAttr: 0..1; read by nothing.
int ch_SetFlagPreRemoveCheckAttr(int iValue);
int ch_GetFlagPreRemoveCheckAttr();
// PreRemoveUv: 0..1; read by the checker's body pre-processing.
int ch_SetFlagPreRemoveUv(int iValue);
int ch_GetFlagPreRemoveUv();
// SkipNearFacesToCheckShellSelfInt: 0..2; read by the shell self-intersection check.
int ch_SetFlagSkipNearFacesToCheckShellSelfInt(int iValue);
int ch_GetFlagSkipNearFacesToCheckShellSelfInt();
// WriteErrorElmYRF: 0..2; read by nothing.
int ch_SetFlagWriteErrorElmYRF(int iValue);
int ch_GetFlagWriteErrorElmYRF();
// WriteErrorLocation: 0..1; read by the loop-gap check with uv-3d curves.
int ch_SetFlagWriteErrorLocation(int iValue);
int ch_GetFlagWriteErrorLocation();
// WriteIdentification: 0..2; read by every log writer (selects one of three line forms).
int ch_SetFlagWriteIdentification(int iValue);
int ch_GetFlagWriteIdentification();

/// Puts every flag above back to its default (CheckWithExtendedSurf 2, the others
/// 0) except AvoidCreatingUv, CheckIn3dForFaceWithoutUv and CheckIn3dIfUvEmpty,
/// which keep their values. Part of ck_InitControlData2.
void ch_ResetCheckOptionFlags();
