#include "zuk_check/ck_CategoryTable.h"

#include <iterator>

namespace ck_CategoryTable_cpp {

using zuk::CkCategoryRow;
using zuk::CkDefaultThreshold;

// Value forms of the table's thresholds: integer, real, tolerance index, the larger
// of two tolerances, a tolerance raised to a floor for one target system.
struct I {
  int32_t iValue;
};
struct R {
  double dValue;
};
struct T {
  int32_t iTol;
};
struct T2 {
  int32_t iTol1, iTol2;
};
struct TR {
  int32_t iTol;
  double dFloor;
};

constexpr CkDefaultThreshold Make(int iKind, int iQuantity, int32_t i0, int32_t i1, double d) {
  CkDefaultThreshold z;
  z.iKind = iKind;
  z.iQuantity = iQuantity;
  z.aiValue[0] = i0;
  z.aiValue[1] = i1;
  z.dValue = d;
  return z;
}
constexpr CkDefaultThreshold Th(int iKind, I v, int q) { return Make(iKind, q, v.iValue, 0, 0.0); }
constexpr CkDefaultThreshold Th(int iKind, R v, int q) { return Make(iKind, q, 0, 0, v.dValue); }
constexpr CkDefaultThreshold Th(int iKind, T v, int q) { return Make(iKind, q, v.iTol, 0, 0.0); }
constexpr CkDefaultThreshold Th(int iKind, T2 v, int q) { return Make(iKind, q, v.iTol1, v.iTol2, 0.0); }
constexpr CkDefaultThreshold Th(int iKind, TR v, int q) { return Make(iKind, q, v.iTol, 0, v.dFloor); }

// Columns: id, PDQ code, description, severity, number of default thresholds, the
// thresholds as Th(kind, value, quantity code); the comment names the category.
constexpr CkCategoryRow kRows[] = {
    {100, "G-ED-TI_1", "Tiny Curve or Segment (Curve)", 3, 1, {Th(kCkThresholdMaxTol, T2{0, 5}, 2), {}}},  // CurveShort
    {101, "G-FA-NA_1", "Narrow face", 3, 1, {Th(kCkThresholdMaxTol, T2{0, 6}, 2), {}}},  // FaceSmall
    {102, "G-SH-FR_1", "Free Edge", 2, 0, {{}, {}}},  // EdgeFree
    {103, "G-SH-NM", "Over-Used Edge", 2, 0, {{}, {}}},  // EdgeManyFaces
    {104, "G-LO-IT", "Inconsistent Edge In Loop", 3, 0, {{}, {}}},  // EdgeBadDir
    {105, "G-FA-EG", "Large Edge Face Gap", 2, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // EdgeSurfaceGap
    {106, "G-SH-LG_1", "Large Face Gap", 2, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // UvCurveGap
    {107, "G-CG-LG", "Large Curve Gap", 2, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // EdgeTerminalGap
    {108, "", "Edge Vertex Gap", 1, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // EdgeVertexGap
    {109, "G-LO-LG_1", "Large Edge Gap", 3, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // LoopGap
    {110, "G-FA-VG", "Large Vertex Gap", 2, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // VertexSurfaceGap
    {111, "G-LO-IS_1", "Self-Intersecting Loop", 2, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // LoopSelfIntersect
    {112, "G-FA-IS", "Intersecting Loops", 2, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // LoopsIntersect
    {113, "G-SU-IS", "Self-Intersecting Surface", 2, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // SurfaceSelfIntersect
    {114, "G-CU-NT_1", "Non-Tangent Segments", 2, 1, {Th(kCkThresholdTol, T{3}, 5), {}}},  // CurveCusp
    {115, "G-SU-NT", "Non-Tangent Patches", 2, 1, {Th(kCkThresholdTol, T{3}, 5), {}}},  // SurfaceCrease
    {116, "G-SU-DP", "Degenerate Surface Corner", 2, 1, {Th(kCkThresholdTol, T{3}, 5), {}}},  // SurfaceUvParallel
    {117, "", "Edge passing through pole", 1, 1, {Th(kCkThresholdMaxTol, T2{0, 6}, 2), {}}},  // EdgePassPole
    {118, "G-ED-TI_2", "Tiny Curve or Segment (Segment)", 2, 1, {Th(kCkThresholdMaxTol, T2{2, 7}, 2), {}}},  // CurveShortSeg
    {119, "G-SU-NA_2", "Narrow Surface or Patch (Patch)", 2, 1, {Th(kCkThresholdMaxTol, T2{2, 7}, 2), {}}},  // SurfaceNarrowPatch
    {120, "G-CU-FG_1", "Fragmented Curve", 1, 1, {Th(kCkThresholdInt, I{100}, 1), {}}},  // CurveMaxNumSeg
    {121, "G-SU-FG", "Fragmented Surface", 1, 1, {Th(kCkThresholdInt, I{2500}, 1), {}}},  // SurfaceMaxNumPatch
    {122, "", "Surface bad aspect patch", 1, 1, {Th(kCkThresholdReal, R{50}, 0), {}}},  // SurfaceBadAspectPatch
    {123, "", "Surface bad aspect", 1, 1, {Th(kCkThresholdReal, R{50}, 0), {}}},  // SurfaceBadAspect
    {124, "", "", 1, 0, {{}, {}}},  // no check runs under it
    {125, "", "", 1, 0, {{}, {}}},  // no check runs under it
    {126, "", "Vertices concentrated", 1, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // VerticesConcentrated
    {127, "", "Edges coincident point", 1, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // EdgesCoincidentPoint
    {128, "G-LO-SA", "Sharp Edge Angle", 1, 1, {Th(kCkThresholdTol, T{3}, 5), {}}},  // EdgesAcuteConnection
    {129, "G-SH-SA", "Sharp Face Angle", 1, 1, {Th(kCkThresholdTolRaised, TR{3, 10}, 5), {}}},  // FacesAcuteConnection
    {130, "G-CU-LG", "Large Segment Gap", 1, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // CurveSegG0
    {131, "G-CU-NS", "Non-Smooth Segments", 1, 1, {Th(kCkThresholdReal, R{0.01}, 0), {}}},  // CurveSegG2
    {132, "G-CU-IS_1", "Self-Intersecting Curve", 2, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // CurveSelfInt
    {133, "G-CU-HD", "High-Degree Curve", 1, 1, {Th(kCkThresholdInt, I{5}, 6), {}}},  // CurveMaxOrder
    {134, "", "Analytic curve", 1, 0, {{}, {}}},  // CurveAnalytic
    {135, "G-CU-WV", "Wavy Planer Curve", 1, 1, {Th(kCkThresholdInt, I{4}, 1), {}}},  // CurveInflection
    {136, "G-CU-CR", "Small Radius of Curvature", 1, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // CurveMinCurvatureRadius
    {137, "G-SU-LG", "Large Patch Gap", 1, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // SurfacePatchG0
    {138, "G-SU-NS", "Non-Smooth Patches", 1, 1, {Th(kCkThresholdReal, R{0.01}, 0), {}}},  // SurfacePatchG2
    {139, "G-SU-NA_1", "Narrow Surface or Patch (Surface)", 2, 1, {Th(kCkThresholdMaxTol, T2{0, 6}, 2), {}}},  // SurfaceSmall
    {140, "G-SU-HD", "High-Degree Surface", 1, 1, {Th(kCkThresholdInt, I{5}, 6), {}}},  // SurfaceMaxOrder
    {141, "", "Analytic surface", 1, 0, {{}, {}}},  // SurfaceAnalytic
    {142, "", "Non-Tangent Patches (precise)", 1, 1, {Th(kCkThresholdTol, T{3}, 5), {}}},  // SurfaceCrease
    {143, "G-SU-FO", "Folded Surface", 1, 1, {Th(kCkThresholdReal, R{90}, 5), {}}},  // SurfaceTwist
    {144, "G-SU-WV", "Wavy Surface", 1, 1, {Th(kCkThresholdInt, I{4}, 1), {}}},  // SurfaceInflection
    {145, "G-SU-CR", "Small Surface Radius of Curvature", 1, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // SurfaceMinCurvatureRadius
    {146, "G-LO-NT", "Non-Tangent Edges", 2, 2, {Th(kCkThresholdTol, T{3}, 6), Th(kCkThresholdReal, R{10}, 6)}},  // EdgesG1Con
    {147, "G-LO-NS", "Non-Smooth Edges", 1, 2, {Th(kCkThresholdReal, R{0.01}, 0), Th(kCkThresholdReal, R{1}, 0)}},  // EdgesG2Con
    {148, "G-ED-FG", "Fragmented Edge", 1, 1, {Th(kCkThresholdInt, I{400}, 1), {}}},  // LoopMaxNumSeg
    {149, "G-CU-EM", "Embedded Curves", 1, 1, {Th(kCkThresholdMaxTol, T2{0, 6}, 2), {}}},  // CurvesDuplicate
    {150, "G-SU-EM", "Embedded Surfaces", 1, 1, {Th(kCkThresholdMaxTol, T2{0, 6}, 2), {}}},  // SurfacesDuplicate
    {151, "G-SH-IT", "Inconsistent Face in Shell", 2, 0, {{}, {}}},  // FaceDir
    {152, "G-SH-NT", "Non-Tangent Faces", 2, 2, {Th(kCkThresholdTol, T{3}, 6), Th(kCkThresholdReal, R{10}, 6)}},  // FacesG1Con
    {153, "G-SH-NS", "Non-Smooth Faces", 1, 2, {Th(kCkThresholdReal, R{0.01}, 0), Th(kCkThresholdReal, R{1}, 0)}},  // FacesG2Con
    {154, "G-ED-CL", "Closed Edge", 2, 0, {{}, {}}},  // EdgeClosed
    {155, "G-FA-CL", "Closed Face", 2, 0, {{}, {}}},  // FaceClosed
    {156, "G-FA-IT", "Inconsistent Face in Shell", 2, 0, {{}, {}}},  // LoopDirection
    {157, "", "Face with multiple regions", 1, 0, {{}, {}}},  // FaceMultiRegion
    {158, "G-SO-MU", "Multi-Volume Solid", 1, 0, {{}, {}}},  // BodyMultiVolume
    {159, "G-SO-VO", "Solid Void", 1, 0, {{}, {}}},  // VolumeVoid
    {160, "G-SU-RN", "Relatively Narrow Neighbouring Patches", 1, 1, {Th(kCkThresholdReal, R{0.01}, 0), {}}},  // SurfaceRelativelyNarrowPatch
    {161, "G-SU-UN", "Unused Patches", 1, 0, {{}, {}}},  // SurfaceUnusedPatch
    {162, "G-CG-NT", "Non-Tangent Curves", 1, 2, {Th(kCkThresholdTol, T{3}, 6), Th(kCkThresholdReal, R{10}, 6)}},  // CurvesG1Con
    {163, "G-CG-NS", "Non-Smooth Curves", 1, 2, {Th(kCkThresholdReal, R{0.01}, 0), Th(kCkThresholdReal, R{1}, 0)}},  // CurvesG2Con
    {164, "G-CU-IK", "Indistinct Curve Knots", 1, 1, {Th(kCkThresholdReal, R{0.0001}, 0), {}}},  // CurveSmallKnotGap
    {165, "G-SU-TI_1", "Tiny Surface or Patch (Surface)", 1, 1, {Th(kCkThresholdReal, R{0.01}, 7), {}}},  // SurfaceSmallArea
    {166, "G-SU-TI_2", "Tiny Surface or Patch (Patch)", 1, 1, {Th(kCkThresholdReal, R{0.01}, 7), {}}},  // SurfacePatchSmallArea
    {167, "G-SU-DC_1", "Degenerate Surface Boundary (Surface)", 1, 2, {Th(kCkThresholdReal, R{1e-05}, 2), Th(kCkThresholdReal, R{0.01}, 2)}},  // SurfaceSmallBnd
    {168, "G-SU-DC_2", "Degenerate Surface Boundary (Patch)", 1, 2, {Th(kCkThresholdReal, R{1e-05}, 2), Th(kCkThresholdReal, R{0.01}, 2)}},  // SurfacePatchSmallBnd
    {169, "G-SU-IK", "Indistinct Surface Knots", 1, 1, {Th(kCkThresholdReal, R{0.0001}, 0), {}}},  // SurfaceSmallKnotGap
    {170, "G-ED-IO", "Inconsistent Edge on Curve", 1, 0, {{}, {}}},  // EdgeDir
    {171, "G-FA-TI", "Tiny Face", 1, 1, {Th(kCkThresholdReal, R{0.01}, 7), {}}},  // FaceSmallArea
    {172, "G-FA-EM_1", "Embedded Faces", 2, 1, {Th(kCkThresholdMaxTol, T2{0, 6}, 2), {}}},  // FacesDuplicate
    {173, "G-SU-MU", "Surface linked many faces", 1, 0, {{}, {}}},  // SurfaceManyFaces
    {174, "G-SH-IS", "Self-Intersecting Shell", 1, 1, {Th(kCkThresholdMaxTol, T2{0, 6}, 2), {}}},  // ShellSelfIntersect
    {175, "G-SH-OU", "Over-Used Vertex", 1, 1, {Th(kCkThresholdInt, I{4}, 1), {}}},  // VertexManyEdges
    {176, "G-SO-TI", "Tiny Solid", 1, 1, {Th(kCkThresholdReal, R{0.01}, 8), {}}},  // ShellSmallVolume
    {177, "G-SO-IS_1", "Intersecting Shells", 1, 1, {Th(kCkThresholdMaxTol, T2{0, 6}, 2), {}}},  // ShellsInterfere
    {178, "G-SO-EM", "Embedded Solids", 1, 1, {Th(kCkThresholdMaxTol, T2{0, 6}, 2), {}}},  // ShellsDuplicate
    {179, "", "Exactly Embedded Surfaces", 1, 1, {Th(kCkThresholdMaxTol, T2{0, 6}, 2), {}}},  // SurfacesDuplicateExactly
    {180, "G-FA-EM_2", "Exactly Embedded Faces", 2, 1, {Th(kCkThresholdMaxTol, T2{0, 6}, 2), {}}},  // FacesDuplicateExactly
    {181, "", "Exactly Embedded Shells", 1, 1, {Th(kCkThresholdMaxTol, T2{0, 6}, 2), {}}},  // ShellsDuplicateExactly
    {182, "", "Exactly Embedded Curves", 1, 1, {Th(kCkThresholdMaxTol, T2{0, 6}, 2), {}}},  // CurvesDuplicateExactly
    {183, "G-SO-IS_2", "Intersecting Shells (in Body)", 1, 1, {Th(kCkThresholdMaxTol, T2{0, 6}, 2), {}}},  // ShellsInterfere
    {184, "G-ED-AN", "Analytical Edge", 1, 0, {{}, {}}},  // EdgeAnalytic
    {185, "G-FA-AN", "Analytical Face", 1, 0, {{}, {}}},  // FaceAnalytic
    {186, "G-CU-ID", "High-Degree Linear Curve", 1, 1, {Th(kCkThresholdInt, I{1}, 6), {}}},  // CurveLinearHighDegree
    {187, "G-SU-ID", "High-Degree Planar Surface", 1, 1, {Th(kCkThresholdInt, I{1}, 6), {}}},  // SurfacePlanarHighDegree
    {188, "G-ED-TI_3", "Tiny Edge (UV)", 3, 1, {Th(kCkThresholdMaxTol, T2{0, 5}, 2), {}}},  // Uv3dShort
    {189, "G-CU-FG_2", "Fragmented Curve (UV)", 1, 1, {Th(kCkThresholdInt, I{100}, 1), {}}},  // Uv3dMaxNumSeg
    {190, "G-SH-LG_2", "Large Face Gap (UV)", 2, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // Uv3dGap
    {191, "G-FA-NA_2", "Narrow Face (UV)", 3, 1, {Th(kCkThresholdMaxTol, T2{0, 6}, 2), {}}},  // FaceSmallWithUv3d
    {192, "G-LO-LG_2", "Large Edge Gap (UV)", 3, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // LoopGapWithUv3d
    {193, "G-LO-IS_2", "Self-Intersecting Loop (UV)", 2, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // LoopSelfIntersectWithUv3d
    {194, "G-SH-FR_3", "Tiny Free Step Edge", 1, 2, {Th(kCkThresholdMaxTol, T2{0, 5}, 2), Th(kCkThresholdReal, R{30}, 6)}},  // EdgeSmallStep
    {195, "", "", 1, 1, {Th(kCkThresholdReal, R{0.01}, 8), {}}},  // VolumeSmallVolume
    {196, "", "Face With Degenerate Edge", 1, 0, {{}, {}}},  // FaceWithDegenUvc
    {197, "", "Face With On-Boundary Edge", 1, 0, {{}, {}}},  // FaceWithOnBndUvc
    {198, "", "Edge-UV Gap", 1, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // EdgeUvGap
    {199, "", "Thin body", 1, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // BodyThin
    {200, "", "Thin body (free direction)", 1, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // ThinPart
    {201, "G-ED-TI_4", "", 2, 1, {Th(kCkThresholdMaxTol, T2{2, 7}, 2), {}}},  // Uv3dShortSeg
    {202, "G-CU-NT_2", "", 2, 1, {Th(kCkThresholdTol, T{3}, 5), {}}},  // Uv3dCusp
    {203, "G-CU-IS_2", "Self-Intersecting Curve (UV)", 2, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // Uv3dSelfInt
    {204, "", "Edge without UV", 1, 0, {{}, {}}},  // EdgeWithoutUv
    {205, "", "", 1, 0, {{}, {}}},  // EdgeUv3dTerminalGap
    {206, "G-SH-FR_2", "", 2, 0, {{}, {}}},  // EdgesFreeConnectedArray
    {207, "", "", 2, 0, {{}, {}}},  // FacesDuplicatePartly
    {208, "", "", 3, 0, {{}, {}}},  // FaceSmallPart59
    {209, "", "", 2, 0, {{}, {}}},  // CurvesDuplicatePartly
    {210, "", "", 2, 0, {{}, {}}},  // SurfaceReversedNormal
    {211, "", "", 2, 0, {{}, {}}},  // SurfaceZeroNormal
    {212, "", "", 2, 0, {{}, {}}},  // SurfacesDuplicatePartly
    {213, "", "", 1, 0, {{}, {}}},  // CurveHighDegreeConic
    {214, "", "", 1, 1, {Th(kCkThresholdReal, R{5}, 2), {}}},  // VolumeEntirelyNarrow
    {215, "", "", 1, 1, {Th(kCkThresholdInt, I{5}, 1), {}}},  // SurfaceRevolutionHighDegree
    {216, "", "", 1, 0, {{}, {}}},  // VertexNonManifold
    {217, "", "", 1, 0, {{}, {}}},  // ShellDisconnected
    {218, "", "", 1, 0, {{}, {}}},  // FacePartlySmall
    {219, "", "", 1, 0, {{}, {}}},  // FaceSmallInUv
    {220, "", "", 2, 1, {Th(kCkThresholdTol, T{0}, 2), {}}},  // LoopsIntersectWithUv3d
};

static_assert(std::size(kRows) == static_cast<std::size_t>(kCkCategoryCount), "one row per id");

constexpr bool RowsAreInIdOrder() {
  for (int i = 0; i < kCkCategoryCount; ++i) {
    if (kRows[i].iId != AX_CHECK_CURVE_SHORT + i) return false;
  }
  return true;
}
static_assert(RowsAreInIdOrder(), "rows are indexed by id - 100");

}  // namespace ck_CategoryTable_cpp

namespace zuk {

const CkCategoryRow& ck_GetCategoryRow(int iId) {
  using namespace ck_CategoryTable_cpp;
  return kRows[iId - AX_CHECK_CURVE_SHORT];
}

}  // namespace zuk
