// Knot insertion into NURBS curves without changing their shape: one knot in
// place, one or several parameters in one pass into a new record, and up to break multiplicity.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

// tol is the pair {coincident, underflow}; only the underflow value u is read:
// it decides when a parameter equals a knot and how far outside the parameter
// range [knot[mord - 1], knot[ncpnt]] a parameter may lie. Control points are
// blended as the four homogeneous values (w·x, w·y, w·z, w); a planar record
// reads z = 0 (and w = 1 when non-rational) and drops writes of what it does
// not store. New records come from nwAlcNbs2 with the source's mord, dim and
// ratflg; their type, clsflg and plnflg stay unset (-1). Every failure pushes
// (own name, code, message); records made by a failing call are freed.

/// State of one left-to-right insertion pass. The virtual knot vector and
/// control polygon read the target below the respective front and the source
/// (shifted by inserted) from the front on. All counters start at 0.
typedef struct _nw_insnts_cursor {
  const NW_CURVE* source;  // read only
  NW_CURVE* target;        // preallocated: source ncpnt + all knots to insert
  int32_t inserted;        // knots inserted so far
  int32_t knotFront;       // target knots [0, knotFront) are final
  int32_t pointFront;      // target control points [0, pointFront) are final
} NW_INSNTS_CURSOR;

/// Inserts t once into *crvpp, which is replaced by the refined record (the old
/// one is freed). *is receives the index of t in the new knot vector.
/// Status: 0; 1 crvpp, *crvpp, tol or is null; 2 t outside the range by u or
/// more (*crvpp unchanged); 3 nwAlcNbs2; 4 the old record could not be freed
/// (*crvpp null, the new record freed).
int nwInsNt(const double tol[2], double t, int32_t* is, NW_CURVE** crvpp);

/// *crvpp := a new record, crv with t inserted r times (0 <= r <= mord - 1 and
/// r plus the multiplicity of t at most mord). crv is not changed.
/// Status: 0; 1 crvpp, crv or tol null; 3 nwAlcNbs2; 4 the insertion failed
/// (reported first under "nwInsNts2" with code 2); 5 r outside 0 .. mord - 1.
int nwInsNts(const double tol[2], double t, int32_t r, const NW_CURVE* crv, NW_CURVE** crvpp);

/// The same into localcrv, which the caller allocated with crv's order and
/// ncpnt + r control points. Status: 0; 1 localcrv, crv or tol null; 2 st_InsNts;
/// 3 localcrv's order or count does not fit.
int nwInsNts2(const double tol[2], double t, int32_t r, const NW_CURVE* crv, NW_CURVE* localcrv);

/// *localcrvpp := a new record, crv with params[i] inserted ir[i] times, one
/// pass; params ascend and each ir[i] is at most mord - 1. With num_param 0 or
/// all counts 0 the result is a plain copy.
/// Status: 0; 1 localcrvpp null; 2 *localcrvpp not null; 3 num_param < 0;
/// 4 some ir[i] < 0; 5 nwAlcNbs2; 6 st_InsNts; 7 crv or tol null, or params or
/// ir null while num_param > 0; 8 params descending.
int nwInsNts3(const double tol[2], int32_t num_param, const double* params, const int32_t* ir,
              const NW_CURVE* crv, NW_CURVE** localcrvpp);

/// *crvpp := a new record, crv in which every params[i] has multiplicity at
/// least mord - 1 (a copy when nothing needs inserting). *crvpp is null first.
/// Status: 0; 1 a pointer argument null; 2 first or last parameter outside the
/// whole knot vector by more than u; -1 two consecutive parameters closer than
/// u or descending; 3, 4 no memory; 5 nwSchMnt; 6 nwInsNts3; 7 nwCpyNbs;
/// 8 num < 1.
int nwInsNtsToBreak(const double tol[2], int32_t num, const double* params, const NW_CURVE* crv,
                    NW_CURVE** crvpp);

// Steps of one pass, shared with the surface refinement.

/// *is := the span of t in the cursor's virtual knot vector (right-sided, the
/// last span at the end; u of slack at both ends).
/// Status: 0; 1 cursor (or tol, is) null; 2 t outside the range.
int st_GetIs(const double tol[2], double t, int32_t* is, const NW_INSNTS_CURSOR* pzCurveData);

/// Inserts t r times at the cursor (Boehm's rule on a window of mord points)
/// and moves the fronts past the window. Parameters of one pass must ascend.
/// Status: 0; 1 cursor (or tol) null; 2 st_GetIs; 3 no memory for the window;
/// 4 r outside 0 .. mord - 1.
int st_InsNts(const double tol[2], double t, int32_t r, NW_INSNTS_CURSOR* pzCurveData);

/// Copies the virtual knots [knotFront, knotEnd) and control points
/// [pointFront, pointEnd) into the target and moves the fronts there; a front
/// already at or past its end copies nothing.
void st_FlushInsNts(NW_INSNTS_CURSOR* pzCurveData, int32_t knotEnd, int32_t pointEnd);
