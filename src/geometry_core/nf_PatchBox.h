// Axis-aligned boxes of a surface: of all its control points, of one patch, of
// a parameter rectangle, and the per-patch box cache kept on the record.
#pragma once

#include "geometry_core/nf_Surface.h"

// tols = {coincident, underflow εu}. Patch (i, j) covers u span i + uord - 1
// and v span j + vord - 1; its box is stored at i + j × useg. Failures push
// (own name, code, message).

/// Computes and attaches the cache. A weight below εu in magnitude fails, and
/// the cache this call attached is dropped again, so that no half-filled cache
/// stays for later readers. Status: 0; 3 null surface; 5 nfAtcMMB; 6 a cache
/// is attached already (left as it is); 10 a weight below εu.
int nfSetMMB(const double tols[2], NF_SURFACE* surface);

/// nfSetMMB unless a cache is present. Status: 0; 1 null surface; 11 nfSetMMB.
int nfPrepareNbfMmb(const double tols[2], NF_SURFACE* surface);

/// Copies the cached box of the patch that owns u span uspan and v span vspan.
/// Status: 0; 3 null surface or output; 4 no cache; 5, 6 the u, v span owns
/// no patch.
int nfSfGetMMB(const NF_SURFACE* surface, int32_t uspan, int32_t vspan, double min[3],
               double max[3]);

/// Box of all control points, each divided by its weight (u index outer).
/// Status: 0; 1 a weight below wtol in magnitude, or a null argument.
int nfBoxNbf2_2(double wtol, const NF_SURFACE* surface, double min[3], double max[3]);

/// The control-point box (min then max point) grown by margin on all sides.
/// Status: 0; 1 null surface or box; 3 nfBoxNbf2_2.
int nfGet3DBoxFromCpt(double wtol, double margin, const NF_SURFACE* surface, double box[6]);

/// Box of the control points of the patch over u span uspan and v span vspan,
/// divided by their weights when either rational flag is not 0.
/// Status: 0; 1 a weight below εu in magnitude; 2 a null argument or a span
/// outside the net.
int nfBx1Seg(const double tols[2], int32_t uspan, int32_t vspan, const NF_SURFACE* surface,
             double min[3], double max[3]);

/// Box of the surface over [ub, ue] × [vb, ve] from the boxes of the patches
/// it touches; a bound exactly on a knot leaves out the patch that starts
/// there. A rectangle thinner than εu in one direction is the box of the iso
/// curve along the other. Status: 0; 1 the patch range (nfGetIs); 2 nfBx1Seg;
/// 3 a null argument; 11, 13 the iso curve at ub, vb; 12, 14 its box.
int nfBoxSeg2(const double tols[2], const NF_SURFACE* surface, double ub, double ue, double vb,
              double ve, double min[3], double max[3]);

/// nfBoxSeg2 on a copy refined to Bezier multiplicity at the four bounds, so
/// the box holds only the control points of the rectangle itself.
/// Status: 0; 1 null tols or surface; 2 nfSchMnt; 3 nfInsNts; 4 nfBoxSeg2.
int nfBoxSeg(const double tols[2], const NF_SURFACE* surface, double ub, double ue, double vb,
             double ve, double min[3], double max[3]);
