// The per-patch box cache of a surface: one axis-aligned box of the Cartesian
// control points of every Bezier patch, computed once and kept on the record.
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
