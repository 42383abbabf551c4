// Breaking trimmed surfaces along the iso lines where their surface creases or
// loses curvature continuity, so that every face ends on a smooth patch.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// At most 10 iterations over the body's trimmed surfaces: each surface whose
/// faces are newer than the previous iteration saw is broken at the parameters
/// of its creases (ax_CheckSurfaceCrease); from the second iteration on a
/// surface with one face is first trimmed to it. Ends when an iteration leaves
/// the face count as it was. A surface whose check or break fails is logged and
/// the pass goes on. Status: 0; the face count's code ("ax_GetAllElement"); the
/// surface walk's code ("ax_DoForAllWithDataByTablePB").
int ax_BreakCreaseSrfInBody(_AX_BODY* pzBody);

/// Removes the body's SurfacePatchG2 errors (type 138), then iterates as
/// ax_BreakCreaseSrfInBody with the knot lines that the patch G2 check records
/// on each surface. Status: 0; 99 a failed step (logged with its name).
int ax_BreakG2DiscontinuousSurfaceInBody(_AX_BODY* pzBody);
