// How a curve record stores its control points: allocation with unset storage,
// tracked references to single coordinates and conversion between storage kinds.
#pragma once

#include <cstdint>

#include "geometry_core/nh_ModifyTracker.h"
#include "geometry_core/nw_Curve.h"

// Stored doubles per control point (nwCalCmpCtp): 2 for dim 2 without ratflg
// (x, y), 3 for dim 2 with ratflg (w·x, w·y, w), 4 otherwise (w·x, w·y, w·z, w).
// Every failure pushes (own name, code, message).

/// nwAlcNbs2 with dim and ratflg -1 (four doubles per point); its statuses.
int nwAlcNbs(int32_t mord, int32_t ncpnt, NW_CURVE** out);

/// *out := a tracked reference to coordinate k (0 x, 1 y, 2 z, 3 w) of control
/// point i. A coordinate the storage lacks (z of a planar curve, w of a
/// non-rational planar one) refers to a per-thread scratch value holding 0 or
/// 1: writes to it are dropped and report nothing.
/// Status: 0; 1 out or curve null; 2 i or k out of range.
int nwCpRef(NhTrackedRef<double>* out, NW_CURVE* curve, int32_t i, int32_t k);

/// Converts the stored control points to the kind of (dim, ratflg). When the
/// number of doubles per point stays, only the two fields are set. Otherwise
/// every weight is checked before anything changes, then point i becomes
/// (x/w, y/w), (w·x, w·y, w) or (w·x, w·y, 0, w) and the derived caches (de Boor
/// area, polynomial form, boxes) are dropped; the analytic form stays.
/// Status: 0; 1 curve or tol null; 2 nwGetCmpCtp; 3 nwCalCmpCtp; 4 no memory;
/// 5 a weight below the underflow tolerance. A failure leaves the curve as it was.
int nwMdDmRtCp(const double tol[2], int32_t dim, int32_t ratflg, NW_CURVE* curve);
/// nwMdDmRtCp with the curve's own rational flag.
int nwSetDimension(const double tol[2], int32_t dim, NW_CURVE* curve);
/// nwMdDmRtCp with the curve's own dimension kind.
int nwSetRational(const double tol[2], int32_t ratflg, NW_CURVE* curve);
