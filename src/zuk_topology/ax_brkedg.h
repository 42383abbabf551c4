// Breaking an edge at parameters of its curve: two new edges joined by a new
// vertex replace it, and every UV curve of it is split in its loop.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

// Edge curves run over [0, 1]. A break returns 0 on success, -1 when it is
// refused without error (a piece shorter than the tolerance, the parameter at
// an end, the break point at a vertex with a short piece), and a positive code
// on failure. A tolerance below 0 takes the larger of model tolerances 0 and 5.
// The UV acceptance flag relaxes the test that keeps a UV curve's 2D geometry
// broken at the computed parameter (27 times the fitting tolerance).

/// Breaks *ppzEdge at the n increasing parameters adParam (in [0, 1]), left to
/// right. Entries of refused or out-of-order breaks are rewritten with their
/// predecessor (the first with 0). *ppzEdge is set to null. The pieces in
/// order go to *ppaEdge (the caller frees the array with ax_free) and their
/// count to *pnEdge, each when given. A count below 1 does nothing.
/// Status: 0; 1 NULL pointer; the allocator's code; a positive status of
/// ax_Break1EdgeTo2_3 (pieces made so far stay in the body).
int ax_brkedg3(_AX_EDGE** ppzEdge, int32_t n, double* adParam, double dTol, int32_t bUvFlag,
               int32_t* pnEdge, _AX_EDGE*** ppaEdge);
/// ax_brkedg3 with flag 0.
int ax_brkedg2(_AX_EDGE** ppzEdge, int32_t n, double* adParam, double dTol, int32_t* pnEdge,
               _AX_EDGE*** ppaEdge);
/// ax_brkedg3 with tolerance -1, flag 0 and no outputs.
int ax_brkedg(_AX_EDGE* pzEdge, int32_t n, double* adParam);

/// One break at t: the two new edges go to *ppzFirst and *ppzSecond.
/// Status: 0; -1 refused; 1 break point weight below the underflow tolerance;
/// 10 the edge may not be changed (forbid-change mark of kind 1); 2 a UV curve
/// of the edge lies in no loop (broken data: the edge and both pieces are
/// deleted; ax_brkedg3 then nulls *ppzEdge too); else the failing step's code.
int ax_Break1EdgeTo2_3(_AX_EDGE* pzEdge, double t, double dTol, int32_t bUvFlag, _AX_EDGE** ppzFirst,
                       _AX_EDGE** ppzSecond);
int ax_Break1EdgeTo2_2(_AX_EDGE* pzEdge, double t, double dTol, _AX_EDGE** ppzFirst, _AX_EDGE** ppzSecond);
int ax_Break1EdgeTo2(_AX_EDGE* pzEdge, double t, _AX_EDGE** ppzFirst, _AX_EDGE** ppzSecond);

/// Replaces pzOld by the two new edges in every loop (each UV curve split at
/// the parameter matching t and break point adPoint, which may be null) and
/// deletes pzOld with its UV curves. adCalc: the calculation tolerances.
/// Status: 0; -1 (the new edges are deleted); the failing step's code.
int ax_rpledg(const double adCalc[3], _AX_EDGE* pzOld, _AX_EDGE* pzNew0, _AX_EDGE* pzNew1,
              const double* adPoint, double t, int32_t bUvFlag);
int ax_rpledg0(const double adCalc[3], _AX_EDGE* pzOld, _AX_EDGE* pzNew0, _AX_EDGE* pzNew1,
               const double* adPoint, double t);

/// *pbForbid := 1 when the vertex carries a forbid-change mark of any kind.
/// Status: that of the mark query.
int ax_VertexIsForbidChange(_AX_VERTEX* pzVertex, int32_t* pbForbid);
/// True when the element carries a forbid-change mark of kind 1 (false also
/// when the query fails).
bool ax_EdgeIsForbidChangeType1(_AX_EDGE* pzEdge);
bool ax_VertexIsForbidChangeType1(_AX_VERTEX* pzVertex);
