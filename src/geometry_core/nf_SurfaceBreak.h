// Breaking a NURBS surface at a parameter of one direction, cutting it down to a
// parameter interval, and cutting it down to the region of a face's trimming loops.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nf_TrimSurface.h"

// tols = {point-coincident, underflow}; tol below is tols[1]. Directions:
// 0 u, 1 v. Every result is a new record owned by the caller; the input
// surface is never changed. Failures push (own name, code, message); records
// made by a failing call are freed and its result locations stay null.
//
// The piece rule, applied to the two pieces of every break (through the
// change-notifying setters): both get the input's analytic type (not its form),
// both pole flags and both rational flags; in the broken direction both are
// open (0), in the other they keep the input's open/closed flag; the pole flag
// of the broken direction: input 1 gives the second piece 0, input 2 gives the
// first 0, input 3 gives the first 1 and the second 2.

/// Splits at t (or at the knot within tol of t) into [start, t] (*out1) and
/// [t, end] (*out2); t must lie at least tol inside the range. Both locations
/// are set to null first.
/// Status: 0; 1 null surface (or tols); 2 out1 null; 3 out2 null; 4 (u), 5 (v)
/// t less than tol inside the range, or NaN; 6 uv not 0 or 1; 7 nfCpyNbf;
/// 8 apInsKnt; 9 apBrkNbf.
int nfBrkNb2(const double tols[2], int32_t uv, double t, const NF_SURFACE* surface,
             NF_SURFACE** out1, NF_SURFACE** out2);
/// Another name of nfBrkNb2; reports under that name.
int nfBrkNbf(const double tols[2], int32_t uv, double t, const NF_SURFACE* surface,
             NF_SURFACE** out1, NF_SURFACE** out2);

/// A careful split (apUBreak, apVBreak): t snaps to a knot of its span within
/// the snapping distance, the pieces still meet at t. Both locations are set to
/// null first. -1 (t snaps to the range start) and -2 (to the end) are no
/// errors: nothing is pushed and no piece is handed out.
/// Status: 0; -1; -2; 1 tols[0] below 1e-7 (or tols null); 2 tols[1] above
/// tols[0]²; 3 null surface (or out1, out2 null); 4 t not strictly inside the u
/// range; 5 t outside the closed v range; 6 uv not 0 or 1; 7 (u), 8 (v) the
/// break failed; 9 (u), 10 (v) the surface is degenerate along the direction or
/// the span at t is too short.
int nfBrkNb3(const double tols[2], int32_t uv, double t, const NF_SURFACE* surface,
             NF_SURFACE** out1, NF_SURFACE** out2);

/// nfBrkNb3 with its outcomes as *status: 0 pieces handed out; 1 the break
/// falls on the start, 2 on the end (no pieces); 3 (u), 4 (v) degenerate (the
/// error stack is cleared). Status: 0 for all of these; 1 a pointer null;
/// 2 any other failure of nfBrkNb3 (*status 0).
int nfBrkNb4(const double tols[2], int32_t uv, double t, const NF_SURFACE* surface,
             int32_t* status, NF_SURFACE** out1, NF_SURFACE** out2);

/// *out := the part of the surface over [ts, te] in direction uv; an end within
/// tol of the range end is not cut (both: a copy).
/// Status: 0; 1 null surface (or tols); 2 out null or *out not null; 3 ts > te
/// (or NaN); 4 |ts - te| < tol; 5 uv not 0 or 1; 6 ts or te outside the range
/// by tol or more; 7 nfCpyNbf; 8, 9, 10, 14 nfBrkNb2; 11, 15, 16 nfFreNbf.
int nfTrmNbf(const double tols[2], int32_t uv, double ts, double te, const NF_SURFACE* surface,
             NF_SURFACE** out);

/// *out := the part of trimsf's surface that covers its trimming items (every
/// edge of every loop, in order) with a margin of 1 % of each direction's knot
/// span; a copy when hasItems is 0, when no side would lose more than its margin,
/// or when an edge has no parameter curve or a weight below tol. An edge whose
/// isoflg is above 0 stands for the whole boundary bndidx (1 first u, 2 last u,
/// 3 first v, 4 last v). A Bezier surface is cut to whole patches. *out is set
/// to null first. A failing break is pushed and the surface cut so far is the
/// result (status 0).
/// Status: 0; 1 nfCpyNbf (also trimsf, tols or out null: "NULL pointer");
/// 2 nfIsBezierSrf; 11 nfCpyNbf before the cuts.
int st_CalcTrimmedSurf(const double tols[2], const _nf_trimsf* trimsf, int32_t hasItems,
                       NF_SURFACE** out);

/// *out := the whole Bezier patches of a Bezier surface that cover [ud, ue]
/// widened by ug and [vc, vb] widened by vf; null (status 0) when that is the
/// whole surface. Uses the calling thread's tolerances. *out is set to null
/// first. Status: 0; 1 null surface or out ("null pointer"); 11 to 14 no knot
/// opens or closes the u or v interval ("internal error");
/// 21 nfExtractBezierPatches.
int st_ExtractBezierPatches(double ud, double ue, double ug, double vc, double vb, double vf,
                            const NF_SURFACE* surface, NF_SURFACE** out);
