// Continuation of the point-on-surface projection along the boundary: the
// projection of P onto a boundary curve of the work surface, or onto two near a corner.
#pragma once

#include <cstdint>

#include "geometry_core/nf_WorkSurface.h"

// Sides (edgflg): 1 u = 0, 2 u = 1, 3 v = 0, 4 v = 1. Corners: 1 (0, 0),
// 2 (1, 0), 3 (0, 1), 4 (1, 1), 0 none. A degenerate side is one point; its
// running parameter is then the proposed one. Boundary curves missing from the
// surface and the work are built into the work. Failures push (own name,
// code, message); outputs are written on success only.

/// P onto side `side` from the last (u, v), continuing from the proposed (u, v).
/// Status: 0; 1 nfwEdgeCv; 2 nwCvPrp1 or nwCvPrp0; 3 zero weight; 11 side not
/// 1..4 (also a null argument); 13 no curve after building; 14 nwCvDegn.
int st_cvprp1(const double P[3], NF_WORK_SURF* work, int32_t side, double lastU, double lastV,
              double propU, double propV, double lastDist, double point[3], double* u, double* v,
              double* dist, int32_t* degenerate);

/// The boundary point for a proposal on `side` (near `corner` when not 0).
/// Status: 0; 1 a null argument ("input NULL"); 2 to 5 st_cvprp1 on the side,
/// the first and second side at the corner, the third side; 6 both corner
/// sides degenerate.
int st_CalcNextPointOnBoundary(const double P[3], NF_WORK_SURF* work, double lastU, double lastV,
                               double propU, double propV, const double Su[3], const double Sv[3],
                               int32_t side, int32_t corner, double lastDist, double point[3],
                               double* u, double* v, double* dist, int32_t* sideOut,
                               int32_t* degenerate);
