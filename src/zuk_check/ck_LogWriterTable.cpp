// The categories' check-log writers by category id. One block per family of
// categories, so that each family's rows stay together.
#include "zuk_check/ck_LogWriterTable.h"

#include "zuk_check/ck_WriteLogCurveInflection.h"
#include "zuk_check/ck_WriteLogBodyThin.h"
#include "zuk_check/ck_WriteLogThinPart.h"
#include "zuk_check/ck_WriteLogFaceWithDegenUvc.h"
#include "zuk_check/ck_WriteLogFaceWithOnBndUvc.h"
#include "zuk_check/ck_WriteLogEdgeUvGap.h"
#include "zuk_check/ck_WriteLogEdgeWithoutUv.h"
#include "zuk_check/ck_WriteLogEdgeUv3dTerminalGap.h"
#include "zuk_check/ck_WriteLogSurfacesDuplicateExactly.h"
#include "zuk_check/ck_WriteLogFacesDuplicateExactly.h"
#include "zuk_check/ck_WriteLogShellsDuplicateExactly.h"
#include "zuk_check/ck_WriteLogCurvesDuplicateExactly.h"
#include "zuk_check/ck_WriteLogEdgesFreeConnectedArray.h"
#include "zuk_check/ck_WriteLogShellsInterfere.h"
#include "zuk_check/ck_WriteLogShellsDuplicate.h"
#include "zuk_check/ck_WriteLogShellSmallVolume.h"
#include "zuk_check/ck_WriteLogVertexNonManifold.h"
#include "zuk_check/ck_WriteLogShellDisconnected.h"
#include "zuk_check/ck_WriteLogLoopMaxNumSeg.h"
#include "zuk_check/ck_WriteLogSurfaceManyFaces.h"
#include "zuk_check/ck_WriteLogShellSelfIntersect.h"
#include "zuk_check/ck_WriteLogVertexManyEdges.h"
#include "zuk_check/ck_WriteLogSurfaceSmallBnd.h"
#include "zuk_check/ck_WriteLogSurfacePatchSmallBnd.h"
#include "zuk_check/ck_WriteLogSurfaceSmallArea.h"
#include "zuk_check/ck_WriteLogSurfacePatchSmallArea.h"
#include "zuk_check/ck_WriteLogFaceSmallArea.h"
#include "zuk_check/ck_WriteLogVolumeSmallVolume.h"
#include "zuk_check/ck_WriteLogCurveSmallKnotGap.h"
#include "zuk_check/ck_WriteLogSurfaceSmallKnotGap.h"
#include "zuk_check/ck_WriteLogFaceDir.h"
#include "zuk_check/ck_WriteLogFacesG1Con.h"
#include "zuk_check/ck_WriteLogFacesG2Con.h"
#include "zuk_check/ck_WriteLogCurvesG1Con.h"
#include "zuk_check/ck_WriteLogCurvesG2Con.h"
#include "zuk_check/ck_WriteLogEdgeDir.h"
#include "zuk_check/ck_WriteLogCurvesDuplicate.h"
#include "zuk_check/ck_WriteLogSurfacesDuplicate.h"
#include "zuk_check/ck_WriteLogFacesDuplicate.h"
#include "zuk_check/ck_WriteLogFacesDuplicatePartly.h"
#include "zuk_check/ck_WriteLogCurvesDuplicatePartly.h"
#include "zuk_check/ck_WriteLogSurfacesDuplicatePartly.h"
#include "zuk_check/ck_WriteLogCurveMinCurvatureRadius.h"
#include "zuk_check/ck_WriteLogSurfaceInflection.h"
#include "zuk_check/ck_WriteLogSurfaceMinCurvatureRadius.h"
#include "zuk_check/ck_WriteLogSurfacePatchG0.h"
#include "zuk_check/ck_WriteLogSurfacePatchG2.h"
#include "zuk_check/ck_WriteLogSurfaceSmall.h"
#include "zuk_check/ck_WriteLogSurfaceTwist.h"

namespace ck_LogWriterTable_cpp {
struct WriterRow {
  int iId;
  fpWriteLog pfWrite;
};

constexpr WriterRow kWriters[] = {
    // Surface patch gaps and narrow surfaces
    {137, &ck_WriteLogSurfacePatchG0},
    {138, &ck_WriteLogSurfacePatchG2},
    {139, &ck_WriteLogSurfaceSmall},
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
};
}  // namespace ck_LogWriterTable_cpp

fpWriteLog ck_GetCategoryLogWriter(int iId) {
  using namespace ck_LogWriterTable_cpp;
  for (const WriterRow& zRow : kWriters)
    if (zRow.iId == iId) return zRow.pfWrite;
  return nullptr;
}
