// The trimmed surface of the geometry core: one surface with its trimming loops,
// each loop a list of edges holding the edge's parameter curve and 3D curve.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

/// One edge of a loop. The four flags are filled by the builder of the record.
struct NF_TRIMED {
  int32_t dirflg;   // direction of the edge
  int32_t isoflg;   // iso-parameter kind
  int32_t bndidx;   // boundary index
  int32_t degflg;   // degeneracy
  NW_CURVE* uvcrv;  // parameter curve (planar)
  NW_CURVE* crv;    // 3D curve
};

/// One trimming loop of ned edges.
struct NF_TRIMLOOP {
  int32_t ned;
  NF_TRIMED* edges;
};

/// A surface with its trimming loops. borrowed 0: the record owns the surface
/// and every edge curve; otherwise they belong to someone else and outlive it.
typedef struct _nf_trimsf {
  NF_SURFACE* surface;
  int32_t nloop;
  NF_TRIMLOOP* loops;  // nloop loops, null when nloop ≤ 0
  int32_t borrowed;
} *NF_TRIMSFP;

// Statuses 0 on success; failures push (own name, code, message).

/// A zero record with nloop zero loops (none when nloop ≤ 0) into *out.
/// Status: 0; 1 out null; 2 no memory for the record; 3 none for the loops.
int nfAllocTrimSf(int32_t nloop, _nf_trimsf** out);

/// Gives loop index a zero array of ned edges (replacing none: a loop that has
/// entries keeps them). Status: 0; 1 null record; 2 index outside 0..nloop-1;
/// 3 ned negative, the loop already filled or no memory (the loop stays empty).
int nfAllocTrimSfLoop(_nf_trimsf* trimsf, int32_t index, int32_t ned);

/// Frees the loops, and unless borrowed the edge curves and the surface, then
/// the record, and clears *pp. Status: 0 (also for a null *pp); 1 pp null.
int nfFreeTrimSf(_nf_trimsf** pp);
