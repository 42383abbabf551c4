// Re-projection from the other parameter images of a foot point: on a closed
// surface a point on the seam has two images, and a pole side maps to one
// point, so a local projection ending there may have stopped on the wrong side.
#pragma once

#include <cstdint>

#include "geometry_core/nf_WorkSurface.h"

/// The other images of (u, v) within t of a seam of a closed or periodic
/// direction: code 2 (ue, v) near u start, 1 (ua, v) near u end, 3 (u, ve)
/// near v start, 4 (u, va) near v end, and -1 for the opposite corner when both
/// directions are closed and two images were found. codes may be null.
/// Status: 0; 1 null count or surface ("illegal inputs").
int nfCheckPntOnSeam(const NF_SURFACE* surface, double u, double v, double t, int32_t* count,
                     double us[3], double vs[3], int32_t codes[3]);

/// Restarts the local projection from the seam images of the answer (u, v,
/// dist), then from the pole images of the best so far. *mode := 0 when
/// nothing better was found (the other outputs untouched), else the seam image
/// (1 to 3) or 2 for a pole image that gave the last improvement. A seam image
/// must be better by more than the coincident tolerance, a pole image only
/// strictly better. Reports under "nfMdPrpClSf". Status: 0; 1 null mode;
/// 11 null work; 6 the image search; 7 a projection.
int nfwMdPrpClSf(NF_WORK_SURF* work, const double P[3], double u, double v, double dist,
                 int32_t* mode, double foot[3], double* uOut, double* vOut, double* distOut,
                 int32_t* boundary);

/// nfwMdPrpClSf on a work surface whose findings move into the surface.
/// Status: 0; 1 nfwMdPrpClSf; 2 nfwTransferCache.
int nfMdPrpClSf(NF_SURFACE* surface, const double P[3], double u, double v, double dist,
                int32_t* mode, double foot[3], double* uOut, double* vOut, double* distOut,
                int32_t* boundary);
