// The work surface: a small record around a surface that collects the boundary
// curves and pole flags found during one call, for the caller to keep or drop.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

/// Built on the caller's stack around one surface, for one call.
typedef struct _nf_work_surf {
  const NF_SURFACE* surface;  // not owned
  int32_t upolflg;            // pole flags found during the work; -1 not determined
  int32_t vpolflg;
  NW_CURVE* bndcv[4];  // boundary curves 1 to 4 (edgflg - 1), owned until transferred
} NF_WORK_SURF;

/// surface set, both pole flags -1, no curves; a null work does nothing.
void nfwInitWorkSurf(const NF_SURFACE* surface, NF_WORK_SURF* work);

/// Frees the curves the work still holds; a null work does nothing.
void nfwFreeWorkSurf(NF_WORK_SURF* work);

/// Moves the results into surface: an undetermined pole flag takes the work
/// surface's record's flag when that is known, else the work's (a tracked
/// write); each empty boundary slot takes the work's curve, which leaves the
/// work. Slots the surface fills already stay, and the work keeps its curve.
/// Status: 0; 1 null work ("pzWorkSurf == NULL"); 2 null surface ("pzNbf == NULL").
int nfwTransferCache(NF_WORK_SURF* work, NF_SURFACE* surface);
