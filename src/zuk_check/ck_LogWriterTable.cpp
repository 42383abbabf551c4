// The categories' check-log writers by category id. One block per family of
// categories, so that each family's rows stay together.
#include "zuk_check/ck_LogWriterTable.h"

#include "zuk_check/ck_CurveDegreeErrors.h"
#include "zuk_check/ck_CurveSegmentErrors.h"
#include "zuk_check/ck_EdgesConnectionErrors.h"
#include "zuk_check/ck_FacesAcuteConnectionErrors.h"
#include "zuk_check/ck_SurfaceDegreeErrors.h"
#include "zuk_check/ck_WriteLogBodyMultiVolume.h"
#include "zuk_check/ck_WriteLogBodyThin.h"
#include "zuk_check/ck_WriteLogCurveCusp.h"
#include "zuk_check/ck_WriteLogCurveInflection.h"
#include "zuk_check/ck_WriteLogCurveMaxNumSeg.h"
#include "zuk_check/ck_WriteLogCurveMinCurvatureRadius.h"
#include "zuk_check/ck_WriteLogCurveShort.h"
#include "zuk_check/ck_WriteLogCurveShortSeg.h"
#include "zuk_check/ck_WriteLogCurveSmallKnotGap.h"
#include "zuk_check/ck_WriteLogCurvesDuplicate.h"
#include "zuk_check/ck_WriteLogCurvesDuplicateExactly.h"
#include "zuk_check/ck_WriteLogCurvesDuplicatePartly.h"
#include "zuk_check/ck_WriteLogCurvesG1Con.h"
#include "zuk_check/ck_WriteLogCurvesG2Con.h"
#include "zuk_check/ck_WriteLogEdgeAnalytic.h"
#include "zuk_check/ck_WriteLogEdgeBadDir.h"
#include "zuk_check/ck_WriteLogEdgeClosed.h"
#include "zuk_check/ck_WriteLogEdgeDir.h"
#include "zuk_check/ck_WriteLogEdgeFree.h"
#include "zuk_check/ck_WriteLogEdgeManyFaces.h"
#include "zuk_check/ck_WriteLogEdgePassPole.h"
#include "zuk_check/ck_WriteLogEdgeSmallStep.h"
#include "zuk_check/ck_WriteLogEdgeSurfaceGap.h"
#include "zuk_check/ck_WriteLogEdgeTerminalGap.h"
#include "zuk_check/ck_WriteLogEdgeUv3dTerminalGap.h"
#include "zuk_check/ck_WriteLogEdgeUvGap.h"
#include "zuk_check/ck_WriteLogEdgeVertexGap.h"
#include "zuk_check/ck_WriteLogEdgeWithoutUv.h"
#include "zuk_check/ck_WriteLogEdgesCoincidentPoint.h"
#include "zuk_check/ck_WriteLogEdgesFreeConnectedArray.h"
#include "zuk_check/ck_WriteLogFaceAnalytic.h"
#include "zuk_check/ck_WriteLogFaceClosed.h"
#include "zuk_check/ck_WriteLogFaceDir.h"
#include "zuk_check/ck_WriteLogFaceMultiRegion.h"
#include "zuk_check/ck_WriteLogFacePartlySmall.h"
#include "zuk_check/ck_WriteLogFaceSmall.h"
#include "zuk_check/ck_WriteLogFaceSmallArea.h"
#include "zuk_check/ck_WriteLogFaceSmallInUv.h"
#include "zuk_check/ck_WriteLogFaceSmallRegion59.h"
#include "zuk_check/ck_WriteLogFaceSmallWithUv3d.h"
#include "zuk_check/ck_WriteLogFaceWithDegenUvc.h"
#include "zuk_check/ck_WriteLogFaceWithOnBndUvc.h"
#include "zuk_check/ck_WriteLogFacesDuplicate.h"
#include "zuk_check/ck_WriteLogFacesDuplicateExactly.h"
#include "zuk_check/ck_WriteLogFacesDuplicatePartly.h"
#include "zuk_check/ck_WriteLogFacesG1Con.h"
#include "zuk_check/ck_WriteLogFacesG2Con.h"
#include "zuk_check/ck_WriteLogLoopDirection.h"
#include "zuk_check/ck_WriteLogLoopGap.h"
#include "zuk_check/ck_WriteLogLoopGapWithUv3d.h"
#include "zuk_check/ck_WriteLogLoopMaxNumSeg.h"
#include "zuk_check/ck_WriteLogLoopSelfIntersect.h"
#include "zuk_check/ck_WriteLogLoopSelfIntersectWithUv3d.h"
#include "zuk_check/ck_WriteLogLoopsIntersect.h"
#include "zuk_check/ck_WriteLogLoopsIntersectWithUv3d.h"
#include "zuk_check/ck_WriteLogShellDisconnected.h"
#include "zuk_check/ck_WriteLogShellSelfIntersect.h"
#include "zuk_check/ck_WriteLogShellSmallVolume.h"
#include "zuk_check/ck_WriteLogShellsDuplicate.h"
#include "zuk_check/ck_WriteLogShellsDuplicateExactly.h"
#include "zuk_check/ck_WriteLogShellsInterfere.h"
#include "zuk_check/ck_WriteLogSurfacePatchShape.h"
#include "zuk_check/ck_WriteLogSurfaceCrease.h"
#include "zuk_check/ck_WriteLogSurfaceInflection.h"
#include "zuk_check/ck_WriteLogSurfaceManyFaces.h"
#include "zuk_check/ck_WriteLogSurfaceMinCurvatureRadius.h"
#include "zuk_check/ck_WriteLogSurfaceNarrowPatch.h"
#include "zuk_check/ck_WriteLogSurfacePatchG0.h"
#include "zuk_check/ck_WriteLogSurfacePatchG2.h"
#include "zuk_check/ck_WriteLogSurfacePatchSmallArea.h"
#include "zuk_check/ck_WriteLogSurfacePatchSmallBnd.h"
#include "zuk_check/ck_WriteLogSurfaceRelativelyNarrowPatch.h"
#include "zuk_check/ck_WriteLogSurfaceReversedNormal.h"
#include "zuk_check/ck_WriteLogSurfaceSelfIntersect.h"
#include "zuk_check/ck_WriteLogSurfaceSmall.h"
#include "zuk_check/ck_WriteLogSurfaceSmallArea.h"
#include "zuk_check/ck_WriteLogSurfaceSmallBnd.h"
#include "zuk_check/ck_WriteLogSurfaceSmallKnotGap.h"
#include "zuk_check/ck_WriteLogSurfaceTwist.h"
#include "zuk_check/ck_WriteLogSurfaceUnusedPatch.h"
#include "zuk_check/ck_WriteLogSurfaceUvParallel.h"
#include "zuk_check/ck_WriteLogSurfaceZeroNormal.h"
#include "zuk_check/ck_WriteLogSurfacesDuplicate.h"
#include "zuk_check/ck_WriteLogSurfacesDuplicateExactly.h"
#include "zuk_check/ck_WriteLogSurfacesDuplicatePartly.h"
#include "zuk_check/ck_WriteLogThinPart.h"
#include "zuk_check/ck_WriteLogUv3dCusp.h"
#include "zuk_check/ck_WriteLogUv3dGap.h"
#include "zuk_check/ck_WriteLogUv3dMaxNumSeg.h"
#include "zuk_check/ck_WriteLogUv3dSelfInt.h"
#include "zuk_check/ck_WriteLogUv3dShort.h"
#include "zuk_check/ck_WriteLogUv3dShortSeg.h"
#include "zuk_check/ck_WriteLogUvCurveGap.h"
#include "zuk_check/ck_WriteLogVertexManyEdges.h"
#include "zuk_check/ck_WriteLogVertexNonManifold.h"
#include "zuk_check/ck_WriteLogVertexSurfaceGap.h"
#include "zuk_check/ck_WriteLogVerticesConcentrated.h"
#include "zuk_check/ck_WriteLogVolumeEntirelyNarrow.h"
#include "zuk_check/ck_WriteLogVolumeSmallVolume.h"
#include "zuk_check/ck_WriteLogVolumeVoid.h"

