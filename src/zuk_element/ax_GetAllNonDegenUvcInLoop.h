// The parameter curves of a loop that do not lie on a degenerate curve.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The loop's non-degenerate parameter curves in loop order, starting with the
/// first non-degenerate one: their count and, when papUvc is given, an array
/// the caller frees with ax_free (null for none). Status: 0; 1 "NULL pointer"
/// (pnUvc); 11 counting the loop's curves; 12 "ax_calloc"; 13 the degenerate
/// test of a curve up to the first kept one; 14 that of a later curve.
int ax_GetAllNonDegenUvcInLoop(_AX_LOOP* pzLoop, int* pnUvc, _AX_UVCRV*** papUvc);