namespace ck_LogWriterTable_cpp {
struct WriterRow {
  int iId;
  fpWriteLog pfWrite;
};

constexpr WriterRow kWriters[] = {
    // Edges and edge uses
    {102, &ck_WriteLogEdgeFree},
    {103, &ck_WriteLogEdgeManyFaces},
    {104, &ck_WriteLogEdgeBadDir},
    {154, &ck_WriteLogEdgeClosed},
    {184, &ck_WriteLogEdgeAnalytic},
    // Faces and narrow parts of faces
    {101, &ck_WriteLogFaceSmall},
    {155, &ck_WriteLogFaceClosed},
    {157, &ck_WriteLogFaceMultiRegion},
    {185, &ck_WriteLogFaceAnalytic},
    {191, &ck_WriteLogFaceSmallWithUv3d},
    {208, &ck_WriteLogFaceSmallPart59},
    {218, &ck_WriteLogFacePartlySmall},
    {219, &ck_WriteLogFaceSmallInUv},
    // Loops
    {112, &ck_WriteLogLoopsIntersect},
    {156, &ck_WriteLogLoopDirection},
    {220, &ck_WriteLogLoopsIntersectWithUv3d},
    // Bodies and volumes
    {158, &ck_WriteLogBodyMultiVolume},
    {159, &ck_WriteLogVolumeVoid},
    {214, &ck_WriteLogVolumeEntirelyNarrow},
    // Lengths and poles along edges
    {100, &ck_WriteLogCurveShort},
    {117, &ck_WriteLogEdgePassPole},
    {188, &ck_WriteLogUv3dShort},
    {194, &ck_WriteLogEdgeSmallStep},
    // Close vertices and meeting edges
    {126, &ck_WriteLogVerticesConcentrated},
    {127, &ck_WriteLogEdgesCoincidentPoint},
    // Surface patch gaps and narrow surfaces
    {137, &ck_WriteLogSurfacePatchG0},
    {138, &ck_WriteLogSurfacePatchG2},
    {139, &ck_WriteLogSurfaceSmall},
    // Surface self-intersection, narrow and unused patches, reversed normals
    {113, &ck_WriteLogSurfaceSelfIntersect},
    {160, &ck_WriteLogSurfaceRelativelyNarrowPatch},
    {161, &ck_WriteLogSurfaceUnusedPatch},
    {210, &ck_WriteLogSurfaceReversedNormal},
    // Gaps of edges, parameter curves, UV3D curves and vertices from surfaces
    {105, &ck_WriteLogEdgeSurfaceGap},
    {106, &ck_WriteLogUvCurveGap},
    {110, &ck_WriteLogVertexSurfaceGap},
    {190, &ck_WriteLogUv3dGap},
    // Gaps at vertices: edge ends, edge and vertex, loops
    {107, &ck_WriteLogEdgeTerminalGap},
    {108, &ck_WriteLogEdgeVertexGap},
    {109, &ck_WriteLogLoopGap},
    {192, &ck_WriteLogLoopGapWithUv3d},
    // Loops that cross themselves
    {111, &ck_WriteLogLoopSelfIntersect},
    {193, &ck_WriteLogLoopSelfIntersectWithUv3d},
    // Kinks and degenerate places of curves and surfaces (142 shares the crease writer)
    {114, &ck_WriteLogCurveCusp},
    {115, &ck_WriteLogSurfaceCrease},
    {116, &ck_WriteLogSurfaceUvParallel},
    {142, &ck_WriteLogSurfaceCrease},
    {211, &ck_WriteLogSurfaceZeroNormal},
    // Curve inflection and curvature radius
    {135, &ck_WriteLogCurveInflection},
    {136, &ck_WriteLogCurveMinCurvatureRadius},
    // Surface twist, inflection and curvature radius
    {143, &ck_WriteLogSurfaceTwist},
    {144, &ck_WriteLogSurfaceInflection},
    {145, &ck_WriteLogSurfaceMinCurvatureRadius},
    // Duplicates
    {149, &ck_WriteLogCurvesDuplicate},
    {150, &ck_WriteLogSurfacesDuplicate},
    {172, &ck_WriteLogFacesDuplicate},
    {207, &ck_WriteLogFacesDuplicatePartly},
    {209, &ck_WriteLogCurvesDuplicatePartly},
    {212, &ck_WriteLogSurfacesDuplicatePartly},
    // Continuity and direction
    {151, &ck_WriteLogFaceDir},
    {152, &ck_WriteLogFacesG1Con},
    {153, &ck_WriteLogFacesG2Con},
    {162, &ck_WriteLogCurvesG1Con},
    {163, &ck_WriteLogCurvesG2Con},
    {170, &ck_WriteLogEdgeDir},
    // Small knot gaps
    {164, &ck_WriteLogCurveSmallKnotGap},
    {169, &ck_WriteLogSurfaceSmallKnotGap},
    // Small areas and volumes
    {165, &ck_WriteLogSurfaceSmallArea},
    {166, &ck_WriteLogSurfacePatchSmallArea},
    {171, &ck_WriteLogFaceSmallArea},
    {195, &ck_WriteLogVolumeSmallVolume},
    // Small boundaries
    {167, &ck_WriteLogSurfaceSmallBnd},
    {168, &ck_WriteLogSurfacePatchSmallBnd},
    // Counts and shell self-intersection
    {148, &ck_WriteLogLoopMaxNumSeg},
    {173, &ck_WriteLogSurfaceManyFaces},
    {174, &ck_WriteLogShellSelfIntersect},
    {175, &ck_WriteLogVertexManyEdges},
    // Vertex and shell topology
    {176, &ck_WriteLogShellSmallVolume},
    {216, &ck_WriteLogVertexNonManifold},
    {217, &ck_WriteLogShellDisconnected},
    // Shell pairs
    {177, &ck_WriteLogShellsInterfereInVolume},
    {178, &ck_WriteLogShellsDuplicate},
    {183, &ck_WriteLogShellsInBodyInterfere},
    // Element groups
    {179, &ck_WriteLogSurfacesDuplicateExactly},
    {180, &ck_WriteLogFacesDuplicateExactly},
    {181, &ck_WriteLogShellsDuplicateExactly},
    {182, &ck_WriteLogCurvesDuplicateExactly},
    {206, &ck_WriteLogEdgesFreeConnectedArray},
    // Parameter curves and edge uses
    {196, &ck_WriteLogFaceWithDegenUvc},
    {197, &ck_WriteLogFaceWithOnBndUvc},
    {198, &ck_WriteLogEdgeUvGap},
    {204, &ck_WriteLogEdgeWithoutUv},
    {205, &ck_WriteLogEdgeUv3dTerminalGap},
    // Thin bodies
    {199, &ck_WriteLogBodyThin},
    {200, &ck_WriteLogThinPart},
    // Parameter-curve images
    {201, &ck_WriteLogUv3dShortSeg},
    {202, &ck_WriteLogUv3dCusp},
    {203, &ck_WriteLogUv3dSelfInt},
    // Segments of curves and patches of surfaces
    {118, &ck_WriteLogCurveShortSeg},
    {119, &ck_WriteLogSurfaceNarrowPatch},
    {120, &ck_WriteLogCurveMaxNumSeg},
    {189, &ck_WriteLogUv3dMaxNumSeg},
    // Patch counts and aspects of surfaces
    {121, &ck_WriteLogSurfaceMaxNumPatch},
    {122, &ck_WriteLogSurfaceBadAspectPatch},
    {123, &ck_WriteLogSurfaceBadAspect},
    // Consecutive edges of loops and faces at edges meeting badly
    {128, &ck_WriteLogEdgesAcuteConnection},
    {129, &ck_WriteLogFacesAcuteConnection},
    {146, &ck_WriteLogEdgesG1Con},
    {147, &ck_WriteLogEdgesG2Con},
    // Curves judged segment by segment
    {130, &ck_WriteLogCurveSegG0},
    {131, &ck_WriteLogCurveSegG2},
    {132, &ck_WriteLogCurveSelfInt},
    // Degree and kind of curves
    {133, &ck_WriteLogCurveMaxOrder},
    {134, &ck_WriteLogCurveAnalytic},
    {186, &ck_WriteLogCurveLinearHighDegree},
    {213, &ck_WriteLogCurveHighDegreeConic},
    // Degree and kind of surfaces
    {140, &ck_WriteLogSurfaceMaxOrder},
    {141, &ck_WriteLogSurfaceAnalytic},
    {187, &ck_WriteLogSurfacePlanarHighDegree},
    {215, &ck_WriteLogSurfaceRevolutionHighDegree},
};
}  // namespace ck_LogWriterTable_cpp

fpWriteLog ck_GetCategoryLogWriter(int iId) {
  using namespace ck_LogWriterTable_cpp;
  for (const WriterRow& zRow : kWriters)
    if (zRow.iId == iId) return zRow.pfWrite;
  return nullptr;
}
